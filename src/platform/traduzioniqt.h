#pragma once

#include <QString>

// Qt's own translations, so that the standard dialogs (colours, fonts, files,
// input boxes, message buttons) speak the program's language. The language is
// a language file's name ("Italiano", "English"), matched with Qt's names of
// the languages, in English and in the language itself.
class TraduzioniQt final {
  public:
    TraduzioniQt() = delete;

    // Puts in the translations of that language in place of those put in
    // before; Qt's own English for a language Qt has no translations of.
    // False when none was loaded.
    static bool Carica(const QString &lingua);

    // The locale name of a language file's name ("it", "en"); empty when the
    // name is no language Qt knows.
    static QString CodiceLingua(const QString &lingua);
};
