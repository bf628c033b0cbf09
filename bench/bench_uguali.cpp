// Speed of "Uguali - 1°" and "Uguali - 2°":
// - a new exercise (GeneraEsercizio: the pair drawn and both houses painted),
//   limit 2 ms;
// - from the main menu's entry being chosen (FormMenu::AvviaEsercizi) to the
//   window shown and drawn with its first pair, limit 50 ms.
// "Uguale - diverso" is measured beside them in the same run as the
// reference: a window of the same frame with two houses.
// The limit is for the wall-clock median, of the reference as well; the run
// exits with 2 when any median is over its limit.
// The window figures are meant for a 1920 x 1080 screen:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bin/bench_uguali

#include "cartelle.h"
#include "casuale.h"
#include "clsresize.h"
#include "coppialodrine.h"
#include "cursoreattesa.h"
#include "filmatolodrina.h"
#include "formes2.h"
#include "formes3.h"
#include "formes8.h"
#include "formmenu.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "misure.h"
#include "pitturalodrina.h"
#include "programma.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLoggingCategory>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Misure = banco::Serie;
using banco::ApriDalMenu;
using banco::Elabora;

void Prepara(const QString &casa)
{
    banco::PreparaProgramma(casa);
    GestoreFinestre::Registra(u"FormMenu"_s, [] { return new FormMenu; });
    GestoreFinestre::Registra(u"FormEs2"_s, [] { return new FormEs2; });
    GestoreFinestre::Registra(u"FormEs8"_s, [] { return new FormEs8; });
    GestoreFinestre::Registra(u"FormEs3"_s, [] { return new FormEs3; });
}

// The menu on screen, then the time from choosing entry voce to the window
// drawn with its first exercise.
double Apertura(int voce, const QString &finestra, double *cpu = nullptr)
{
    const banco::Apertura a = banco::MisuraApertura(voce, finestra, cpu);
    if (!a.finestra->isVisible())
        std::printf("  ! the window is not shown\n");
    banco::Chiudi(a.finestra);
    return a.ms;
}

// GeneraEsercizio over every level, the window on screen; the new pair is
// painted into the houses (the repaint that follows is the window's, later).
double CpuThread()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

Misure Genera(FormEsercizio *f, Misure *cpu)
{
    Misure m;
    for (int livello = 1; livello <= f->Scheda().LivelloMassimo; ++livello) {
        f->mnuLiv_Click(livello);
        for (int i = 0; i < 300; ++i) {
            const double c0 = CpuThread();
            QElapsedTimer t;
            t.start();
            f->GeneraEsercizio();
            m.Aggiungi(double(t.nsecsElapsed()) / 1e6);
            cpu->Aggiungi(CpuThread() - c0);
        }
    }
    return m;
}

// How far a new pair is taken: set on the two players, also drawn into
// images of the houses' size (the painting alone), or drawn on screen (the
// painting, then the copy to the X server).
enum class Fino { Colori, Immagini, Schermo };

// The exercise's own part of a new exercise: the pair drawn and both houses
// painted, without the frame's hourglass and input guard.
Misure DisegnaEDipingi(FormCoppiaLodrine *f, Fino fino)
{
    Misure m;
    CoppiaLodrine c;
    QImage immagine(f->ShockwaveFlash1()->size(), QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 400; ++i) {
        QElapsedTimer t;
        t.start();
        c.ImpostaColori(1 + i % 4);
        PitturaLodrina::Dipingi(f->ShockwaveFlash1(), c.Case[CoppiaLodrine::PrimaCasa]);
        PitturaLodrina::Dipingi(f->ShockwaveFlash2(), c.Case[CoppiaLodrine::SecondaCasa]);
        for (FilmatoLodrina *casa : {f->ShockwaveFlash1(), f->ShockwaveFlash2()}) {
            if (fino == Fino::Immagini)
                casa->render(&immagine, {}, {}, QWidget::RenderFlags());
            else if (fino == Fino::Schermo)
                casa->repaint();
        }
        m.Aggiungi(double(t.nsecsElapsed()) / 1e6);
    }
    return m;
}

