/*
 * Maps palette cells to grid positions and back. Occupata describes the fixed pattern one row at a
 * time. A table built on the first lookup numbers the occupied positions in reading order, so
 * Posizione and Indice are two views of the same numbering. Rettangolo turns a position into twips
 * by the pitch.
 */
#include "grigliatavolozza.h"

#include "tavolozza.h"

#include <array>

namespace {

// Occupied columns of each grid row, as [from, to] ranges.
struct Tratto {
    int da;
    int a;
};

// True when colonna falls inside any of the closed ranges.
bool inTratti(std::initializer_list<Tratto> tratti, int colonna)
{
    for (const Tratto &t : tratti) {
        if (colonna >= t.da && colonna <= t.a)
            return true;
    }
    return false;
}

struct Tabella {
    std::array<QPoint, Tavolozza::Numero> posizioni;
    std::array<std::array<int, GrigliaTavolozza::Colonne>, GrigliaTavolozza::Righe> indici;
};

const Tabella &tabella()
{
    // A function-local static is built once, on the first call, and shared by every later lookup;
    // C++ makes its initialisation thread-safe.
    static const Tabella t = [] {
        Tabella nuova{};
        int k = 0;
        for (int r = 0; r < GrigliaTavolozza::Righe; ++r) {
            for (int c = 0; c < GrigliaTavolozza::Colonne; ++c) {
                // Every position starts empty (-1). The pattern occupies 10 + 8 + 8 + 13 + 13 + 4
                // + 10 × 16 = 216 positions, and the k < Numero test stops numbering once all
                // cells are placed.
                nuova.indici[r][c] = -1;
                if (GrigliaTavolozza::Occupata(r, c) && k < Tavolozza::Numero) {
                    nuova.posizioni[k] = QPoint(c, r);
                    nuova.indici[r][c] = k++;
                }
            }
        }
        return nuova;
    }();
    return t;
}

} // namespace

bool GrigliaTavolozza::Occupata(int riga, int colonna)
{
    if (colonna < 0 || colonna >= Colonne)
        return false;
    switch (riga) {
    case 0:
        return inTratti({{0, 9}}, colonna);
    case 1:
    case 14:
        return inTratti({{0, 0}, {5, 10}, {15, 15}}, colonna);
    case 7:
        return inTratti({{0, 6}, {10, 15}}, colonna);
    case 8:
        return inTratti({{0, 5}, {9, 15}}, colonna);
    case 15:
        return inTratti({{6, 9}}, colonna);
    default:
        // Rows 2 to 13, except 7 and 8, are full. Any row outside 0..15 falls here and is empty.
        return riga >= 2 && riga <= 13;
    }
}

QPoint GrigliaTavolozza::Posizione(int k)
{
    if (k < 0 || k >= Tavolozza::Numero)
        return QPoint(-1, -1);
    return tabella().posizioni[k];
}

int GrigliaTavolozza::Indice(int riga, int colonna)
{
    if (riga < 0 || riga >= Righe || colonna < 0 || colonna >= Colonne)
        return -1;
    return tabella().indici[riga][colonna];
}

QRect GrigliaTavolozza::Rettangolo(int k)
{
    const QPoint p = Posizione(k);
    if (p.x() < 0)
        return QRect();
    // Position (3, 2) gives left 1080 and top 720. The 375 side overlaps the next cell by 15
    // twips.
    return QRect(p.x() * Passo, p.y() * Passo, Lato, Lato);
}
