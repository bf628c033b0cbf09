#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// The system's request to end the program (SIGTERM at logout or shutdown,
// SIGHUP, SIGINT), turned into an ordinary end of the event loop: the
// program then ends as when the system closes its last window, nothing
// saved, but its lock against a second copy is released on the way out
// instead of being left for the next start to clear.
class FineDalSistema final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FineDalSistema)

  public:
    using Fine = std::function<void()>;

    // Runs fine, in the event loop, when one of the signals arrives. Once a
    // run; later calls change nothing.
    static void Osserva(Fine fine);

  private:
    explicit FineDalSistema(Fine fine);
    static void Gestore(int segnale);
    void Ricevuto();

    Fine fine;
    QSocketNotifier *notificatore = nullptr;
};
