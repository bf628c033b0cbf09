#pragma once

#include <QString>
#include <QSvgRenderer>
#include <QWidget>

// A picture control: draws a picture file (SVG or bitmap) as large as its
// control allows, keeping its proportions, centred. It reports clicks and
// mouse moves, as the pictures of the windows act as buttons.
class Immagine final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Immagine)

  public:
    explicit Immagine(QWidget *parent = nullptr);

    // An empty or missing file shows nothing.
    void CaricaImmagine(const QString &percorso);
    QString Percorso() const { return percorso; }
    bool Vuota() const;

  signals:
    void Click();
    void MouseMove();

  protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;

  private:
    QRectF Riquadro(const QSizeF &naturale) const;

    QString percorso;
    QSvgRenderer svg;
    QImage bitmap;
    bool premuto = false;
};
