/*
 * Turns a results log into Windows-1252 bytes and back, and saves it to disk or opens it from
 * disk. Scrivi lays out the fixed sequence of lines the header describes, and Leggi walks the same
 * sequence with one cursor. After each item it finishes, Leggi records it in Lettura::letto, so a
 * truncated file still yields its leading items. Salva and Apri only add the path checks and the
 * disk transfer through Ansi around these two.
 */
#include "fileregistro.h"

#include "ansi.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Texts are translated under the context "FileRegistro", so the Italian literals passed in are the
// source strings.
QString motivo(const char *testo)
{
    return QCoreApplication::translate("FileRegistro", testo);
}

// Sets the reason only when the caller asked for one, and always returns false so that a failing
// step can end with return fallisce(...).
bool fallisce(QString *errore, const char *testo)
{
    if (errore)
        *errore = motivo(testo);
    return false;
}

// Name and title are read whole: blanks around them dropped, and one pair of
// surrounding double quotes, which a quoted field would carry.
QString campo(const QString &riga)
{
    qsizetype inizio = 0;
    qsizetype fine = riga.size();
    while (inizio < fine && (riga[inizio] == u' ' || riga[inizio] == u'\t'))
        ++inizio;
    while (fine > inizio && (riga[fine - 1] == u' ' || riga[fine - 1] == u'\t'))
        --fine;
    // Only a matching pair is removed: a lone quote, or a quote with no closing one, is kept as
    // read.
    if (fine - inizio >= 2 && riga[inizio] == u'"' && riga[fine - 1] == u'"') {
        ++inizio;
        --fine;
    }
    return riga.sliced(inizio, fine - inizio);
}

// Name and title as written: in double quotes when reading would otherwise
// change them (blanks around them, or quotes around them already).
QString campoScritto(const QString &testo)
{
    const QString riga = Ansi::UnaRiga(testo);
    // A name such as " Ada", with a leading blank, is written inside double quotes; campo then
    // removes just the quotes and gives back the blank with the name.
    return campo(riga) == riga ? riga : u'"' + riga + u'"';
}

} // namespace

QByteArray FileRegistro::Scrivi(const Registro &registro)
{
    QStringList righe;
    // Room for the three header lines, the note and four lines per row.
    righe.reserve(4 * registro.Righe.size() + 4);
    righe << campoScritto(registro.Utente) << campoScritto(registro.Titolo);
    righe << u" "_s + QString::number(registro.NumeroRighe()) + u" "_s;
    for (const auto &riga : registro.Righe) {
        for (const QString &cella : riga)
            righe << Ansi::UnaRiga(cella);
    }
    righe << Ansi::UnaRiga(registro.Nota);

    QByteArray byte;
    for (const QString &riga : std::as_const(righe)) {
        byte += Ansi::Codifica(riga);
        // Every line, the last one too, ends with CR LF.
        byte += "\r\n";
    }
    return byte;
}

bool FileRegistro::Leggi(QByteArrayView byte, Lettura *lettura, QString *errore)
{
    *lettura = Lettura();
    if (byte.size() > DimensioneMassima)
        return fallisce(errore, "Il file è troppo grande per essere un registro degli esercizi.");
    const QStringList righe = Ansi::Righe(byte);
    qsizetype prossima = 0;
    auto finito = [&] { return prossima >= righe.size(); };

    if (finito())
        return fallisce(errore, "Il file è vuoto.");
    lettura->registro.Utente = campo(righe[prossima++]);
    lettura->letto = Punto::Utente;
    if (finito())
        return fallisce(errore, "Il file finisce prima del titolo.");
    lettura->registro.Titolo = campo(righe[prossima++]);
    lettura->letto = Punto::Titolo;

    if (finito())
        return fallisce(errore, "Il file finisce prima del numero delle righe.");
    bool numero = false;
    // toShort fails on anything beyond a short, so "70000" is reported as not a number rather than
    // out of range; blanks around it are allowed, as in " 5 ".
    const int n = righe[prossima++].trimmed().toShort(&numero);
    if (!numero)
        return fallisce(errore, "La terza riga non è un numero.");
    if (n < 1 || n > RigheMassime)
        return fallisce(errore, "Il numero delle righe è fuori dalla tabella.");
    lettura->NumeroRighe = n;
    lettura->letto = Punto::NumeroRighe;

    // The count includes the header row: n = 5 gives four data rows, and n = 1 gives none.
    lettura->registro.Righe.reserve(n - 1);
    for (int r = 1; r < n; ++r) {
        // The row is appended before its cells are filled, so a file cut inside the table leaves
        // that row partly read in lettura.
        auto &riga = lettura->registro.Righe.emplace_back();
        for (QString &cella : riga) {
            if (finito())
                return fallisce(errore, "Il file finisce prima dell'ultima riga della tabella.");
            cella = righe[prossima++];
        }
    }
    if (finito())
        return fallisce(errore, "Il file finisce prima della nota.");
    lettura->registro.Nota = righe[prossima++];
    lettura->letto = Punto::Nota;
    return true;
}

bool FileRegistro::Salva(const QString &percorso, const Registro &registro, QString *errore)
{
    if (percorso.isEmpty())
        return fallisce(errore, "Nessun file scelto.");
    return Ansi::ScriviByte(percorso, Scrivi(registro), errore);
}

bool FileRegistro::Apri(const QString &percorso, Lettura *lettura, QString *errore)
{
    *lettura = Lettura();
    if (percorso.isEmpty())
        return fallisce(errore, "Nessun file scelto.");
    // A pipe or a device is never a results log, and reading one may wait for
    // ever: it is refused before it is opened.
    const QFileInfo info(percorso);
    if (info.exists() && !info.isFile())
        return fallisce(errore, "Non è un file ma una cartella, una coda o un dispositivo.");
    QByteArray byte;
    if (!Ansi::Leggi(percorso, &byte, errore, DimensioneMassima))
        return false;
    return Leggi(byte, lettura, errore);
}
