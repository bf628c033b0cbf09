#pragma once

#include <QString>

#include <cmath>

// Shares counted over many seeded draws, held against the probability the
// rules give them.
namespace estrazioni {

// A share counted over n draws lies within about 4.5 standard deviations of p.
inline bool vicino(int conteggio, int n, double p)
{
    const double quota = double(conteggio) / n;
    return std::abs(quota - p) <= 4.5 * std::sqrt(p * (1 - p) / n);
}

// The share, written for a failure message.
inline QString quota(int conteggio, int n)
{
    return QString::number(double(conteggio) / n, 'f', 4);
}

} // namespace estrazioni
