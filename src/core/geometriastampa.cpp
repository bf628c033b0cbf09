/*
 * Does the millimetre arithmetic behind the print dialog and the print itself, with no state kept
 * between calls. Box texts pass through NumeroTesto and Vicino before the Regola functions clamp
 * them. The area is drawn on the sheet's preview with DimensioniAnteprima and RettangoloAnteprima,
 * spread with Massimizza, shrunk with Restringi and mapped to printer pixels with InPixel.
 * DimensioneDIB sizes the bitmap of a printed picture.
 */
#include "geometriastampa.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

int dimensione(int v)
{
    return std::clamp(v, GeometriaStampa::DimensioneMinima, GeometriaStampa::DimensioneMassima);
}

int margine(int v)
{
    return std::clamp(v, GeometriaStampa::MargineMinimo, GeometriaStampa::MargineMassimo);
}

} // namespace

int GeometriaStampa::Vicino(double valore)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default; NaN
    // fails both comparisons below and gives the int minimum.
    const double v = std::nearbyint(valore);
    if (!(v > -2147483648.0))
        return std::numeric_limits<int>::min();
    if (!(v < 2147483647.0))
        return std::numeric_limits<int>::max();
    return int(v);
}

double GeometriaStampa::NumeroTesto(const QString &testo)
{
    qsizetype i = 0;
    while (i < testo.size() && (testo[i] == u' ' || testo[i] == u'\t'))
        ++i;
    const qsizetype inizio = i;
    if (i < testo.size() && (testo[i] == u'-' || testo[i] == u'+'))
        ++i;
    const qsizetype cifre = i;
    // Only ASCII digits count, and no exponent is read: "1e3" gives 1, and "12.5mm" gives 12.5.
    while (i < testo.size() && testo[i].isDigit() && testo[i].unicode() < 128)
        ++i;
    if (i < testo.size() && testo[i] == u'.') {
        ++i;
        while (i < testo.size() && testo[i].isDigit() && testo[i].unicode() < 128)
            ++i;
    }
    // A bare sign or a bare point has no digits and gives 0.
    if (i == cifre || (i == cifre + 1 && testo[cifre] == u'.'))
        return 0;
    bool ok = false;
    const double n = testo.mid(inizio, i - inizio).toDouble(&ok);
    return ok ? n : 0;
}

int GeometriaStampa::NumeroCasella(const QString &testo)
{
    return Vicino(NumeroTesto(testo));
}

QString GeometriaStampa::RegolaDimensione(const QString &testo)
{
    const int n = NumeroCasella(testo);
    if (n < DimensioneMinima)
        return QString::number(DimensioneMinima);
    if (n > DimensioneMassima)
        return QString::number(DimensioneMassima);
    // In range, the text is kept as typed: "2000.4" stands, while "2000.6" rounds to 2001 and
    // becomes "2000".
    return testo;
}

QString GeometriaStampa::RegolaMargine(const QString &testo)
{
    const int n = NumeroCasella(testo);
    if (n < MargineMinimo)
        return QString::number(MargineMinimo);
    if (n > MargineMassimo)
        return QString::number(MargineMassimo);
    return testo;
}

QString GeometriaStampa::RegolaCopie(const QString &testo)
{
    return NumeroCasella(testo) > CopieMassime ? QString::number(CopieMassime) : testo;
}

int GeometriaStampa::AltezzaProporzionale(int larghezza, float rapporto)
{
    // A zero or negative ratio leaves the height equal to the width.
    return rapporto > 0 ? Vicino(double(larghezza) / double(rapporto)) : larghezza;
}

int GeometriaStampa::LarghezzaProporzionale(int altezza, float rapporto)
{
    return Vicino(double(rapporto) * double(altezza));
}

QSize GeometriaStampa::DimensioniAnteprima(int fgW, int fgH)
{
    if (fgW <= 0 || fgH <= 0)
        return QSize(LatoAnteprima, LatoAnteprima);
    const float r = float(fgW) / float(fgH);
    // An A4 sheet of 210 x 297 gives a ratio of about 0.707 and a drawing 1347 twips wide and 1905
    // high.
    if (fgW <= fgH)
        return QSize(Vicino(double(LatoAnteprima * r)), LatoAnteprima);
    return QSize(LatoAnteprima, Vicino(double(LatoAnteprima / r)));
}

