/*
 * An icon engine that caches its pixmaps by size, mode and state. On a cache miss it takes the
 * picture drawn ahead if that picture's rectangle matches the size asked for, draws the SVG there
 * otherwise, and then applies the style's variant for the mode. Prepara empties the cache and
 * starts a new drawing ahead.
 */
#include "iconaanticipata.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

IconaAnticipata::IconaAnticipata(const QString &file) : file(file) {}

QIcon IconaAnticipata::Crea(const QString &file, IconaAnticipata **motore)
{
    // QIcon takes the engine; the raw pointer is handed out only so Prepara and UltimaDaMemoria
    // can be reached.
    auto *nuovo = new IconaAnticipata(file);
    if (motore)
        *motore = nuovo;
    return QIcon(nuovo);
}

QImage IconaAnticipata::Disegna(const QString &file, const QSize &dimensione)
{
    QSvgRenderer disegno;
    if (!disegno.load(file))
        return {};
    const QSize naturale = disegno.defaultSize();
    if (naturale.isEmpty())
        return {};
    // A 100×50 drawing asked at 32×32 becomes a 32×16 image, so paint centres a pixmap that may be
    // smaller than its rectangle.
    const QSize dentro = naturale.scaled(dimensione, Qt::KeepAspectRatio);
    if (dentro.isEmpty())
        return {};
    QImage immagine(dentro, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter painter(&immagine);
    disegno.render(&painter);
    return immagine;
}

void IconaAnticipata::Prepara(const QSize &dimensione)
{
    fatte.clear();
    anticipo.PreparaImmagine(QRect(QPoint(), dimensione),
                             [file = file, dimensione] { return Disegna(file, dimensione); });
}

// As an icon read from the file gives it: the picture, then the style's
// variant of it for the mode (the picture itself for the normal one).
QPixmap IconaAnticipata::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // Width sits in the high 32 bits and height in the low ones; the product by 16 frees the
    // lowest four bits for mode times 2 plus state.
    const quint64 chiave = (quint64(quint32(size.width())) << 32 | quint32(size.height())) * 16 +
                           quint64(mode) * 2 + quint64(state);
    auto fatta = fatte.find(chiave);
    if (fatta == fatte.end()) {
        const QImage *anticipata = anticipo.Per(QRect(QPoint(), size));
        QPixmap pm = QPixmap::fromImage(anticipata ? *anticipata : Disegna(file, size));
        // generatedIconPixmap needs a QApplication style; without one the plain picture is kept.
        if (!pm.isNull() && qobject_cast<QApplication *>(qApp)) {
            QStyleOption opzione;
            opzione.palette = QGuiApplication::palette();
            const QPixmap variante = QApplication::style()->generatedIconPixmap(mode, pm, &opzione);
            if (!variante.isNull())
                pm = variante;
        }
        // The cache also remembers whether the pixmap was drawn ahead, so UltimaDaMemoria stays
        // right on later cache hits.
        fatta = fatte.insert(chiave, {pm, anticipata != nullptr});
    }
    ultimaDaMemoria = fatta->anticipata;
    return fatta->pixmap;
}

QSize IconaAnticipata::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return pixmap(size, mode, state).size();
}

void IconaAnticipata::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                            QIcon::State state)
{
    const QPixmap pm = pixmap(rect.size(), mode, state);
    painter->drawPixmap(
        rect.topLeft() + QPoint((rect.width() - pm.width()) / 2, (rect.height() - pm.height()) / 2),
        pm);
}

QIconEngine *IconaAnticipata::clone() const
{
    // A clone gets only the file: the cache and the drawing ahead start empty.
    return new IconaAnticipata(file);
}

QString IconaAnticipata::key() const
{
    return QStringLiteral("IconaAnticipata");
}

// Like an icon read from the file: none where there is no file.
bool IconaAnticipata::isNull()
{
    return !QFileInfo(file).isFile();
}
