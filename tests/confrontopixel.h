#pragma once

// Pixels of a widget as its window on screen holds them, and the comparison
// of two such pictures, for the tests of the widgets that keep their look.

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QWidget>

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

} // namespace confronto
