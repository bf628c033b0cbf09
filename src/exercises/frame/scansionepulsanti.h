#pragma once

#include <QList>

class PulsanteEsercizio;

// The scanning highlight over a row of buttons whose last one moves on
// (PulsanteAvanti): stepping wraps around and skips disabled buttons, and
// once the highlight stands on the button that moves on, stepping leaves it
// there until that button is selected. The highlighted button carries the
// highlight colour, the others the buttons' colour (both from the settings).
class ScansionePulsanti final {
  public:
    // corrente is the window's scanning position (PulsanteCorrente).
    ScansionePulsanti(const QList<PulsanteEsercizio *> &pulsanti, int avanti, int &corrente);

    int Corrente() const { return corrente; }
    int Avanti() const { return avanti; }

    void PassoAvanti();
    void PassoIndietro();

    // Moves the highlight to button i at once (the select steps).
    void Evidenzia(int i);

    // The highlight back on the first button: the button that moves on was selected.
    void Ricomincia() { Evidenzia(0); }

  private:
    void Passo(int direzione);
    void Colora(int i, bool evidenziato);

    QList<PulsanteEsercizio *> pulsanti;
    int avanti;
    int &corrente;
};
