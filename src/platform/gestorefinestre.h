#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class Finestra;

// Shows and unloads the program's windows. Every window class has at most one
// instance, made when it is first shown and destroyed when it is unloaded;
// windows open one another by name, so the libraries that hold them need not
// know each other.
class GestoreFinestre final {
  public:
    using Fabbrica = std::function<Finestra *()>;

    static void Registra(const QString &nome, Fabbrica fabbrica);

    // Loads the window when needed (construction, Form_Load), shows it and
    // runs its activation. Returns nullptr for an unknown name.
    static Finestra *Mostra(const QString &nome);

    // Shows the window modally over proprietario and waits until it is
    // unloaded, closed or hidden; then proprietario's activation runs again
    // (unless proprietario was unloaded meanwhile).
    static void MostraModale(const QString &nome, Finestra *proprietario);

    // Hides and destroys the window.
    static void Scarica(Finestra *finestra);
    static void Scarica(const QString &nome);

    // The loaded window of that name, or nullptr.
    static Finestra *Caricata(const QString &nome);

    // Loaded windows in the order they were loaded.
    static QList<Finestra *> Caricate();

    // Unloads every window (the program's end, tests).
    static void ScaricaTutte();

    // The program's end, before the application object goes: every window
    // is unloaded and destroyed now, so that nothing a window still has
    // under way on another thread outlives the application.
    static void Chiudi();

    // Runs the activation of a window (the window manager's own callers and
    // windows that come back to the front by themselves).
    static void Attiva(Finestra *finestra);
};
