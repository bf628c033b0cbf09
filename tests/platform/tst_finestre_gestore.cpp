// The window manager: one instance per window name, Form_Load once per
// load, Form_Activate when shown and again when a modal window opened from
// the window is gone, and unloading.

#include "finestra.h"
#include "gestorefinestre.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Tests GestoreFinestre, which builds windows by name through factories registered in init. The
// factories make FinestraContata instances that count construction, Form_Load and Form_Activate in
// the test's Conti fields. preparaB lets a test give FormB an action that runs inside its
// Form_Activate, which is how modal waits are ended. Unloaded windows are deleted later through
// deferred deletes, so eseguiCancellazioni flushes them. cleanup unloads everything so that each
// test starts with no window loaded.
struct Conti {
    int costruite = 0;
    int caricate = 0;
    int attivate = 0;
};

class FinestraContata final : public Finestra {
  public:
    FinestraContata(const QString &nome, Conti *c) : Finestra(nome, 3000, 2000), conti(c)
    {
        ++conti->costruite;
    }
    void Form_Load() override { ++conti->caricate; }
    QTimer *Orologio() { return CreaTimer(u"Timer1"_s, 10); }
    void Form_Activate() override
    {
        ++conti->attivate;
        // Records modality and visibility at the moment of activation, for tests that inspect the
        // state then.
        modaleAllAttivazione = windowModality() != Qt::NonModal;
        visibileAllAttivazione = isVisible();
        if (azione)
            azione();
    }

    // Set through preparaB; it runs at the end of each activation.
    std::function<void()> azione;
    bool modaleAllAttivazione = false;
    bool visibileAllAttivazione = false;

  private:
    Conti *conti;
};

void eseguiCancellazioni()
{
    // Unloaded windows are only deleted once their DeferredDelete events are delivered; without
    // this call, QPointer checks would still see them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestFinestreGestore : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void unaIstanzaPerNome();
    void scarica_eRicarica();
    void nomeSconosciuto();
    void modale_riattivaIlProprietario_data();
    void modale_riattivaIlProprietario();
    void modale_proprietarioScaricatoNelFrattempo();
    void attivazioneDiQt_nonEseguiFormActivate();
    void scaricaTutte();
    void scaricata_timerFermi();

  private:
    Conti a;
    Conti b;
    std::function<void(FinestraContata *)> preparaB;
};

void TestFinestreGestore::init()
{
    a = Conti();
    b = Conti();
    preparaB = nullptr;
    // Capturing this ties the counters to the test object; init resets them before each test
    // registers again.
    GestoreFinestre::Registra(u"FormA"_s, [this] { return new FinestraContata(u"FormA"_s, &a); });
    GestoreFinestre::Registra(u"FormB"_s, [this] {
        auto *f = new FinestraContata(u"FormB"_s, &b);
        if (preparaB)
            preparaB(f);
        return f;
    });
}

void TestFinestreGestore::cleanup()
{
    GestoreFinestre::ScaricaTutte();
    eseguiCancellazioni();
}

void TestFinestreGestore::unaIstanzaPerNome()
{
    Finestra *f = GestoreFinestre::Mostra(u"FormA"_s);
    QVERIFY(f);
    QVERIFY(f->isVisible());
    // Showing a loaded name returns the same instance and activates it again without loading: 1
    // built, 1 loaded, 2 activations.
    QCOMPARE(GestoreFinestre::Mostra(u"FormA"_s), f);
    QCOMPARE(a.costruite, 1);
    QCOMPARE(a.caricate, 1);
    QCOMPARE(a.attivate, 2);
    QCOMPARE(GestoreFinestre::Caricata(u"FormA"_s), f);
    QCOMPARE(GestoreFinestre::Caricata(u"FormB"_s), nullptr);
    QCOMPARE(GestoreFinestre::Caricate(), QList<Finestra *>{f});
}

void TestFinestreGestore::scarica_eRicarica()
{
    QPointer<Finestra> f = GestoreFinestre::Mostra(u"FormA"_s);
    bool scaricata = false;
    connect(f, &Finestra::Scaricata, this, [&scaricata] { scaricata = true; });
    GestoreFinestre::Scarica(u"FormA"_s);
    // The Scaricata signal fires during Scarica itself, not later.
    QVERIFY(scaricata);
    QCOMPARE(GestoreFinestre::Caricata(u"FormA"_s), nullptr);
    QVERIFY(GestoreFinestre::Caricate().isEmpty());
    eseguiCancellazioni();
    QVERIFY(f.isNull());
    // Shown again: a new window, loaded again.
    Finestra *g = GestoreFinestre::Mostra(u"FormA"_s);
    QVERIFY(g);
    QCOMPARE(a.costruite, 2);
    QCOMPARE(a.caricate, 2);
    // Unloading twice, or a window never loaded, is harmless.
    GestoreFinestre::Scarica(g);
    GestoreFinestre::Scarica(g);
    GestoreFinestre::Scarica(u"FormB"_s);
    // The cast selects the Finestra pointer overload rather than the one taking a name.
    GestoreFinestre::Scarica(static_cast<Finestra *>(nullptr));
    eseguiCancellazioni();
    QVERIFY(GestoreFinestre::Caricate().isEmpty());
}

