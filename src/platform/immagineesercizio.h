#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QSvgRenderer;

// A picture of an exercise window (Image1): a picture file (SVG or bitmap)
// stretched to the control. It reports with the control's index a click (a
// left button pressed and released over it), a double-click, and mouse moves.
// A double-click raises Click for its first press and release, then DblClick
// alone: the second press is not a second Click.
//
// Standing on one plain colour, the picture is kept drawn on that colour at
// the control's size and the screen's pixel ratio, so a repaint (a frame
// drawn over it shown or hidden) is one copy; it is drawn again when the
// picture, the size, the pixel ratio or the colour beneath change.
class ImmagineEsercizio final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImmagineEsercizio)

  public:
    explicit ImmagineEsercizio(QWidget *parent = nullptr);
    ~ImmagineEsercizio() override;

    // An empty path removes the picture; a missing or broken file shows
    // nothing (a warning is logged).
    void setPicture(const QString &percorso);
    QString Picture() const { return percorso; }
    bool Vuota() const;

    // The index in its control array (-1 when it is not in one).
    int Indice() const;

    // The kept picture on (the default) or off: off, every repaint draws
    // the picture file anew.
    void setImmagineInMemoria(bool si);
    // How many times the picture has been drawn to be kept, and whether the
    // last repaint copied the kept one.
    int ImmaginiDisegnate() const { return disegnate; }
    bool UltimaDaMemoria() const { return ultimaDaMemoria; }

  signals:
    void Click(int Index);
    void DblClick(int Index);
    void MouseMove(int Index);

  protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;

  private:
    // What the kept picture was drawn for.
    struct Chiave {
        QSize misura;
        qreal rapporto = 0;
        QPointF fase;
        QRgb sotto = 0;
        bool operator==(const Chiave &) const = default;
    };

    void Disegna(QPainter &p) const;
    const QPixmap &Tenuta(const QColor &sotto);

    QString percorso;
    QSvgRenderer *svg = nullptr;
    QImage bitmap;
    bool premuto = false;
    bool inMemoria = true;
    Chiave chiave;
    QPixmap tenuta;
    int disegnate = 0;
    bool ultimaDaMemoria = false;
};
