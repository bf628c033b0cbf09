#pragma once

#include <QRect>

#include <functional>
#include <optional>

// The grid of houses of "Trova gli intrusi" and "Indovina chi?": how many
// houses each level shows, their cells on the design window (in twips, row by
// row: column = k mod columns, row = k div columns), and the moves of the
// scanning highlight over the houses still shown.
class GrigliaCase final {
  public:
    static constexpr int LivelloMassimo = 5;
    static constexpr int MassimoLodrine = 12;

    // The ways the highlight moves: one house on (Space, the timer, Right),
    // one house back (Left), one row down or up in the same column (Down, Up).
    enum class Mossa { Avanti, Indietro, Giu, Su };

    // Houses of a level: 2, 4, 6, 9, 12 at levels 1 to 5 (levels outside
    // 1..5 count as the nearest one).
    static int NumeroLodrine(int Livello);
    static int Colonne(int Livello);
    static int Righe(int Livello);
    // The Down/Up step: the number of columns; 0 at level 1, where Down and
    // Up do nothing.
    static int PassoRiga(int Livello);

    // Cell k (0..NumeroLodrine-1) of a level on the design window, in twips;
    // an empty rectangle for a k outside the grid.
    static QRect Cella(int Livello, int k);

    // The house the highlight reaches from corrente by one move over the
    // houses of the level, skipping those that are not shown. Down and Up
    // search the column of corrente once round; when no house of it is
    // shown the highlight goes on to the next house shown, as with Right.
    // No value at all for Down and Up at level 1 (nothing moves there).
    // A search that finds no house shown leaves the highlight on corrente.
    static std::optional<int> Muovi(int corrente, Mossa mossa, int Livello,
                                    const std::function<bool(int)> &mostrata);

  private:
    static int Limitato(int Livello);
    static int Passo(int k, Mossa mossa, int n, int s);
};
