#pragma once

#include <array>

// One house as the exercises draw it: for parts 1 to 6 a colour row 1 to 4,
// for smoke (7) and clouds (8) 1 shown or 0 hidden. Element 0 is not used.
// The random draws here are the exercises' own: uniform, from the program's
// one generator.
class Lodrina final {
  public:
    std::array<int, 9> ColoreParte{};

    int &operator[](int parte) { return ColoreParte[std::size_t(parte)]; }
    int operator[](int parte) const { return ColoreParte[std::size_t(parte)]; }

    // Parts 1 to 6 in order a random row each, then smoke and clouds a coin each.
    static Lodrina Casuale();

    static int RigaCasuale();       // 1..4
    static int AltraRiga(int riga); // 1..4 but riga, each of the three alike
    static int ParteCasuale();      // 1..8, smoke and clouds included
    static int Moneta();            // 0 or 1

    bool operator==(const Lodrina &altra) const = default;
};
