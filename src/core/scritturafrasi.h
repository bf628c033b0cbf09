#pragma once

#include <QString>

// The letter case of the exercises' sentences: all capitals for the
// "maiuscolo" lettering, otherwise small letters with a capital first letter.
class ScritturaFrasi final {
  public:
    static QString Applica(const QString &frase, bool maiuscolo);

    // The sentence counter of a house or a pair: 0, 1, 2, 3, then 0 again
    // (0 means that the next sentence draws a new house).
    static int ProssimoConteggio(int ContaFrasi) { return ContaFrasi + 1 > 3 ? 0 : ContaFrasi + 1; }
};
