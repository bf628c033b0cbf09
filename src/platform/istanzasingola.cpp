#include "istanzasingola.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString IstanzaSingola::PercorsoBlocco()
{
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (cartella.isEmpty())
        cartella = QDir::tempPath();
    return cartella + u"/velmorandi.lock"_s;
}

bool IstanzaSingola::Acquisisci(const QString &percorso)
{
    blocco = std::make_unique<QLockFile>(percorso);
    blocco->setStaleLockTime(0);
    return blocco->tryLock(0);
}
