// Speed of the exercise frame's scanning over a grid of twelve houses (the
// grid of "Trova gli intrusi" and "Indovina chi?" at level 5):
// - a scanning step with its repaint: limit 2 ms. Each step moves the outline
//   square to the next house (as the grid exercises do) and the window is
//   repainted at once. The same step in each of the eight exercise windows
//   (manual scanning, Space), those over answer buttons included, is measured
//   in the same run and set beside it: its median should stay within 2.5
//   times the grid's.
// - the outline square moved from house to house repaints no house: the
//   paint events of the twelve house players are counted per move, beside a
//   reference square drawn as one transparent widget over the house.
// - automatic scanning at the shortest interval: every step lands within
//   15 ms of its due time.
// - the machine's own part of the worst steps: every step waits once for
//   the X server; two threads passing a byte to and fro as many times show
//   how late this machine wakes a waiting process, with no window at all.
//   Each series also tells the CPU time this program and the X server spent
//   in its steps, and splits its worst step into them and the time neither
//   ran: a worst step made of waiting is the machine's, not the program's.
// Meant for a 1920 x 1080 screen:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bin/bench_frame [FormEs1 ...]
// Window names as arguments measure those exercise windows alone beside the
// grid (for a profile of one of them); the limits then hold for them only.

#include "avvio.h"
#include "cartelle.h"
#include "casellatasti.h"
#include "famigliaesercizi.h"
#include "filmatolodrina.h"
#include "formes1.h"
#include "formes2.h"
#include "formes3.h"
#include "formes4.h"
#include "formes5.h"
#include "formes6.h"
#include "formes7.h"
#include "formes8.h"
#include "formesercizio.h"
#include "formmenu.h"
#include "gestorefinestre.h"
#include "messaggi.h"
#include "misure.h"
#include "programma.h"
#include "riquadro.h"
#include "tempiprocessi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double LimitePasso = 2.0;
constexpr double LimiteTempo = 15.0;
constexpr double LimiteRapporto = 2.5;

struct Misure : banco::Serie {
    std::vector<banco::TempiPasso> parti; // in step order

    using banco::Serie::Aggiungi;
    void Aggiungi(const banco::TempiPasso &t)
    {
        ms.push_back(t.muro);
        parti.push_back(t);
    }
    double Media() const
    {
        double s = 0;
        for (double x : ms)
            s += x;
        return s / double(ms.size());
    }
    void Stampa(const char *nome)
    {
        std::printf("  %-44s median %.3f ms, mean %.3f ms, 99%% %.3f ms, worst %.3f ms\n", nome,
                    Percentile(0.5), Media(), Percentile(0.99), Massimo());
        StampaParti();
    }
    // Where the time went: the CPU time of this program and of the X server
    // (median and worst), and the worst step split between them and the
    // time neither ran.
    void StampaParti() const
    {
        if (parti.empty())
            return;
        std::vector<double> programma, server;
        for (const banco::TempiPasso &t : parti) {
            programma.push_back(t.programma);
            server.push_back(t.server);
        }
        const auto &peggiore =
            *std::max_element(parti.begin(), parti.end(),
                              [](const auto &a, const auto &b) { return a.muro < b.muro; });
        if (peggiore.server < 0) {
            std::printf("  %-44s CPU here %.3f / %.3f ms (median / worst)\n", "",
                        banco::Percentile(programma, 0.5), banco::Percentile(programma, 1));
            return;
        }
        std::printf("  %-44s CPU here %.3f / %.3f ms, X server %.3f / %.3f ms (median / worst);\n"
                    "  %-44s worst step %.3f = %.3f here + %.3f X server + %.3f neither running\n",
                    "", banco::Percentile(programma, 0.5), banco::Percentile(programma, 1),
                    banco::Percentile(server, 0.5), banco::Percentile(server, 1), "", peggiore.muro,
                    peggiore.programma, peggiore.server, peggiore.Fermi());
    }
};

// The outline as one transparent widget over the house: what a plain
// implementation does, for reference.
class QuadroSemplice final : public QWidget {
  public:
    explicit QuadroSemplice(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::green, 9));
        p.drawRect(QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5));
    }
};

