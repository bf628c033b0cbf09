// Speed of "Colora la lodrina", each figure beside a reference measured in
// the same run:
// - a click on a part of the house to the part repainted on screen, limit
//   2 ms; reference: the same clip painted straight into the movie;
// - a new exercise drawn and painted (GeneraEsercizio and the paint that
//   follows), limit 2 ms; reference: "Vero o falso" drawing its next sentence.
// The limit is for the wall-clock median (what the pupil waits); the run
// exits with 2 when either is over its limit.
// Meant for a 1920 x 1080 screen:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bin/bench_colora

#include "cartelle.h"
#include "casuale.h"
#include "clsresize.h"
#include "filmatolodrina.h"
#include "formes1.h"
#include "formes4.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "misure.h"
#include "partilodrina.h"
#include "programma.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Wall-clock and thread CPU milliseconds of many calls. The CPU time leaves
// out the waits of a busy machine; the wall clock is what the pupil sees.
struct Misure {
    std::vector<double> ms;
    std::vector<double> cpu;

    static double Percentile(std::vector<double> &v, double p) { return banco::Percentile(v, p); }
    // The figures; with limiti, the wall-clock median held to limite.
    void Stampa(const char *cosa, banco::Limiti *limiti = nullptr, double limite = 0)
    {
        const QByteArray limitato =
            limiti ? " " + limiti->Limite(Percentile(ms, 0.5), limite) : QByteArray();
        std::printf("  %-56s wall median %.3f ms, 10%%-90%% %.3f-%.3f, 99th %.3f, max %.3f; "
                    "CPU median %.3f ms, 90th %.3f; %zu runs%s\n",
                    cosa, Percentile(ms, 0.5), Percentile(ms, 0.1), Percentile(ms, 0.9),
                    Percentile(ms, 0.99), Percentile(ms, 1.0), Percentile(cpu, 0.5),
                    Percentile(cpu, 0.9), ms.size(), limitato.constData());
    }
    // One call timed.
    void Misura(const std::function<void()> &passo)
    {
        timespec c0{};
        timespec c1{};
        QElapsedTimer t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c0);
        t.start();
        passo();
        const double wall = double(t.nsecsElapsed()) / 1e6;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c1);
        ms.push_back(wall);
        cpu.push_back(double(c1.tv_sec - c0.tv_sec) * 1e3 + double(c1.tv_nsec - c0.tv_nsec) / 1e6);
    }
};

// The window's pending paints done now, as its next update request would do
// them: the dirty region painted and put on screen.
void Dipingi(QWidget *w)
{
    QCoreApplication::sendPostedEvents();
    QEvent richiesta(QEvent::UpdateRequest);
    QApplication::sendEvent(w->window(), &richiesta);
}

void Prepara(const QString &casa)
{
    banco::PreparaProgramma(casa);
    GestoreFinestre::Registra(u"FormEs1"_s, [] { return new FormEs1; });
    GestoreFinestre::Registra(u"FormEs4"_s, [] { return new FormEs4; });
}

template <class F> F *Apri(const QString &nome)
{
    Programma::Stato().Ris.AvviaEsercizio(nome);
    auto *f = qobject_cast<F *>(GestoreFinestre::Mostra(nome));
    banco::Elabora();
    Dipingi(f);
    return f;
}

void ClicParte(FormEs4 *f, int parte);

