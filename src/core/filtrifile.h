#pragma once

#include <QString>
#include <QStringList>

// The file types a file dialog offers, given as pairs of a description and a
// pattern: either "Registro|*.rpt|Tutti i file|*.*" (pairs joined by "|") or
// the same pairs separated by NUL characters and ended by an empty
// description. Several patterns of one pair are separated by ";".
class FiltriFile final {
  public:
    // The pairs as a file dialog's name filters, in order:
    // "Registro (*.rpt)", "Tutti i file (*)". "*.*" means every file, as it
    // does on Windows. A description that already ends with its own pattern
    // in brackets is not given it twice. Pairs without a pattern are dropped.
    static QStringList FiltriQt(const QString &Filter);

    // The patterns of one pair, as a file dialog takes them: "*.rpt *.txt".
    static QString Modelli(const QString &modello);
};
