#pragma once

#include <QString>
#include <QStringList>

// The current language: its name, its file in the language folder and the
// numbered texts read from it. Nothing is remembered between lookups but the
// name: every text is read from the file as it is at that moment.
class Lingua final {
  public:
    // The current language's name; empty until the first lookup.
    static QString LinguaCorrente();
    static void ImpostaLinguaCorrente(const QString &nome);

    // The file of the current language (language folder + name + ".lng").
    static QString FileLingua();
    static QString FileImpostazioneLingua(); // "LangSetting.ini"

    // The text of a four-digit key from section "Strings"; "" when missing.
    // Looks up "LangSetting.ini" while the current language is unknown.
    static QString Testo(const QString &chiave);
    static QString Testo(int chiave);

    // A control text of a window's section in the current language file.
    static QString TestoControllo(const QString &sezione, const QString &chiave,
                                  bool *ok = nullptr);
    // A window's own text (a message), or predefinito when the file has none.
    static QString TestoFinestra(const QString &sezione, const QString &chiave,
                                 const char *predefinito);

    // The language named in "LangSetting.ini" ("" when none).
    static QString LinguaImpostata();
    // The language chosen for this run: the last one chosen when its record
    // could not be written, else the one named in "LangSetting.ini".
    static QString LinguaScelta();
    // Records the choice in "LangSetting.ini"; false with the reason when it
    // could not, and the choice then stays for this run (LinguaScelta).
    static bool ScriviLinguaImpostata(const QString &nome, QString *errore = nullptr);

    // Base names of the language files, in listing order: the regular files
    // of at most FileIni::DimensioneMassima bytes.
    static QStringList ElencoLingue();

    // Back to the start-up state (tests).
    static void Azzera();
};

// Shorthand used all over the program.
inline QString Testo(const QString &chiave)
{
    return Lingua::Testo(chiave);
}
