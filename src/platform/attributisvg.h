#pragma once

#include <QColor>
#include <QList>
#include <QStringView>
#include <QTransform>

#include <utility>

// The values of a vector drawing's attributes: colours, lengths, times and
// transformations.
class AttributiSvg final {
  public:
    // "#rgb", "#rrggbb", "rgb(r, g, b)", a colour name or "none" (an invalid
    // colour); false when the text is none of these.
    static bool Colore(QStringView testo, QColor *colore);

    // "matrix(...)", "translate(...)", "scale(...)", "rotate(a [cx cy])",
    // "skewX(a)", "skewY(a)", one after the other.
    static QTransform Trasformazione(QStringView testo, bool *ok = nullptr);

    // A number with an optional "px" unit; predefinito when it is not one.
    static qreal Lunghezza(QStringView testo, qreal predefinito = 0);

    // A clock value in seconds: "2s", "500ms", "1.5", "0:02"; "indefinite" is
    // infinity. False when the text is none of these.
    static bool Tempo(QStringView testo, qreal *secondi);

    // The declarations of a style attribute ("fill:#fff; stroke:none").
    static QList<std::pair<QString, QString>> Stile(QStringView testo);
};
