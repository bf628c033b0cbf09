#include "riquadro.h"

#include <QPainter>

Riquadro::Riquadro(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

Riquadro::~Riquadro() = default;

void Riquadro::setBorderColor(const QColor &c)
{
    colore = c;
    update();
}

void Riquadro::setBorderWidth(int pixel)
{
    spessore = std::max(1, pixel);
    update();
}

void Riquadro::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const qreal meta = spessore / 2.0;
    p.setPen(QPen(colore, spessore));
    p.drawRect(QRectF(rect()).adjusted(meta, meta, -meta, -meta));
}
