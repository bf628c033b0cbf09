#pragma once

#include <QString>

// The lock that keeps a second copy of the program from running: a lock
// the system holds on a file while this process lives, gone with it even if
// it ends badly. Nothing is written to the file, so taking the lock never
// waits for the disk.
class IstanzaSingola final {
  public:
    IstanzaSingola() = default;
    ~IstanzaSingola();
    Q_DISABLE_COPY_MOVE(IstanzaSingola)

    // The lock file in the user's runtime folder (or the temporary folder).
    static QString PercorsoBlocco();

    // True when this process now holds the lock; false when another running
    // copy holds it, or the file cannot be made.
    bool Acquisisci(const QString &percorso = PercorsoBlocco());

  private:
    QString percorso;
    int file = -1;
};
