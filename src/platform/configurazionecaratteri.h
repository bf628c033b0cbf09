#pragma once

#include <QtGlobal>

#include <thread>

// Reads the system's font configuration (its files and caches) on another
// core from the very start of the program, while the application object is
// still being made: the font list read after it then finds that done. It
// uses nothing of Qt, so it may outlive the application object; it is
// waited for when the object goes.
class ConfigurazioneCaratteri final {
  public:
    ConfigurazioneCaratteri();
    ~ConfigurazioneCaratteri();
    Q_DISABLE_COPY_MOVE(ConfigurazioneCaratteri)

  private:
    std::thread lettura;
};
