#include "disegnotenuto.h"

#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <QtMath>

#include <cmath>

QColor DisegnoTenuto::ColoreSotto(const QWidget *widget)
{
    const QWidget *w = widget;
    QRect zona = widget->geometry();
    for (const QWidget *padre = w->parentWidget(); padre && !w->isWindow();
         w = padre, padre = padre->parentWidget()) {
        for (const QObject *o : padre->children()) {
            if (o == w)
                break;
            const auto *fratello = o->isWidgetType() ? static_cast<const QWidget *>(o) : nullptr;
            if (fratello && !fratello->isHidden() && !fratello->isWindow() &&
                fratello->geometry().intersects(zona))
                return {};
        }
        if (padre->metaObject() != &QWidget::staticMetaObject ||
            padre->testAttribute(Qt::WA_StyledBackground) ||
            padre->testAttribute(Qt::WA_OpaquePaintEvent) ||
            padre->testAttribute(Qt::WA_NoSystemBackground))
            return {};
        if (padre->autoFillBackground() || padre->isWindow()) {
            const QBrush &pennello = padre->palette().brush(padre->backgroundRole());
            return pennello.style() == Qt::SolidPattern && pennello.isOpaque() ? pennello.color()
                                                                               : QColor();
        }
        zona.translate(padre->pos());
    }
    return {};
}

// A widget's painter starts at its offset in the window times the pixel
// ratio; a copy lands on the nearest whole pixel.
QPointF DisegnoTenuto::Fase(const QWidget *widget)
{
    const qreal rapporto = widget->devicePixelRatioF();
    if (rapporto == std::floor(rapporto))
        return {};
    const QPointF origine = QPointF(widget->mapTo(widget->window(), QPoint())) * rapporto;
    return origine - QPointF(qRound(origine.x()), qRound(origine.y()));
}

void DisegnoTenuto::Copia(QPainter &painter, const QPixmap &immagine, QPointF fase)
{
    painter.drawPixmap(-fase / immagine.devicePixelRatio(), immagine);
}

QPixmap DisegnoTenuto::Disegna(const QWidget *widget, const QColor &sotto, QPointF fase,
                               const std::function<void(QPainter &)> &disegno)
{
    QImage immagine;
    DisegnaIn(immagine, widget, sotto, fase, disegno);
    return QPixmap::fromImage(std::move(immagine));
}

// An opaque colour beneath gives a picture without alpha, as a pixmap
// filled with it is.
void DisegnoTenuto::DisegnaIn(QImage &tela, const QWidget *widget, const QColor &sotto,
                              QPointF fase, const std::function<void(QPainter &)> &disegno)
{
    const qreal rapporto = widget->devicePixelRatioF();
    const QSize misura(qCeil(widget->width() * rapporto), qCeil(widget->height() * rapporto));
    const QImage::Format formato =
        sotto.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    if (tela.size() != misura || tela.format() != formato)
        tela = QImage(misura, formato);
    tela.setDevicePixelRatio(rapporto);
    tela.fill(sotto);
    QPainter p(&tela);
    if (!fase.isNull())
        p.translate(fase / rapporto);
    disegno(p);
}

// Asked from a repaint (what lies beneath found changed), the repaint of
// what lies beneath is asked once that repaint is over: asked during it, it
// would be taken as done with it, and the pixels beneath stay as they were
// until then.
void DisegnoTenuto::Coprente(QWidget *widget, bool si)
{
    if (widget->testAttribute(Qt::WA_OpaquePaintEvent) == si)
        return;
    widget->setAttribute(Qt::WA_OpaquePaintEvent, si);
    QWidget *padre = widget->parentWidget();
    if (si || !padre)
        return;
    if (!widget->paintingActive()) {
        padre->update(widget->geometry());
        return;
    }
    QMetaObject::invokeMethod(
        padre,
        [padre = QPointer<QWidget>(padre), zona = QPointer<QWidget>(widget)] {
            if (padre && zona)
                padre->update(zona->geometry());
        },
        Qt::QueuedConnection);
}
