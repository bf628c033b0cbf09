/*
 * Converts between Windows-1252 bytes and Qt strings, and reads and writes whole text files in
 * that form. Decodifica maps each byte to one character, taking 0x80..0x9F through the table and
 * every other byte as its own code point; Codifica goes back through unCarattere, one byte per
 * character. Righe splits bytes into decoded lines. ScriviRighe encodes lines and ends each with
 * CR LF before passing them to ScriviByte, which replaces the file only after a full write. The
 * error texts come through messaggio.
 */
#include "ansi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <array>

namespace {

// Windows-1252 at 0x80..0x9F; the five unassigned bytes map to themselves.
constexpr std::array<char16_t, 32> alti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Codes below 0x80 and 0xA0..0xFF are the byte itself; others are looked up in the table one by
// one, so U+20AC gives 0x80, while one not found, such as U+0100, becomes '?'. The self-mapped
// entries let 0x81 come back as 0x81.
char unCarattere(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (size_t i = 0; i < alti.size(); ++i) {
        if (alti[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Translates the template in the "Ansi" context, filling %1 with the path in native separators and
// %2 with motivo; an empty motivo makes %2 vanish, as in the too-large message.
QString messaggio(const char *testo, const QString &percorso, const QString &motivo)
{
    return QCoreApplication::translate("Ansi", testo)
        .arg(QDir::toNativeSeparators(percorso), motivo);
}

} // namespace

// The text has exactly as many characters as byte has bytes, and Codifica turns each of them back
// into the same byte.
QString Ansi::Decodifica(QByteArrayView byte)
{
    QString testo(byte.size(), Qt::Uninitialized);
    QChar *dest = testo.data();
    for (char b : byte) {
        const auto u = static_cast<unsigned char>(b);
        *dest++ = QChar(u >= 0x80 && u < 0xA0 ? alti[u - 0x80] : char16_t(u));
    }
    return testo;
}

QByteArray Ansi::Codifica(QStringView testo)
{
    QByteArray byte(testo.size(), Qt::Uninitialized);
    char *dest = byte.data();
    for (QChar c : testo)
        *dest++ = unCarattere(c.unicode());
    return byte;
}

QString Ansi::UnaRiga(const QString &testo)
{
    // Built once and kept for every call; "a\r\n\r\nb" becomes "a b".
    static const QRegularExpression aCapo(QStringLiteral("[\r\n]+"));
    return QString(testo).replace(aCapo, QStringLiteral(" "));
}

QStringList Ansi::Righe(QByteArrayView byte)
{
    QStringList righe;
    qsizetype inizio = 0;
    const qsizetype n = byte.size();
    // Only LF ends a line; a CR just before it is dropped, but a lone CR stays inside the line.
    // "a\r\nb" gives "a" and "b"; "a\n" gives only "a".
    for (qsizetype i = 0; i < n; ++i) {
        if (byte[i] != '\n')
            continue;
        qsizetype fine = i;
        if (fine > inizio && byte[fine - 1] == '\r')
            --fine;
        righe << Decodifica(byte.sliced(inizio, fine - inizio));
        inizio = i + 1;
    }
    // A last piece without LF is kept only when it has bytes, so empty input gives an empty list.
    if (inizio < n)
        righe << Decodifica(byte.sliced(inizio));
    return righe;
}

bool Ansi::Leggi(const QString &percorso, QByteArray *byte, QString *errore, qint64 limite)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errore)
            *errore =
                messaggio("Il file \"%1\" non può essere letto: %2", percorso, file.errorString());
        return false;
    }
    // The size is checked before reading, so a file over limite is never read into memory; *byte
    // is left untouched on either failure.
    if (file.size() > limite) {
        if (errore)
            *errore = messaggio("Il file \"%1\" è troppo grande%2.", percorso, QString());
        return false;
    }
    *byte = file.readAll();
    return true;
}

bool Ansi::ScriviRighe(const QString &percorso, const QStringList &righe, QString *errore)
{
    QByteArray byte;
    for (const QString &riga : righe) {
        byte += Codifica(riga);
        byte += "\r\n";
    }
    return ScriviByte(percorso, byte, errore);
}

bool Ansi::ScriviByte(const QString &percorso, const QByteArray &byte, QString *errore)
{
    // Unbuffered, so that a full disk or a quota shows at write() and the old
    // file is never replaced by a short one: with a buffer the real write
    // happens inside commit(), which may then rename a truncated file over
    // the good one and still report success.
    QSaveFile file(percorso);
    bool scritto = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Loops because write may take fewer bytes than asked; a return of 0 or -1 stops it and marks
    // the write failed.
    for (qint64 fatti = 0; scritto && fatti < byte.size();) {
        const qint64 n = file.write(byte.constData() + fatti, byte.size() - fatti);
        scritto = n > 0;
        fatti += n;
    }
    // commit is not reached after a failed write; either failure reports the save file's error
    // text.
    if (!scritto || file.error() != QFileDevice::NoError || !file.commit()) {
        if (errore)
            *errore = messaggio("Il file \"%1\" non può essere scritto: %2", percorso,
                                file.errorString());
        return false; // the temporary file goes with file
    }
    return true;
}
