#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files as the program keeps them: Windows-1252, lines ended by CR LF
// when written, CR LF or LF accepted when read.
class Ansi final {
  public:
    static QString Decodifica(QByteArrayView byte);
    static QByteArray Codifica(QStringView testo);

    // A text made fit for one line of a file: every run of line breaks
    // becomes one blank.
    static QString UnaRiga(const QString &testo);

    // The lines of a text; a last line without an ending counts as a line.
    static QStringList Righe(QByteArrayView byte);

    // Reads the whole file; false with an error text when it cannot be read or
    // is larger than limite bytes.
    static bool Leggi(const QString &percorso, QByteArray *byte, QString *errore,
                      qint64 limite = 64 * 1024 * 1024);

    // Writes the lines, each followed by CR LF, through a temporary file that
    // replaces the old one only when everything was written.
    static bool ScriviRighe(const QString &percorso, const QStringList &righe, QString *errore);
    static bool ScriviByte(const QString &percorso, const QByteArray &byte, QString *errore);
};
