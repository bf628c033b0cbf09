#pragma once

#include <QObject>
#include <QSet>

class QKeyEvent;

// The keys held down on the keyboard, whichever window they were pressed in,
// watched for the whole program from the window system's own key events. A
// key box that gets the press of a key held since before it had the focus
// (the Enter held on the start window, repeated into the menu's key box) can
// tell it for a repeat. It also asks the X server for detectable auto-repeat.
class TastiTenuti final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TastiTenuti)

  public:
    // Starts watching, once a run.
    static void Osserva();

    // True when this press, coming from the window system, is of a key that
    // was already down before it.
    static bool Ripetizione(const QKeyEvent *evento);

    // The key of an event: its scan code where the system gives one, so that
    // a modifier pressed during the hold does not make it another key.
    static int Identita(const QKeyEvent *evento);

  protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    TastiTenuti() = default;
    void DimenticaRilasciati();

    QSet<int> giu;
    // The last press of the window system.
    int ultimaIdentita = 0;
    quint64 ultimoTempo = 0;
    bool ultimaRipetuta = false;
};
