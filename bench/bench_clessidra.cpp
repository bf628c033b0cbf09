// Speed of the hourglass around a new exercise, the old guard beside the new
// one in the same run:
// - the old guard changed the program's pointer at every guard, nested ones
//   too (QGuiApplication::setOverrideCursor / restoreOverrideCursor each
//   time); the new one changes it once, at the outermost guard;
// - each change of the program's pointer goes to every window the program
//   still holds, hidden ones too: measured with the windows of 40 closed
//   exercises still waiting for deletion (as a loop of processEvents() leaves
//   them, never reaching the event loop that deletes them) and after they are
//   deleted, as the program's event loop does;
// - GeneraEsercizio of "Uguali - 1°", "Uguali - 2°" and "Uguale - diverso"
//   (limit 2 ms) with the few windows the program really has, alone and
//   with the repaint of the houses that follows it: the houses repainted
//   whole (as the player did whenever a house was painted, its background
//   set again) [reference] beside only the parts whose colour changed.
// The limit holds the median of GeneraEsercizio (the pair drawn and painted
// into both houses), in each window and scanning mode, and the run exits
// with 2 when any is over it. The repaints that follow it on screen, the
// guards and the references are printed to be read beside it, held to none.
//   xvfb-run -a -s "-screen 0 1920x1080x24" bin/bench_clessidra

#include "cartelle.h"
#include "casuale.h"
#include "clsresize.h"
#include "cursoreattesa.h"
#include "filmatolodrina.h"
#include "formes2.h"
#include "formes3.h"
#include "formes8.h"
#include "formmenu.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "misure.h"
#include "programma.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Misure : banco::Serie {
    // The figures; with limiti, the median held to limite.
    void Stampa(const char *nome, banco::Limiti *limiti = nullptr, double limite = 0)
    {
        const QByteArray limitato = limiti ? " " + limiti->Limite(Mediana(), limite) : QByteArray();
        std::printf("  %-52s median %.4f, 90th %.4f, 99th %.4f ms%s\n", nome, Percentile(0.5),
                    Percentile(0.9), Percentile(0.99), limitato.constData());
    }
};

// The old guard: the program's pointer changed at every guard.
class GuardiaVecchia final {
    Q_DISABLE_COPY_MOVE(GuardiaVecchia)

  public:
    GuardiaVecchia() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~GuardiaVecchia() { QGuiApplication::restoreOverrideCursor(); }
};

void Prepara(const QString &casa)
{
    banco::PreparaProgramma(casa);
    GestoreFinestre::Registra(u"FormMenu"_s, [] { return new FormMenu; });
    GestoreFinestre::Registra(u"FormEs2"_s, [] { return new FormEs2; });
    GestoreFinestre::Registra(u"FormEs8"_s, [] { return new FormEs8; });
    GestoreFinestre::Registra(u"FormEs3"_s, [] { return new FormEs3; });
}

// cancella false leaves the closed windows waiting for deletion, as a loop of
// processEvents() alone does; true deletes them as the event loop does.
using banco::ApriDalMenu;
using banco::Elabora;

int FinestreNative()
{
    int n = 0;
    for (QWindow *w : QGuiApplication::allWindows())
        n += w->handle() != nullptr;
    return n;
}

// Each function timed in turns, so that none gets the quieter moments.
void InTurni(const std::vector<std::function<void()>> &prove, std::vector<Misure> &misure,
             int volte)
{
    for (int i = 0; i < volte; ++i) {
        for (std::size_t k = 0; k < prove.size(); ++k) {
            QElapsedTimer t;
            t.start();
            prove[k]();
            misure[k].ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }
}

void Clessidre(const char *titolo)
{
    std::printf("%s, %d native windows:\n", titolo, FinestreNative());
    std::vector<Misure> m(4);
    InTurni({[] { const GuardiaVecchia g; }, [] { const CursoreAttesa g; },
             [] {
                 const GuardiaVecchia g;
                 const GuardiaVecchia annidata;
             },
             [] {
                 const CursoreAttesa g;
                 const CursoreAttesa annidata;
             }},
            m, 400);
    m[0].Stampa("old guard [reference]:");
    m[1].Stampa("new guard:");
    m[2].Stampa("old guard, nested once [reference]:");
    m[3].Stampa("new guard, nested once:");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    banco::Silenzio();
    QTemporaryDir casa;
    Prepara(casa.path());
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));

    // Closed windows left waiting for deletion, as a benchmark loop without
    // the event loop leaves them.
    for (int i = 0; i < 20; ++i) {
        for (const auto &[voce, nome] : {std::pair{2, u"FormEs8"_s}, std::pair{3, u"FormEs3"_s}})
            ApriDalMenu(voce, nome, false)->mnuEsci_Click();
    }
    Elabora(false);
    ApriDalMenu(2, u"FormEs8"_s, false);
    Clessidre("closed windows not yet deleted");
    Elabora(true);
    Clessidre("closed windows deleted (as in the program)");
    qobject_cast<FormEsercizio *>(GestoreFinestre::Caricata(u"FormEs8"_s))->mnuEsci_Click();
    Elabora(true);

    banco::Limiti limiti;
    Impostazioni &imp = Programma::Stato().Imp;
    for (qint16 modo : {Impostazioni::ModoMouse, Impostazioni::ModoScansioneManuale}) {
        imp.ModoScansione = modo;
        std::printf("GeneraEsercizio over every level (%s):\n",
                    modo == Impostazioni::ModoMouse ? "mouse" : "manual scanning");
        for (const auto &[voce, nome] :
             {std::pair{2, u"FormEs8"_s}, std::pair{3, u"FormEs3"_s}, std::pair{1, u"FormEs2"_s}}) {
            FormEsercizio *f = ApriDalMenu(voce, nome, true);
            std::vector<Misure> m(3);
            const auto ridisegna = [f](bool tutta) {
                f->GeneraEsercizio();
                if (tutta) { // the old player repainted every house whole
                    for (FilmatoLodrina *c : f->findChildren<FilmatoLodrina *>())
                        c->update();
                }
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            };
            for (int livello = 1; livello <= f->Scheda().LivelloMassimo; ++livello) {
                f->mnuLiv_Click(livello);
                InTurni({[f] { f->GeneraEsercizio(); }, [&] { ridisegna(true); },
                         [&] { ridisegna(false); }},
                        m, 100);
            }
            const QString n = u" (%1 native windows)"_s.arg(FinestreNative());
            m[0].Stampa((nome + n).toUtf8().constData(), &limiti, 2);
            m[1].Stampa((nome + u", repainted, whole houses [reference]"_s).toUtf8().constData());
            m[2].Stampa((nome + u", repainted, changed parts"_s).toUtf8().constData());
            f->mnuEsci_Click();
            Elabora(true);
        }
    }
    GestoreFinestre::ScaricaTutte();
    Elabora(true);
    clsResize::Rilascia();
    return limiti.Esito();
}
