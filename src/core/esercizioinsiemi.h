#pragma once

#include "lodrina.h"

#include <QString>

#include <array>

// "Insiemi" without its window: a rule over one or two conditions on the
// house's parts, worded from the program's sentence stems and the language
// file, the houses to judge drawn so that they fit the rule or not, and the
// two sets of ten houses that the right answers fill.
//
// A condition is a part 1..8 with a value: a colour row 1..4 for the parts 1
// to 6, 1 shown or 0 hidden for smoke (7) and clouds (8). By level a house
// belongs when: 1 the first condition holds; 2 both hold; 3 at least one
// holds; 4 exactly one holds.
class EsercizioInsiemi final {
  public:
    static constexpr int LivelloMassimo = 4;
    static constexpr int PostiInsieme = 10; // houses in each set

    // What an answer did.
    enum class Esito {
        Ignorata, // the exercise is over: nothing changes
        Sbagliata,
        Giusta, // placed in its set; the next house is drawn
        Ultima, // placed in its set, which is now full: the exercise is over
    };

    int PartePrima = 0;
    int ValorePrimo = 0;
    int ParteSeconda = 0;
    int ValoreSecondo = 0;
    QString Proposizione;   // the condition just worded
    QString Frase;          // the rule as shown
    int RispostaEsatta = 0; // 0: the house shown belongs to the set; 1: it does not
    Lodrina Casa;           // ColoreParte of the house shown

    // The two sets: NumeroSi houses in InsiemeSi, NumeroNo in InsiemeNo.
    int NumeroSi = 0;
    int NumeroNo = 0;
    std::array<Lodrina, PostiInsieme> InsiemeSi{};
    std::array<Lodrina, PostiInsieme> InsiemeNo{};

    // A new exercise: both sets emptied, a rule drawn and worded for the
    // level in the lettering TipoScrittura ("maiuscolo": capitals; anything
    // else: small letters with a capital first letter) with a full stop, and
    // its first house. A level outside 1..4 changes nothing; returns false then.
    bool NuovaRegola(int Livello, const QString &TipoScrittura);

    // The rule of the level into Frase (before letter case and full stop).
    // Levels outside 1..4 write nothing.
    void ScriviFrase(int Livello);
    void ScriviFrase1();
    void ScriviFrase2();
    void ScriviFrase3();
    void ScriviFrase4();

    // The first condition, and the second with the joining of levels 2, 3 and 4.
    void ComponiFrasePositiva1();
    void ComponiFrasePositiva2();
    void ComponiFrasePositiva3();
    void ComponiFrasePositiva4();

    // The next house to judge and whether it belongs (RispostaEsatta), drawn
    // so that it agrees with the rule of the level. Returns false, changing
    // nothing, for a level outside 1..4.
    bool ImpostaColori(int Livello);

    // The pupil's answer: 0 the house belongs, 1 it does not. A right answer
    // puts the house into its set and, unless that set is now full, draws the
    // next house for the same rule; a wrong one keeps the house.
    Esito Rispondi(int risposta, int Livello);

    // A set holds ten houses: the exercise is over.
    bool Finito() const { return NumeroSi >= PostiInsieme || NumeroNo >= PostiInsieme; }

    // Whether house l satisfies the first, the second condition.
    bool PrimaVera(const Lodrina &l) const { return l[PartePrima] == ValorePrimo; }
    bool SecondaVera(const Lodrina &l) const { return l[ParteSeconda] == ValoreSecondo; }

    // The value draw of a part: a colour row for parts 1 to 6, a coin for 7 and 8.
    static int ValoreCasuale(int parte);

  private:
    void PrimaCondizione();
    void SecondaCondizione();
    void Ridisegna(int parte) { Casa[parte] = ValoreCasuale(parte); }
    void ImpostaPrima() { Casa[PartePrima] = ValorePrimo; }
    void ImpostaSeconda() { Casa[ParteSeconda] = ValoreSecondo; }
    void NessunaVera();
    QString Colore(int parte, int valore) const;
};
