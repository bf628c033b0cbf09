// Writes the seed files of the fuzz targets with the program's own writers:
// settings files and results logs. The language files and movies are taken
// from the program's data as they are. Usage: fuzz_semi <folder>.

#include "fileregistro.h"
#include "impostazioni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// True only when the file opened and every byte went out in one write call; a seed left half
// written is simply remade by running the tool again.
bool scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

// A log with the given number of rows, whose exercise names come in turn from the five in the
// list; the note is set only when there is at least one row, so the empty log also carries an
// empty note.
Registro registro(int righe)
{
    Registro r;
    r.Utente = u"Mario Rossi"_s;
    r.Titolo = u"Esercizi eseguiti il 14/12/2026"_s;
    const QStringList esercizi = {u"Vero o falso"_s, u"Uguale - diverso"_s, u"Insiemi"_s,
                                  u"Colora la lodrina"_s, u"Uguali - 1°"_s};
    // Each row's four fields come from i; for i = 7: exercise 7 % 5 = 2 (the third name), then 7 %
    // 5 + 1 = 3, 21 % 11 = 10 and 7 % 4 = 3.
    for (int i = 0; i < righe; ++i)
        r.Righe.append({esercizi[i % esercizi.size()], QString::number(i % 5 + 1),
                        QString::number(i * 3 % 11), QString::number(i % 4)});
    r.Nota = righe ? u"Già aperto una volta"_s : QString();
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_semi <folder>\n");
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    // ok joins every step with &&, so after the first failure no further file is written and main
    // returns 1.
    bool ok = QDir().mkpath(cartella.filePath(u"impostazioni"_s)) &&
              QDir().mkpath(cartella.filePath(u"registro"_s));
    Impostazioni predefinite;
    predefinite.ImpostazioniPredefinite(u"Scrivi qui la frase"_s);
    ok =
        ok && scrivi(cartella.filePath(u"impostazioni/predefinite.ini"_s), predefinite.TestoFile());
    // A copy of the defaults with a few settings changed, so the seeds hold two different settings
    // files.
    Impostazioni scelte = predefinite;
    scelte.ModoScansione = Impostazioni::ModoScansioneAutomatica;
    scelte.TipoScrittura = u"corsivo"_s;
    scelte.NomeFontUtente = u"Lerka1"_s;
    scelte.ColoreSfondo = 65280;
    scelte.SalvaUtente = true;
    ok = ok && scrivi(cartella.filePath(u"impostazioni/scelte.ini"_s), scelte.TestoFile());
    // Logs of 0, 1 and 7 rows, written as righe0.rpt, righe1.rpt and righe7.rpt.
    for (const int righe : {0, 1, 7})
        ok = ok && scrivi(cartella.filePath(u"registro/righe%1.rpt"_s.arg(righe)),
                          FileRegistro::Scrivi(registro(righe)));
    return ok ? 0 : 1;
}
