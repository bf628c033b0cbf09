#pragma once

#include <QColor>
#include <QLine>
#include <QRect>
#include <QWidget>

// A straight line drawn on a window (Line1, Line2, ...), between two end
// points given in pixels of its container. The control's place is the box
// around the two points with a margin for the pen, so the window's resizer,
// which scales every control's place, scales the end points with it. It
// takes no mouse input and paints no background.
class LineaEsercizio final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LineaEsercizio)

  public:
    explicit LineaEsercizio(QWidget *parent = nullptr);
    ~LineaEsercizio() override;

    // The end points at the design size; the control takes its place from them.
    void ImpostaEstremi(const QPoint &p1, const QPoint &p2);

    // The end points now, in the container's pixels (after any resizing).
    QLineF Estremi() const;

    void setBorderColor(const QColor &colore);
    QColor BorderColor() const { return colore; }
    // The pen's width in pixels (at least 1), not scaled by the resizer.
    void setBorderWidth(int pixel);
    int BorderWidth() const { return spessore; }

    // The margin around the end points, in pixels at the design size.
    static constexpr int Margine = 10;

  protected:
    void paintEvent(QPaintEvent *evento) override;

  private:
    QPointF Scala(const QPoint &p) const;

    QPoint inizio;
    QPoint fine;
    QRect progetto; // the control's place at the design size
    QColor colore = Qt::black;
    int spessore = 1;
};
