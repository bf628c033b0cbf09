#include "cursoreattesa.h"

#include <QGuiApplication>

namespace {

// Program-wide guards alive now: only the outermost one shows the hourglass
// and takes it away. Each change of the program's pointer is sent to every
// window of the program, so a nested guard asks for nothing.
int guardieProgramma = 0;

void MostraClessidra()
{
    if (guardieProgramma++ == 0)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void TogliClessidra()
{
    if (--guardieProgramma == 0)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

CursoreAttesa::CursoreAttesa()
{
    MostraClessidra();
}

CursoreAttesa::CursoreAttesa(QWidget *f) : finestra(f), programma(f == nullptr)
{
    if (programma) {
        MostraClessidra();
        return;
    }
    aveva = finestra->testAttribute(Qt::WA_SetCursor);
    precedente = finestra->cursor();
    finestra->setCursor(Qt::WaitCursor);
}

CursoreAttesa::~CursoreAttesa()
{
    if (programma) {
        TogliClessidra();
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
