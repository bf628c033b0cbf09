#pragma once

#include <QFrame>
#include <QHash>

class QTimer;

// A small box that takes the keyboard focus and hands on the keys of the
// switches that drive switch scanning, with the key codes the scanning rules
// use: 13 Enter, 32 Space, 37 Left, 38 Up, 39 Right, 40 Down, letters and
// digits as their capital character.
//
// A switch held down acts once: one KeyDown, one KeyPress and one KeyUp a
// hold, whatever the system's key repeat and the machine's load. A press of a
// key already down is a repeat; where the system may report a repeat as a
// release followed by a press (X11 without detectable auto-repeat), a release
// is held back until it is clear that no repeated press follows. A release
// whose press the box never saw (the Enter that closed a modal window above
// it) does nothing, nor does a key held since before the box had the focus;
// losing the focus forgets the keys held.
class CasellaTasti final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CasellaTasti)

  public:
    explicit CasellaTasti(QWidget *parent = nullptr);

    void ImpostaSfondo(const QColor &colore);
    QColor Sfondo() const;

    // The code of a key; 0 for a key the scanning rules do not know.
    static int CodiceTasto(int tastoQt);
    // The shift state: 1 Shift, 2 Ctrl, 4 Alt.
    static int StatoMaiuscole(Qt::KeyboardModifiers modificatori);

    // How long a release is held back, in milliseconds: 0 hands it on at
    // once; below 0 (the default) lets the platform decide.
    static void ImpostaAttesaRilascio(int millisecondi);
    static int AttesaRilascio();

    static constexpr int Invio = 13;
    static constexpr int Spazio = 32;
    static constexpr int Sinistra = 37;
    static constexpr int Su = 38;
    static constexpr int Destra = 39;
    static constexpr int Giu = 40;

  signals:
    void KeyDown(int KeyCode, int Shift);
    // The character typed (its code), once a hold.
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);

  protected:
    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;

  private:
    // A key whose press the box has handed on.
    struct Tenuto {
        int codice = 0;
        int stato = 0;
        bool rilasciato = false; // its release is being held back
        qint64 scadenza = 0;     // when the held-back release goes out
    };

    void Rilascia(int identita);
    void ConsegnaRilasci();
    void Dimentica();

    QHash<int, Tenuto> tenuti;
    QTimer *attesa;
};
