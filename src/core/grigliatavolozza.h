#pragma once

#include <QPoint>
#include <QRect>

// Where the 216 palette cells stand in the configuration window: a grid of 16
// columns and 16 rows with a pitch of 360 twips, cells of 375 twips (so the
// borders of neighbours overlap), the first position at left 120, top 360.
// Cell k takes the k-th occupied position, row by row and left to right, of
// a fixed pattern that leaves the corners and the middle empty.
class GrigliaTavolozza final {
  public:
    static constexpr int Colonne = 16;
    static constexpr int Righe = 16;
    static constexpr int Passo = 360;
    static constexpr int Lato = 375;
    static constexpr int Sinistra = 120;
    static constexpr int Alto = 360;
    // The whole grid, in twips.
    static constexpr int Larghezza = (Colonne - 1) * Passo + Lato;
    static constexpr int Altezza = (Righe - 1) * Passo + Lato;

    static bool Occupata(int riga, int colonna);

    // Grid position of cell k (x the column, y the row); (-1, -1) outside 0..215.
    static QPoint Posizione(int k);
    // The cell at a grid position, or -1 for an empty one.
    static int Indice(int riga, int colonna);

    // The cell's rectangle in twips, from the grid's own top-left corner.
    static QRect Rettangolo(int k);
};
