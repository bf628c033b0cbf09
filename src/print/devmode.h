#pragma once

#include <QMarginsF>
#include <QPageSize>

// The stored settings of a printer (what its settings dialog can change):
// paper, orientation, margins and copies. Not valid until the first printer
// is opened, which fills it from that printer's own settings.
struct DevMode final {
    bool valido = false;
    QPageSize carta;
    int orientamento = 0; // 1 portrait, 2 landscape, 0 the printer's own
    int copie = 0;        // the driver is always asked for one copy
    bool margini = false; // margins chosen in the settings dialog, else the printer's
    QMarginsF mm;         // those margins, millimetres

    friend bool operator==(const DevMode &, const DevMode &) = default;
};
