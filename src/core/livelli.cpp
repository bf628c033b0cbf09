/*
 * Tracks an exercise's level and closes a results row at each change through
 * Risultati::ScriviRigaRisultati. It also resets the right-answer and error counters, which live
 * in Risultati.
 */
#include "livelli.h"

#include "risultati.h"

#include <algorithm>

Livelli::Livelli(Risultati &risultati, int livelloMassimo, int sogliaPromozione,
                 int sogliaRetrocessione)
    : ris(risultati), massimo(std::max(1, livelloMassimo)), promozione(sogliaPromozione),
      retrocessione(sogliaRetrocessione)
{
}

void Livelli::Attiva()
{
    livello = 1;
}

void Livelli::AzzeraContatori()
{
    ris.Esatte = 0;
    ris.Errori = 0;
}

void Livelli::ScegliLivello(int indice)
{
    ChiudiRiga();
    livello = std::clamp(indice, 1, massimo);
}

bool Livelli::CambiaLivello()
{
    bool cambiato = false;
    // A level down resets the counters, so the level-up test then sees 0 - 0. At level 1 nothing
    // moves down, so 8 right answers and 3 errors, with thresholds 3 and 5, still go up.
    if (ris.Errori >= retrocessione)
        cambiato = UnLivelloInMeno();
    if (ris.Esatte - ris.Errori >= promozione)
        cambiato = UnLivelloInPiu() || cambiato;
    return cambiato;
}

bool Livelli::UnLivelloInMeno()
{
    if (livello == 1)
        return false;
    ChiudiRiga();
    --livello;
    return true;
}

bool Livelli::UnLivelloInPiu()
{
    if (livello == massimo)
        return false;
    ChiudiRiga();
    ++livello;
    return true;
}

void Livelli::Esci()
{
    // Writes the row without resetting the counters.
    ris.ScriviRigaRisultati(livello);
}

void Livelli::ChiudiRiga()
{
    ris.ScriviRigaRisultati(livello);
    AzzeraContatori();
}
