#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A spin button bound to the text box beside it: each arrow steps the number
// in the box by the increment, within the range, writes it there and raises
// Change.
class UpDown final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpDown)

  public:
    explicit UpDown(QWidget *parent = nullptr);

    void Imposta(QLineEdit *buddy, int minimo, int massimo, int incremento = 1);
    int Min() const { return minimo; }
    int Max() const { return massimo; }
    QToolButton *Su() const { return su; }
    QToolButton *Giu() const { return giu; }

    void Passo(int verso); // +1 up, -1 down

  signals:
    void Change();

  protected:
    void resizeEvent(QResizeEvent *evento) override;

  private:
    QLineEdit *buddy = nullptr;
    QToolButton *su;
    QToolButton *giu;
    int minimo = 0;
    int massimo = 100;
    int incremento = 1;
};
