// Automatic scanning in the main menu: each step of the highlight should land
// within 15 ms of its due time. The real menu runs in automatic scanning at
// the shortest interval (VelocitaScansione 1, 250 ms); for 100 steps the time
// each step is done is compared with the time it was due (the timer's start
// plus k intervals), so lateness cannot hide in drift.
//
// Runs on the X server in DISPLAY, or offscreen when there is none.

#include "avvio.h"
#include "cartelle.h"
#include "formmenu.h"
#include "gestorefinestre.h"
#include "messaggi.h"
#include "misure.h"
#include "programma.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int Passi = 100;
constexpr double Limite = 15.0;

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    QTemporaryDir dati;
    banco::PreparaAvvio(dati.path());
    Impostazioni &imp = Programma::Stato().Imp;
    imp.ModoScansione = Impostazioni::ModoScansioneAutomatica;
    imp.VelocitaScansione = 1;

    auto *menu = qobject_cast<FormMenu *>(GestoreFinestre::Mostra(FormMenu::NomeFinestra));
    if (!menu)
        return 1;
    QTimer *timer = menu->Timer1();
    const int intervallo = timer->interval();

    QList<double> ritardi;
    int voce = menu->VoceCorrente();
    bool passiGiusti = true;
    QElapsedTimer orologio;
    // Connected after the menu's own handler, so it runs once the step is done.
    QObject::connect(timer, &QTimer::timeout, menu, [&] {
        const double adesso = orologio.nsecsElapsed() / 1e6;
        const int attesa = (voce + 1) % FormMenu::NumeroVoci;
        passiGiusti = passiGiusti && menu->VoceCorrente() == attesa;
        voce = menu->VoceCorrente();
        ritardi << adesso - double(ritardi.size() + 1) * intervallo;
        if (ritardi.size() == Passi)
            QCoreApplication::quit();
    });
    timer->start(); // the due times count from here
    orologio.start();
    QApplication::exec();

    QList<double> assoluti;
    for (double r : std::as_const(ritardi))
        assoluti << std::abs(r);
    std::sort(assoluti.begin(), assoluti.end());
    const double peggiore = assoluti.last();
    const double p95 = assoluti.at(int(assoluti.size() * 0.95) - 1);
    double somma = 0;
    for (double r : std::as_const(ritardi))
        somma += r;
    std::printf("automatic scanning, %d steps at %d ms (%s):\n", Passi, intervallo,
                qPrintable(QGuiApplication::platformName()));
    std::printf("  distance from the due time: mean %+.2f ms, 95%% within %.2f ms, worst %.2f ms\n",
                somma / ritardi.size(), p95, peggiore);
    std::printf("  every tick moved the highlight by one entry: %s\n", passiGiusti ? "yes" : "NO");
    std::printf("  limit %.0f ms: %s\n", Limite,
                peggiore <= Limite && passiGiusti ? "within the limit" : "OVER THE LIMIT");
    return peggiore <= Limite && passiGiusti ? 0 : 2;
}
