#pragma once

#include "registro.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The ".rpt" results log: a text file in Windows-1252, lines ended by CR LF.
//   line 1   the user's name
//   line 2   the title with the date
//   line 3   the grid's row count, header row included, between two blanks (" 5 ")
//   then     four lines per data row: exercise, level, right answers, errors
//   last     the note line (empty unless a log was opened before)
class FileRegistro final {
  public:
    // The results table has rows 1 to 500, so a grid never has more rows.
    static constexpr int RigheMassime = 501;
    // No log this program writes comes near this size.
    static constexpr qint64 DimensioneMassima = 1024 * 1024;

    // How far a reading got: each step means that item and all before it
    // were read whole.
    enum class Punto { Niente, Utente, Titolo, NumeroRighe, Nota };

    struct Lettura {
        Registro registro;   // the items read; on a damaged file, the rows begun
        int NumeroRighe = 0; // the row count of line 3, once it was read
        Punto letto = Punto::Niente;
    };

    static QByteArray Scrivi(const Registro &registro);

    // Reads a log. On a damaged file returns false with the reason; lettura
    // then holds what was read before the fault.
    static bool Leggi(QByteArrayView byte, Lettura *lettura, QString *errore);

    // Writes the log through a temporary file that replaces an older one
    // only once everything was written.
    static bool Salva(const QString &percorso, const Registro &registro, QString *errore);
    static bool Apri(const QString &percorso, Lettura *lettura, QString *errore);
};
