#pragma once

// What the benchmarks share: a series of timings and its percentiles, the
// figures held to their limits and the exit code they give, the program's CPU
// time and page faults, the test world every benchmark starts from, and the
// event handling that deletes closed windows as the program's event loop does.

#include "avvio.h"
#include "cartelle.h"
#include "casuale.h"
#include "formesercizio.h"
#include "formmenu.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "messaggi.h"
#include "programma.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace banco {

// The value below which a share p of the timings fall (0 the least, 1 the most).
inline double Percentile(std::vector<double> &v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(double(v.size()) * p))];
}

// Timings in milliseconds.
struct Serie {
    std::vector<double> ms;
    void Aggiungi(double v) { ms.push_back(v); }
    double Percentile(double p) { return banco::Percentile(ms, p); }
    double Mediana() { return Percentile(0.5); }
    double Minimo() { return Percentile(0); }
    double Massimo() { return Percentile(1); }
};

// The figures of a run held to their limits: each line says the limit of its
// figure and is marked where the figure is over it, and the run ends with the
// exit code of all of them. A limit holds a series' median: its worst and
// 90th percentile are printed beside it, to be read, as this shared machine
// stalls a process now and then for milliseconds that are not the program's.
// A figure that is no series (a single run, a mean over many calls) is held
// as it stands, and its line names it.
class Limiti {
  public:
    // "(limit N ms on the median)" for the line that prints mediana,
    // followed by "OVER THE LIMIT" when mediana is above limite (or is not a
    // number).
    QByteArray Limite(double mediana, double limite)
    {
        return Limite(mediana, limite, "ms", "the median");
    }

    // "(limit N unita on figura)" for the line that prints valore, the
    // figure figura names, marked as above.
    QByteArray Limite(double valore, double limite, const char *unita, const char *figura)
    {
        ++figure;
        const QByteArray testo =
            "(limit " + QByteArray::number(limite) + ' ' + unita + " on " + figura + ')';
        if (valore <= limite)
            return testo;
        ++fuori;
        return testo + " OVER THE LIMIT";
    }

    // The closing line; 0 when every figure was within its limit, 2 when
    // any was over.
    int Esito() const
    {
        if (fuori == 0)
            std::printf("%d figures held to their limits: all within the limit\n", figure);
        else
            std::printf("%d figures held to their limits: %d OVER THE LIMIT\n", figure, fuori);
        return fuori == 0 ? 0 : 2;
    }

  private:
    int figure = 0;
    int fuori = 0;
};

inline double Ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// CPU time of the program (user and system) in milliseconds: on a busy
// machine it says what the work itself costs, the wall clock what the pupil waits.
inline double TempoCpu()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3) +
           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

inline long PageFault()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt + r.ru_majflt;
}

// The program as a fresh pupil finds it, with its data in casa: Italian
// texts, the default user and settings, the random generator seeded. The
// benchmark registers the windows it opens.
inline void PreparaProgramma(const QString &casa)
{
    using namespace Qt::StringLiterals;
    QStandardPaths::setTestModeEnabled(true);
    Cartelle::impostaRadici(casa, QStringLiteral(VELMORANDI_DATA_DIR));
    Lingua::ImpostaLinguaCorrente(u"Italiano"_s);
    Programma &p = Programma::Stato();
    p.ImpostaUtente(u"_predefinito"_s);
    p.ImpostazioniPredefinite();
    p.CaricaTesti();
    p.CaricaEtichette();
    Casuale::Inizializza(42);
}

// The program as it starts, with its data in dati: folders, default user,
// texts and every window registered; messages answered OK at once.
inline void PreparaAvvio(const QString &dati)
{
    Cartelle::impostaRadici(dati, QStringLiteral(VELMORANDI_DATA_DIR));
    Messaggi::ImpostaRisponditore(
        [](const Messaggi::Richiesta &, QString *) { return QMessageBox::Ok; });
    Avvio::PreparaCartelle();
    Avvio::CaricaUtentePredefinito();
    Avvio::CaricaTesti();
    Avvio::RegistraFinestre();
}

// The program's debug and info messages silenced, so that they neither
// cost time nor hide the figures.
inline void Silenzio()
{
    using namespace Qt::StringLiterals;
    QLoggingCategory::setFilterRules(u"velmorandi.*.debug=false\nvelmorandi.*.info=false"_s);
}

// The machine's load (the one-minute average) beside its number of cores:
// figures taken while the load is above the cores say more about the other
// programs than about this one.
inline void StampaCarico(const char *quando)
{
    double carico = -1;
    getloadavg(&carico, 1);
    std::printf("load average %s: %.2f on %d cores\n", quando, carico, QThread::idealThreadCount());
}

// The screen the figures are taken on, with a warning when it is not the
// 1920 x 1080 screen they are meant for.
inline void StampaSchermo()
{
    const QSize schermo = QGuiApplication::primaryScreen()->geometry().size();
    std::printf("screen %dx%d (%s)\n", schermo.width(), schermo.height(),
                qPrintable(QGuiApplication::platformName()));
    if (schermo != QSize(1920, 1080))
        std::printf("  ! not 1920x1080: run it under xvfb-run -s \"-screen 0 1920x1080x24\"\n");
}

// The waiting events handled, then the closed windows deleted as the
// program's event loop deletes them (GestoreFinestre::Scarica leaves them to
// deleteLater, which processEvents() alone never carries out): left waiting,
// every hidden window would still take each change of the pointer and
// inflate the figures. cancella false leaves them waiting, for a benchmark
// that measures just that.
inline void Elabora(bool cancella = true)
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    if (cancella)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main menu on screen.
inline FormMenu *Menu()
{
    using namespace Qt::StringLiterals;
    return qobject_cast<FormMenu *>(GestoreFinestre::Mostra(u"FormMenu"_s));
}

// Entry voce chosen in the menu: the exercise window finestra it opens.
inline FormEsercizio *ScegliVoce(FormMenu *menu, int voce, const QString &finestra)
{
    menu->AvviaEsercizi(voce);
    return qobject_cast<FormEsercizio *>(GestoreFinestre::Caricata(finestra));
}

// The window opened from entry voce of the menu, its events handled.
inline FormEsercizio *ApriDalMenu(int voce, const QString &finestra, bool cancella = true)
{
    FormEsercizio *f = ScegliVoce(Menu(), voce, finestra);
    Elabora(cancella);
    return f;
}

// An opening measured: the menu on screen and settled, then from choosing
// entry voce to the window finestra drawn (wall clock in ms; *cpu gets the
// CPU time, *fault the page faults).
struct Apertura {
    FormEsercizio *finestra = nullptr;
    double ms = 0;
};

inline Apertura MisuraApertura(int voce, const QString &finestra, double *cpu = nullptr,
                               long *fault = nullptr)
{
    FormMenu *menu = Menu();
    Elabora();
    const double cpu0 = TempoCpu();
    const long fault0 = PageFault();
    QElapsedTimer t;
    t.start();
    FormEsercizio *f = ScegliVoce(menu, voce, finestra);
    f->repaint(); // drawn now, houses and texts included
    const double ms = Ms(t);
    if (cpu)
        *cpu = TempoCpu() - cpu0;
    if (fault)
        *fault = PageFault() - fault0;
    return {f, ms};
}

// The exercise window closed as the pupil closes it, and deleted.
inline void Chiudi(FormEsercizio *f)
{
    f->mnuEsci_Click();
    Elabora();
}

} // namespace banco
