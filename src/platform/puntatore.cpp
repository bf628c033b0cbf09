/*
 * Turns a picture file into a mouse pointer. DaFile draws each path once into a transparent
 * 32-pixel square, caches the result for the rest of the run and builds the cursor from it, while
 * Programma only finds the program's own picture and hands its path to DaFile.
 */
#include "puntatore.h"

#include "cartelle.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcPuntatore, "velmorandi.puntatore")

namespace {

// The pictures drawn so far in this run, by file; a null image for a file
// that could not be drawn.
QHash<QString, QImage> &disegnati()
{
    static QHash<QString, QImage> immagini;
    return immagini;
}

QImage disegna(const QString &percorso)
{
    QSvgRenderer svg;
    // A failed draw returns a null image, which DaFile caches like any other, so the warning is
    // logged once per path and later calls go straight to the arrow.
    if (!QFileInfo(percorso).isFile() || !svg.load(percorso) || !svg.isValid()) {
        qCWarning(lcPuntatore) << "the pointer picture" << percorso << "cannot be drawn";
        return {};
    }
    QImage immagine(Puntatore::Lato, Puntatore::Lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter painter(&immagine);
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    svg.render(&painter, QRectF(0, 0, Puntatore::Lato, Puntatore::Lato));
    return immagine;
}

} // namespace

QCursor Puntatore::Programma()
{
    return DaFile(Cartelle::TrovaSenzaMaiuscole(Cartelle::CartellaApplicazione() + u"immagini"_s,
                                                u"puntatore.svg"_s));
}

QCursor Puntatore::DaFile(const QString &percorso)
{
    auto trovata = disegnati().constFind(percorso);
    if (trovata == disegnati().constEnd())
        trovata = disegnati().insert(percorso, disegna(percorso));
    if (trovata->isNull())
        return QCursor(Qt::ArrowCursor);
    // The hot spot is at 0,0, so the picture's top-left corner is the point that points.
    return QCursor(QPixmap::fromImage(*trovata), 0, 0);
}
