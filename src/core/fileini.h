#pragma once

#include <QString>

// Reading and writing single values of INI-style files, as the language
// files and "LangSetting.ini" need them.
//
// Files up to 64000 bytes follow the usual profile rules: sections and keys
// match without regard to case, the value is trimmed and loses one pair of
// surrounding double quotes, and at most 511 characters are returned.
// Larger files are scanned line by line, ignoring sections: the first line
// that starts with the key (case-sensitive) answers, and the value is what
// follows the key and "=" without its first and last character.
//
// Lines end with CR LF, LF or, as the profile functions of Windows read
// them, a CR alone. Files larger than DimensioneMassima are not read at all.
//
// Parsed files are kept in memory, but every lookup checks the file's size,
// modification time and identity first, so a changed or replaced file is
// read again.
class FileIni final {
  public:
    static constexpr qint64 LimiteProfilo = 64000;
    static constexpr int LunghezzaMassima = 511;
    // 8 MiB: hundreds of times a language file with every text of the
    // program. A larger file reads as missing, and is no language file.
    static constexpr qint64 DimensioneMassima = 8 * 1024 * 1024;

    // The value, or "" with ok = false when the file cannot be read or the
    // key is missing (or malformed in a large file).
    static QString MLSLeggiIni(const QString &file, const QString &sezione, const QString &chiave,
                               bool *ok = nullptr);

    // The same for the file named nome in cartella, found without regard to
    // case when no file has exactly that name.
    static QString LeggiSenzaMaiuscole(const QString &cartella, const QString &nome,
                                       const QString &sezione, const QString &chiave,
                                       bool *ok = nullptr);

    // Writes one value, keeping every other line of the file; creates the
    // file or the section when missing.
    static bool MLSScriviIni(const QString &file, const QString &sezione, const QString &chiave,
                             const QString &valore, QString *errore = nullptr);

    // Forgets every parsed file (tests use it to measure cold lookups).
    static void SvuotaMemoria();
};
