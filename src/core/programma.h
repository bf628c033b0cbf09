#pragma once

#include "impostazioni.h"
#include "risultati.h"

#include <QString>

#include <array>

// The state the whole program shares: the current user and his settings, the
// sentence stems and status-bar labels read at start-up, the results of the
// run. Windows read it when they become active.
class Programma final {
  public:
    static Programma &Stato();

    Impostazioni Imp;
    QString NomeUtente;
    QString PercorsoImpostazioni;

    // Sentence stems: index 0 the separator, 1 to 34 the texts of keys
    // "0007" to "0040" with their blanks.
    std::array<QString, 101> Testi;
    QString TestoEsatte;
    QString TestoErrori;
    QString TestoLivello;

    Risultati Ris;

    // The current user becomes nome; his settings file is the existing file
    // of that name in the settings folder, or nome + estensione when there is none.
    void ImpostaUtente(const QString &nome, const QString &estensione = QStringLiteral(".ini"));
    // After a change of user: when the current user is no longer precedente
    // (letter case aside), the results of the run are someone else's and are
    // emptied. True when they were.
    bool SvuotaRisultatiSeAltroUtente(const QString &precedente);

    // Every setting at its default.
    void ImpostazioniPredefinite();
    // Reads the current user's file; all defaults on any failure.
    void LeggiImpostazioni();
    // Writes the current user's file; false with the reason on failure.
    bool SalvaImpostazioni(QString *errore);

    // Fills Testi from the current language.
    void CaricaTesti();
    // The three status-bar labels.
    void CaricaEtichette();

    // Back to the state before start-up (tests).
    void Azzera();

  private:
    Programma() = default;
};
