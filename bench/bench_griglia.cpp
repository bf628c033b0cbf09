// Speed of the grid exercises ("Trova gli intrusi", "Indovina chi?"), each
// figure beside the same figure of "Vero o falso" measured in the same run:
// - a new exercise at level 5 (twelve houses drawn and painted, the
//   description written), pending events aside: limit 2 ms;
// - the window with its grid of twelve repainted at 1920 x 1080: limit 8 ms;
// - from the main menu's entry to the window shown and drawn: limit 50 ms.
// The limit is for the median, in all three windows; the run exits with 2
// when any median is over its limit.
// Run it on a 1920 x 1080 screen:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bin/bench_griglia

#include "cartelle.h"
#include "casuale.h"
#include "clsresize.h"
#include "filmatolodrina.h"
#include "formes1.h"
#include "formes6.h"
#include "formes7.h"
#include "formmenu.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "misure.h"
#include "programma.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The application, keeping count of the time spent delivering events that
// were waiting in the queue (repaints, layouts, timers, queued calls), as
// opposed to the events the work itself sends on the spot.
class AppMisurata final : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject *ricevente, QEvent *evento) override
    {
        if (profondita > 0 || !InAttesa(evento->type())) {
            ++profondita;
            const bool r = QApplication::notify(ricevente, evento);
            --profondita;
            return r;
        }
        ++profondita;
        QElapsedTimer t;
        t.start();
        const bool r = QApplication::notify(ricevente, evento);
        nsEventi += t.nsecsElapsed();
        --profondita;
        return r;
    }

    qint64 nsEventi = 0;

  private:
    static bool InAttesa(QEvent::Type tipo)
    {
        switch (tipo) {
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::Paint:
        case QEvent::LayoutRequest:
        case QEvent::Timer:
        case QEvent::MetaCall:
        case QEvent::DeferredDelete:
        case QEvent::Expose:
        case QEvent::PolishRequest:
        case QEvent::Polish:
            return true;
        default:
            return false;
        }
    }

    int profondita = 0;
};

AppMisurata *app()
{
    return static_cast<AppMisurata *>(QCoreApplication::instance());
}

struct Misure : banco::Serie {
    QByteArray Testo()
    {
        return QByteArray::number(Mediana(), 'f', 3) + " ms median, " +
               QByteArray::number(Percentile(0.9), 'f', 3) + " ms 90th pct, " +
               QByteArray::number(Massimo(), 'f', 3) + " ms max";
    }
};

struct Esercizio {
    int voce;
    QString finestra;
};

const Esercizio esercizi[] = {{0, u"FormEs1"_s}, {6, u"FormEs6"_s}, {7, u"FormEs7"_s}};

void Prepara(const QString &casa)
{
    banco::PreparaProgramma(casa);
    GestoreFinestre::Registra(u"FormMenu"_s, [] { return new FormMenu; });
    GestoreFinestre::Registra(u"FormEs1"_s, [] { return new FormEs1; });
    GestoreFinestre::Registra(u"FormEs6"_s, [] { return new FormEs6; });
    GestoreFinestre::Registra(u"FormEs7"_s, [] { return new FormEs7; });
}

using banco::Elabora;

FormEsercizio *Apri(const Esercizio &e)
{
    return banco::ScegliVoce(banco::Menu(), e.voce, e.finestra);
}

// From the menu entry chosen to the window shown and drawn.
double Apertura(const Esercizio &e)
{
    const banco::Apertura a = banco::MisuraApertura(e.voce, e.finestra);
    if (!a.finestra->isVisible())
        std::printf("  ! %s is not shown\n", qPrintable(e.finestra));
    banco::Chiudi(a.finestra);
    return a.ms;
}

