#pragma once

#include <QString>

// The right-answer and wrong-answer sounds: a random wave file of
// "suoni/si/" or "suoni/no/" beside the program, played at once; a new sound
// cuts the one playing. Nothing plays while the user's sounds are off.
class Suoni final {
  public:
    static void SuonoSi();
    static void SuonoNo();

    // The file the last call asked for ("" when none; tests read it).
    static QString UltimoSuono();
    static void AzzeraUltimoSuono();

    // The number of "*.wav" entries of a folder (folders included).
    static int ContaSuoni(const QString &cartella);
};
