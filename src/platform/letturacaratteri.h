#pragma once

#include <QtGlobal>

class QThread;

// Reads the system's font list on another core while the start-up steps
// run, so that the start window's title, the first text the program draws,
// finds it ready instead of waiting for it. Qt's font database guards
// itself: a text that needs it sooner simply waits for the reading to end.
// The reading is waited for when the object goes, which must be before the
// application object does.
class LetturaCaratteri final {
  public:
    LetturaCaratteri();
    ~LetturaCaratteri();
    Q_DISABLE_COPY_MOVE(LetturaCaratteri)

  private:
    QThread *lettura = nullptr;
};
