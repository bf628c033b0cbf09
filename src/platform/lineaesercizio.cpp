/*
 * Draws the straight line between two design end points, mapping each one through the ratio
 * between the control's current geometry and the design box, so that resizing the control moves
 * the ends with it.
 */
#include "lineaesercizio.h"

#include <QPainter>

LineaEsercizio::LineaEsercizio(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

LineaEsercizio::~LineaEsercizio() = default;

void LineaEsercizio::ImpostaEstremi(const QPoint &p1, const QPoint &p2)
{
    inizio = p1;
    fine = p2;
    // The margin gives a horizontal or vertical line a box with room for the pen on every side.
    progetto = QRect(p1, p2).normalized().adjusted(-Margine, -Margine, Margine, Margine);
    setGeometry(progetto);
    update();
}

// A point of the design scaled as the control's place was scaled.
QPointF LineaEsercizio::Scala(const QPoint &p) const
{
    const QRect ora = geometry();
    // A design box of zero width or height keeps a factor of 1 on that axis.
    const double fx = progetto.width() > 0 ? double(ora.width()) / progetto.width() : 1.0;
    const double fy = progetto.height() > 0 ? double(ora.height()) / progetto.height() : 1.0;
    return QPointF(ora.x() + (p.x() - progetto.x()) * fx, ora.y() + (p.y() - progetto.y()) * fy);
}

QLineF LineaEsercizio::Estremi() const
{
    return QLineF(Scala(inizio), Scala(fine));
}

void LineaEsercizio::setBorderColor(const QColor &c)
{
    colore = c;
    update();
}

void LineaEsercizio::setBorderWidth(int pixel)
{
    // Widths below 1, zero and negative included, become 1.
    spessore = std::max(1, pixel);
    update();
}

void LineaEsercizio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colore, spessore, Qt::SolidLine, Qt::FlatCap));
    // Estremi is in the container's pixels, so it is moved by the control's top-left corner to
    // paint in the control's own coordinates.
    p.drawLine(Estremi().translated(-QPointF(geometry().topLeft())));
}
