#pragma once

#include <QList>
#include <QPainterPath>
#include <QStringView>

// The path data of a vector drawing ("M 10 20 L 30 40 Z"): every command of
// the path syntax, absolute and relative, arcs included.
class PercorsoSvg final {
  public:
    // The path of the data; false in *ok (when given) when the data is broken.
    // A broken path keeps what was read before the fault, as drawings do.
    static QPainterPath Leggi(QStringView dati, bool *ok = nullptr);

    // A list of numbers separated by blanks and/or commas ("10,20 30 40").
    static QList<qreal> Numeri(QStringView testo, bool *ok = nullptr);
};
