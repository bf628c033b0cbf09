#pragma once

#include <QString>
#include <QStringList>

// A new user's name as it is being typed, letter by letter. The name becomes
// the name of a settings file, so it must stay a plain file name inside the
// settings folder on Linux and Windows alike (the same rules as
// Utenti::NomeValido), and it must not take over an existing user's file.
class NomeNuovoUtente final {
  public:
    enum class Esito {
        Vuoto,      // nothing but blanks: nothing changes
        Valido,     // a new user of this name
        Esistente,  // a user of this name exists: ask before switching to him
        Incompleto, // not a usable name yet, but more typing can make it one
        Vietato,    // a character or a length no file name may have: refuse it
    };
    enum class Motivo {
        Nessuno,
        Caratteri,   // "/", "\", ":*?"<>|" or a control character
        TroppoLungo, // more than LunghezzaMassima characters
        SoloPunti,   // "." or ".."
        FinePunto,   // ends with a dot
        Riservato,   // a device name of the system (CON, PRN, ...)
    };
    struct Controllo {
        Esito esito = Esito::Vuoto;
        Motivo motivo = Motivo::Nessuno;
        QString esistente; // the existing user's name as listed, for Esistente
    };

    static constexpr int LunghezzaMassima = 64;
    static inline const QString CaratteriVietati = QStringLiteral("/\\:*?\"<>|");

    // utenti: the names of the existing users (Utenti::ElencoUtenti()).
    // Blanks at the ends belong to the name, but a name that differs from an
    // existing one only by them or by letter case counts as that user.
    static Controllo Controlla(const QString &testo, const QStringList &utenti);
};
