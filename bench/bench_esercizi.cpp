// Speed of the sentence exercises:
// - from the main menu's entry being chosen (FormMenu::AvviaEsercizi) to the
//   exercise window shown and drawn with its first sentence, limit 50 ms;
// - GeneraEsercizio of "Vero o falso" and "Uguale - diverso", limit 1 ms.
// The window figures are meant for a 1920 x 1080 screen:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bin/bench_esercizi

#include "cartelle.h"
#include "casuale.h"
#include "clsresize.h"
#include "formes1.h"
#include "formes2.h"
#include "formmenu.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "programma.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLoggingCategory>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/mman.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Misure {
    std::vector<double> ms;
    void Aggiungi(double v) { ms.push_back(v); }
    double Mediana()
    {
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
    double Massimo() const { return *std::max_element(ms.begin(), ms.end()); }
    double Percentile(double p)
    {
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1, std::size_t(double(ms.size()) * p))];
    }
};

void Prepara(const QString &casa)
{
    QStandardPaths::setTestModeEnabled(true);
    Cartelle::impostaRadici(casa, QStringLiteral(VELMORANDI_DATA_DIR));
    Lingua::ImpostaLinguaCorrente(u"Italiano"_s);
    Programma &p = Programma::Stato();
    p.ImpostaUtente(u"_predefinito"_s);
    p.ImpostazioniPredefinite();
    p.CaricaTesti();
    p.CaricaEtichette();
    Casuale::Inizializza(42);
    GestoreFinestre::Registra(u"FormMenu"_s, [] { return new FormMenu; });
    GestoreFinestre::Registra(u"FormEs1"_s, [] { return new FormEs1; });
    GestoreFinestre::Registra(u"FormEs2"_s, [] { return new FormEs2; });
}

// CPU time of the program (user and system) in milliseconds, and its page faults.
long PageFault()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt + r.ru_majflt;
}

double TempoCpu()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3) +
           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// The menu on screen, then the time from choosing entry voce to the exercise
// window drawn with its sentence (wall clock; *cpu gets the CPU time).
double Apertura(int voce, const QString &finestra, double *cpu = nullptr, long *fault = nullptr)
{
    auto *menu = qobject_cast<FormMenu *>(GestoreFinestre::Mostra(u"FormMenu"_s));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const double cpu0 = TempoCpu();
    const long fault0 = PageFault();
    QElapsedTimer t;
    t.start();
    menu->AvviaEsercizi(voce);
    auto *f = qobject_cast<FormEsercizio *>(GestoreFinestre::Caricata(finestra));
    f->repaint(); // drawn now, houses and sentence included
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (cpu)
        *cpu = TempoCpu() - cpu0;
    if (fault)
        *fault = PageFault() - fault0;
    if (!f->isVisible() || f->Label1()->text().isEmpty())
        std::printf("  ! the window is not shown with its sentence\n");
    f->mnuEsci_Click();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return ms;
}

// What the machine charges for the frame buffer of any new full-screen
// window: 1920 x 1080 x 4 bytes of memory never touched before, filled once.
double NuovoFrameBuffer()
{
    constexpr std::size_t byte = 1920 * 1080 * 4;
    Misure m;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer t;
        t.start();
        void *memoria =
            mmap(nullptr, byte, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memoria == MAP_FAILED)
            return 0;
        std::memset(memoria, 0xFF, byte);
        munmap(memoria, byte);
        m.Aggiungi(double(t.nsecsElapsed()) / 1e6);
    }
    return m.Mediana();
}

void Genera(const QString &finestra, int voce)
{
    auto *menu = qobject_cast<FormMenu *>(GestoreFinestre::Mostra(u"FormMenu"_s));
    menu->AvviaEsercizi(voce);
    auto *f = qobject_cast<FormEsercizio *>(GestoreFinestre::Caricata(finestra));
    QCoreApplication::processEvents();
    Misure m;
    for (int livello = 1; livello <= f->Scheda().LivelloMassimo; ++livello) {
        f->mnuLiv_Click(livello);
        for (int i = 0; i < 400; ++i) {
            QElapsedTimer t;
            t.start();
            f->GeneraEsercizio();
            m.Aggiungi(double(t.nsecsElapsed()) / 1e6);
        }
    }
    double somma = 0;
    for (double v : m.ms)
        somma += v;
    std::printf("%s GeneraEsercizio: mean %.4f ms, median %.4f ms, 99th percentile %.4f ms, "
                "max %.4f ms over %zu calls (limit 1 ms)\n",
                qPrintable(finestra), somma / double(m.ms.size()), m.Mediana(), m.Percentile(0.99),
                m.Massimo(), m.ms.size());
    f->mnuEsci_Click();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(u"velmorandi.*.debug=false\nvelmorandi.*.info=false"_s);
    QTemporaryDir casa;
    Prepara(casa.path());
    const QSize schermo = QGuiApplication::primaryScreen()->geometry().size();
    std::printf("screen %dx%d (%s)\n", schermo.width(), schermo.height(),
                qPrintable(QGuiApplication::platformName()));
    if (schermo != QSize(1920, 1080))
        std::printf("  ! not 1920x1080: run it under xvfb-run -s \"-screen 0 1920x1080x24\"\n");

    const struct {
        int voce;
        QString finestra;
    } esercizi[] = {{0, u"FormEs1"_s}, {1, u"FormEs2"_s}};
    for (const auto &e : esercizi) {
        Apertura(e.voce, e.finestra); // first opening: files read, fonts loaded
        Misure m;
        Misure cpu;
        Misure fault;
        for (int i = 0; i < 20; ++i) {
            double c = 0;
            long f = 0;
            m.Aggiungi(Apertura(e.voce, e.finestra, &c, &f));
            cpu.Aggiungi(c);
            fault.Aggiungi(double(f));
        }
        std::printf("%s from the menu entry to the window drawn with its first sentence: "
                    "median %.2f ms, max %.2f ms over 20 openings (limit 50 ms); "
                    "CPU time median %.2f ms, %.0f page faults\n",
                    qPrintable(e.finestra), m.Mediana(), m.Massimo(), cpu.Mediana(),
                    fault.Mediana());
    }
    std::printf(
        "for comparison, the memory of a new 1920x1080 frame buffer touched once: median %.2f ms\n",
        NuovoFrameBuffer());
    for (const auto &e : esercizi)
        Genera(e.finestra, e.voce);
    GestoreFinestre::ScaricaTutte();
    clsResize::Rilascia();
    return 0;
}
