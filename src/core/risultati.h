#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The results of the current run: rows 0 to 500 of four texts (exercise
// name, level, right answers, errors). Opening an exercise moves to the next
// row and writes the name; every level change and leaving the exercise write
// the level and both counters and move on, so row 0 stays empty and one
// empty row separates consecutive exercises.
//
// When the table is full the oldest exercise is dropped to make room (the
// count of dropped rows is kept so the results log can say so); nothing is
// overwritten and no row is lost without notice.
class Risultati final {
  public:
    static constexpr int UltimaRiga = 500;
    static constexpr int Colonne = 4;

    const QString &Cella(int riga, int colonna) const { return tabella[riga][colonna]; }
    int RigaRisultati() const { return riga; }

    // Counters of the current row.
    int Esatte = 0;
    int Errori = 0;

    // Moves to the next row and writes the exercise's name into column 0.
    void AvviaEsercizio(const QString &nome);

    // Writes level and both counters into the current row, moves to the next.
    void ScriviRigaRisultati(int livello);

    // Empties rows 0 to the current one; the current row becomes 0.
    void Svuota();

    // Rows dropped because the table was full, since the last Svuota.
    int RigheScartate() const { return scartate; }

  private:
    void FaiSpazio(bool inCorso);

    std::array<std::array<QString, Colonne>, UltimaRiga + 1> tabella;
    int riga = 0;
    int scartate = 0;
};
