#pragma once

#include <QCursor>
#include <QPointer>
#include <QWidget>

// The hourglass pointer for as long as the guard lives: while an exercise is
// laid out or paints its houses. Without a window it is the pointer of the
// whole program (over every control); with a window, that window's own
// pointer, which the window gets back as it was. Guards nest; an early
// return or an exception never leaves the hourglass behind.
class CursoreAttesa final {
    Q_DISABLE_COPY_MOVE(CursoreAttesa)

  public:
    CursoreAttesa();
    explicit CursoreAttesa(QWidget *finestra);
    ~CursoreAttesa();

    // Whether the program's pointer is the hourglass now.
    static bool Attivo();

  private:
    QPointer<QWidget> finestra;
    bool programma = true; // the program's pointer, not a window's
    bool aveva = false;    // the window had a pointer of its own
    QCursor precedente;
};
