#pragma once

#include <QProxyStyle>

// The style of the configuration window's option buttons, check boxes and
// scroll bar: their indicators and arrows grow with the window's writing, so
// a large screen does not show large words beside tiny boxes.
class StileIndicatori final : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StileIndicatori)

  public:
    StileIndicatori();

    void ImpostaScala(double scala);
    double Scala() const { return scala; }

    int pixelMetric(PixelMetric metrica, const QStyleOption *opzione = nullptr,
                    const QWidget *widget = nullptr) const override;

  private:
    double scala = 1.0;
};
