#pragma once

#include <QFrame>

// A small box that takes the keyboard focus and hands on the keys of the
// switches that drive switch scanning, with the key codes the scanning rules
// use: 13 Enter, 32 Space, 37 Left, 38 Up, 39 Right, 40 Down, letters and
// digits as their capital character. A key held down repeats KeyPress but
// gives one KeyUp only, when it is released.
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

    static constexpr int Invio = 13;
    static constexpr int Spazio = 32;
    static constexpr int Sinistra = 37;
    static constexpr int Su = 38;
    static constexpr int Destra = 39;
    static constexpr int Giu = 40;

  signals:
    void KeyDown(int KeyCode, int Shift);
    // The character typed (its code), repeated while the key is held.
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);

  protected:
    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
};
