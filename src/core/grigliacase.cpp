#include "grigliacase.h"

#include <algorithm>
#include <array>

namespace {

// The cells of one level in design twips: the columns' lefts, the rows'
// tops, one width and one height for every cell.
struct Disposizione {
    int numero;
    int colonne;
    std::array<int, 4> left;
    std::array<int, 3> top;
    int width;
    int height;
};

constexpr std::array<Disposizione, GrigliaCase::LivelloMassimo> disposizioni = {{
    {2, 2, {120, 2640, 0, 0}, {480, 0, 0}, 2295, 3495},
    {4, 2, {120, 2520, 0, 0}, {120, 2760, 0}, 2055, 2535},
    {6, 3, {120, 1800, 3480, 0}, {120, 2760, 0}, 1575, 2175},
    {9, 3, {240, 1920, 3480, 0}, {120, 1920, 3720}, 1335, 1695},
    {12, 4, {120, 1440, 2760, 4080}, {120, 1920, 3720}, 1215, 1575},
}};

const Disposizione &del(int livello)
{
    return disposizioni[std::size_t(livello - 1)];
}

} // namespace

int GrigliaCase::Limitato(int Livello)
{
    return std::clamp(Livello, 1, LivelloMassimo);
}

int GrigliaCase::NumeroLodrine(int Livello)
{
    return del(Limitato(Livello)).numero;
}

int GrigliaCase::Colonne(int Livello)
{
    return del(Limitato(Livello)).colonne;
}

int GrigliaCase::Righe(int Livello)
{
    return NumeroLodrine(Livello) / Colonne(Livello);
}

int GrigliaCase::PassoRiga(int Livello)
{
    return Limitato(Livello) == 1 ? 0 : Colonne(Livello);
}

QRect GrigliaCase::Cella(int Livello, int k)
{
    const Disposizione &d = del(Limitato(Livello));
    if (k < 0 || k >= d.numero)
        return {};
    const int colonna = k % d.colonne;
    const int riga = k / d.colonne;
    return {d.left[std::size_t(colonna)], d.top[std::size_t(riga)], d.width, d.height};
}

// One step of a move from k, wrapped round the n houses of the grid.
int GrigliaCase::Passo(int k, Mossa mossa, int n, int s)
{
    switch (mossa) {
    case Mossa::Avanti:
        return k + 1 >= n ? 0 : k + 1;
    case Mossa::Indietro:
        return k - 1 < 0 ? n - 1 : k - 1;
    case Mossa::Giu:
        return k + s >= n ? k + s - n : k + s;
    case Mossa::Su:
        return k - s < 0 ? k - s + n : k - s;
    }
    return k;
}

std::optional<int> GrigliaCase::Muovi(int corrente, Mossa mossa, int Livello,
                                      const std::function<bool(int)> &mostrata)
{
    const int n = NumeroLodrine(Livello);
    const int s = PassoRiga(Livello);
    const bool perColonna = mossa == Mossa::Giu || mossa == Mossa::Su;
    if (perColonna && s == 0)
        return std::nullopt;
    int k = std::clamp(corrente, 0, n - 1);
    // A column holds n / s houses, the grid n: each is visited at most once.
    const int passi = perColonna ? n / s : n;
    for (int i = 0; i < passi; ++i) {
        k = Passo(k, mossa, n, s);
        if (mostrata(k))
            return k;
    }
    if (perColonna)
        return Muovi(k, Mossa::Avanti, Livello, mostrata);
    return k;
}
