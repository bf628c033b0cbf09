#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// The lock that keeps a second copy of the program from running.
class IstanzaSingola final {
  public:
    // The lock file in the user's runtime folder (or the temporary folder).
    static QString PercorsoBlocco();

    // True when this process now holds the lock; false when another running
    // copy holds it.
    bool Acquisisci(const QString &percorso = PercorsoBlocco());

  private:
    std::unique_ptr<QLockFile> blocco;
};
