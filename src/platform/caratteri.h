#pragma once

#include <QString>

// The program's own school cursive, "lerka1.ttf" (face "Lerka1"), installed
// into the user's font folder and registered with the program.
class Caratteri final {
  public:
    static inline const QString NomeFile = QStringLiteral("lerka1.ttf");
    static inline const QString NomeCarattere = QStringLiteral("Lerka1");

    static QString FileInstallato(); // <data home>/fonts/lerka1.ttf

    // Copies the font into the font folder when it is not there yet and
    // shows the message that says so (RegistraFont registers it). Any failure ends it
    // quietly; the program goes on without the font.
    static void InstallaFont();

    // Registers the installed font with this process (every start). Where
    // it is missing, it is installed now, quietly; when that fails too, the
    // program's own copy is registered, so the font is there in this run.
    static bool RegistraFont();

    // The text of the message shown after the font was installed.
    static QString TestoMessaggio();
};
