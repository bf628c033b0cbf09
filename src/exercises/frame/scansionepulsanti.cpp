/*
 * Moves the highlight by recolouring: the old button loses the highlight colour, the window's
 * position (shared by reference) changes, and the new button gains the colour. Colora ignores
 * indices outside the list.
 */
#include "scansionepulsanti.h"

#include "colorevb.h"
#include "programma.h"
#include "pulsanteesercizio.h"

ScansionePulsanti::ScansionePulsanti(const QList<PulsanteEsercizio *> &p, int a, int &c)
    : pulsanti(p), avanti(a), corrente(c)
{
}

void ScansionePulsanti::PassoAvanti()
{
    Passo(+1);
}

void ScansionePulsanti::PassoIndietro()
{
    Passo(-1);
}

void ScansionePulsanti::Passo(int direzione)
{
    const int n = int(pulsanti.size());
    if (n == 0 || corrente == avanti)
        return;
    Colora(corrente, false);
    // At least one button is enabled while a sentence is open, so this ends.
    for (int k = 0; k < n; ++k) {
        // The double modulo keeps the index in range going backwards: with n = 4 and corrente = 0,
        // (0 - 1) % 4 is -1, and (-1 + 4) % 4 gives 3.
        corrente = ((corrente + direzione) % n + n) % n;
        if (pulsanti[corrente]->isEnabled())
            break;
    }
    Colora(corrente, true);
}

void ScansionePulsanti::Evidenzia(int i)
{
    Colora(corrente, false);
    corrente = i;
    Colora(corrente, true);
}

void ScansionePulsanti::Colora(int i, bool evidenziato)
{
    if (i < 0 || i >= pulsanti.size())
        return;
    const Impostazioni &imp = Programma::Stato().Imp;
    pulsanti[i]->setBackColor(
        ColoreVB::InQColor(evidenziato ? imp.ColoreEvidenziato : imp.ColorePulsanti));
}
