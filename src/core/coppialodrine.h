#pragma once

#include "lodrina.h"

#include <QString>

#include <array>

// Two houses side by side, the second differing from the first in as many
// parts as the level says ("Uguali - 1°" and "Uguali - 2°" without their
// windows). The pupil points out a differing part; the chosen house takes
// the other house's value for it at once, and when every difference has been
// found the pair is finished.
class CoppiaLodrine final {
  public:
    static constexpr int PrimaCasa = 0;
    static constexpr int SecondaCasa = 1;

    // ColoreParte(p, casa) = Case[casa][p]: for parts 1 to 6 a colour row
    // 1..4, for smoke (7) and clouds (8) 1 shown or 0 hidden.
    std::array<Lodrina, 2> Case;
    // ParteCambiata[p]: 1 while part p differs and has not been found yet.
    // Entries 0 and 9 are never set: they stand for click numbers that name
    // no part.
    std::array<int, 10> ParteCambiata{};
    int DifferenzeTrovate = 0;

    // How the pupil's choice was judged.
    enum class Esito {
        Giusta,   // the part differed: it is repaired
        Sbagliata // the part never differed, was already repaired or is no part
    };

    // A new pair with Livello differences. In the draw order: parts 1 to 6 of
    // the first house a row each, smoke and clouds a coin each; then, when
    // fumoENuvoleMostrati, smoke and clouds of the first house shown (the
    // coins are drawn all the same); the second house a copy; then Livello
    // times a part not yet changed (among 1..8, or 1..6 when
    // fumoENuvoleMostrati) and for it, in the second house, another row or
    // the other coin. Livello is kept within 0 and the number of eligible parts.
    void ImpostaColori(int Livello, bool fumoENuvoleMostrati = false);

    // The answer step for part `parte`, repairing house `casaRiparata`
    // (PrimaCasa or SecondaCasa) with the other house's value. Any number is
    // accepted: one outside 1..8 names no part and is wrong.
    Esito Rispondi(int parte, int casaRiparata);

    // The number of differences of the pair drawn last.
    int Differenze() const { return differenze; }
    bool Finito() const { return DifferenzeTrovate >= differenze; }
    // Parts still to be found.
    int DaTrovare() const;

    // The part named by a click message of the house movie: the number with
    // which the text begins (0 when it begins with none), rounded to a whole
    // number, halves to the even neighbour. A number too large for a part
    // gives -1.
    static int ParteDaComando(const QString &comando);

  private:
    static int AltraMoneta(int moneta);

    int differenze = 0;
};
