#pragma once

#include <QRectF>
#include <QString>

#include <array>
#include <optional>

// The arithmetic of keeping controls in proportion to their window: a control's
// recorded left, top, width and height (for a line: its end points x1, y1, x2,
// y2) are multiplied by the ratio of the window's current inner size to the
// recorded one. A control's tag may restrict this: "@" followed by any of the
// letters L, T, W, H (either case, any order, any separators) scales only those.
class GeometriaRidimensiona final {
  public:
    struct Registrato {
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
    };

    // The flags of a tag: the tag in capitals, or "@L,T,W,H" when it is empty
    // or does not start with "@".
    static QString Bandiere(const QString &tag);

    // New left, top, width and height (or x1, y1, x2, y2); an empty value is
    // left as it is.
    static std::array<std::optional<double>, 4> Scala(const Registrato &r, const QString &tag,
                                                      double xFactor, double yFactor);

    // A window of percento per cent of the screen, centred (halves kept).
    static QRectF SizeFormToScreen(int percento, double larghezzaSchermo, double altezzaSchermo);
};
