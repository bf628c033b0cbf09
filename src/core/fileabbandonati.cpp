/*
 * Recognises and deletes the temporary files that interrupted saves leave in the program's
 * folders. codaCasuale tests the six-character tail, NomeTemporaneo checks the dot before it and
 * matches the rest against an ending or a whole name, and RimuoviDa applies that test to one
 * folder. Rimuovi runs RimuoviDa over each folder the program saves into.
 */
#include "fileabbandonati.h"

#include "cartelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcAbbandonati, "velmorandi.files")

namespace {

constexpr qsizetype lunghezzaCoda = 6;

// Six letters and digits that mix at least two of lower case, upper case
// and digits, as a random name almost always does.
bool codaCasuale(QStringView coda)
{
    if (coda.size() != lunghezzaCoda)
        return false;
    bool minuscole = false, maiuscole = false, cifre = false;
    for (const QChar c : coda) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            minuscole = true;
        else if (u >= u'A' && u <= u'Z')
            maiuscole = true;
        else if (u >= u'0' && u <= u'9')
            cifre = true;
        else
            return false;
    }
    // Example: "aB3xYz" mixes all three kinds and passes, while "backup" or "123456" has only one
    // kind and fails.
    return int(minuscole) + int(maiuscole) + int(cifre) >= 2;
}

} // namespace

bool FileAbbandonati::NomeTemporaneo(QStringView nome, QStringView finale)
{
    if (nome.size() <= lunghezzaCoda + 1 || finale.isEmpty())
        return false;
    // Example: in "Mario.ini.aB3xYz" (16 characters) the dot sits at 16 - 6 - 1 = 9, which leaves
    // the base "Mario.ini".
    const qsizetype punto = nome.size() - lunghezzaCoda - 1;
    if (nome[punto] != u'.' || !codaCasuale(nome.sliced(punto + 1)))
        return false;
    const QStringView base = nome.first(punto);
    if (finale.startsWith(u'.'))
        return base.size() > finale.size() && base.endsWith(finale, Qt::CaseInsensitive);
    return base.compare(finale, Qt::CaseInsensitive) == 0;
}

int FileAbbandonati::RimuoviDa(const QString &cartella, QStringView finale)
{
    int rimossi = 0;
    const QDir dir(cartella);
    const QFileInfoList voci = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &voce : voci) {
        // Symbolic links are skipped, since isFile alone would follow them to their targets; a
        // folder that does not exist lists nothing.
        if (voce.isSymLink() || !voce.isFile() || !NomeTemporaneo(voce.fileName(), finale))
            continue;
        // A file that cannot be removed is not counted.
        if (QFile::remove(voce.filePath())) {
            qCInfo(lcAbbandonati) << "removed a temporary file left by a save:" << voce.filePath();
            ++rimossi;
        }
    }
    return rimossi;
}

int FileAbbandonati::Rimuovi()
{
    const QString leggimi = QFileInfo(Cartelle::FileLeggimi()).fileName();
    int rimossi = RimuoviDa(Cartelle::CartellaComune(), leggimi);
    rimossi += RimuoviDa(Cartelle::CartellaImpostazioni(), u".ini");
    // The language choice is saved beside the language files, or in the
    // user's own folder when those cannot be written.
    rimossi += RimuoviDa(Cartelle::CartellaLingue(), u"LangSetting.ini");
    rimossi += RimuoviDa(Cartelle::CartellaLinguaUtente(), u"LangSetting.ini");
    const QString risultati = Cartelle::CartellaDati();
    rimossi += RimuoviDa(risultati, u".rpt");
    // Only one level of user folders is searched, and linked folders are skipped.
    const QFileInfoList utenti = QDir(risultati).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &utente : utenti) {
        if (!utente.isSymLink())
            rimossi += RimuoviDa(utente.filePath(), u".rpt");
    }
    return rimossi;
}
