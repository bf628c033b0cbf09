#pragma once

#include <QFont>
#include <QString>

class QPushButton;

// The look the program's own windows share: their big rounded buttons and
// fonts sized for the screen the window will fill.
class Aspetto final {
  public:
    // Height of the screen the windows fill (768 when there is none).
    static int AltezzaSchermo();

    // base at a pixel size of one divisore-th of the screen's height, never
    // below minimo pixels.
    static QFont CarattereSchermo(QFont base, int minimo, int divisore, bool grassetto);

    // A big rounded button with a thick focus ring; Enter presses it, as
    // Space does.
    static void PulsanteGrande(QPushButton *pulsante, const QString &sfondo,
                               const QString &sfondoSopra, int raggio, int bordoFuoco);
};
