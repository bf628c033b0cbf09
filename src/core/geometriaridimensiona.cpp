/*
 * Scales a control's recorded geometry by the window ratios, limited by the flags in its tag. It
 * also places a window as a centred share of the screen.
 */
#include "geometriaridimensiona.h"

#include <cmath>

using namespace Qt::StringLiterals;

QString GeometriaRidimensiona::Bandiere(const QString &tag)
{
    const QString b = tag.toUpper();
    if (b.isEmpty() || !b.startsWith(u'@'))
        return u"@L,T,W,H"_s;
    return b;
}

std::array<std::optional<double>, 4> GeometriaRidimensiona::Scala(const Registrato &r,
                                                                  const QString &tag,
                                                                  double xFactor, double yFactor)
{
    const QString b = Bandiere(tag);
    std::array<std::optional<double>, 4> nuovi;
    // The whole tag is searched, so a letter anywhere after "@" counts: "@lw" scales only left and
    // width.
    if (b.contains(u'L'))
        nuovi[0] = r.Left * xFactor;
    if (b.contains(u'T'))
        nuovi[1] = r.Top * yFactor;
    if (b.contains(u'W'))
        nuovi[2] = r.Width * xFactor;
    if (b.contains(u'H'))
        nuovi[3] = r.Height * yFactor;
    return nuovi;
}

QRectF GeometriaRidimensiona::SizeFormToScreen(int percento, double larghezzaSchermo,
                                               double altezzaSchermo)
{
    // 80 per cent of 1365 is floored to 1092, which leaves a left edge of 136.5.
    const double w = std::floor(percento / 100.0 * larghezzaSchermo);
    const double h = std::floor(percento / 100.0 * altezzaSchermo);
    return QRectF((larghezzaSchermo - w) / 2, (altezzaSchermo - h) / 2, w, h);
}
