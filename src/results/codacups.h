#pragma once

#include <QString>

// Hands a finished PDF document to a CUPS print queue as one job.
class CodaCups final {
  public:
    // False with the print system's own reason when the queue refuses the job
    // (queue missing, not accepting jobs, print system not running).
    static bool Invia(const QString &coda, const QString &filePdf, const QString &titolo,
                      QString *errore, int *lavoro = nullptr);
};
