#pragma once

#include "codacups.h"
#include "grigliarisultati.h"

#include <QList>
#include <QPrinterInfo>
#include <QString>

#include <array>

class QPainter;
class QPrinter;

// The printout of the results log: the current user's name, the log's name
// and title, the grid as a ruled table spread over as many landscape pages as
// it needs (the header row at the top of each), and the note line.
class StampaGriglia final {
  public:
    struct Contenuto {
        QString utente;                      // the current user
        QString nome;                        // the log's name (the window's first line)
        QString titolo;                      // title with the date
        QString nota;                        // the note line under the grid
        QList<GrigliaRisultati::Riga> righe; // row 0 is the header row
        std::array<int, GrigliaRisultati::Colonne> larghezze{}; // the grid's widths, pixels
    };

    using Esito = CodaCups::Esito;

    // Draws the printout on a printer of any output format; false with the
    // reason when a page cannot be started.
    static bool Disegna(QPrinter *stampante, const Contenuto &contenuto, QString *errore);

    // The printer to use: the named queue, or the default printer when nome is
    // empty. NessunaStampante when there is none, StampanteFerma when it is
    // stopped (its jobs would wait unprinted).
    static Esito Cerca(const QString &nome, QPrinterInfo *info);

    // Prints on the printer as one landscape job named documento.
    static bool Stampa(const QPrinterInfo &info, const Contenuto &contenuto,
                       const QString &documento, QString *errore);
};