// The grid of level 5: twelve houses on the cells of Frame5, the outline
// square Shape1 (border width 9) and the button that moves on. A scanning
// step puts the square on the next house, as the grid exercises do.
class Griglia final : public FormEsercizio {
  public:
    Griglia() : FormEsercizio(*FamigliaEsercizi::Scheda(u"FormEs6"_s), 14400, 7650)
    {
        setWindowTitle(u"Trova gli intrusi"_s);
        for (int k = 0; k < 12; ++k) {
            case_ << CreaFilmato(u"ShockwaveFlash1"_s, 120 + 1320 * (k % 4), 120 + 1800 * (k / 4),
                                 1215, 1575, k);
        }
        quadro = CreaRiquadro(u"Shape1"_s, -1, 120, 120, 1215 + 18, 1575 + 18, 9);
        CreaPulsante(0, 9000, 6000, 3000, 1200);
        CreaTesto(6000, 120, 8000, 5000);
        semplice = new QuadroSemplice(Area());
        semplice->hide();
    }

    QList<FilmatoLodrina *> case_;
    Riquadro *quadro = nullptr;
    QuadroSemplice *semplice = nullptr;
    bool conRiferimento = false; // steps move the reference square instead
    bool generaVuoto = false;    // Genera does nothing: the frame's own part alone

    void ApriFileLodrine() override
    {
        const QString casa = Cartelle::CartellaApplicazione() + u"swf/Lodrine1.svg"_s;
        for (FilmatoLodrina *f : std::as_const(case_)) {
            f->setMovie(casa);
            f->show();
        }
    }
    void Passo() { PassoAvanti(); }

  protected:
    void Genera() override
    {
        if (generaVuoto)
            return;
        ApriFileLodrine();
        PosizioneScansione = 0;
        Sistema();
    }
    int VociScansione() const override { return int(case_.size()); }
    void PassoAvanti() override
    {
        PosizioneScansione = PosizioneDopo(1);
        Sistema();
    }

  private:
    void Sistema()
    {
        const QRect c = case_[PosizioneScansione]->geometry();
        QWidget *q = conRiferimento ? static_cast<QWidget *>(semplice) : quadro;
        (conRiferimento ? static_cast<QWidget *>(quadro) : semplice)->hide();
        q->setGeometry(c.x(), c.y(), c.width() + 1, c.height() + 1);
        q->show();
        q->raise();
    }
};

// Counts the paint events of the house players.
class ContaPitture final : public QObject {
  public:
    int n = 0;

  protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++n;
        return false;
    }
};

void Ridisegna()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Steps over the grid with the repaint; returns the paints of the houses.
int PassiGriglia(Griglia *g, bool riferimento, int passi, Misure &m, ContaPitture &conta)
{
    g->conRiferimento = riferimento;
    for (int i = 0; i < 12; ++i) { // one round to warm up
        g->Passo();
        Ridisegna();
    }
    conta.n = 0;
    banco::Cronometro t;
    for (int i = 0; i < passi; ++i) {
        t.Avvia();
        g->Passo();
        Ridisegna();
        m.Aggiungi(t.Ferma());
    }
    return conta.n;
}

// The frame's own part of GeneraEsercizio (hourglass, input held back,
// colours and position) around an exercise part that does nothing.
Misure ParteDelTelaio(Griglia *g, int volte)
{
    g->generaVuoto = true;
    Misure m;
    QElapsedTimer t;
    for (int i = 0; i < volte; ++i) {
        t.start();
        g->GeneraEsercizio();
        m.ms.push_back(t.nsecsElapsed() / 1e6);
    }
    g->generaVuoto = false;
    return m;
}

// The exercise of menu entry voce in manual scanning: Space steps over its
// buttons, houses or parts. The first twelve steps after the window opens
// go to primi (they may draw a look for the first time); the steps measured
// in m come after them, as a pupil's later steps do.
void PassiEsercizio(int voce, int passi, Misure &m, Misure &primi)
{
    Programma::Stato().Ris.AvviaEsercizio(Testo(FormMenu::ChiaveRisultati(voce)));
    auto *f = qobject_cast<FormEsercizio *>(GestoreFinestre::Mostra(FormMenu::FinestraVoce(voce)));
    if (!f)
        return;
    Ridisegna();
    banco::Cronometro t;
    for (int i = 0; i < 12 + passi; ++i) {
        t.Avvia();
        QTest::keyClick(f->PictureScansioneManuale(), Qt::Key_Space);
        Ridisegna();
        (i < 12 ? primi : m).Aggiungi(t.Ferma());
    }
    GestoreFinestre::Scarica(f);
    banco::Elabora();
}

