#pragma once

#include <QString>

// The parts of a house, numbered 1 to 8 everywhere (arrays, sentences, movie
// clips, click messages): six coloured parts, then smoke and clouds, which are
// shown or hidden. For the coloured parts this gives the movie's clips and
// the sentence stems that speak of them.
class PartiLodrina final {
  public:
    enum Parte {
        Comignolo = 1,
        Tetto = 2,
        Pareti = 3,
        Finestre = 4,
        Porta = 5,
        Gradino = 6,
        Fumo = 7,
        Nuvole = 8,
    };
    static constexpr int Numero = 8;
    static constexpr int Colorate = 6;
    static constexpr int NumeroColori = 4; // house colours: rows 1 to 4 of the colour table

    // "comignolo" .. "nuvole"; "" for a number outside 1..8.
    static QString Clip(int parte);
    // "comignolo.interno" .. "gradino.interno" (the fill), "" beyond part 6.
    static QString ClipInterno(int parte);
    // "comignolo.contorno" .. "nuvole.contorno" (the outline).
    static QString ClipContorno(int parte);

    // Index in the sentence stems of the positive and the negative stem of a
    // coloured part ("the roof is", "the roof is not"); 0 beyond part 6.
    static int StemPositivo(int parte);
    static int StemNegativo(int parte);

    // Column of the colour table whose name agrees with the part: 1 masculine
    // singular, 3 feminine singular, 4 feminine plural; 0 beyond part 6.
    static int ColonnaColore(int parte);

    static bool Colorata(int parte) { return parte >= 1 && parte <= Colorate; }
};
