#pragma once

// Small helpers for the tests that drive the program's windows: a control
// found by its name, and an action on a modal widget once it is open.

#include "finestra.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <functional>

// The control of a window with that name (and index in its array).
template <class T> T *controlloDi(const Finestra *finestra, const QString &nome, int indice = -1)
{
    if (!finestra)
        return nullptr;
    for (const QPointer<QObject> &c : finestra->Controlli()) {
        if (!c || c->objectName() != nome)
            continue;
        const QVariant i = c->property("Index");
        if ((indice < 0 && !i.isValid()) || (i.isValid() && i.toInt() == indice))
            return qobject_cast<T *>(c.data());
    }
    return nullptr;
}

// Waits for a modal widget of type T and acts on it; each attempt is a
// single-shot timer of its own, so an action that opens another modal
// widget does not stop the next wait.
template <class T> void quandoAperto(std::function<void(T *)> azione, int tentativi = 300)
{
    QTimer::singleShot(10, qApp, [azione, tentativi] {
        if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
            azione(w);
            return;
        }
        if (tentativi > 0)
            quandoAperto<T>(azione, tentativi - 1);
    });
}
