#pragma once

#include "disegnoanticipato.h"

#include <QImage>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

#include <functional>

// A picture control: draws a picture file (SVG or bitmap) as large as its
// control allows, keeping its proportions, centred. It reports clicks and
// mouse moves, as the pictures of the windows act as buttons.
//
// A window that knows what will lie beneath the picture can have it drawn
// ahead, on another core, over that: the next repaint at the same place and
// size is then one copy of the same pixels.
class Immagine final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Immagine)

  public:
    explicit Immagine(QWidget *parent = nullptr);
    ~Immagine() override;

    // An empty or missing file shows nothing.
    void CaricaImmagine(const QString &percorso);
    QString Percorso() const { return percorso; }
    bool Vuota() const;

    // Starts drawing the picture as it stands now in its window over what
    // sotto paints beneath it, in the window's coordinates, in the rectangle
    // it is given (the picture's place). sotto runs on another thread: it
    // must use nothing but its own copies. A picture drawn ahead before goes.
    void PreparaSu(DisegnoAnticipato::Disegno sotto);
    // The picture drawn ahead used (the default) or not; whether the last
    // repaint copied it.
    void setImmagineInMemoria(bool si);
    bool UltimaDaMemoria() const { return ultimaDaMemoria; }

  signals:
    void Click();
    void MouseMove();

  protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;

  private:
    // The picture's place in a control of that size: as large as it fits,
    // in its proportions, centred.
    static QRectF Riquadro(const QSizeF &naturale, const QSize &dimensione);
    QSvgRenderer *Svg() const;
    QRect NellaFinestra() const;

    QString percorso;
    mutable QSvgRenderer svg;
    mutable bool svgDaLeggere = false;
    QImage bitmap;
    bool premuto = false;
    DisegnoAnticipato anticipato;
    bool inMemoria = true;
    bool ultimaDaMemoria = false;
};
