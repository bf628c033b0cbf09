#pragma once

#include <QObject>

// Gives the keyboard back to the window underneath when a modal window or
// dialog of the program closes. A window manager does that by itself; without
// one (a kiosk session on a switch-access computer) no window would be active
// afterwards and the switches' keys would reach nobody.
class RitornoAttivazione final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RitornoAttivazione)

  public:
    // Starts watching, once a run.
    static void Osserva();

  protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    RitornoAttivazione() = default;
};
