#include "codacups.h"

#include <QFile>
#include <QLoggingCategory>

#include <cups/cups.h>

Q_LOGGING_CATEGORY(lcCodaCups, "velmorandi.print.cups")

bool CodaCups::Invia(const QString &coda, const QString &filePdf, const QString &titolo,
                     QString *errore, int *lavoro)
{
    // A queue's instance ("PDF/bozza") shares the queue's jobs.
    const QByteArray nome = coda.section(u'/', 0, 0).toLocal8Bit();
    const QByteArray file = QFile::encodeName(filePdf);
    const QByteArray nomeLavoro = titolo.toUtf8();
    const int id =
        cupsPrintFile(nome.constData(), file.constData(), nomeLavoro.constData(), 0, nullptr);
    if (id == 0) {
        const QString motivo = QString::fromLocal8Bit(cupsLastErrorString());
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
