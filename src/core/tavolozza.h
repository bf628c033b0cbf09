#pragma once

#include <QString>
#include <QStringList>

// The 216 colours whose components are 00, 33, 66, 99, CC or FF, in the fixed
// order the configuration window shows them (18 rows of 12).
class Tavolozza final {
  public:
    static constexpr int Numero = 216;

    static void ImpostaTavolozza();

    // "FFCC00"
    static const QStringList &TavolozzaHex();
    // "&H0000CCFF&", the same colour as a BBGGRR literal
    static const QStringList &TavolozzaVB();
};
