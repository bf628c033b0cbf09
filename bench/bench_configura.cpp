// Opening the configuration window at 1920x1080: the window made and loaded
// with its language texts and its 216 palette cells, shown full screen and
// activated, then the house colours page with its preview house. Printed:
// the first opening of the run, after the start window and with the main
// menu on screen as in the program (this window's files not read yet), and
// the median and slowest of the openings after it; each as time on the clock
// and as processor time (a busy machine makes the clock slower, not the
// program). The limit, 60 ms for the whole opening, holds the first opening
// as it stands (a single opening) and the median of the openings after it,
// on the clock and in processor time; the slowest is printed to be read. The
// run exits with 2 when any of them is over its limit.
// Run it as it is: without a display it draws offscreen on a 1920x1080
// screen; under X it takes the real screen (xvfb-run -s "-screen 0 1920x1080x24").

#include "cartelle.h"
#include "clsresize.h"
#include "formavvio.h"
#include "formconfigura.h"
#include "formmenu.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "messaggi.h"
#include "misure.h"
#include "programma.h"
#include "tavolozza.h"
#include "utenti.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int Aperture = 30;
constexpr double Limite = 60.0; // milliseconds

// Without a display: an offscreen screen of 1920x1080.
void schermoSenzaDisplay(const QString &cartella)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY"))
        return;
    const QString configurazione = cartella + u"/schermo.json"_s;
    QFile file(configurazione);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1080,)"
               R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configurazione.toLocal8Bit());
}

// Milliseconds of processor time this thread has used: on a busy machine
// the time on the clock also holds the waits for a processor.
double tempoProcessore()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Uso {
    long errori;    // memory pages touched for the first time
    double sistema; // milliseconds spent by the system (the pages above)
};

Uso uso()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return {u.ru_minflt, u.ru_stime.tv_sec * 1e3 + u.ru_stime.tv_usec / 1e3};
}

struct Tempi {
    double apertura;   // made, loaded, shown and activated
    double pagina;     // the house colours page with its preview
    double processore; // both, processor time
    Uso uso;           // both, memory pages and the system's time
    double totale() const { return apertura + pagina; }
};

// The configuration window opens from the main menu: the menu is on screen
// while it loads (its fonts, style and menu bar already in use), and goes
// once it is shown.
Tempi apri()
{
    GestoreFinestre::Mostra(FormMenu::NomeFinestra);
    QCoreApplication::processEvents();
    const Uso prima = uso();
    const double inizioProcessore = tempoProcessore();
    QElapsedTimer orologio;
    orologio.start();
    auto *f = qobject_cast<FormConfigura *>(GestoreFinestre::Mostra(FormConfigura::NomeFinestra));
    QCoreApplication::processEvents();
    const double apertura = orologio.nsecsElapsed() / 1e6;
    f->findChild<QTabBar *>(u"TabStrip1"_s)->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const double totale = orologio.nsecsElapsed() / 1e6;
    const double processore = tempoProcessore() - inizioProcessore;
    const Uso dopo = uso();
    GestoreFinestre::ScaricaTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clsResize::Rilascia();
    return {apertura,
            totale - apertura,
            processore,
            {dopo.errori - prima.errori, dopo.sistema - prima.sistema}};
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir casa;
    schermoSenzaDisplay(casa.path());
    QApplication applicazione(argc, argv);

    Cartelle::impostaRadici(casa.path(), QStringLiteral(VELMORANDI_DATA_DIR));
    Cartelle::PreparaCartelle({}, nullptr);
    Lingua::ImpostaLinguaCorrente(u"Italiano"_s);
    Tavolozza::ImpostaTavolozza();
    Programma::Stato().ImpostaUtente(Utenti::Predefinito, u".INI"_s);
    Programma::Stato().LeggiImpostazioni();
    Messaggi::ImpostaRisponditore(
        [](const Messaggi::Richiesta &, QString *) { return QMessageBox::Ok; });
    GestoreFinestre::Registra(FormConfigura::NomeFinestra, [] { return new FormConfigura; });
    GestoreFinestre::Registra(FormMenu::NomeFinestra, [] { return new FormMenu; });
    // The start window came and went before the menu.
    GestoreFinestre::Registra(FormAvvio::NomeFinestra, [] { return new FormAvvio; });
    GestoreFinestre::Mostra(FormAvvio::NomeFinestra);
    QCoreApplication::processEvents();
    GestoreFinestre::ScaricaTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QSize schermo = QGuiApplication::primaryScreen()->size();
    std::printf("screen %dx%d (%s)\n", schermo.width(), schermo.height(),
                qPrintable(QGuiApplication::platformName()));

    const Tempi primo = apri();
    std::vector<double> aperture;
    std::vector<double> pagine;
    std::vector<double> totali;
    std::vector<double> processore;
    std::vector<double> sistema;
    for (int i = 0; i < Aperture; ++i) {
        const Tempi t = apri();
        aperture.push_back(t.apertura);
        pagine.push_back(t.pagina);
        totali.push_back(t.totale());
        processore.push_back(t.processore);
        sistema.push_back(t.uso.sistema);
    }
    banco::Limiti limiti;
    // The line of a figure, with the limit text of the figures held.
    auto riga = [](const char *cosa, double ms, const QByteArray &limite = {}) {
        std::printf("%-56s %8.2f ms", cosa, ms);
        if (!limite.isEmpty())
            std::printf("   %s", limite.constData());
        std::printf("\n");
    };
    auto prima = [&limiti](double ms) {
        return limiti.Limite(ms, Limite, "ms", "the first opening");
    };
    auto seguenti = [&limiti](double ms) { return limiti.Limite(ms, Limite); };
    riga("first opening: load, texts, palette, activation", primo.apertura);
    riga("first opening: house colours page and preview", primo.pagina);
    riga("first opening, whole", primo.totale(), prima(primo.totale()));
    riga("first opening, whole, processor time", primo.processore, prima(primo.processore));
    std::printf("%-56s %8ld (a 1920x1080 window buffer is about 2000)\n",
                "first opening, memory pages touched for the first time", primo.uso.errori);
    riga("first opening, of which the system's (those pages)", primo.uso.sistema);
    riga("next openings: load, texts, palette, activation, median", mediana(aperture));
    riga("next openings: house colours page and preview, median", mediana(pagine));
    riga("next openings, whole, median", mediana(totali), seguenti(mediana(totali)));
    riga("next openings, whole, slowest", *std::max_element(totali.begin(), totali.end()));
    riga("next openings, whole, processor time, median", mediana(processore),
         seguenti(mediana(processore)));
    riga("next openings, of which the system's, median", mediana(sistema));
    return limiti.Esito();
}
