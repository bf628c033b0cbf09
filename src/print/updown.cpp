/*
 * A pair of auto-repeating arrows stepping the number in a bound line edit. Imposta must bind the
 * box and set the range before a click does anything.
 */
#include "updown.h"

#include "geometriastampa.h"

#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

UpDown::UpDown(QWidget *parent)
    : QWidget(parent), su(new QToolButton(this)), giu(new QToolButton(this))
{
    su->setArrowType(Qt::UpArrow);
    giu->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {su, giu}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(su, &QToolButton::clicked, this, [this] { Passo(1); });
    connect(giu, &QToolButton::clicked, this, [this] { Passo(-1); });
}

void UpDown::Imposta(QLineEdit *b, int min, int max, int passo)
{
    buddy = b;
    minimo = min;
    massimo = max;
    incremento = passo;
}

void UpDown::Passo(int verso)
{
    if (!buddy || !isEnabled())
        return;
    // Out-of-range text is pulled into the range first: with range 0..100 and step 5, a box
    // holding 250 becomes 100, then 95 downward.
    const int attuale = std::clamp(GeometriaStampa::NumeroCasella(buddy->text()), minimo, massimo);
    const int nuovo = std::clamp(attuale + verso * incremento, minimo, massimo);
    buddy->setText(QString::number(nuovo));
    emit Change();
}

void UpDown::resizeEvent(QResizeEvent *)
{
    const int meta = height() / 2;
    su->setGeometry(0, 0, width(), meta);
    giu->setGeometry(0, meta, width(), height() - meta);
}
