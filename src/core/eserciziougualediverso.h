#pragma once

#include "lodrina.h"

#include <QString>

#include <array>

// "Uguale - diverso" without its window: a pair of houses, the sentence that
// names one part and stops before the missing word, the two answer words and
// which of them is right. Four sentences of one pair name four different parts.
class EsercizioUgualeDiverso final {
  public:
    static constexpr int LivelloMassimo = 3;

    std::array<Lodrina, 2> Case; // ColoreParte(i, 0) = Case[0][i], (i, 1) = Case[1][i]
    // ParteDiversa[i][0]: 1 when part i differs between the houses;
    // ParteDiversa[i][1]: 1 once part i has been asked about for this pair.
    std::array<std::array<int, 2>, 9> ParteDiversa{};
    int ContaFrasi = 0;
    int ParteFrase = 0;
    bool FraseNegativa = false;
    QString Proposizione;
    QString Frase;
    QString CaptionUguale;  // Command1(0): the "same" word for the part
    QString CaptionDiverso; // Command1(1): the "different" word for the part

    // A new random pair: each part differs with probability one half.
    void ImpostaColori();

    // The sentence of the level (1 positive, 2 negative, 3 either) on a part
    // not yet asked about, with its answer words. Levels outside 1..3 write nothing.
    void ScriviFrase(int Livello);
    void ScriviFrase1();
    void ScriviFrase2();
    void ScriviFrase3();
    void ComponiFrasePositiva();
    void ComponiFraseNegativa();

    // 0 ("same") or 1 ("different"): the word that completes the sentence truthfully.
    int PulsanteGiusto() const;

    // The next sentence as the window asks for it: a new pair when one is due
    // (returns true then), the counter moved on, the sentence and, with
    // capitals, the answer words in the user's letter case.
    bool ProssimaFrase(int Livello, bool maiuscolo);

  private:
    void ScegliParte(bool negativa);
    void Componi(int stem);
};
