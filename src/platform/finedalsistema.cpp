/*
 * Turns SIGTERM, SIGHUP and SIGINT into a call of a function in the Qt event loop: the handler
 * writes one byte into one end of a socket pair, and a notifier on the other end runs the
 * function. The application object owns the one instance.
 */
#include "finedalsistema.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFine, "velmorandi.end")

namespace {

// The signal handler only writes a byte here; the event loop reads it.
int coppia[2] = {-1, -1};

} // namespace

FineDalSistema::FineDalSistema(Fine f) : fine(std::move(f))
{
    notificatore = new QSocketNotifier(coppia[1], QSocketNotifier::Read, this);
    connect(notificatore, &QSocketNotifier::activated, this, &FineDalSistema::Ricevuto);
}

void FineDalSistema::Osserva(Fine fine)
{
    if (coppia[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, coppia) != 0) {
        qCWarning(lcFine) << "no socket pair: the system's end request ends the program at once";
        // Left at -1, so a later call tries again.
        coppia[0] = coppia[1] = -1;
        return;
    }
    (new FineDalSistema(std::move(fine)))->setParent(QCoreApplication::instance());
    struct sigaction azione = {};
    azione.sa_handler = &FineDalSistema::Gestore;
    sigemptyset(&azione.sa_mask);
    // Calls interrupted by the handler resume instead of failing with EINTR.
    azione.sa_flags = SA_RESTART;
    for (const int segnale : {SIGTERM, SIGHUP, SIGINT})
        sigaction(segnale, &azione, nullptr);
}

void FineDalSistema::Gestore(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto scritti = ::write(coppia[0], &byte, 1);
}

void FineDalSistema::Ricevuto()
{
    // Off while reading and running fine, so it cannot fire again meanwhile; each activation takes
    // one byte, so bytes left by several signals each run fine in turn.
    notificatore->setEnabled(false);
    char byte = 0;
    [[maybe_unused]] const auto letti = ::read(coppia[1], &byte, 1);
    qCInfo(lcFine) << "the system asked the program to end";
    if (fine)
        fine();
    notificatore->setEnabled(true);
}
