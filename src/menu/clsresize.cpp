#include "clsresize.h"

#include "applicatesti.h"
#include "finestra.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

std::unique_ptr<clsResize> &istanza()
{
    static std::unique_ptr<clsResize> r;
    return r;
}

int intero(double v)
{
    return int(std::lround(v));
}

// A control that has a place on the window: timers and menu items have none,
// and a menu (a popup window of its own) places itself when it opens.
QWidget *conPosto(QObject *controllo)
{
    auto *w = qobject_cast<QWidget *>(controllo);
    return w && !w->isWindow() ? w : nullptr;
}

} // namespace

clsResize *clsResize::Ridimensiona()
{
    return istanza().get();
}

void clsResize::Lega(Finestra *finestra)
{
    istanza() = std::make_unique<clsResize>();
    istanza()->setSourceForm(finestra);
    istanza()->SizeFormToScreen(75);
}

void clsResize::Rilascia()
{
    istanza().reset();
}

void clsResize::StoreControlPositions()
{
    if (!sorgente)
        return;
    // The inner area as it stands: before the window was ever laid out, its
    // design size (the menu bar is not taken from it yet).
    larghezza = sorgente->Area()->width();
    altezza = sorgente->Area()->height();
    ControlPositions.clear();
    for (const QPointer<QObject> &c : sorgente->Controlli()) {
        ControlPosition p{c, {}};
        if (const QWidget *w = conPosto(c.data())) {
            const QRect g = w->geometry();
            p.posizione = {g.x(), g.y(), g.width(), g.height()};
        }
        ControlPositions.append(p);
    }
    daRegistrare = false;
}

void clsResize::SizeFormToScreen(int Percent)
{
    if (!sorgente)
        return;
    if (daRegistrare)
        StoreControlPositions();
    const QScreen *schermo =
        sorgente->screen() ? sorgente->screen() : QGuiApplication::primaryScreen();
    if (schermo) {
        const QRect s = schermo->geometry();
        const QRectF r = GeometriaRidimensiona::SizeFormToScreen(Percent, s.width(), s.height());
        sorgente->setGeometry(s.x() + intero(r.x()), s.y() + intero(r.y()), intero(r.width()),
                              intero(r.height()));
    }
    ResizeControls();
}

void clsResize::ResizeControls()
{
    if (!sorgente || sorgente->isMinimized() || sorgente->Controlli().isEmpty())
        return;
    if (daRegistrare) {
        StoreControlPositions();
        return;
    }
    AggiornaArea();
    if (larghezza <= 0 || altezza <= 0)
        return;
    const double yFactor = double(sorgente->Area()->height()) / altezza;
    const double xFactor = double(sorgente->Area()->width()) / larghezza;
    sorgente->setUpdatesEnabled(false);
    for (const ControlPosition &p : std::as_const(ControlPositions))
        Applica(p, xFactor, yFactor);
    sorgente->setUpdatesEnabled(true);
}

// A window that is not on screen gets no layout events: lay out its inner
// area for its current size now.
void clsResize::AggiornaArea()
{
    QLayout *disposizione = sorgente->layout();
    if (!disposizione || sorgente->isVisible())
        return;
    disposizione->invalidate();
    disposizione->activate();
}

void clsResize::Applica(const ControlPosition &p, double xFactor, double yFactor)
{
    QWidget *w = conPosto(p.Control.data());
    if (!w)
        return; // recorded as zeros, skipped
    const auto nuovi =
        GeometriaRidimensiona::Scala(p.posizione, ApplicaTesti::Tag(w), xFactor, yFactor);
    QRect g = w->geometry();
    if (nuovi[0])
        g.moveLeft(intero(*nuovi[0]));
    if (nuovi[1])
        g.moveTop(intero(*nuovi[1]));
    if (nuovi[2])
        g.setWidth(intero(*nuovi[2]));
    if (nuovi[3])
        g.setHeight(intero(*nuovi[3]));
    w->setGeometry(g);
}
