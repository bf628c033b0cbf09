#pragma once

#include "lettoresuoni.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

// The sound player module: one QSoundEffect per sound file, each given its
// file once and kept for the whole run, never destroyed. Qt's sound player
// waits for its loader thread when a player lets go of a sound (a new file,
// or the player destroyed), and that wait could hang the program for good
// when a sound was still being read: at the end of a run, or with two
// answers in quick succession on a busy machine. Players that never let go
// never wait; the few sounds stay loaded.
//
// The loader thread must not outlive the application object, though: it
// would go on reading, and start its event loop, with the application gone.
// The program's end therefore waits, handling events, until every sound has
// been read (AttendiLetture).
class ModuloSuoni final : public QObject, public LettoreSuoni {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LettoreSuoni_iid)
    Q_INTERFACES(LettoreSuoni)
    Q_DISABLE_COPY_MOVE(ModuloSuoni)

  public:
    ModuloSuoni() = default;

    void Suona(const QString &file) override;
    QString Sorgente() const override;
    void AttendiLetture(int ms) override;

  private:
    using Lettori = QHash<QString, QSoundEffect *>;
    static Lettori &lettori();
    static QSoundEffect *lettore(const QString &file);
    static bool inLettura();

    QSoundEffect *suonando = nullptr;
};
