/*
 * A palette cell that paints its colour with a one-pixel black outline. It emits Click with its
 * index only when a left-button press and the following release both land on the cell.
 */
#include "casellacolorata.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

CasellaColorata::CasellaColorata(int i, const QColor &c, QWidget *parent)
    : QWidget(parent), indice(i), colore(c)
{
    setObjectName(u"CasellaColorata"_s);
    setProperty("Index", i);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CasellaColorata::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colore);
    p.setPen(QColor(Qt::black));
    // The rectangle is shrunk at the right and bottom because a one-pixel pen draws one pixel past
    // those edges.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CasellaColorata::mousePressEvent(QMouseEvent *evento)
{
    premuta = evento->button() == Qt::LeftButton;
}

void CasellaColorata::mouseReleaseEvent(QMouseEvent *evento)
{
    const bool click = premuta && evento->button() == Qt::LeftButton &&
                       rect().contains(evento->position().toPoint());
    premuta = false;
    if (click)
        emit Click(indice);
}
