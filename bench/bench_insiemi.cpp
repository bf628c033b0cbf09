// Speed of "Insiemi", a window of 21 house players, beside "Vero o falso"
// (one house player) measured the same way in the same run:
// - from the main menu's entry being chosen to the window shown and drawn
//   with its rule and first house, limit 50 ms;
// - a full repaint of the window, as opened and with houses in the sets,
//   limit 8 ms;
// - a right answer (click) to the next house drawn, the house placed in its
//   set included, limit 16 ms.
// The limit is for the median, of "Vero o falso" as well, and of each line
// that prints it (the CPU time and the parts of the opening are held to the
// opening's limit); the run exits with 2 when any median is over its limit.
// Meant for a 1920 x 1080 screen:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bin/bench_insiemi

#include "clsresize.h"
#include "formes1.h"
#include "formes5.h"
#include "formmenu.h"
#include "gestorefinestre.h"
#include "misure.h"
#include "pulsanteesercizio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLoggingCategory>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Misure : banco::Serie {
    // The figures, the median held to limite.
    void Stampa(const char *cosa, double limite, banco::Limiti &limiti)
    {
        std::printf("  %-44s median %6.2f ms, 90th %6.2f ms, max %6.2f ms over %zu %s\n", cosa,
                    Mediana(), Percentile(0.9), Massimo(), ms.size(),
                    limiti.Limite(Mediana(), limite).constData());
    }
};

using banco::Ms;
using banco::TempoCpu;

void Prepara(const QString &casa)
{
    banco::PreparaProgramma(casa);
    GestoreFinestre::Registra(u"FormMenu"_s, [] { return new FormMenu; });
    GestoreFinestre::Registra(u"FormEs1"_s, [] { return new FormEs1; });
    GestoreFinestre::Registra(u"FormEs5"_s, [] { return new FormEs5; });
}

// From choosing entry voce in the menu to the window drawn.
FormEsercizio *Apri(int voce, const QString &finestra, double *ms, double *cpu = nullptr)
{
    const banco::Apertura a = banco::MisuraApertura(voce, finestra, cpu);
    *ms = a.ms;
    if (!a.finestra->isVisible() || a.finestra->Label1()->text().isEmpty())
        std::printf("  ! %s is not shown with its text\n", qPrintable(finestra));
    return a.finestra;
}

using banco::Chiudi;

// The right answer, clicked, then the window drawn; a finished exercise is
// started again first, outside the measure.
double Risposta(FormEs5 *f)
{
    if (f->Finito()) {
        QTest::mouseClick(f->Command1(2), Qt::LeftButton);
        f->repaint();
    }
    PulsanteEsercizio *giusto = f->Command1(f->Esercizio().RispostaEsatta);
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(giusto, Qt::LeftButton);
    f->repaint();
    return Ms(t);
}

void Misura(int voce, const QString &finestra, banco::Limiti &limiti)
{
    double ms = 0;
    Chiudi(Apri(voce, finestra, &ms)); // first opening: files read, fonts loaded
    Misure apertura, cpu, ridisegno, ridisegnoInsiemi, risposta, carica, genera;
    for (int i = 0; i < 20; ++i) {
        double c = 0;
        FormEsercizio *f = Apri(voce, finestra, &ms, &c);
        apertura.Aggiungi(ms);
        cpu.Aggiungi(c);
        for (int k = 0; k < 10; ++k) {
            QElapsedTimer t;
            t.start();
            f->repaint();
            ridisegno.Aggiungi(Ms(t));
        }
        if (auto *es5 = qobject_cast<FormEs5 *>(f)) {
            QElapsedTimer t;
            t.start();
            es5->ApriFileLodrine();
            carica.Aggiungi(Ms(t));
            t.start();
            es5->GeneraEsercizio();
            f->repaint();
            genera.Aggiungi(Ms(t));
            for (int k = 0; k < 25; ++k) {
                risposta.Aggiungi(Risposta(es5));
                QElapsedTimer t;
                t.start();
                f->repaint();
                ridisegnoInsiemi.Aggiungi(Ms(t));
            }
        }
        Chiudi(f);
    }
    std::printf("%s\n", qPrintable(finestra));
    apertura.Stampa("menu entry to window drawn", 50, limiti);
    cpu.Stampa("  the same, CPU time", 50, limiti);
    ridisegno.Stampa("full repaint", 8, limiti);
    if (!risposta.ms.empty()) {
        ridisegnoInsiemi.Stampa("full repaint, houses in the sets", 8, limiti);
        risposta.Stampa("right answer to next house drawn", 16, limiti);
        carica.Stampa("of the opening: the movie into 21 players", 50, limiti);
        genera.Stampa("of the opening: a new rule drawn", 50, limiti);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    banco::Silenzio();
    QTemporaryDir casa;
    Prepara(casa.path());
    banco::StampaSchermo();
    banco::Limiti limiti;
    Misura(0, u"FormEs1"_s, limiti); // the reference: one house player
    Misura(5, u"FormEs5"_s, limiti);
    GestoreFinestre::ScaricaTutte();
    clsResize::Rilascia();
    return limiti.Esito();
}
