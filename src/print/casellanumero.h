#pragma once

#include <QLineEdit>

class ValidatoreCifre;

// A text box of the print dialog that holds a whole number. Typing takes only
// the digits 0 to 9 and Backspace: every other typed character, control
// characters included, is discarded, and the keys that paste, cut, undo or
// redo do nothing. Whatever else reaches it (the X selection pasted with the
// middle button, a drop, an input method) passes the toolkit's input check
// (ValidatoreCifre) and leaves digits only. Code may also write a negative
// number.
class CasellaNumero final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CasellaNumero)

  public:
    explicit CasellaNumero(QWidget *parent = nullptr);

    // True once after a change the user made, by any route, for the box's
    // change handler to read; false for a text written by code.
    bool ModificataDallUtente();

  protected:
    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

  private:
    ValidatoreCifre *validatore = nullptr;
    bool modificata = false;
};
