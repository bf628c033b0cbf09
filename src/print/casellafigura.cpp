/*
 * A white box that shows its picture unscaled from the top-left corner and raises Click on a left
 * release inside it.
 */
#include "casellafigura.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

CasellaFigura::CasellaFigura(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CasellaFigura::setPicture(const QImage &picture)
{
    immagine = picture;
    update();
}

bool CasellaFigura::CaricaFile(const QString &percorso)
{
    QImage figura;
    if (percorso.endsWith(u".svg"_s, Qt::CaseInsensitive)) {
        QSvgRenderer svg(percorso);
        // An SVG is rendered onto white at the box's current size, so the box must already be
        // sized; an empty box gives a null picture and a false result.
        if (svg.isValid() && !size().isEmpty()) {
            figura = QImage(size(), QImage::Format_RGB888);
            figura.fill(Qt::white);
            QPainter p(&figura);
            svg.render(&p);
        }
    } else {
        figura.load(percorso);
    }
    setPicture(figura);
    return !figura.isNull();
}

void CasellaFigura::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!immagine.isNull())
        p.drawImage(QPoint(0, 0), immagine);
}

void CasellaFigura::mouseReleaseEvent(QMouseEvent *evento)
{
    // A release outside the box, after dragging away, raises no Click.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        emit Click();
}

// A double-click is not a second click.
void CasellaFigura::mouseDoubleClickEvent(QMouseEvent *evento)
{
    evento->accept();
}
