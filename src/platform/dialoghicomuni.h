#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The common dialogs: colour, font, and file to open or save. Each call builds
// its dialog afresh, shows it modal to its owner window and hands the choice
// back; nothing is remembered between calls (custom colours, last folder,
// last font). The dialogs are Qt's own, the same on every desktop.
//
// A control's "ForeColor" is its palette's WindowText, the colour a label
// writes with; setting it sets WindowText, ButtonText and Text in every
// colour group, so labels, buttons and text boxes all show it.
class DialoghiComuni final {
  public:
    // A dialog to be answered by a test instead of a user.
    struct Richiesta {
        enum Tipo { Colore, Carattere, ApriFile, SalvaFile };
        Tipo tipo = Colore;
        QWidget *proprietario = nullptr;
        QFont carattere;    // Carattere: the font the dialog starts from, as drawn
        QString titolo;     // file dialogs
        QString nomeFile;   // file dialogs: the name proposed
        QStringList filtri; // file dialogs: the name filters offered
        QString cartella;   // file dialogs: the initial folder
        QString estensione; // file dialogs: the default extension
    };
    struct Risposta {
        QColor colore;
        QFont carattere;
        QString percorso;
    };
    // Returns true for OK (with the choice in *risposta), false for Cancel.
    using Risponditore = std::function<bool(const Richiesta &, Risposta *risposta)>;
    static void ImpostaRisponditore(Risponditore risponditore);

    // The colour dialog. OK: Target's ForeColor becomes the colour chosen and
    // the result is true; Cancel changes nothing and gives false.
    static bool ShowColor(QWidget *Owner, QWidget *Target);

    // The file dialog: Mode 1 opens an existing file, any other value saves
    // (asking before an existing file is replaced). Filter: see FiltriFile
    // ("Registro|*.rpt|Tutti i file|*.*" or NUL-separated pairs). FileName is
    // the name proposed, InitialFolder the folder shown first, and
    // DefaultExtension ("rpt", without the dot) is added to a name typed
    // without one. Returns the chosen path, or "" for Cancel.
    static QString ShowFileDialog(QWidget *Owner, int Mode, const QString &Title,
                                  const QString &FileName, const QString &Filter,
                                  const QString &InitialFolder, const QString &DefaultExtension);

    // The font dialog, opened on Target's font as it is drawn (the family
    // and style the system gives for Target's font). OK: Target's font takes the
    // bold, italic and underline flags, the family and the size chosen (a
    // whole number of points, halves to the even number) and the result is
    // true; a family left as the dialog opened on it keeps Target's own
    // family name, and its strike-out stays as it was. Cancel changes nothing.
    static bool ShowFont(QWidget *Owner, QWidget *Target);

    // The text of the bytes before the first 0 byte (or all of them), read
    // as Windows-1252.
    static QString ByteArrayToString(QByteArrayView Bytes);

    static QColor ForeColor(const QWidget *controllo);
    static void ImpostaForeColor(QWidget *controllo, const QColor &colore);
};

// The name the rest of the program knows the module by.
using CommDlgs = DialoghiComuni;
