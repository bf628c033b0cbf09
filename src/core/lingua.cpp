/*
 * Keeps the current language name, and a choice that could not be recorded, in two file-local
 * strings. Every text is read from the language file on disk at each call. The setting is read
 * from the user's copy when that exists, else from the language folder. Writing tries that same
 * file first and then the user's copy. Azzera clears both strings.
 */
#include "lingua.h"

#include "cartelle.h"
#include "fileini.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString linguaCorrente;
// A language chosen in this run whose record could not be written.
QString sceltaNonRegistrata;

const QString nomeImpostazione = u"LangSetting.ini"_s;

// An installed program cannot write beside itself: the language chosen is then
// kept in the user's settings folder, and that copy wins once it exists.
QString cartellaImpostazioneLingua()
{
    Cartelle::SpostaLinguaUtente(nomeImpostazione);
    const QString copiaUtente = Cartelle::CartellaLinguaUtente();
    // Once the user's copy exists, it is used for reading and for the first write attempt.
    if (Cartelle::FileEsiste(copiaUtente + nomeImpostazione))
        return copiaUtente;
    return Cartelle::CartellaLingue();
}

// Writes the choice beside the language files, or where those cannot be
// written, in the user's own copy.
bool registraLingua(const QString &nome, QString *errore)
{
    // The first attempt writes the file the lookup would read, which is the user's copy whenever
    // that exists.
    if (FileIni::MLSScriviIni(Lingua::FileImpostazioneLingua(), u"Language"_s, u"CurrentLanguage"_s,
                              nome, errore))
        return true;
    const QString copiaUtente = Cartelle::CartellaLinguaUtente() + nomeImpostazione;
    // The user's folder is created only when the settings folder itself exists; otherwise the
    // choice stays unrecorded.
    if (!Cartelle::CartellaEsiste(Cartelle::CartellaImpostazioni()) ||
        !QDir().mkpath(Cartelle::CartellaLinguaUtente()))
        return false;
    return FileIni::MLSScriviIni(copiaUtente, u"Language"_s, u"CurrentLanguage"_s, nome, errore);
}

} // namespace

QString Lingua::LinguaCorrente()
{
    return linguaCorrente;
}

void Lingua::ImpostaLinguaCorrente(const QString &nome)
{
    linguaCorrente = nome;
}

QString Lingua::FileLingua()
{
    return Cartelle::TrovaSenzaMaiuscole(Cartelle::CartellaLingue(), linguaCorrente + u".lng"_s);
}

QString Lingua::FileImpostazioneLingua()
{
    return Cartelle::TrovaSenzaMaiuscole(cartellaImpostazioneLingua(), nomeImpostazione);
}

QString Lingua::Testo(const QString &chiave)
{
    // The first lookup takes the name from LangSetting.ini. If that names no language, every
    // lookup returns empty and reads the file again.
    if (linguaCorrente.isEmpty())
        linguaCorrente = LinguaImpostata();
    if (linguaCorrente.isEmpty())
        return QString();
    return FileIni::LeggiSenzaMaiuscole(Cartelle::CartellaLingue(), linguaCorrente + u".lng"_s,
                                        u"Strings"_s, chiave);
}

QString Lingua::Testo(int chiave)
{
    // Numeric keys are padded to four digits: 41 becomes "0041".
    return Testo(u"%1"_s.arg(chiave, 4, 10, QChar(u'0')));
}

QString Lingua::TestoControllo(const QString &sezione, const QString &chiave, bool *ok)
{
    // Unlike Testo, this never fills an empty name from the setting, so with no name it looks up
    // ".lng".
    return FileIni::LeggiSenzaMaiuscole(Cartelle::CartellaLingue(), linguaCorrente + u".lng"_s,
                                        sezione, chiave, ok);
}

QString Lingua::TestoFinestra(const QString &sezione, const QString &chiave,
                              const char *predefinito)
{
    const QString testo = TestoControllo(sezione, chiave);
    // The fallback is also used when the file holds the key with an empty value.
    return testo.isEmpty() ? QString::fromUtf8(predefinito) : testo;
}

QString Lingua::LinguaImpostata()
{
    return FileIni::LeggiSenzaMaiuscole(cartellaImpostazioneLingua(), nomeImpostazione,
                                        u"Language"_s, u"CurrentLanguage"_s);
}

QString Lingua::LinguaScelta()
{
    // A choice from this run that could not be recorded takes precedence over the file.
    return sceltaNonRegistrata.isEmpty() ? LinguaImpostata() : sceltaNonRegistrata;
}

bool Lingua::ScriviLinguaImpostata(const QString &nome, QString *errore)
{
    const bool scritta = registraLingua(nome, errore);
    // A successful write clears any earlier unrecorded choice.
    sceltaNonRegistrata = scritta ? QString() : nome;
    return scritta;
}

QStringList Lingua::ElencoLingue()
{
    QStringList nomi;
    const QString cartella = Cartelle::CartellaLingue();
    for (const QString &file : Cartelle::Elenca(cartella, u".lng"_s)) {
        const QFileInfo info(cartella + file);
        // Files larger than the INI reader's limit are left out, and the last four characters,
        // ".lng", are dropped from each name.
        if (info.isFile() && info.size() <= FileIni::DimensioneMassima)
            nomi << file.left(file.size() - 4);
    }
    return nomi;
}

void Lingua::Azzera()
{
    linguaCorrente.clear();
    sceltaNonRegistrata.clear();
}
