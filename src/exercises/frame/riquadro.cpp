#include "riquadro.h"

#include <QEvent>

Riquadro::Riquadro(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing of its own on screen: moving or resizing it marks nothing to
    // repaint; the strips draw the border.
    setAttribute(Qt::WA_DontShowOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    CreaStrisce();
}

Riquadro::~Riquadro()
{
    for (const QPointer<QWidget> &s : strisce)
        delete s.data();
}

void Riquadro::CreaStrisce()
{
    for (QPointer<QWidget> &s : strisce) {
        delete s.data();
        s = nullptr;
        if (!parentWidget())
            continue;
        s = new QWidget(parentWidget());
        s->setAttribute(Qt::WA_TransparentForMouseEvents);
        s->setAutoFillBackground(true);
        s->show();
    }
    setBorderColor(colore);
    Segui();
}

QList<QWidget *> Riquadro::Strisce() const
{
    QList<QWidget *> l;
    for (const QPointer<QWidget> &s : strisce) {
        if (s)
            l << s.data();
    }
    return l;
}

void Riquadro::setBorderColor(const QColor &c)
{
    colore = c;
    for (QWidget *s : Strisce()) {
        QPalette p = s->palette();
        p.setColor(QPalette::Window, colore);
        s->setPalette(p);
    }
}

void Riquadro::setBorderWidth(int pixel)
{
    spessore = std::max(1, pixel);
    Segui();
}

void Riquadro::setBordoEsterno(bool e)
{
    esterno = e;
    Segui();
}

void Riquadro::Alza()
{
    raise();
    for (QWidget *s : Strisce())
        s->raise();
}

// A frame shown comes above whatever was put on its container since. Shown
// again while it is already on screen it leaves the stacking as it is: the
// strips raised would put the frame itself below them, and raising the frame
// again repaints all that it covers.
void Riquadro::setVisible(bool visibile)
{
    const bool mostrato = visibile && isHidden();
    QWidget::setVisible(visibile);
    if (mostrato) {
        for (QWidget *s : Strisce())
            s->raise();
    }
    Segui();
}

bool Riquadro::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        Segui();
        break;
    case QEvent::ParentChange:
        CreaStrisce();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

// The strips on the border of the rectangle as it stands now: top and bottom
// across the whole width, left and right between them. The strips of a
// hidden frame stay shown, at no size: a widget shown under the pointer
// makes Qt ask the X server where the pointer is (for enter and leave), a
// round trip that each scanning step would wait for; one resized does not.
void Riquadro::Segui()
{
    if (Strisce().size() != 4)
        return;
    const QRect r =
        esterno ? geometry().adjusted(-spessore, -spessore, spessore, spessore) : geometry();
    const int t = std::min({spessore, r.width() / 2 + 1, r.height() / 2 + 1});
    const int interno = std::max(0, r.height() - 2 * t);
    if (isHidden()) {
        for (QWidget *s : Strisce())
            s->setGeometry(QRect(r.topLeft(), QSize(0, 0)));
        return;
    }
    strisce[0]->setGeometry(r.x(), r.y(), r.width(), t);
    strisce[1]->setGeometry(r.x(), r.bottom() - t + 1, r.width(), t);
    strisce[2]->setGeometry(r.x(), r.y() + t, t, interno);
    strisce[3]->setGeometry(r.right() - t + 1, r.y() + t, t, interno);
}
