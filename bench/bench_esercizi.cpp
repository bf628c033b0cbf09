// Speed of the sentence exercises:
// - from the main menu's entry being chosen (FormMenu::AvviaEsercizi) to the
//   exercise window shown and drawn with its first sentence, limit 50 ms;
// - GeneraEsercizio of "Vero o falso" and "Uguale - diverso", limit 1 ms.
// The limit is for the wall-clock median; the run exits with 2 when any
// median is over its limit.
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
#include "misure.h"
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

using Misure = banco::Serie;
using banco::TempoCpu;

void Prepara(const QString &casa)
{
    banco::PreparaProgramma(casa);
    GestoreFinestre::Registra(u"FormMenu"_s, [] { return new FormMenu; });
    GestoreFinestre::Registra(u"FormEs1"_s, [] { return new FormEs1; });
    GestoreFinestre::Registra(u"FormEs2"_s, [] { return new FormEs2; });
}

// The menu on screen, then the time from choosing entry voce to the exercise
// window drawn with its sentence (wall clock; *cpu gets the CPU time).
double Apertura(int voce, const QString &finestra, double *cpu = nullptr, long *fault = nullptr)
{
    const banco::Apertura a = banco::MisuraApertura(voce, finestra, cpu, fault);
    if (!a.finestra->isVisible() || a.finestra->Label1()->text().isEmpty())
        std::printf("  ! the window is not shown with its sentence\n");
    banco::Chiudi(a.finestra);
    return a.ms;
}

// What the machine charges for the frame buffer of any new full-screen
// window: 1920 x 1080 x 4 bytes of memory never touched before, filled once;
// a negative value when the memory could not be had.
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
            return -1;
        std::memset(memoria, 0xFF, byte);
        munmap(memoria, byte);
        m.Aggiungi(double(t.nsecsElapsed()) / 1e6);
    }
    return m.Mediana();
}

void Genera(const QString &finestra, int voce, banco::Limiti &limiti)
{
    FormEsercizio *f = banco::ApriDalMenu(voce, finestra);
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
                "max %.4f ms over %zu calls %s\n",
                qPrintable(finestra), somma / double(m.ms.size()), m.Mediana(), m.Percentile(0.99),
                m.Massimo(), m.ms.size(), limiti.Limite(m.Mediana(), 1).constData());
    banco::Chiudi(f);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    banco::Silenzio();
    QTemporaryDir casa;
    Prepara(casa.path());
    banco::StampaSchermo();

    const struct {
        int voce;
        QString finestra;
    } esercizi[] = {{0, u"FormEs1"_s}, {1, u"FormEs2"_s}};
    banco::Limiti limiti;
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
                    "median %.2f ms, max %.2f ms over 20 openings %s; "
                    "CPU time median %.2f ms, %.0f page faults\n",
                    qPrintable(e.finestra), m.Mediana(), m.Massimo(),
                    limiti.Limite(m.Mediana(), 50).constData(), cpu.Mediana(), fault.Mediana());
    }
    // A comparison held to no limit: when it cannot be made, the line says so
    // rather than show a time of nothing.
    const double frameBuffer = NuovoFrameBuffer();
    std::printf("for comparison, the memory of a new 1920x1080 frame buffer touched once: %s\n",
                frameBuffer < 0
                    ? "not measured, no memory to be had"
                    : ("median " + QByteArray::number(frameBuffer, 'f', 2) + " ms").constData());
    for (const auto &e : esercizi)
        Genera(e.finestra, e.voce, limiti);
    GestoreFinestre::ScaricaTutte();
    clsResize::Rilascia();
    return limiti.Esito();
}
