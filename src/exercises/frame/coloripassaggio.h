#pragma once

#include "schedaesercizio.h"

#include <QColor>
#include <QList>

class PulsanteEsercizio;

// The hover colours of an exercise window's buttons (mouse mode only): the
// button under the pointer takes the highlight colour, every other one the
// buttons' colour. Variant A leaves the hovered button out of the pass that
// makes the others plain; variant B makes every button plain first, the
// hovered one included, and highlights it again. Only a colour that differs
// from the one wanted is written, so repeated moves cost nothing.
class ColoriPassaggio final {
  public:
    // pulsanti is the window's button array, filled as the window builds it.
    ColoriPassaggio(const QList<PulsanteEsercizio *> &pulsanti,
                    SchedaEsercizio::Passaggio variante);

    void SuPulsante(int Index, const QColor &normale, const QColor &evidenziato) const;
    void TuttiNormali(const QColor &normale) const;

  private:
    static void Colora(PulsanteEsercizio *p, const QColor &colore);

    const QList<PulsanteEsercizio *> &pulsanti;
    SchedaEsercizio::Passaggio variante;
};
