#pragma once

#include <QString>

class QWidget;

// Opens a document with the program the desktop associates with it. A
// missing document or viewer shows nothing.
class Documenti final {
  public:
    static void ApriDocumento(QWidget *finestra, const QString &percorso);

    // The last document asked for (tests read it).
    static QString UltimoDocumento();

    // Tests replace the desktop with their own opener.
    static void ImpostaApertura(bool (*apri)(const QString &percorso));
};
