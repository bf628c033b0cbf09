#include "avvio.h"
#include "configurazionecaratteri.h"
#include "finedalsistema.h"
#include "formes1.h"
#include "formes2.h"
#include "formes3.h"
#include "formes4.h"
#include "formes5.h"
#include "formes6.h"
#include "formes7.h"
#include "formes8.h"
#include "formesercizieseguiti.h"
#include "gestorefinestre.h"
#include "preparativiavvio.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The font configuration is read while the application object is made.
    const ConfigurazioneCaratteri configurazione;
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmorandi"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmorandi.Velmorandi"));
    // The font list and the session bus made ready beside the start-up
    // steps, for the start window's title.
    const PreparativiAvvio preparativi;
    // Ended by the system (logout, shutdown): the event loop ends and the
    // program goes as when the system closes its last window, nothing saved.
    // A request that comes during the start-up, before the event loop runs,
    // ends the program as soon as the start-up is over.
    bool fineChiesta = false;
    FineDalSistema::Osserva([&fineChiesta] {
        fineChiesta = true;
        QCoreApplication::exit(0);
    });

    // The windows of the exercises and of the results log; the start window,
    // the menu and its own windows are registered by the start-up itself.
    GestoreFinestre::Registra(QStringLiteral("FormEs1"), [] { return new FormEs1; });
    GestoreFinestre::Registra(QStringLiteral("FormEs2"), [] { return new FormEs2; });
    GestoreFinestre::Registra(QStringLiteral("FormEs6"), [] { return new FormEs6; });
    GestoreFinestre::Registra(QStringLiteral("FormEs7"), [] { return new FormEs7; });
    GestoreFinestre::Registra(QStringLiteral("FormEs8"), [] { return new FormEs8; });
    GestoreFinestre::Registra(QStringLiteral("FormEs3"), [] { return new FormEs3; });
    GestoreFinestre::Registra(QStringLiteral("FormEs4"), [] { return new FormEs4; });
    GestoreFinestre::Registra(QStringLiteral("FormEs5"), [] { return new FormEs5; });
    GestoreFinestre::Registra(QStringLiteral("FormEserciziEseguiti"),
                              [] { return new FormEserciziEseguiti; });

    Avvio avvio;
    const int esito = avvio.Main() && !fineChiesta ? QApplication::exec() : 0;
    // The start window may still be making its pictures on other cores when
    // the system ends the program during the start-up.
    GestoreFinestre::Chiudi();
    return esito;
}
