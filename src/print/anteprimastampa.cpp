/*
 * Paints the preview box white, then the stored picture scaled into the stored rectangle and
 * clipped to the box; each setter only stores its value and schedules a repaint.
 */
#include "anteprimastampa.h"

#include <QPainter>

AnteprimaStampa::AnteprimaStampa(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AnteprimaStampa::ImpostaImmagine(const QImage &nuova)
{
    immagine = nuova;
    update();
}

void AnteprimaStampa::Disegna(const QRect &dove)
{
    rettangolo = dove;
    update();
}

void AnteprimaStampa::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (immagine.isNull() || rettangolo.width() < 1 || rettangolo.height() < 1)
        return;
    p.setClipRect(rect());
    p.drawImage(rettangolo, immagine);
}
