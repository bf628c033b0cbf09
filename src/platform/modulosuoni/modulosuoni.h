#pragma once

#include "lettoresuoni.h"

#include <QObject>

class QSoundEffect;

// The sound player module: one QSoundEffect per sound file, each given its
// file once and kept for the whole run, never destroyed. Qt's sound player
// waits for its loader thread when a player lets go of a sound (a new file,
// or the player destroyed), and that wait could hang the program for good
// when a sound was still being read: at the end of a run, or with two
// answers in quick succession on a busy machine. Players that never let go
// never wait; the few sounds stay loaded.
class ModuloSuoni final : public QObject, public LettoreSuoni {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LettoreSuoni_iid)
    Q_INTERFACES(LettoreSuoni)
    Q_DISABLE_COPY_MOVE(ModuloSuoni)

  public:
    ModuloSuoni() = default;

    void Suona(const QString &file) override;
    QString Sorgente() const override;

  private:
    static QSoundEffect *lettore(const QString &file);

    QSoundEffect *suonando = nullptr;
};
