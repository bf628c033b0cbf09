#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <array>

// A highlight frame drawn over other controls (Shape1): a rectangle's border
// only, letting the mouse through to what lies beneath.
//
// The control itself has the rectangle's place, size and visibility (so the
// window's resizer and the exercises move, size, show and hide it as any
// control) but puts nothing on screen: the border is drawn by four opaque
// strips beside it in the same container, which follow it. Moving the frame
// therefore repaints only what lies under the strips' old places, never what
// lies inside the rectangle. With the border outside (the default for the
// squares that frame houses) a house framed at its own place is not covered
// at all, so moving the square from house to house repaints no house.
class Riquadro final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Riquadro)

  public:
    explicit Riquadro(QWidget *parent = nullptr);
    ~Riquadro() override;

    void setBorderColor(const QColor &colore);
    QColor BorderColor() const { return colore; }
    // The border's width in pixels (at least 1).
    void setBorderWidth(int pixel);
    int BorderWidth() const { return spessore; }
    // The border drawn around the rectangle, outside it (true), or inside its
    // edges (false, the default).
    void setBordoEsterno(bool esterno);
    bool BordoEsterno() const { return esterno; }

    // Raises the frame's border above every other control of its container.
    void Alza();

    void setVisible(bool visibile) override;

    // The strips that draw the border (top, bottom, left, right), for tests.
    QList<QWidget *> Strisce() const;

  protected:
    bool event(QEvent *evento) override;

  private:
    void CreaStrisce();
    void Segui();

    QColor colore = Qt::black;
    int spessore = 3;
    bool esterno = false;
    std::array<QPointer<QWidget>, 4> strisce;
};
