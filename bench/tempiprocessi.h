#pragma once

// Where the wall time of a step goes: the CPU time the scheduler counts for
// this program and for the X server, read before and after it. What is left
// of the wall time is time neither of them ran (at least that much, as the
// two may run at once): waiting for the machine to wake one of them up.

#include "misure.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace banco {

// The process of the local X server on DISPLAY (":N" or ":N.S"), found as
// the peer of a connection to its socket; 0 if there is none on this machine.
inline pid_t ServerX()
{
    const QByteArray schermo = qgetenv("DISPLAY");
    if (!schermo.startsWith(':'))
        return 0;
    const QByteArray numero = schermo.mid(1).split('.').value(0);
    const QByteArray nome = "/tmp/.X11-unix/X" + numero;
    for (const bool astratto : {true, false}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return 0;
        sockaddr_un indirizzo{};
        indirizzo.sun_family = AF_UNIX;
        const qsizetype inizio = astratto ? 1 : 0; // an abstract name starts with a NUL
        std::memcpy(indirizzo.sun_path + inizio, nome.constData(), size_t(nome.size()));
        const auto lunghezza = socklen_t(offsetof(sockaddr_un, sun_path) + inizio + nome.size());
        ucred credenziali{};
        socklen_t misura = sizeof credenziali;
        const bool trovato =
            ::connect(fd, reinterpret_cast<const sockaddr *>(&indirizzo), lunghezza) == 0 &&
            ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credenziali, &misura) == 0;
        ::close(fd);
        if (trovato)
            return credenziali.pid;
    }
    return 0;
}

// One step timed: its wall time and the part of it each process ran (ms).
struct TempiPasso {
    double muro = 0;
    double programma = 0;
    double server = -1; // -1 without a local X server
    double Fermi() const { return std::max(0.0, muro - programma - std::max(0.0, server)); }
};

// Times steps; the readings of the CPU clocks stay outside the wall time.
class Cronometro {
  public:
    Cronometro()
    {
        const pid_t pid = ServerX();
        server = pid > 0 && ::clock_getcpuclockid(pid, &orologioServer) == 0;
    }
    void Avvia()
    {
        programma0 = TempoCpu();
        server0 = TempoServer();
        orologio.start();
    }
    TempiPasso Ferma()
    {
        TempiPasso t;
        t.muro = Ms(orologio);
        t.programma = TempoCpu() - programma0;
        if (server)
            t.server = TempoServer() - server0;
        return t;
    }

  private:
    // The X server's CPU time (all its threads) in milliseconds, read with
    // one system call; 0 without one.
    double TempoServer() const
    {
        timespec t{};
        if (!server || ::clock_gettime(orologioServer, &t) != 0)
            return 0;
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }

    bool server = false;
    clockid_t orologioServer{};
    QElapsedTimer orologio;
    double programma0 = 0;
    double server0 = 0;
};

} // namespace banco
