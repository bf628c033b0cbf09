#pragma once

#include "schedaesercizio.h"

#include <QList>
#include <QString>

// The eight exercise windows of the frame with their per-window values, in
// the order of the main menu's entries 0 to 7. The entry numbers and the
// results names are stable ids: they end up in saved result logs.
class FamigliaEsercizi final {
  public:
    static const QList<SchedaEsercizio> &Schede();

    // The card of a window ("FormEs1"); nullptr for an unknown name.
    static const SchedaEsercizio *Scheda(const QString &finestra);
    // The card of a main-menu entry 0..7; nullptr outside.
    static const SchedaEsercizio *PerVoce(int voce);
};
