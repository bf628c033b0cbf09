#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// The arithmetic of printing a window or a picture on a sheet: the rules of
// the print dialog's number boxes, the scaled drawing of the sheet, centring
// and spreading the print area, the shrink to the sheet and the conversion
// from millimetres to printer pixels. Lengths are whole millimetres; "nearest"
// is the nearest whole number, halves to the even neighbour.
class GeometriaStampa final {
  public:
    static constexpr int DimensioneMinima = 1;
    static constexpr int DimensioneMassima = 2000;
    static constexpr int MargineMinimo = -2000;
    static constexpr int MargineMassimo = 2000;
    static constexpr int CopieMinime = 1;
    static constexpr int CopieMassime = 100;
    static constexpr int LatoAnteprima = 1905; // the drawing's longer side, twips

    // The print area: left and top margin, width and height, millimetres.
    struct Area {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        friend bool operator==(const Area &, const Area &) = default;
    };

    // Nearest whole number, halves to the even neighbour (54.5 gives 54).
    static int Vicino(double valore);

    // The number a box's text begins with (0 when it begins with none): an
    // optional sign, digits and a decimal part, leading blanks skipped.
    static double NumeroTesto(const QString &testo);
    // That number taken to the nearest whole number.
    static int NumeroCasella(const QString &testo);

    // The text a box must show after a change: the same text when it stands.
    // A size below 1 (an empty box too) becomes "1", above 2000 "2000".
    static QString RegolaDimensione(const QString &testo);
    // A margin below -2000 becomes "-2000", above 2000 "2000"; empty stays empty.
    static QString RegolaMargine(const QString &testo);
    // A number of copies above the spin control's range is held at its top.
    static QString RegolaCopie(const QString &testo);

    // The height that keeps the ratio width / height, and the width.
    static int AltezzaProporzionale(int larghezza, float rapporto);
    static int LarghezzaProporzionale(int altezza, float rapporto);

    // The drawing of a sheet of fgW x fgH mm, in twips: the longer side 1905.
    static QSize DimensioniAnteprima(int fgW, int fgH);
    // The margin that centres a length on a sheet's side.
    static int Centra(int foglio, int lunghezza);
    // The area leaves the sheet: a negative margin, or margin plus size beyond it.
    static bool FuoriFoglio(const Area &area, int fgW, int fgH);
    // Where the area goes on a drawing of sw x sh pixels.
    static QRect RettangoloAnteprima(const Area &area, int fgW, int fgH, int sw, int sh);
    // The area spread over the sheet ("M a x"), with every value held in its
    // box's range; centring is left to the repaint that follows.
    static Area Massimizza(Area area, int fgW, int fgH, float rapporto, bool proporzioni,
                           bool centro);

    // The area reaches beyond the sheet (a negative margin alone does not).
    static bool OltreIlFoglio(const Area &area, int fw, int fh);
    // The whole area, margins included, scaled towards the sheet's origin
    // until it fits.
    static Area Restringi(Area area, int fw, int fh);
    // Millimetres to printer pixels, for a printable area of fw x fh mm that
    // is pxW x pxH pixels.
    static QRect InPixel(const Area &area, int fw, int fh, int pxW, int pxH);

    // n raised to a multiple of 4.
    static qint64 AllineaDWord(qint64 n);
    // Bytes of a bottom-up device-independent bitmap of that depth and size;
    // 0 for a depth that cannot be printed (anything but 1, 4, 8, 16, 24).
    static qint64 DimensioneDIB(int bits, int larghezza, int altezza);
};
