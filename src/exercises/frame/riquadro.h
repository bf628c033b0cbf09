#pragma once

#include <QColor>
#include <QWidget>

// A highlight frame drawn over other controls (Shape1): a rectangle's border
// only, letting the mouse through to what lies beneath.
class Riquadro final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Riquadro)

  public:
    explicit Riquadro(QWidget *parent = nullptr);
    ~Riquadro() override;

    void setBorderColor(const QColor &colore);
    QColor BorderColor() const { return colore; }
    void setBorderWidth(int pixel);
    int BorderWidth() const { return spessore; }

  protected:
    void paintEvent(QPaintEvent *evento) override;

  private:
    QColor colore = Qt::black;
    int spessore = 3;
};
