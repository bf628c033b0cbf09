/*
 * Gives each user's results folder and creates it on demand. Percorso checks the name with
 * Utenti::NomeValido and looks for the folder under the data folder without regard to case.
 * Prepara calls it and, when the folder does not exist, creates it through Cartelle::CreaCartella,
 * which also rewrites the readme.
 */
#include "cartellarisultati.h"

#include "cartelle.h"
#include "utenti.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCartellaRisultati, "velmorandi.results.folder")

QString CartellaRisultati::Percorso(const QString &nomeUtente)
{
    if (!Utenti::NomeValido(nomeUtente))
        return QString();
    // An existing folder whose name differs only in case is reused, so "ABC" finds "abc".
    QString percorso = Cartelle::TrovaSenzaMaiuscole(Cartelle::CartellaDati(), nomeUtente);
    if (!percorso.endsWith(u'/'))
        percorso += u'/';
    return percorso;
}

bool CartellaRisultati::Prepara(const QString &nomeUtente, const QString &separatore,
                                QString *percorso, QString *errore)
{
    const QString cartella = Percorso(nomeUtente);
    if (cartella.isEmpty()) {
        if (errore)
            *errore = QCoreApplication::translate("CartellaRisultati",
                                                  "\"%1\" non può essere il nome di una cartella.")
                          .arg(nomeUtente);
        return false;
    }
    if (!Cartelle::CartellaEsiste(cartella)) {
        qCInfo(lcCartellaRisultati) << "creating" << cartella;
        // Only the user's folder itself is made; when its parent is missing, CreaCartella fails.
        if (!Cartelle::CreaCartella(cartella, separatore, errore))
            return false;
    }
    if (percorso)
        *percorso = cartella;
    return true;
}
