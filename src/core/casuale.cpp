/*
 * Keeps one 64-bit Mersenne Twister shared by all callers, made on first use with a fixed seed
 * until Inizializza reseeds it.
 */
#include "casuale.h"

#include <QDateTime>

#include <random>

namespace {

std::mt19937_64 &generatore()
{
    static std::mt19937_64 g(5489u);
    return g;
}

} // namespace

void Casuale::Inizializza(quint64 seme)
{
    generatore().seed(seme);
}

void Casuale::InizializzaDallOrologio()
{
    Inizializza(quint64(QDateTime::currentMSecsSinceEpoch()));
}

double Casuale::Rnd()
{
    return std::generate_canonical<double, 53>(generatore());
}

int Casuale::Da1A(int n)
{
    if (n < 1)
        return 1;
    // For n = 6, a draw of 0.5 gives 3 + 1 = 4.
    const int k = int(Rnd() * n) + 1;
    return k > n ? n : k;
}
