#pragma once

#include "lettoresuoni.h"

#include <QObject>
#include <QPointer>

class QSoundEffect;

// The sound player module: one QSoundEffect for the whole run, made on the
// first sound and owned by the application so it goes before the
// application does.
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
    QSoundEffect &effetto();

    QPointer<QSoundEffect> lettore;
    QString sorgente;
};
