/*
 * Sends a PDF file to a CUPS queue through the cups library. The library is loaded on the first
 * send and kept for the rest of the run. Invia gives back either the job number or the reason the
 * print system gave.
 */
#include "codacups.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QLoggingCategory>

#include <cups/cups.h>

Q_LOGGING_CATEGORY(lcCodaCups, "velmorandi.print.cups")

namespace {

// The print system's library is loaded the first time something is printed,
// so starting the program does not pay for it.
struct LibreriaCups {
    decltype(&cupsPrintFile) stampaFile = nullptr;
    decltype(&cupsLastErrorString) ultimoErrore = nullptr;

    LibreriaCups()
    {
        // Library version 2 is requested. When it cannot be loaded, both pointers stay null and
        // every Invia of the run fails with the not-installed text.
        QLibrary libreria(QStringLiteral("cups"), 2);
        if (!libreria.load()) {
            qCWarning(lcCodaCups) << "the CUPS library cannot be loaded:" << libreria.errorString();
            return;
        }
        stampaFile = reinterpret_cast<decltype(stampaFile)>(libreria.resolve("cupsPrintFile"));
        ultimoErrore =
            reinterpret_cast<decltype(ultimoErrore)>(libreria.resolve("cupsLastErrorString"));
    }
    bool pronta() const { return stampaFile && ultimoErrore; }
};

const LibreriaCups &cups()
{
    static const LibreriaCups libreria;
    return libreria;
}

} // namespace

bool CodaCups::Invia(const QString &coda, const QString &filePdf, const QString &titolo,
                     QString *errore, int *lavoro)
{
    if (!cups().pronta()) {
        if (errore)
            *errore = QCoreApplication::translate("CodaCups", "il sistema di stampa CUPS non è "
                                                              "installato");
        return false;
    }
    // A queue's instance ("PDF/bozza") shares the queue's jobs.
    const QByteArray nome = coda.section(u'/', 0, 0).toLocal8Bit();
    const QByteArray file = QFile::encodeName(filePdf);
    const QByteArray nomeLavoro = titolo.toUtf8();
    // No options are passed (count 0, null array), so the job carries none of its own.
    const int id =
        cups().stampaFile(nome.constData(), file.constData(), nomeLavoro.constData(), 0, nullptr);
    // cupsPrintFile returns 0 on failure; the reason is read at once from cupsLastErrorString,
    // which holds the calling thread's last error.
    if (id == 0) {
        const QString motivo = QString::fromLocal8Bit(cups().ultimoErrore());
        qCWarning(lcCodaCups) << "queue" << coda << "refused the job:" << motivo;
        if (errore)
            *errore = motivo;
        return false;
    }
    qCInfo(lcCodaCups) << "job" << id << "sent to" << coda;
    if (lavoro)
        *lavoro = id;
    return true;
}
