/*
 * Opens a document through the desktop's associated program, by way of a replaceable function
 * pointer that tests swap. Each request is recorded before the file is checked, so UltimoDocumento
 * reports even missing ones.
 */
#include "documenti.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcDocumenti, "velmorandi.documents")

namespace {

QString ultimo;

bool apriConDesktop(const QString &percorso)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(percorso));
}

bool (*apertura)(const QString &) = apriConDesktop;

} // namespace

void Documenti::ApriDocumento(QWidget *finestra, const QString &percorso)
{
    Q_UNUSED(finestra)
    ultimo = percorso;
    if (!QFileInfo(percorso).isFile()) {
        qCInfo(lcDocumenti) << "document missing:" << percorso;
        return;
    }
    if (!apertura(percorso))
        qCInfo(lcDocumenti) << "no program opens" << percorso;
}

QString Documenti::UltimoDocumento()
{
    return ultimo;
}

void Documenti::ImpostaApertura(bool (*apri)(const QString &))
{
    // A null opener brings back the desktop one, so apertura is never null.
    apertura = apri ? apri : apriConDesktop;
}
