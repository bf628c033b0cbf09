#include "ritornoattivazione.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

bool &avviato()
{
    static bool a = false;
    return a;
}

// Menus and tool tips come and go without taking the keyboard.
bool diPassaggio(const QWidget *w)
{
    const Qt::WindowType tipo = w->windowType();
    return tipo == Qt::Popup || tipo == Qt::ToolTip;
}

// The window to give the keyboard back to: the owner of the closed window,
// else any visible window of the program.
QWidget *finestraSotto(QWidget *chiusa)
{
    if (QWidget *genitore = chiusa->parentWidget(); genitore && genitore->window()->isVisible())
        return genitore->window();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != chiusa && w->isVisible() && !diPassaggio(w))
            return w;
    }
    return nullptr;
}

} // namespace

void RitornoAttivazione::Osserva()
{
    if (avviato() || !qApp)
        return;
    avviato() = true;
    auto *o = new RitornoAttivazione;
    o->setParent(qApp);
    qApp->installEventFilter(o);
}

bool RitornoAttivazione::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() != QEvent::Hide || !oggetto->isWidgetType())
        return QObject::eventFilter(oggetto, evento);
    auto *chiusa = static_cast<QWidget *>(oggetto);
    if (!chiusa->isWindow() || diPassaggio(chiusa))
        return QObject::eventFilter(oggetto, evento);
    if (!chiusa->isModal() && !chiusa->parentWidget())
        return QObject::eventFilter(oggetto, evento);
    // Once the window system has had its say: with a window manager some
    // window of the program is active again by then.
    QPointer<QWidget> sotto = finestraSotto(chiusa);
    QMetaObject::invokeMethod(
        qApp,
        [sotto] {
            const QWidget *attiva = QApplication::activeWindow();
            if (sotto && sotto->isVisible() && !(attiva && attiva->isVisible()) &&
                !QApplication::activeModalWidget() && !QApplication::activePopupWidget())
                sotto->activateWindow();
        },
        Qt::QueuedConnection);
    return QObject::eventFilter(oggetto, evento);
}
