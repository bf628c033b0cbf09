#pragma once

#include <QColor>
#include <QWidget>

// One cell of the palette: a square of one colour with a thin border.
class CasellaColorata final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CasellaColorata)

  public:
    CasellaColorata(int indice, const QColor &colore, QWidget *parent);

    int Indice() const { return indice; }
    QColor Colore() const { return colore; }

  signals:
    void Click(int Index);

  protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

  private:
    int indice;
    QColor colore;
    bool premuta = false;
};