bool FinestraEsercizio(const QString &nome)
{
    for (int voce = 0; voce < 8; ++voce) {
        if (FormMenu::FinestraVoce(voce) == nome)
            return true;
    }
    return false;
}

// Two processes passing a byte to and fro, as this program and the X server
// do once in each step: how late this machine wakes a waiting process, with
// no window at all. Between two passes this side works for a while, as it
// does between two steps.
Misure Risvegli(int volte)
{
    int coppia[2];
    Misure m;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, coppia) != 0)
        return m;
    const pid_t eco = ::fork();
    if (eco == 0) {
        ::close(coppia[0]);
        char c = 0;
        while (::read(coppia[1], &c, 1) == 1 && ::write(coppia[1], &c, 1) == 1) {
        }
        ::_exit(0);
    }
    ::close(coppia[1]);
    QElapsedTimer t;
    char c = 1;
    for (int i = 0; eco > 0 && i < volte; ++i) {
        t.start();
        if (::write(coppia[0], &c, 1) != 1 || ::read(coppia[0], &c, 1) != 1)
            break;
        m.ms.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        while (t.nsecsElapsed() < 200000) {
        }
    }
    ::close(coppia[0]);
    if (eco > 0)
        ::waitpid(eco, nullptr, 0);
    return m;
}

void RegistraEsercizi()
{
    GestoreFinestre::Registra(u"FormEs1"_s, [] { return new FormEs1; });
    GestoreFinestre::Registra(u"FormEs2"_s, [] { return new FormEs2; });
    GestoreFinestre::Registra(u"FormEs3"_s, [] { return new FormEs3; });
    GestoreFinestre::Registra(u"FormEs4"_s, [] { return new FormEs4; });
    GestoreFinestre::Registra(u"FormEs5"_s, [] { return new FormEs5; });
    GestoreFinestre::Registra(u"FormEs6"_s, [] { return new FormEs6; });
    GestoreFinestre::Registra(u"FormEs7"_s, [] { return new FormEs7; });
    GestoreFinestre::Registra(u"FormEs8"_s, [] { return new FormEs8; });
}

