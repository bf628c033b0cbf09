/*
 * Puts up the hourglass pointer for the guard's lifetime: without a window through the program's
 * override-cursor stack, so guards nest; with one through that window's own cursor, which the
 * destructor restores or unsets.
 */
#include "cursoreattesa.h"

#include <QGuiApplication>

CursoreAttesa::CursoreAttesa()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

CursoreAttesa::CursoreAttesa(QWidget *f) : finestra(f), programma(f == nullptr)
{
    if (programma) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    // Records whether the window had a cursor of its own, so the destructor unsets rather than
    // fixing an inherited cursor in place.
    aveva = finestra->testAttribute(Qt::WA_SetCursor);
    precedente = finestra->cursor();
    finestra->setCursor(Qt::WaitCursor);
}

CursoreAttesa::~CursoreAttesa()
{
    if (programma) {
        QGuiApplication::restoreOverrideCursor();
        return;
    }
    if (!finestra)
        return; // the window went while the guard lived
    if (aveva)
        finestra->setCursor(precedente);
    else
        finestra->unsetCursor();
}

bool CursoreAttesa::Attivo()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}
