#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The program's folders: the settings folders in the user's data home, the
// data home itself (which stands in for the system folder, so its "fonts"
// sub-folder is the user's font folder) and the folder of the program's own
// data. Every folder is returned with a trailing "/".
class Cartelle final {
  public:
    // Tests and the start-up point these at other places; empty means the default.
    static void impostaRadici(const QString &datiUtente, const QString &applicazione);

    static QString CartellaWindows();      // ~/.local/share/
    static QString CartellaComune();       // .../ImpostazioniProgrammiOndri/
    static QString CartellaImpostazioni(); // .../ImpostazioniProgrammiOndri/velmorandi/
    static QString CartellaDati();         // .../velmorandi/dati/
    static QString CartellaApplicazione(); // <prefix>/share/velmorandi/
    // Where the language choice is kept when the program's own folder cannot
    // be written: a folder of its own in the settings folder, which no list
    // of users sees and no user name reaches.
    static QString CartellaLinguaUtente(); // .../velmorandi/lingua/
    static QString CartellaLingue();       // <application>/lngLodrine/
    static QString FileLeggimi();

    static bool CartellaEsiste(const QString &percorso);
    static bool FileEsiste(const QString &percorso);

    // Creates one folder (its parent must exist) and rewrites the readme; when
    // the readme cannot be written the new folder is taken away again.
    // separatore is the word separator written on lines 2 and 4 of the readme.
    static bool CreaCartella(const QString &percorso, const QString &separatore, QString *errore);

    // Creates the three settings folders where missing, in order; calls
    // installaFont right after the program's own folder was created.
    static bool PreparaCartelle(const std::function<void()> &installaFont, QString *errore);

    // Moves a language choice that an earlier run kept among the users'
    // settings files into its own folder (unless one is there already).
    static void SpostaLinguaUtente(const QString &nomeFile);

    // The existing entry of cartella whose name equals nome without regard to
    // case, or cartella + nome when there is none.
    static QString TrovaSenzaMaiuscole(const QString &cartella, const QString &nome);

    // Entries of cartella whose names end with estensione (".ini"), without
    // regard to case, folders too, sorted by name without regard to case (the
    // order the system the program came from lists them in).
    static QStringList Elenca(const QString &cartella, const QString &estensione);
};
