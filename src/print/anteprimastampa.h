#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// The drawing of the sheet in the print dialog: a white box standing for the
// printable area, with the picture to print stretched into the rectangle
// where it will land. What falls outside the box is not drawn.
class AnteprimaStampa final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnteprimaStampa)

  public:
    explicit AnteprimaStampa(QWidget *parent = nullptr);

    void ImpostaImmagine(const QImage &immagine);
    void Disegna(const QRect &dove); // the picture's rectangle, in the box's pixels
    QRect Rettangolo() const { return rettangolo; }

  protected:
    void paintEvent(QPaintEvent *evento) override;

  private:
    QImage immagine;
    QRect rettangolo;
};
