/*
 * Builds every folder path of the program from two roots: the user data root and the application
 * root. Each can be set through impostaRadici, and otherwise comes from the standard data location
 * or from the executable's folder. The settings paths nest: CartellaComune lies under
 * CartellaWindows, CartellaImpostazioni under that, and CartellaDati and CartellaLinguaUtente
 * under that, so changing the data root moves them all. CreaCartella and PreparaCartelle create
 * them one level at a time, rewriting the readme each time, and the lookups match names without
 * regard to case.
 */
#include "cartelle.h"

#include "ansi.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Empty until impostaRadici sets them; an empty value means the default location is worked out
// again at each call.
QString radiceDati;
QString radiceApplicazione;

// Adds the slash only when it is missing, so "a" and "a/" both give "a/".
QString conBarra(QString percorso)
{
    if (!percorso.endsWith(u'/'))
        percorso += u'/';
    return percorso;
}

} // namespace

void Cartelle::impostaRadici(const QString &datiUtente, const QString &applicazione)
{
    radiceDati = datiUtente;
    radiceApplicazione = applicazione;
}

QString Cartelle::CartellaWindows()
{
    if (!radiceDati.isEmpty())
        return conBarra(radiceDati);
    const QStringList luoghi =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The first of the standard locations, or the home's .local/share when Qt lists none.
    return conBarra(luoghi.isEmpty() ? QDir::homePath() + u"/.local/share"_s : luoghi.first());
}

QString Cartelle::CartellaComune()
{
    return CartellaWindows() + u"ImpostazioniProgrammiOndri/"_s;
}

QString Cartelle::CartellaImpostazioni()
{
    return CartellaComune() + u"velmorandi/"_s;
}

QString Cartelle::CartellaDati()
{
    return CartellaImpostazioni() + u"dati/"_s;
}

QString Cartelle::CartellaApplicazione()
{
    if (!radiceApplicazione.isEmpty())
        return conBarra(radiceApplicazione);
    // cleanPath removes the "..", so an executable in /usr/bin gives /usr/share/velmorandi/.
    return conBarra(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../share/velmorandi"_s));
}

QString Cartelle::CartellaLinguaUtente()
{
    return CartellaImpostazioni() + u"lingua/"_s;
}

QString Cartelle::CartellaLingue()
{
    return CartellaApplicazione() + u"lngLodrine/"_s;
}

QString Cartelle::FileLeggimi()
{
    return CartellaComune() + u"leggimi.txt"_s;
}

bool Cartelle::CartellaEsiste(const QString &percorso)
{
    if (percorso.isEmpty())
        return false;
    return QFileInfo(percorso).isDir();
}

bool Cartelle::FileEsiste(const QString &percorso)
{
    if (percorso.isEmpty())
        return false;
    const QFileInfo info(percorso);
    if (info.isFile())
        return true;
    // When the exact name is not a file, the parent folder is scanned for a name that differs only
    // in case.
    const QString trovato = TrovaSenzaMaiuscole(info.absolutePath(), info.fileName());
    return QFileInfo(trovato).isFile();
}

bool Cartelle::CreaCartella(const QString &percorso, const QString &separatore, QString *errore)
{
    QDir cartella(percorso);
    const QString nome = cartella.dirName();
    // Only the last level is made: cdUp moves to the parent, which must exist, and mkdir also
    // fails when the folder is already there.
    if (!cartella.cdUp() || !cartella.exists() || !cartella.mkdir(nome)) {
        if (errore)
            *errore =
                QCoreApplication::translate("Cartelle", "La cartella \"%1\" non può essere creata.")
                    .arg(QDir::toNativeSeparators(percorso));
        return false;
    }
    const QStringList righe = {
        u"Questa cartella contiene i file di impostazione dei programmi didattici di Velmorandi "
        "e degli altri programmi dello stesso autore."_s,
        separatore,
        u"Se qualche programma presenta problemi di funzionamento può essere utile cancellare il "
        "file *.ini relativo al programma in quata cartella."_s,
        separatore,
        u"Non cancellare questo file."_s,
    };
    // The readme is always the one in CartellaComune, whichever folder was just made, so each
    // creation rewrites the same file.
    if (Ansi::ScriviRighe(FileLeggimi(), righe, errore))
        return true;
    // Made again, readme and all, at the next try.
    cartella.rmdir(nome);
    return false;
}

bool Cartelle::PreparaCartelle(const std::function<void()> &installaFont, QString *errore)
{
    // Order matters: each folder's parent is the one made before it, since CreaCartella makes only
    // one level.
    if (!CartellaEsiste(CartellaComune()) && !CreaCartella(CartellaComune(), QString(), errore))
        return false;
    if (!CartellaEsiste(CartellaImpostazioni())) {
        if (!CreaCartella(CartellaImpostazioni(), QString(), errore))
            return false;
        // installaFont runs only on the run that creates the program's settings folder; a later
        // run that finds the folder skips it.
        if (installaFont)
            installaFont();
    }
    if (!CartellaEsiste(CartellaDati()) && !CreaCartella(CartellaDati(), QString(), errore))
        return false;
    return true;
}

void Cartelle::SpostaLinguaUtente(const QString &nomeFile)
{
    // The program wrote it under this very name: a plain look, cheap enough
    // for every lookup of the language.
    const QString vecchio = CartellaImpostazioni() + nomeFile;
    // Nothing happens when the old file is absent or a file is already at the new place; a failed
    // mkpath or rename leaves the old file where it was.
    if (!QFileInfo(vecchio).isFile())
        return;
    if (QFileInfo::exists(CartellaLinguaUtente() + nomeFile))
        return;
    if (QDir().mkpath(CartellaLinguaUtente()))
        QFile::rename(vecchio, CartellaLinguaUtente() + nomeFile);
}

QString Cartelle::TrovaSenzaMaiuscole(const QString &cartella, const QString &nome)
{
    const QString base = conBarra(cartella);
    // The exact name is tried first, so the folder is scanned only when that path does not exist;
    // with no match the exact path comes back all the same, so callers get a path whether or not
    // it exists.
    if (QFileInfo::exists(base + nome))
        return base + nome;
    // Hidden and system entries are included, and when several names differ only in case, the
    // first the iterator yields wins.
    QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().compare(nome, Qt::CaseInsensitive) == 0)
            return it.filePath();
    }
    return base + nome;
}

QStringList Cartelle::Elenca(const QString &cartella, const QString &estensione)
{
    QStringList nomi;
    QDirIterator it(cartella,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        // The extension is matched without regard to case, so "A.INI" is listed for ".ini".
        if (it.fileName().endsWith(estensione, Qt::CaseInsensitive))
            nomi << it.fileName();
    }
    // The system this program came from lists names in alphabetical order.
    std::sort(nomi.begin(), nomi.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return nomi;
}
