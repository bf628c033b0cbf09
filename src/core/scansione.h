#pragma once

#include <functional>

// Rules of switch scanning shared by the menu and the exercise windows.
class Scansione final {
  public:
    // Timer interval of automatic scanning: VelocitaScansione quarter seconds.
    // A speed below 1 is taken as 1, so the highlight always moves.
    static int Intervallo(int VelocitaScansione);

    // Design interval of the timer in the manual modes (it only keeps the focus).
    static constexpr int IntervalloManuale = 100;

    // The item after (or before) attuale among n items, wrapping around and
    // skipping the items that are not available; attuale itself when no other
    // item is available.
    static int Avanti(int attuale, int n, const std::function<bool(int)> &disponibile = {});
    static int Indietro(int attuale, int n, const std::function<bool(int)> &disponibile = {});
};
