#pragma once

#include <QString>

// The folder where a user's results logs are kept: one folder per user in
// the results folder, named after the user (found whatever the case of its name).
class CartellaRisultati final {
  public:
    // The user's folder, with a trailing "/"; empty for a name that cannot be
    // a folder name.
    static QString Percorso(const QString &nomeUtente);

    // The user's folder, created when missing (the readme is rewritten with
    // separatore, as every folder creation does). False with the reason when
    // it cannot be made.
    static bool Prepara(const QString &nomeUtente, const QString &separatore, QString *percorso,
                        QString *errore);
};
