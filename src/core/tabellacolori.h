#pragma once

#include <QString>

#include <array>

// The house colour table: rows 0 to 5, columns 0 to 4. Column 0 is the colour
// as six hexadecimal digits RRGGBB; columns 1 to 4 its name for a masculine
// singular, masculine plural, feminine singular and feminine plural noun.
// Row 0 is the houses' background, rows 1 to 4 the four house colours, row 5
// holds nothing.
class TabellaColori final {
  public:
    static constexpr int Righe = 6;
    static constexpr int Colonne = 5;

    TabellaColori() { ImpostaNomiColori(); }

    QString &operator()(int riga, int colonna) { return celle[riga][colonna]; }
    const QString &operator()(int riga, int colonna) const { return celle[riga][colonna]; }

    // The default rows 0 to 4.
    void ImpostaNomiColori();

    bool operator==(const TabellaColori &altra) const = default;

  private:
    std::array<std::array<QString, Colonne>, Righe> celle;
};
