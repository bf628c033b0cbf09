/*
 * Computes the scanning timer interval and moves the highlight forwards or backwards over n items,
 * wrapping around and skipping items the optional predicate rejects.
 */
#include "scansione.h"

namespace {

int passo(int attuale, int n, int direzione, const std::function<bool(int)> &disponibile)
{
    if (n <= 0)
        return attuale;
    int i = attuale;
    for (int k = 0; k < n; ++k) {
        // Adding n before the second modulo keeps the result non-negative: from 0 backwards among
        // 5 gives 4.
        i = ((i + direzione) % n + n) % n;
        // No predicate means every item is available.
        if (!disponibile || disponibile(i))
            return i;
    }
    // Returned only if no item, including attuale, passed in n tries.
    return attuale;
}

} // namespace

int Scansione::Intervallo(int VelocitaScansione)
{
    // 250 ms per quarter second: a speed of 6 gives 1500 ms.
    return (VelocitaScansione < 1 ? 1 : VelocitaScansione) * 250;
}

int Scansione::Avanti(int attuale, int n, const std::function<bool(int)> &disponibile)
{
    return passo(attuale, n, +1, disponibile);
}

int Scansione::Indietro(int attuale, int n, const std::function<bool(int)> &disponibile)
{
    return passo(attuale, n, -1, disponibile);
}
