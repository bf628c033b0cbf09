/*
 * Plays sounds through QSoundEffect players kept per file path for the whole run; Suona switches
 * the current player, and AttendiLetture runs a local event loop until no player is loading or the
 * time runs out.
 */
#include "modulosuoni.h"

#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

ModuloSuoni::Lettori &ModuloSuoni::lettori()
{
    // Kept beyond the module's own object, which Qt deletes at the end.
    static auto *const l = new Lettori;
    return *l;
}

QSoundEffect *ModuloSuoni::lettore(const QString &file)
{
    // operator[] inserts a null entry for a new path, so each file gets its player and its source
    // only once.
    QSoundEffect *&effetto = lettori()[file];
    if (!effetto) {
        effetto = new QSoundEffect;
        effetto->setSource(QUrl::fromLocalFile(file));
    }
    return effetto;
}

bool ModuloSuoni::inLettura()
{
    for (const QSoundEffect *effetto : std::as_const(lettori())) {
        if (effetto->status() == QSoundEffect::Loading)
            return true;
    }
    return false;
}

void ModuloSuoni::Suona(const QString &file)
{
    // Stopping first also restarts a file that is played twice in a row.
    if (suonando)
        suonando->stop();
    suonando = lettore(file);
    suonando->play();
}

QString ModuloSuoni::Sorgente() const
{
    return suonando ? suonando->source().toLocalFile() : QString();
}

void ModuloSuoni::AttendiLetture(int ms)
{
    // Returns at once when nothing is loading, without starting an event loop.
    if (!inLettura())
        return;
    QEventLoop ciclo;
    QTimer::singleShot(ms, &ciclo, &QEventLoop::quit);
    for (const QSoundEffect *effetto : std::as_const(lettori())) {
        // The loop is the connections' context, so they are removed when it goes; the loop ends
        // when the last loading player changes status.
        connect(effetto, &QSoundEffect::statusChanged, &ciclo, [&ciclo] {
            if (!inLettura())
                ciclo.quit();
        });
    }
    // User input is held back while waiting, so no click or key is handled during the wait.
    ciclo.exec(QEventLoop::ExcludeUserInputEvents);
}
