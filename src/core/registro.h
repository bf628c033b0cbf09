#pragma once

#include <QList>
#include <QString>

#include <array>

// What a results log holds: the user's name, the title with the date, one
// row of four texts per line of the grid (exercise, level, right answers,
// errors) and the note line shown under the grid.
struct Registro final {
    QString Utente;
    QString Titolo;
    QList<std::array<QString, 4>> Righe;
    QString Nota;

    // The grid's row count, header row included.
    int NumeroRighe() const { return int(Righe.size()) + 1; }

    friend bool operator==(const Registro &, const Registro &) = default;
};