// As the new-exercise button leaves a solved grid: the blank movie in every
// house, and every house but the model hidden (as "Trova gli intrusi" ends).
void ComeDopoLaSoluzione(FormEsercizio *f)
{
    auto *g = qobject_cast<FormGriglia *>(f);
    if (!g)
        return;
    const QString vuoto = QStringLiteral(VELMORANDI_DATA_DIR) + u"/swf/Lodrina0.svg"_s;
    for (int k = 0; k < g->NumeroLodrine(); ++k) {
        g->ShockwaveFlash1(k)->setMovie(vuoto);
        if (k != g->LodrinaGiusta())
            g->ShockwaveFlash1(k)->hide();
    }
}

// GeneraEsercizio at the window's highest level: all of it, and without the
// waiting events it delivers; each time on the grid just played, or on the
// grid as a solved exercise leaves it.
void Genera(const Esercizio &e, bool dopoSoluzione, Misure &tutto, Misure &senzaEventi)
{
    FormEsercizio *f = Apri(e);
    f->mnuLiv_Click(f->Scheda().LivelloMassimo);
    Elabora();
    for (int i = 0; i < 300; ++i) {
        Elabora();
        if (dopoSoluzione)
            ComeDopoLaSoluzione(f);
        const qint64 eventi0 = app()->nsEventi;
        QElapsedTimer t;
        t.start();
        f->GeneraEsercizio();
        const qint64 ns = t.nsecsElapsed();
        tutto.Aggiungi(double(ns) / 1e6);
        senzaEventi.Aggiungi(double(ns - (app()->nsEventi - eventi0)) / 1e6);
    }
    if (auto *g = qobject_cast<FormGriglia *>(f); g && g->NumeroLodrine() != 12)
        std::printf("  ! %s is not at twelve houses\n", qPrintable(e.finestra));
    banco::Chiudi(f);
}

// The whole window repainted at the highest level: as it stands, or just
// after a new exercise has painted every house anew.
void Ridisegno(const Esercizio &e, bool nuovo, Misure &m)
{
    FormEsercizio *f = Apri(e);
    f->mnuLiv_Click(f->Scheda().LivelloMassimo);
    Elabora();
    for (int i = 0; i < 100; ++i) {
        if (nuovo) {
            f->GeneraEsercizio();
            Elabora();
            f->GeneraEsercizio(); // its waiting repaint not yet delivered
        }
        QElapsedTimer t;
        t.start();
        f->repaint();
        m.Aggiungi(double(t.nsecsElapsed()) / 1e6);
    }
    banco::Chiudi(f);
}

} // namespace

int main(int argc, char **argv)
{
    AppMisurata applicazione(argc, argv);
    banco::Silenzio();
    QTemporaryDir casa;
    Prepara(casa.path());
    banco::StampaSchermo();

    banco::Limiti limiti;
    for (const Esercizio &e : esercizi)
        Apertura(e); // first opening: files read, fonts loaded
    for (const Esercizio &e : esercizi) {
        Misure m;
        for (int i = 0; i < 20; ++i)
            m.Aggiungi(Apertura(e));
        std::printf("%s menu entry to window drawn: %s %s\n", qPrintable(e.finestra),
                    m.Testo().constData(), limiti.Limite(m.Mediana(), 50).constData());
    }
    for (const bool dopo : {false, true}) {
        for (const Esercizio &e : esercizi) {
            Misure tutto;
            Misure senzaEventi;
            Genera(e, dopo, tutto, senzaEventi);
            std::printf("%s new exercise at its top level%s: %s without waiting events "
                        "%s; %s in all\n",
                        qPrintable(e.finestra), dopo ? " after a solved one" : "",
                        senzaEventi.Testo().constData(),
                        limiti.Limite(senzaEventi.Mediana(), 2).constData(),
                        tutto.Testo().constData());
        }
    }
    for (const bool nuovo : {false, true}) {
        for (const Esercizio &e : esercizi) {
            Misure m;
            Ridisegno(e, nuovo, m);
            std::printf("%s whole window repainted at its top level%s: %s %s\n",
                        qPrintable(e.finestra), nuovo ? " after a new exercise" : "",
                        m.Testo().constData(), limiti.Limite(m.Mediana(), 8).constData());
        }
    }
    GestoreFinestre::ScaricaTutte();
    clsResize::Rilascia();
    return limiti.Esito();
}
