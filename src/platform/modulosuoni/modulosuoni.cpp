#include "modulosuoni.h"

#include <QHash>
#include <QSoundEffect>
#include <QUrl>

QSoundEffect *ModuloSuoni::lettore(const QString &file)
{
    // Kept beyond the module's own object, which Qt deletes at the end.
    static auto *const lettori = new QHash<QString, QSoundEffect *>;
    QSoundEffect *&effetto = (*lettori)[file];
    if (!effetto) {
        effetto = new QSoundEffect;
        effetto->setSource(QUrl::fromLocalFile(file));
    }
    return effetto;
}

void ModuloSuoni::Suona(const QString &file)
{
    if (suonando)
        suonando->stop();
    suonando = lettore(file);
    suonando->play();
}

QString ModuloSuoni::Sorgente() const
{
    return suonando ? suonando->source().toLocalFile() : QString();
}
