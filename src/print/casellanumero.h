#pragma once

#include <QLineEdit>

// A text box that takes only the digits 0 to 9 and Backspace: every other
// typed character, control characters included, is discarded, and nothing
// can be pasted or dropped into it. Code may still write any text. A key
// release is reported as KeyUp.
class CasellaNumero final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CasellaNumero)

  public:
    explicit CasellaNumero(QWidget *parent = nullptr);

  signals:
    void KeyUp(int tasto);

  protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
};