int GeometriaStampa::Centra(int foglio, int lunghezza)
{
    // A free length of 61 halves to 30.5, which rounds to 30.
    return Vicino(double(float(foglio - lunghezza) / 2.0f));
}

bool GeometriaStampa::FuoriFoglio(const Area &a, int fgW, int fgH)
{
    return a.x + a.w > fgW || a.y + a.h > fgH || a.x < 0 || a.y < 0;
}

QRect GeometriaStampa::RettangoloAnteprima(const Area &a, int fgW, int fgH, int sw, int sh)
{
    if (fgW <= 0 || fgH <= 0)
        return QRect();
    const double kx = double(sw) / fgW;
    const double ky = double(sh) / fgH;
    return QRect(Vicino(kx * a.x), Vicino(ky * a.y), Vicino(kx * a.w), Vicino(ky * a.h));
}

GeometriaStampa::Area GeometriaStampa::Massimizza(Area a, int fgW, int fgH, float rapporto,
                                                  bool proporzioni, bool centro)
{
    if (fgW <= 0 || fgH <= 0)
        return a;
    if (proporzioni) {
        const float ra = float(a.w) / float(a.h);
        const float rb = float(fgW) / float(fgH);
        // When the sheet is relatively narrower than the area, the width fills the sheet and the
        // height follows rapporto; otherwise the height fills it.
        if (rb <= ra) {
            a.w = dimensione(fgW);
            a.h = dimensione(AltezzaProporzionale(a.w, rapporto));
            a.x = 0;
        } else {
            a.h = dimensione(fgH);
            a.w = dimensione(LarghezzaProporzionale(a.h, rapporto));
            a.y = 0;
        }
    } else {
        a.w = dimensione(fgW);
        a.h = dimensione(fgH);
    }
    // Without centring, a margin that would push the area past the sheet is pulled back so that
    // the area ends at the edge.
    if (!centro) {
        if (a.x + a.w > fgW)
            a.x = margine(fgW - a.w);
        if (a.y + a.h > fgH)
            a.y = margine(fgH - a.h);
    }
    return a;
}

bool GeometriaStampa::OltreIlFoglio(const Area &a, int fw, int fh)
{
    return a.x + a.w > fw || a.y + a.h > fh;
}

GeometriaStampa::Area GeometriaStampa::Restringi(Area a, int fw, int fh)
{
    const auto scala = [&a](float k) {
        a = Area{Vicino(double(k * float(a.x))), Vicino(double(k * float(a.y))),
                 Vicino(double(k * float(a.w))), Vicino(double(k * float(a.h)))};
    };
    const int destra = a.x + a.w;
    // The right edge is handled first, then the bottom on the already scaled values: x 20 and w
    // 200 on a sheet 200 mm wide scale by 200/220 to x 18 and w 182, with y and h scaled by the
    // same factor.
    if (destra > fw && destra > 0)
        scala(float(fw) / float(destra));
    const int basso = a.y + a.h;
    if (basso > fh && basso > 0)
        scala(float(fh) / float(basso));
    return a;
}

QRect GeometriaStampa::InPixel(const Area &a, int fw, int fh, int pxW, int pxH)
{
    if (fw <= 0 || fh <= 0)
        return QRect();
    const float kx = float(pxW) / float(fw);
    const float ky = float(pxH) / float(fh);
    return QRect(Vicino(double(kx * float(a.x))), Vicino(double(ky * float(a.y))),
                 Vicino(double(kx * float(a.w))), Vicino(double(ky * float(a.h))));
}

qint64 GeometriaStampa::AllineaDWord(qint64 n)
{
    // 13 becomes 16; multiples of 4 stay as they are.
    return (n + 3) & ~qint64(3);
}

qint64 GeometriaStampa::DimensioneDIB(int bits, int larghezza, int altezza)
{
    const qint64 w = larghezza;
    qint64 riga = 0;
    switch (bits) {
    case 1:
        riga = (w + 7) / 8;
        break;
    case 4:
        riga = (w + 1) / 2;
        break;
    case 8:
        riga = w;
        break;
    case 16:
        riga = 2 * w;
        break;
    case 24:
        riga = 3 * w;
        break;
    default:
        return 0;
    }
    // Each row is padded to a multiple of four bytes: 24 bits and a width of 101 give 303 bytes,
    // stored as 304.
    return AllineaDWord(riga) * altezza;
}
