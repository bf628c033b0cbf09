/*
 * Draws random house parts: each coloured part gets a colour row from 1 to NumeroColori, and smoke
 * and clouds each get 0 or 1.
 */
#include "lodrina.h"

#include "casuale.h"
#include "partilodrina.h"

Lodrina Lodrina::Casuale()
{
    Lodrina l;
    for (int i = 1; i <= PartiLodrina::Colorate; ++i)
        l[i] = RigaCasuale();
    l[PartiLodrina::Fumo] = Moneta();
    l[PartiLodrina::Nuvole] = Moneta();
    return l;
}

int Lodrina::RigaCasuale()
{
    return ::Casuale::Da1A(PartiLodrina::NumeroColori);
}

int Lodrina::AltraRiga(int riga)
{
    int altra = RigaCasuale();
    // Redraws until the row differs, so NumeroColori must be at least 2 for the loop to end.
    while (altra == riga)
        altra = RigaCasuale();
    return altra;
}

int Lodrina::ParteCasuale()
{
    return ::Casuale::Da1A(PartiLodrina::Numero);
}

int Lodrina::Moneta()
{
    // A draw of 1 or 2, minus one, gives 0 or 1.
    return ::Casuale::Da1A(2) - 1;
}
