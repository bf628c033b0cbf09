#pragma once

#include <QCursor>
#include <QString>

// The program's own mouse pointer: the picture "immagini/puntatore.svg" in the
// program's folder, 32 by 32 pixels, pointing with its top-left corner.
class Puntatore final {
  public:
    // The program's pointer; the system's arrow when the picture is missing
    // or cannot be drawn.
    static QCursor Programma();

    // The same pointer made from another picture file.
    static QCursor DaFile(const QString &percorso);

    static constexpr int Lato = 32;
};
