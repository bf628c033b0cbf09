/*
 * Paints hover colours on a button list that it holds by reference, so buttons that the window
 * adds after construction are seen as well.
 */
#include "coloripassaggio.h"

#include "pulsanteesercizio.h"

ColoriPassaggio::ColoriPassaggio(const QList<PulsanteEsercizio *> &p, SchedaEsercizio::Passaggio v)
    : pulsanti(p), variante(v)
{
}

void ColoriPassaggio::SuPulsante(int Index, const QColor &normale, const QColor &evidenziato) const
{
    // An index outside the list changes nothing, and the other buttons keep their colours too.
    if (Index < 0 || Index >= pulsanti.size())
        return;
    for (int i = 0; i < pulsanti.size(); ++i) {
        if (variante == SchedaEsercizio::Passaggio::A && i == Index)
            continue;
        Colora(pulsanti[i], normale);
    }
    Colora(pulsanti[Index], evidenziato);
}

void ColoriPassaggio::TuttiNormali(const QColor &normale) const
{
    for (PulsanteEsercizio *p : pulsanti)
        Colora(p, normale);
}

void ColoriPassaggio::Colora(PulsanteEsercizio *p, const QColor &colore)
{
    // Null entries, such as gap slots in the button list, are skipped.
    if (p && p->BackColor() != colore)
        p->setBackColor(colore);
}
