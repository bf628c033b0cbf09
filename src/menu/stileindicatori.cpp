/*
 * A proxy style that multiplies the listed indicator, label-spacing and scroll-bar metrics by
 * scala, rounded to whole pixels, and leaves every other metric as the base style gives it.
 */
#include "stileindicatori.h"

#include <cmath>

StileIndicatori::StileIndicatori() = default;

void StileIndicatori::ImpostaScala(double s)
{
    // The factor never goes below 1, so 0.8 becomes 1.0 and the boxes never shrink below the base
    // style.
    scala = std::max(1.0, s);
}

int StileIndicatori::pixelMetric(PixelMetric metrica, const QStyleOption *opzione,
                                 const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metrica, opzione, widget);
    switch (metrica) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return int(std::lround(base * scala));
    default:
        return base;
    }
}
