#pragma once

#include <QString>

// The reward bookkeeping of a window that rewards every tenth right answer.
// One counter per window, living for the whole run: it keeps counting across
// sentences, levels and the window being left and opened again.
class Premi final {
  public:
    static constexpr int OgniEsatte = 10;

    // The counter of the named window ("FormEs1").
    static Premi &DellaFinestra(const QString &finestra);
    // Every counter back to 0 (tests).
    static void AzzeraTutti();

    // Right answers since the last reward, 0..9 between answers.
    int EsattePremio = 0;

    // Counts one right answer; true when it is the tenth, which starts the
    // count again.
    bool ContaEsatta();

    // A reward movie drawn at random among the numbered movies of the
    // "animazioni" folder: "animazioni/<k>.svg", k from 1 to their count
    // (1 when there is none).
    static QString FilmatoPremio();
    static int NumeroFilmati();
};
