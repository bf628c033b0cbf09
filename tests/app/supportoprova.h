#pragma once

// A small file system of the test's own, on which saves can be made to fail
// for real: a tmpfs that can be filled or made read-only, or a btrfs image
// whose subvolume has a quota limit. Mounting needs root; the mounts live in
// a mount namespace of the test process, so other processes never see them
// and the kernel takes them away even if the test dies. Each medium is also
// unmounted by its destructor.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

class SupportoProva final {
  public:
    enum Tipo { Tmpfs, BtrfsConQuota };

    // Takes the calling thread, where the windows and their saves run, and
    // the tools it starts into a mount namespace of its own; the reason when
    // it cannot (not root, no namespaces).
    static QString EntraInSpazioPrivato()
    {
        if (geteuid() != 0)
            return QStringLiteral("mounting a small file system needs root");
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("no mount namespace: %1")
                .arg(QString::fromLocal8Bit(strerror(errno)));
        return QString();
    }

    SupportoProva() = default;
    SupportoProva(const SupportoProva &) = delete;
    SupportoProva &operator=(const SupportoProva &) = delete;
    ~SupportoProva() { Smonta(); }

    // Mounts a medium of 4 MiB; the reason when it cannot be made here.
    QString Monta(Tipo tipo)
    {
        if (!punto.isValid())
            return QStringLiteral("no temporary folder");
        return tipo == Tmpfs ? MontaTmpfs() : MontaBtrfs();
    }

    // Where the test puts its files.
    QString Radice() const { return radice; }

    // Writes one file until the medium refuses more; the error it gave
    // (ENOSPC for a full disk, EDQUOT for a quota), 0 when nothing refused.
    int Riempi()
    {
        const int fd =
            ::open(QFile::encodeName(Riempitivo()).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return errno;
        const QByteArray blocco(4096, 'x');
        int errore = 0;
        for (int i = 0; i < 64 * 1024 && errore == 0; ++i) {
            if (::write(fd, blocco.constData(), size_t(blocco.size())) < 0)
                errore = errno;
        }
        if (errore == 0 && fsync(fd) != 0)
            errore = errno;
        ::close(fd);
        sync();
        return errore;
    }

    // Frees what Riempi took; a quota counts the space again once the
    // file system has committed the removal.
    bool Libera()
    {
        const bool tolto = QFile::remove(Riempitivo());
        sync();
        return tolto;
    }

    // The file that fills the medium, outside every folder the program uses.
    QString Riempitivo() const { return radice + QStringLiteral("/riempitivo"); }

    bool SoloLettura(bool sola)
    {
        unsigned long flag = MS_REMOUNT;
        if (sola)
            flag |= MS_RDONLY;
        return mount(nullptr, QFile::encodeName(punto.path()).constData(), nullptr, flag,
                     nullptr) == 0;
    }

    void Smonta()
    {
        if (montato && umount2(QFile::encodeName(punto.path()).constData(), MNT_DETACH) == 0)
            montato = false;
        if (immagineMontata &&
            umount2(QFile::encodeName(cartellaImmagine.path()).constData(), MNT_DETACH) == 0)
            immagineMontata = false;
    }

  private:
    QString MontaTmpfs()
    {
        if (mount("tmpfs", QFile::encodeName(punto.path()).constData(), "tmpfs", 0,
                  "size=4m,mode=0755") != 0)
            return QStringLiteral("tmpfs: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        montato = true;
        radice = punto.path();
        return QString();
    }

    // A quota is what btrfs qgroups give: the kernel here has no quota
    // format for tmpfs or ext4. The limit holds for root as well.
    QString MontaBtrfs()
    {
        // The image lives in memory too, so nothing of it outlives the test.
        if (mount("tmpfs", QFile::encodeName(cartellaImmagine.path()).constData(), "tmpfs", 0,
                  "size=256m") != 0)
            return QStringLiteral("tmpfs: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        immagineMontata = true;
        const QString immagine = cartellaImmagine.path() + QStringLiteral("/disco.img");
        QFile file(immagine);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(128 * 1024 * 1024))
            return QStringLiteral("no room for a btrfs image");
        file.close();
        QString errore = Esegui(QStringLiteral("mkfs.btrfs"),
                                {QStringLiteral("-q"), QStringLiteral("-f"), immagine});
        if (errore.isEmpty())
            errore = Esegui(QStringLiteral("mount"),
                            {QStringLiteral("-o"), QStringLiteral("loop"), immagine, punto.path()});
        if (!errore.isEmpty())
            return errore;
        montato = true;
        const QString volume = punto.path() + QStringLiteral("/volume");
        for (const QStringList &passo :
             {QStringList{QStringLiteral("quota"), QStringLiteral("enable"), punto.path()},
              QStringList{QStringLiteral("subvolume"), QStringLiteral("create"), volume},
              QStringList{QStringLiteral("qgroup"), QStringLiteral("limit"), QStringLiteral("4m"),
                          volume}}) {
            errore = Esegui(QStringLiteral("btrfs"), passo);
            if (!errore.isEmpty())
                return errore;
        }
        radice = volume;
        return QString();
    }

    // Runs a system tool; its complaint, or "" when it did its work.
    static QString Esegui(const QString &nome, const QStringList &argomenti)
    {
        const QString programma = QStandardPaths::findExecutable(
            nome, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"),
                   QStringLiteral("/bin")});
        if (programma.isEmpty())
            return nome + QStringLiteral(" is not installed");
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programma, argomenti);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0)
            return nome + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAll()).trimmed();
        return QString();
    }

    QTemporaryDir punto;
    QTemporaryDir cartellaImmagine;
    QString radice;
    bool montato = false;
    bool immagineMontata = false;
};