// A press and a release on the point of the house, as the pointer gives them.
void Clic(FilmatoLodrina *casa, const QPointF &punto)
{
    const QPointF globale = casa->mapToGlobal(punto);
    QMouseEvent giu(QEvent::MouseButtonPress, punto, globale, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(casa, &giu);
    QMouseEvent su(QEvent::MouseButtonRelease, punto, globale, Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(casa, &su);
}

QPointF PuntoDellaParte(const FilmatoLodrina *casa, int parte)
{
    static const QPointF punti[] = {{0, 0},    {305, 130}, {200, 150}, {200, 250},
                                    {95, 258}, {190, 380}, {200, 436}};
    return casa->puntoDelFilmato(punti[parte]);
}

void ClicParte(FormEs4 *f, int parte)
{
    Clic(f->ShockwaveFlash1(), PuntoDellaParte(f->ShockwaveFlash1(), parte));
}

// Clicks on the parts at level 4 (every part stays open), each followed by
// its paint; the reference paints the same clip into the movie directly.
void ClicSullaParte(int giri, banco::Limiti &limiti)
{
    auto *f = Apri<FormEs4>(u"FormEs4"_s);
    f->mnuLiv(4)->trigger();
    Dipingi(f);
    FilmatoLodrina *casa = f->ShockwaveFlash1();
    const TabellaColori &colori = Programma::Stato().Imp.Colori;
    Misure clic;
    Misure riferimento;
    int sbagli = 0;
    for (int i = 0; i < giri; ++i) {
        const int parte = 1 + i % 6;
        const QPointF punto = PuntoDellaParte(casa, parte);
        clic.Misura([&] {
            Clic(casa, punto);
            Dipingi(f);
        });
        const int dato = f->Esercizio().ColoreDato[std::size_t(parte)];
        if (casa->coloreClip(PartiLodrina::ClipInterno(parte)) != colori(dato, 0))
            ++sbagli;
        const QString colore = colori(1 + (i + 1) % 4, 0); // not the colour the click gave
        riferimento.Misura([&] {
            casa->SetVariable(u"QualeOggetto"_s, PartiLodrina::ClipInterno(parte));
            casa->SetVariable(u"TestoColore.QualeColore"_s, colore);
            Dipingi(f);
        });
    }
    clic.Stampa("click on a part to the part repainted", &limiti, 2);
    riferimento.Stampa("reference: the clip painted straight into the movie");
    if (sbagli)
        std::printf("  ! %d clicks did not repaint their part\n", sbagli);
    banco::Chiudi(f);
}

// New exercises at every level, each drawn and painted; the reference is
// "Vero o falso" drawing its next sentence the same way (a new house every
// fourth sentence).
void NuovoEsercizio(int giri, banco::Limiti &limiti)
{
    auto *f = Apri<FormEs4>(u"FormEs4"_s);
    Misure colora;
    Misure regole;
    Misure genera;
    Misure pittura;
    EsercizioColora es;
    for (int livello = 1; livello <= 6; ++livello) {
        f->mnuLiv(livello)->trigger();
        Dipingi(f);
        for (int i = 0; i < giri; ++i) {
            for (int parte = 1; parte <= 6; ++parte)
                ClicParte(f, parte); // a coloured house goes back to grey
            Dipingi(f);
            colora.Misura([&] {
                f->GeneraEsercizio();
                Dipingi(f);
            });
            for (int parte = 1; parte <= 6; ++parte)
                ClicParte(f, parte);
            Dipingi(f);
            genera.Misura([&] { f->GeneraEsercizio(); });
            pittura.Misura([&] { Dipingi(f); });
            regole.Misura([&] { es.Genera(livello, false, false); });
        }
    }
    Misure casa;
    Misure immagine; // the painting alone, without the copy to the screen
    QImage tela(f->ShockwaveFlash1()->size(), QImage::Format_ARGB32_Premultiplied);
    Misure testo;
    for (int i = 0; i < 300; ++i) {
        casa.Misura([&] { f->ShockwaveFlash1()->repaint(); });
        immagine.Misura(
            [&] { f->ShockwaveFlash1()->render(&tela, {}, {}, QWidget::RenderFlags()); });
        testo.Misura([&] { f->Text1()->viewport()->repaint(); });
    }
    casa.Stampa("  the whole house repainted alone");
    immagine.Stampa("  the whole house drawn into an image");
    testo.Stampa("  the sentences box repainted alone");
    std::printf("  (house %dx%d pixels, sentences box %dx%d)\n", f->ShockwaveFlash1()->width(),
                f->ShockwaveFlash1()->height(), f->Text1()->width(), f->Text1()->height());
    banco::Chiudi(f);
    auto *g = Apri<FormEs1>(u"FormEs1"_s);
    Misure riferimento;
    for (int i = 0; i < giri * 6; ++i) {
        riferimento.Misura([&] {
            g->GeneraEsercizio();
            Dipingi(g);
        });
    }
    banco::Chiudi(g);
    colora.Stampa("new exercise drawn and painted", &limiti, 2);
    genera.Stampa("  of which GeneraEsercizio");
    pittura.Stampa("  of which the paint");
    regole.Stampa("  the rules alone (EsercizioColora::Genera)");
    riferimento.Stampa("reference: Vero o falso, next sentence (new house 1 in 4)");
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
    ClicSullaParte(600, limiti);
    NuovoEsercizio(100, limiti);
    GestoreFinestre::ScaricaTutte();
    clsResize::Rilascia();
    return limiti.Esito();
}
