#pragma once

#include "istanzasingola.h"

#include <QString>

#include <functional>

class QWidget;

// The program's start and end. Main runs the start-up steps in order and
// shows the start window; TerminaProgramma saves the current user's settings
// and ends the program at once. The steps are public so tests can run them
// one by one.
class Avvio final {
  public:
    Avvio() = default;
    Q_DISABLE_COPY_MOVE(Avvio)

    // The whole start-up. False when another copy of the program is running:
    // its message has been shown and the caller ends without touching
    // anything else.
    bool Main(const QString &percorsoBlocco = IstanzaSingola::PercorsoBlocco());

    // Holds the lock that keeps a second copy out; false when another copy
    // holds it.
    bool Acquisisci(const QString &percorsoBlocco = IstanzaSingola::PercorsoBlocco());

    static void AvvisaSecondaCopia();

    // Creates the settings folders where missing (the font is installed right
    // after the program's own folder is created). When a folder cannot be
    // made, a message says so and the program goes on with default settings
    // that are not saved in this run.
    static bool PreparaCartelle();

    // Registers the installed font with the program, once a run; done when
    // the main menu is first made.
    static void RegistraCarattere();

    // The default user, his settings (all defaults on any failure), the
    // palette, the sentence stems and the status-bar labels.
    static void CaricaUtentePredefinito();
    static void CaricaTesti();

    // Makes the windows of this library known to the window manager.
    static void RegistraFinestre();

    static void MostraFormAvvio();

    // Writes the current user's settings file. A failure is shown in a clear
    // message (once per file and reason, until that file is saved again) and
    // the program goes on with the settings in use; returns false then.
    // Nothing is written while the settings folders are unavailable.
    // testoErrore words the message (user name, reason); the start-up's own
    // wording when none is given.
    using TestoErrore = QString (*)(const QString &utente, const QString &errore);
    static bool SalvaImpostazioni(QWidget *finestra, TestoErrore testoErrore = nullptr);
    static bool SalvataggioPossibile();

    // Saves the settings, releases the resizer and ends the program at once.
    // The caller returns straight away.
    static void TerminaProgramma(QWidget *finestra);

    // What ending the program does; tests put their own in to see that the
    // program would end. An empty function restores the real end.
    using Fine = std::function<void()>;
    static void ImpostaFine(Fine fine);

    // Back to the state before start-up (tests).
    static void Azzera();

  private:
    static bool salva(QWidget *finestra, TestoErrore testoErrore, bool sempre);

    IstanzaSingola istanza;
};
