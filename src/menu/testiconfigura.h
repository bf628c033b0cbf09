#pragma once

#include "nomenuovoutente.h"

#include <QString>

// The configuration window's own texts that belong to no control caption:
// the speed text, the notes on new users' names and the save error. They are
// read from the window's section of the current language file when used,
// with the Italian text when the key is missing.
class TestiConfigura final {
  public:
    static QString Testo(const QString &chiave, const QString &predefinito);

    // "Velocità scansione: 1.50 secondi"
    static QString TestoVelocita(int VelocitaScansione);

    // Why a typed name cannot be a user's name.
    static QString MotivoNome(NomeNuovoUtente::Motivo motivo);
    // The note under the new user's box when the name is an existing user's.
    static QString NomeEsistente(const QString &nome);
    // The question whether to switch to that existing user.
    static QString DomandaUtenteEsistente(const QString &nome);

    static QString ErroreSalvataggio(const QString &utente, const QString &errore);
};
