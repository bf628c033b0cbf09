#pragma once

class Risultati;

// The levels of an exercise window and the results rows they close: the
// level menu's choice, the automatic change by right answers and errors, and
// leaving. The counters of the current row are the results table's Esatte and
// Errori; every real level change writes the row of the level being left and
// starts both counters again.
class Livelli final {
  public:
    Livelli(Risultati &risultati, int livelloMassimo, int sogliaPromozione,
            int sogliaRetrocessione);

    int Livello() const { return livello; }
    int LivelloMassimo() const { return massimo; }
    int SogliaPromozione() const { return promozione; }
    int SogliaRetrocessione() const { return retrocessione; }

    // Every activation: level 1, no row written; then both counters 0.
    void Attiva();
    void AzzeraContatori();

    // The level menu: the row of the level being left (even when indice is
    // the current level), counters 0, the new level (kept within 1..max).
    void ScegliLivello(int indice);

    // Before a new item while automatic levels are on: one level down after
    // too many errors, else one up when right answers outweigh errors by the
    // threshold. True when the level changed.
    bool CambiaLivello();
    bool UnLivelloInMeno();
    bool UnLivelloInPiu();

    // Leaving the exercise: the row of the level being played.
    void Esci();

  private:
    void ChiudiRiga();

    Risultati &ris;
    int massimo;
    int promozione;
    int retrocessione;
    int livello = 1;
};
