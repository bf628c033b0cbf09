#include "inputtrattenuto.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

InputTrattenuto::InputTrattenuto(QWidget *f) : QObject(f), finestra(f) {}

InputTrattenuto::~InputTrattenuto()
{
    if (livello > 0)
        QCoreApplication::instance()->removeEventFilter(this);
}

void InputTrattenuto::Inizia()
{
    if (livello++ == 0)
        QCoreApplication::instance()->installEventFilter(this);
}

// The held input goes back into the queue in its order; what arrives after it
// comes after it.
void InputTrattenuto::Finisci()
{
    if (livello == 0 || --livello > 0)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    auto da = std::move(trattenuti);
    trattenuti.clear();
    for (auto &[destinatario, evento] : da) {
        if (destinatario)
            QCoreApplication::postEvent(destinatario, evento.release());
    }
}

bool InputTrattenuto::DiUtente(const QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// A control of the window, or an item of its menus (a shortcut key goes to
// the item, not to a control).
bool InputTrattenuto::DellaFinestra(const QObject *o) const
{
    if (const auto *w = qobject_cast<const QWidget *>(o))
        return w->window() == finestra;
    if (qobject_cast<const QAction *>(o)) {
        for (const QObject *p = o->parent(); p; p = p->parent()) {
            if (p == finestra)
                return true;
        }
    }
    return false;
}

bool InputTrattenuto::eventFilter(QObject *o, QEvent *e)
{
    if (livello == 0 || !DiUtente(e) || !DellaFinestra(o))
        return false;
    trattenuti.emplace_back(o, e->clone());
    e->accept(); // taken: not passed on to the parents
    return true;
}
