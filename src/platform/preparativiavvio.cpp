#include "preparativiavvio.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QThread>

// At the start-up's own priority: the start window waits for them.
PreparativiAvvio::PreparativiAvvio()
{
    caratteri = QThread::create([] { QFontDatabase::families(); });
    caratteri->start();
    sessione = QThread::create([] { QDBusConnection::sessionBus(); });
    sessione->start();
}

PreparativiAvvio::~PreparativiAvvio()
{
    for (QThread *t : {caratteri, sessione}) {
        t->wait();
        delete t;
    }
}
