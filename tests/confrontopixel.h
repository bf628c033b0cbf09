#pragma once

// Pixels of a widget as its window on screen holds them, and the comparison
// of two such pictures, for the tests of the widgets that keep their look.

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace confronto {

using namespace Qt::StringLiterals;

// Paints at once what waits to be painted in the widget's window.
inline void DipingiOra(QWidget *w)
{
    QCoreApplication::sendPostedEvents();
    QEvent richiesta(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(w->window(), &richiesta);
}

// The widget's rectangle as the window on screen holds it, everything
// waiting painted first.
inline QImage SulloSchermo(QWidget *w)
{
    DipingiOra(w);
    QWidget *finestra = w->window();
    const QPoint o = w->mapTo(finestra, QPoint());
    return w->screen()
        ->grabWindow(finestra->winId(), o.x(), o.y(), w->width(), w->height())
        .toImage();
}

// "" when the two pictures are the same, else where they first differ.
inline QString Differenza(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return u"sizes %1x%2 and %3x%4"_s.arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    int diversi = 0;
    QString primo;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            if (diversi++ == 0)
                primo = u"(%1, %2): %3 against %4"_s.arg(x).arg(y).arg(a.pixelColor(x, y).name(),
                                                                       b.pixelColor(x, y).name());
        }
    }
    return diversi ? u"%1 pixels differ, the first at %2"_s.arg(diversi).arg(primo) : QString();
}

// The largest difference of one colour channel between two pictures of the
// same size.
inline int ScartoMassimo(const QImage &a, const QImage &b)
{
    int scarto = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            scarto = std::max({scarto, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return scarto;
}

// The widget as the last repaints left it on screen, against the widget
// drawn anew as a whole with its kept pictures turned off: "" when they are
// the same. dalleTenute tells whether the last repaint used kept pictures.
// A part of a house movie drawn anew on its own (a part shown, hidden or
// painted) may differ from the whole drawn at once by two in a colour
// channel, as it always has: that much is let pass where the repaint did
// not come from kept pictures; a part left out of a repaint differs by far
// more.
template <class Widget>
QString UgualeAlNuovo(Widget *w, void (Widget::*inMemoria)(bool), bool *dalleTenute = nullptr)
{
    const QImage visto = SulloSchermo(w);
    const bool tenute = w->UltimaDaMemoria();
    if (dalleTenute)
        *dalleTenute = tenute;
    (w->*inMemoria)(false);
    w->update();
    const QImage nuovo = SulloSchermo(w);
    (w->*inMemoria)(true);
    if (visto.size() != w->size() * w->devicePixelRatio())
        return u"the screen does not show the whole widget"_s;
    if (!tenute && visto.size() == nuovo.size() && ScartoMassimo(visto, nuovo) <= 2)
        return {};
    const QString d = Differenza(visto, nuovo);
    return d.isEmpty() ? d : (tenute ? u"kept: "_s : u"drawn: "_s) + d;
}

} // namespace confronto
