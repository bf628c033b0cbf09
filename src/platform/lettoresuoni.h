#pragma once

#include <QString>
#include <QtPlugin>

// The player of the program's sounds. It lives in a module of its own,
// loaded when the first sound plays: Qt Multimedia and the sound system it
// brings are a large part of a start-up when they are loaded with the
// program, and the start window plays no sound.
class LettoreSuoni {
  public:
    LettoreSuoni() = default;
    virtual ~LettoreSuoni() = default;
    Q_DISABLE_COPY_MOVE(LettoreSuoni)

    // Stops the sound playing, if any, and plays the wave file.
    virtual void Suona(const QString &file) = 0;
    // The file last given to Suona ("" before the first).
    virtual QString Sorgente() const = 0;
    // Waits, handling events, until no sound is still being read, or for at
    // most ms milliseconds.
    virtual void AttendiLetture(int ms) = 0;
};

#define LettoreSuoni_iid "org.velmorandi.LettoreSuoni/1.1"
Q_DECLARE_INTERFACE(LettoreSuoni, LettoreSuoni_iid)
