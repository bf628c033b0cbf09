#pragma once

#include <QString>

// The right-answer and wrong-answer sounds: a random wave file of
// "suoni/si/" or "suoni/no/" beside the program, played at once; a new sound
// cuts the one playing. Nothing plays while the user's sounds are off. The
// player is a module (LettoreSuoni) loaded on the first sound, not with the
// program.
class Suoni final {
  public:
    static void SuonoSi();
    static void SuonoNo();

    // The file the last call asked for ("" when none; tests read it).
    static QString UltimoSuono();
    static void AzzeraUltimoSuono();

    // Where the player module is: in the modules folder beside the
    // program's folder.
    static QString PercorsoModulo();
    // Loads the player module if that has not been tried yet; false when it
    // cannot be loaded.
    static bool Pronti();
    // The file the player was last given ("" when none or no player).
    static QString InRiproduzione();

    // The number of "*.wav" entries of a folder (folders included).
    static int ContaSuoni(const QString &cartella);
};
