#include "letturacaratteri.h"

#include <QFontDatabase>
#include <QThread>

LetturaCaratteri::LetturaCaratteri()
{
    lettura = QThread::create([] { QFontDatabase::families(); });
    // At the start-up's own priority: the start window waits for it.
    lettura->start();
}

LetturaCaratteri::~LetturaCaratteri()
{
    lettura->wait();
    delete lettura;
}