// Automatic scanning at 250 ms: the distance of each step from its due time.
Misure Tempi(Griglia *g, int passi)
{
    QTimer *timer = g->Timer1();
    timer->stop();
    timer->setInterval(250);
    Misure ritardi;
    QElapsedTimer orologio;
    const auto c = QObject::connect(timer, &QTimer::timeout, g, [&] {
        const double adesso = orologio.nsecsElapsed() / 1e6;
        ritardi.ms.push_back(std::abs(adesso - double(ritardi.ms.size() + 1) * 250));
        if (int(ritardi.ms.size()) == passi)
            QCoreApplication::exit();
    });
    timer->start();
    orologio.start();
    QApplication::exec();
    QObject::disconnect(c);
    timer->stop();
    return ritardi;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    const QStringList scelte = QCoreApplication::arguments().mid(1);
    for (const QString &nome : scelte) {
        if (!FinestraEsercizio(nome)) {
            std::fprintf(stderr, "%s is not an exercise window (FormEs1 to FormEs8)\n",
                         qPrintable(nome));
            return 1;
        }
    }
    const auto misurata = [&scelte](int voce) {
        return scelte.isEmpty() || scelte.contains(FormMenu::FinestraVoce(voce));
    };
    QTemporaryDir dati;
    banco::PreparaAvvio(dati.path());
    banco::StampaCarico("at the start");
    Impostazioni &imp = Programma::Stato().Imp;
    const int passi = 240;

    // The grid and the eight windows in turns, so that none of them gets the
    // quieter moments of the machine.
    constexpr int Turni = 8;
    Misure quadro, riferimento;
    std::vector<Misure> esercizi(8);
    Misure primiPassi;
    int pittureQuadro = 0;
    int pittureRiferimento = 0;
    Griglia *g = nullptr;
    ContaPitture conta;
    for (int turno = 0; turno < Turni; ++turno) {
        imp.ModoScansione = Impostazioni::ModoScansioneManuale;
        RegistraEsercizi();
        for (int voce = 0; voce < 8; ++voce) {
            if (misurata(voce))
                PassiEsercizio(voce, passi / Turni, esercizi[std::size_t(voce)], primiPassi);
        }

        imp.ModoScansione = Impostazioni::ModoScansioneAutomatica;
        imp.VelocitaScansione = 1;
        GestoreFinestre::Registra(u"FormEs6"_s, [] { return new Griglia; });
        Programma::Stato().Ris.AvviaEsercizio(u"Trova gli intrusi"_s);
        g = static_cast<Griglia *>(GestoreFinestre::Mostra(u"FormEs6"_s));
        g->Timer1()->stop();
        Ridisegna();
        for (FilmatoLodrina *f : std::as_const(g->case_))
            f->installEventFilter(&conta);
        pittureQuadro += PassiGriglia(g, false, passi / Turni, quadro, conta);
        pittureRiferimento += PassiGriglia(g, true, passi / Turni, riferimento, conta);
        g->conRiferimento = false;
        if (turno + 1 < Turni) {
            GestoreFinestre::Scarica(g);
            banco::Elabora();
        }
    }
    Misure telaio = ParteDelTelaio(g, 500);
    Misure risvegli = Risvegli(passi * 9);
    Misure ritardi = Tempi(g, 40);

    std::printf("exercise frame, %s, window %dx%d, houses %dx%d:\n",
                qPrintable(QGuiApplication::platformName()), g->width(), g->height(),
                g->case_[0]->width(), g->case_[0]->height());
    std::printf("scanning step with its repaint, %d steps (limit %.0f ms):\n", passi, LimitePasso);
    quadro.Stampa("grid of 12 houses, outline square:");
    riferimento.Stampa("reference, square as one transparent widget:");
    const double grigliaMediana = quadro.Percentile(0.5);
    std::printf("the same step in each exercise window, manual scanning (median at most %.1f "
                "times the grid's):\n",
                LimiteRapporto);
    // "Trova gli intrusi" steps its grid through the same key box as the
    // others: beside it the key handling weighs the same on both sides.
    const double intrusiMediana = misurata(6) ? esercizi[6].Percentile(0.5) : 0;
    bool esercizioBene = true;
    for (int voce = 0; voce < 8; ++voce) {
        if (!misurata(voce))
            continue;
        Misure &m = esercizi[std::size_t(voce)];
        const QString nome = u"%1 \"%2\":"_s.arg(FormMenu::FinestraVoce(voce),
                                                 Testo(FormMenu::ChiaveRisultati(voce)));
        m.Stampa(qPrintable(nome));
        const double rapporto = m.Percentile(0.5) / grigliaMediana;
        if (misurata(6)) {
            std::printf("  %-44s %.2f times the grid's median (%.2f times FormEs6's)\n", "",
                        rapporto, m.Percentile(0.5) / intrusiMediana);
        } else {
            std::printf("  %-44s %.2f times the grid's median\n", "", rapporto);
        }
        esercizioBene = esercizioBene && rapporto <= LimiteRapporto && m.Massimo() <= LimitePasso;
    }
    primiPassi.Stampa("first 12 steps after a window opens:");
    std::printf("house repaints per square move: outline square %.2f, reference %.2f\n",
                double(pittureQuadro) / passi, double(pittureRiferimento) / passi);
    telaio.Stampa("frame's own part of GeneraEsercizio:");
    if (!risvegli.ms.empty()) {
        std::printf("this machine waking a waiting process, %zu times (each step waits once for "
                    "the X server):\n",
                    risvegli.ms.size());
        risvegli.Stampa("a byte there and back, two processes:");
    }
    std::printf("automatic scanning, 40 steps at 250 ms: distance from the due time\n");
    ritardi.Stampa("grid of 12 houses:");
    banco::StampaCarico("at the end");
    const bool bene = quadro.Massimo() <= LimitePasso && esercizioBene &&
                      ritardi.Massimo() <= LimiteTempo && pittureQuadro == 0;
    std::printf("limits (step %.0f ms, %.1f times the grid, timing %.0f ms, no house repainted): "
                "%s\n",
                LimitePasso, LimiteRapporto, LimiteTempo, bene ? "within" : "OVER");
    GestoreFinestre::ScaricaTutte();
    return bene ? 0 : 2;
}
