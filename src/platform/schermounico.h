#pragma once

#include <QWidget>

class Finestra;

// The one native full-screen window of the whole run. The program's windows
// (all but the modal ones, which stay windows of their own) are shown inside
// it, one over the other, so that a hand-over from one window to the next
// costs no new native window and no new screen-sized buffer, and shows no
// desktop in between under a window manager. Loading, unloading and
// activation are still each window's own.
class SchermoUnico final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SchermoUnico)

  public:
    // Puts the window inside the screen window, made and shown when first
    // needed; a full-screen window (Finestra::SchermoIntero) fills it, any
    // other keeps its own size. Its caption becomes the screen window's.
    static void Ospita(Finestra *finestra);

    // The screen window, or nullptr before the first window was shown.
    static SchermoUnico *Attuale();
    // The screen window, made (not shown) when there is none yet.
    static SchermoUnico *Schermo();

  protected:
    // Closed by the system: the windows inside are closed as they were.
    void closeEvent(QCloseEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

  private:
    SchermoUnico();
};