// The draw alone, in core.
Misure Coppia()
{
    Misure m;
    CoppiaLodrine c;
    for (int i = 0; i < 4000; ++i) {
        QElapsedTimer t;
        t.start();
        c.ImpostaColori(1 + i % 4);
        m.Aggiungi(double(t.nsecsElapsed()) / 1e6);
    }
    return m;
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
    } finestre[] = {{2, u"FormEs8"_s}, {3, u"FormEs3"_s}, {1, u"FormEs2"_s}};

    // Openings, interleaved so that the three windows meet the same machine.
    for (const auto &e : finestre)
        Apertura(e.voce, e.finestra); // first opening: files read, fonts loaded
    Misure aperture[3];
    Misure cpu[3];
    banco::Limiti limiti;
    for (int giro = 0; giro < 20; ++giro) {
        for (int k = 0; k < 3; ++k) {
            double c = 0;
            aperture[k].Aggiungi(Apertura(finestre[k].voce, finestre[k].finestra, &c));
            cpu[k].Aggiungi(c);
        }
    }
    for (int k = 0; k < 3; ++k) {
        Misure &m = aperture[k];
        std::printf("%s from the menu entry to the window drawn: min %.2f, median %.2f, "
                    "90th %.2f, max %.2f ms over %zu openings %s; CPU time median %.2f ms%s\n",
                    qPrintable(finestre[k].finestra), m.Minimo(), m.Mediana(), m.Percentile(0.9),
                    m.Massimo(), m.ms.size(), limiti.Limite(m.Mediana(), 50).constData(),
                    cpu[k].Mediana(), k == 2 ? " [reference]" : "");
    }

    Impostazioni &imp = Programma::Stato().Imp;
    for (qint16 modo : {Impostazioni::ModoMouse, Impostazioni::ModoScansioneManuale}) {
        imp.ModoScansione = modo;
        for (const auto &e : finestre) {
            FormEsercizio *f = ApriDalMenu(e.voce, e.finestra);
            Misure cpu;
            Misure m = Genera(f, &cpu);
            std::printf("%s GeneraEsercizio (%s): min %.4f, median %.4f, 99th %.4f, max %.4f ms "
                        "over %zu calls %s; CPU time median %.4f ms%s\n",
                        qPrintable(e.finestra), modo == 0 ? "mouse" : "scanning", m.Minimo(),
                        m.Mediana(), m.Percentile(0.99), m.Massimo(), m.ms.size(),
                        limiti.Limite(m.Mediana(), 2).constData(), cpu.Mediana(),
                        e.voce == 1 ? " [reference]" : "");
            if (auto *coppia = qobject_cast<FormCoppiaLodrine *>(f); coppia && modo == 0) {
                Misure d = DisegnaEDipingi(coppia, Fino::Colori);
                Misure im = DisegnaEDipingi(coppia, Fino::Immagini);
                Misure r = DisegnaEDipingi(coppia, Fino::Schermo);
                std::printf("  %s pair drawn and both houses painted: median %.4f ms, 99th "
                            "%.4f ms; both houses drawn into images: median %.3f ms, 99th "
                            "%.3f ms; drawn on screen: median %.3f ms, 99th %.3f ms\n",
                            qPrintable(e.finestra), d.Mediana(), d.Percentile(0.99), im.Mediana(),
                            im.Percentile(0.99), r.Mediana(), r.Percentile(0.99));
            }
            f->mnuEsci_Click();
            Elabora();
        }
    }
    imp.ModoScansione = Impostazioni::ModoMouse;
    // The frame's part of every new exercise: the hourglass shown and taken away.
    {
        FormEsercizio *f = ApriDalMenu(2, u"FormEs8"_s);
        Misure m;
        for (int i = 0; i < 500; ++i) {
            QElapsedTimer t;
            t.start();
            {
                const CursoreAttesa attesa;
            }
            m.Aggiungi(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("the frame's hourglass alone (shown and taken away): median %.4f ms, 99th "
                    "%.4f ms\n",
                    m.Mediana(), m.Percentile(0.99));
        f->mnuEsci_Click();
        Elabora();
    }
    Misure c = Coppia();
    std::printf("CoppiaLodrine::ImpostaColori alone: median %.5f ms, max %.5f ms\n", c.Mediana(),
                c.Massimo());
    GestoreFinestre::ScaricaTutte();
    clsResize::Rilascia();
    return limiti.Esito();
}
