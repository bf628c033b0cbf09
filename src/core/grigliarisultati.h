#pragma once

#include "registro.h"

#include <QList>
#include <QString>

#include <array>

class Risultati;

// What the results grid shows: five columns (the row number, exercise,
// level, right answers, errors) under a header row, with the widths and
// alignments the grid is given.
class GrigliaRisultati final {
  public:
    static constexpr int Colonne = 5;
    using Riga = std::array<QString, Colonne>;

    // The grid's own alignment codes.
    enum Allineamento { SinistraAlto = 0, CentroAlto = 3 };

    // Widths for a grid this wide: u = the width rounded, divided by 24 with
    // the remainder dropped; u, 10u, 4u, 4u, 4u (23u together).
    static std::array<int, Colonne> Larghezze(double larghezzaGriglia);
    static std::array<Allineamento, Colonne> Allineamenti();

    // Header texts: column 0 stays empty.
    static Riga Intestazione(const QString &esercizio, const QString &livello,
                             const QString &esatte, const QString &errori);

    // Rows 1 to RigaRisultati of the results table (never past its last row),
    // numbered from 1, empty rows between exercises included.
    static QList<Riga> Righe(const Risultati &risultati);

    // The rows of a log, numbered from 1.
    static QList<Riga> Righe(const Registro &registro);
};
