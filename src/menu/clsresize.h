#pragma once

#include "geometriaridimensiona.h"

#include <QList>
#include <QPointer>

#include <memory>

class Finestra;
class QObject;

// Keeps the controls of one window in proportion to its inner size: records
// where every control stands once, and on every size change puts each back
// at its recorded place times the ratio of the current inner size to the
// recorded one. Fonts are not touched.
class clsResize final {
  public:
    clsResize() = default;

    // The one resizer of the program, bound to the window on screen.
    static clsResize *Ridimensiona();
    // A new resizer bound to finestra at 75 % of the screen (the binding every
    // window does when it loads).
    static void Lega(Finestra *finestra);
    // Releases the program's resizer.
    static void Rilascia();

    void setSourceForm(Finestra *finestra) { sorgente = finestra; }
    Finestra *SourceForm() const { return sorgente; }

    void SizeFormToScreen(int Percent);
    void ResizeControls();
    void ReInitialise() { StoreControlPositions(); }

    bool NeedsInit() const { return daRegistrare; }
    int StoredScaleWidth() const { return larghezza; }
    int StoredScaleHeight() const { return altezza; }

  private:
    struct ControlPosition {
        QPointer<QObject> Control;
        GeometriaRidimensiona::Registrato posizione;
    };

    void StoreControlPositions();
    void AggiornaArea();
    static void Applica(const ControlPosition &p, double xFactor, double yFactor);

    QPointer<Finestra> sorgente;
    bool daRegistrare = true;
    int larghezza = 0;
    int altezza = 0;
    QList<ControlPosition> ControlPositions;
};
