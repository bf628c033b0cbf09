#pragma once

// Where the wall time of a step goes: the CPU time the scheduler counts for
// this program and for the X server, read before and after it. What is left
// of the wall time is time neither of them ran (at least that much, as the
// two may run at once): waiting for the machine to wake one of them up.

#include <QByteArray>
#include <QElapsedTimer>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace banco {

// A process's CPU clock (all its threads, as the scheduler counts them),
// read with one system call; -1 if it cannot be read.
inline qint64 TempoCpu(clockid_t orologio)
{
    timespec t{};
    if (::clock_gettime(orologio, &t) != 0)
        return -1;
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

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
        programma0 = TempoCpu(CLOCK_PROCESS_CPUTIME_ID);
        server0 = server ? TempoCpu(orologioServer) : 0;
        orologio.start();
    }
    TempiPasso Ferma()
    {
        TempiPasso t;
        t.muro = double(orologio.nsecsElapsed()) / 1e6;
        t.programma = double(TempoCpu(CLOCK_PROCESS_CPUTIME_ID) - programma0) / 1e6;
        if (server)
            t.server = double(TempoCpu(orologioServer) - server0) / 1e6;
        return t;
    }

  private:
    bool server = false;
    clockid_t orologioServer{};
    QElapsedTimer orologio;
    qint64 programma0 = 0;
    qint64 server0 = 0;
};

} // namespace banco
