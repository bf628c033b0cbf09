#include "istanzasingola.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

QString IstanzaSingola::PercorsoBlocco()
{
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (cartella.isEmpty())
        cartella = QDir::tempPath();
    return cartella + u"/velmorandi.lock"_s;
}

// The copy that held the lock removes the file as it ends: a lock taken on
// the file it has just removed is taken again on the new one.
bool IstanzaSingola::Acquisisci(const QString &p)
{
    if (file >= 0)
        return true;
    const QByteArray nome = QFile::encodeName(p);
    for (int tentativo = 0; tentativo < 3; ++tentativo) {
        const int f = ::open(nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (f < 0)
            return false;
        if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
            ::close(f);
            return false;
        }
        struct stat aperto = {};
        struct stat nominato = {};
        if (::fstat(f, &aperto) == 0 && ::stat(nome.constData(), &nominato) == 0 &&
            aperto.st_dev == nominato.st_dev && aperto.st_ino == nominato.st_ino) {
            file = f;
            percorso = p;
            return true;
        }
        ::close(f);
    }
    return false;
}

// The file goes while the lock is still held, so no other copy locks it in
// between.
IstanzaSingola::~IstanzaSingola()
{
    if (file < 0)
        return;
    QFile::remove(percorso);
    ::close(file);
}
