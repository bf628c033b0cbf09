#include "modulosuoni.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

QSoundEffect &ModuloSuoni::effetto()
{
    if (!lettore)
        lettore = new QSoundEffect(QCoreApplication::instance());
    return *lettore;
}

void ModuloSuoni::Suona(const QString &file)
{
    sorgente = file;
    QSoundEffect &e = effetto();
    e.stop();
    e.setSource(QUrl::fromLocalFile(file));
    e.play();
}

QString ModuloSuoni::Sorgente() const
{
    return sorgente;
}
