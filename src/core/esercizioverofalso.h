#pragma once

#include "lodrina.h"

#include <QString>

#include <array>

// "Vero o falso" without its window: the house, the sentences of levels 1 to
// 6 and their truth. Sentences are built from the program's sentence stems
// and the current user's colour names.
//
// RispostaEsatta is the right button: 0 ("true") or 1 ("false"); while one
// clause is built it says whether that clause must come out true or false.
class EsercizioVeroFalso final {
  public:
    static constexpr int LivelloMassimo = 6;

    // The plan of one compound sentence (levels 4 to 6).
    struct FraseDoppia {
        int RispostaPrima = 0;   // truth of the first clause: 0 true, 1 false
        int RispostaSeconda = 0; // the same for the second clause
        int RispostaDoppia = 0;  // truth of the whole sentence
        int PartePrima = 0;      // part of the first clause, 1..8
        int ParteSeconda = 0;    // part of the second clause, never PartePrima
    };

    Lodrina Casa;       // ColoreParte of the current house
    int ContaFrasi = 0; // sentences asked on this house, 0..3
    int ParteFrase = 0; // part of the clause being built
    int RispostaEsatta = 0;
    QString Proposizione;                     // the clause just built
    QString Frase;                            // the sentence as shown
    std::array<FraseDoppia, 3> FrasiDoppie{}; // levels 4, 5, 6

    // A new random house.
    void ImpostaColori();

    // The sentence of the level into Frase (before letter case and full stop)
    // and its right answer into RispostaEsatta. Levels outside 1..6 write nothing.
    void ScriviFrase(int Livello);

    // One clause about ParteFrase, true or false as RispostaEsatta says.
    void ComponiFrasePositiva();
    void ComponiFraseNegativa();

    // The next sentence as the window asks for it: a new house when one is
    // due (returns true then), the sentence counter moved on, the sentence
    // written in the user's letter case and ended with a full stop.
    bool ProssimaFrase(int Livello, bool maiuscolo);

  private:
    void ScriviFraseSemplice(int tipo);
    void ScriviFraseDoppia(FraseDoppia &d, int tipoPrima, int tipoSeconda);
    void Componi(int tipo);
    QString Presenza() const;
};
