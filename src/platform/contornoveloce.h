#pragma once

#include <QColor>
#include <QPainterPath>
#include <QTransform>

class QPainter;

// Draws the outline of a path made of straight lines as pieces with
// square-cut ends, which the painter draws many times faster than a stroked
// path, and makes the corners itself: round (a disc), mitred (with the
// mitre limit 4 of vector drawings) or bevelled, as the outline asks; where a
// round corner and a mitre differ by less than half a pixel, a mitre. The
// result looks like the path stroked with the same pen.
class ContornoVeloce final {
  public:
    // False when it cannot stand in for strokePath: a transformation that
    // skews or stretches unevenly, or a colour or opacity that lets light
    // through (overlapping pieces would show).
    static bool Adatto(const QTransform &mondo, const QColor &colore, qreal opacita);

    // How far a mitred corner reaches from its point, in half line widths,
    // where a line turns from the direction entra to esce (unit vectors):
    // 1 / cos(turn / 2), without end where it turns straight back.
    static qreal Spigolo(QPointF entra, QPointF esce);

    // spessore is in the path's own units, like the pen's width.
    static void Disegna(QPainter *painter, const QPainterPath &percorso, const QTransform &mondo,
                        const QColor &colore, qreal spessore, Qt::PenJoinStyle giunzione,
                        Qt::PenCapStyle estremita);
};
