#pragma once

#include <QtGlobal>

// The program's one random generator, seeded once at start-up (tests seed it
// themselves). A draw of 1..n is the integer part of random × n, plus 1.
class Casuale final {
  public:
    static void Inizializza(quint64 seme);
    static void InizializzaDallOrologio();

    // A number in [0, 1).
    static double Rnd();

    // A whole number from 1 to n (n >= 1); 1 when n < 1.
    static int Da1A(int n);
};