void TestFinestreGestore::nomeSconosciuto()
{
    QCOMPARE(GestoreFinestre::Mostra(u"FormNessuna"_s), nullptr);
    Finestra *f = GestoreFinestre::Mostra(u"FormA"_s);
    // An unknown modal name returns at once, and the owner is not activated again.
    GestoreFinestre::MostraModale(u"FormNessuna"_s, f);
    QCOMPARE(a.attivate, 1);
}

void TestFinestreGestore::modale_riattivaIlProprietario_data()
{
    QTest::addColumn<QString>("fine");
    QTest::newRow("unloaded by the window") << u"scarica"_s;
    QTest::newRow("closed by the system") << u"chiudi"_s;
    QTest::newRow("hidden by the window") << u"nascondi"_s;
}

void TestFinestreGestore::modale_riattivaIlProprietario()
{
    QFETCH(QString, fine);
    auto *proprietario = static_cast<FinestraContata *>(GestoreFinestre::Mostra(u"FormA"_s));
    QCOMPARE(a.attivate, 1);
    int attivazioniDurante = -1;
    // FormB records A's activation count from inside its own activation, then ends itself 10 ms
    // later in the way the row names.
    preparaB = [&](FinestraContata *f) {
        f->azione = [&, f] {
            attivazioniDurante = a.attivate;
            QTimer::singleShot(10, f, [f, fine] {
                if (fine == u"scarica"_s)
                    GestoreFinestre::Scarica(f);
                else if (fine == u"chiudi"_s)
                    f->close();
                else
                    f->hide();
            });
        };
    };
    // Should the wait not end, unload the window so the test can fail.
    QTimer guardia;
    guardia.setSingleShot(true);
    connect(&guardia, &QTimer::timeout, this, [] { GestoreFinestre::Scarica(u"FormB"_s); });
    guardia.start(5000);
    GestoreFinestre::MostraModale(u"FormB"_s, proprietario);
    // A still-running guard means MostraModale returned on its own before five seconds.
    QVERIFY2(guardia.isActive(), "the modal wait did not end");
    QCOMPARE(b.caricate, 1);
    QCOMPARE(b.attivate, 1);
    QCOMPARE(attivazioniDurante, 1); // the owner is not activated while B is open
    QCOMPARE(a.attivate, 2);
    // A hidden window stays loaded; only unloading or closing removes it.
    if (fine != u"nascondi"_s)
        QCOMPARE(GestoreFinestre::Caricata(u"FormB"_s), nullptr);
}

void TestFinestreGestore::modale_proprietarioScaricatoNelFrattempo()
{
    Finestra *proprietario = GestoreFinestre::Mostra(u"FormA"_s);
    preparaB = [](FinestraContata *f) {
        f->azione = [f] {
            // The owner is unloaded while B is still open, so when B closes there is no owner left
            // to activate and A's count stays at 1.
            QTimer::singleShot(0, f, [] { GestoreFinestre::Scarica(u"FormA"_s); });
            QTimer::singleShot(50, f, [f] { GestoreFinestre::Scarica(f); });
        };
    };
    GestoreFinestre::MostraModale(u"FormB"_s, proprietario);
    QCOMPARE(a.attivate, 1);
    QCOMPARE(GestoreFinestre::Caricata(u"FormA"_s), nullptr);
}

void TestFinestreGestore::attivazioneDiQt_nonEseguiFormActivate()
{
    Finestra *f = GestoreFinestre::Mostra(u"FormA"_s);
    QCOMPARE(a.attivate, 1);
    // Neither a Qt activation event nor activateWindow runs Form_Activate; only
    // GestoreFinestre::Attiva does.
    QEvent attivazione(QEvent::WindowActivate);
    QApplication::sendEvent(f, &attivazione);
    f->activateWindow();
    QCoreApplication::processEvents();
    QCOMPARE(a.attivate, 1);
    // A window of the program that comes back to the front by itself.
    GestoreFinestre::Attiva(f);
    QCOMPARE(a.attivate, 2);
}

void TestFinestreGestore::scaricaTutte()
{
    QPointer<Finestra> fa = GestoreFinestre::Mostra(u"FormA"_s);
    QPointer<Finestra> fb = GestoreFinestre::Mostra(u"FormB"_s);
    // Caricate lists windows in the order they were loaded.
    QCOMPARE(GestoreFinestre::Caricate(), (QList<Finestra *>{fa, fb}));
    GestoreFinestre::ScaricaTutte();
    QVERIFY(GestoreFinestre::Caricate().isEmpty());
    eseguiCancellazioni();
    QVERIFY(fa.isNull() && fb.isNull());
}

// An unloaded window acts no more while it waits to be deleted: a tick of its
// timer would take the keyboard from the window that replaced it.
void TestFinestreGestore::scaricata_timerFermi()
{
    auto *f = static_cast<FinestraContata *>(GestoreFinestre::Mostra(u"FormA"_s));
    const QPointer<QTimer> timer = f->Orologio();
    timer->start();
    GestoreFinestre::Scarica(f);
    // The timer object still exists because deletion is deferred, but unloading has already
    // stopped it.
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
}

QTEST_MAIN(TestFinestreGestore)
#include "tst_finestre_gestore.moc"
