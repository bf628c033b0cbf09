#pragma once

#include "devmode.h"

#include <QString>

// What the print dialog keeps for the whole run, apart from its controls: the
// printer in use, its stored settings and the number of copies.
struct StatoStampa final {
    QString StampanteCorrente; // empty until the first print dialog
    DevMode DevModeStampante;
    int NumCopie = 0; // 0 until first set

    static StatoStampa &Dati()
    {
        static StatoStampa stato;
        return stato;
    }
};
