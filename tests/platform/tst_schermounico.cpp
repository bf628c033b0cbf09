// The program's windows hand over inside one native full-screen window;
// modal windows stay windows of their own.

#include "finestra.h"
#include "gestorefinestre.h"
#include "schermounico.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

class FinestraProva final : public Finestra {
  public:
    // Like the program's windows, full-screen unless told otherwise.
    explicit FinestraProva(const QString &nome, bool intera = true)
        : Finestra(nome, 3000, 2000), intera(intera)
    {
        setWindowTitle(nome);
    }
    void Form_Load() override
    {
        if (intera)
            SchermoIntero();
    }
    void Form_Activate() override { ++attivazioni; }
    int attivazioni = 0;
    const bool intera;
};

// The native window a window of the program is drawn in.
QWindow *nativa(QWidget *w)
{
    return w->window()->windowHandle();
}

} // namespace

class TestSchermoUnico : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        for (const QString &nome : {u"FormA"_s, u"FormB"_s, u"FormModale"_s})
            GestoreFinestre::Registra(nome, [nome] { return new FinestraProva(nome); });
        GestoreFinestre::Registra(u"FormPiccola"_s,
                                  [] { return new FinestraProva(u"FormPiccola"_s, false); });
    }
    void cleanup()
    {
        GestoreFinestre::ScaricaTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // One window hands over to the next as the menu opens an exercise: the
    // next is shown, then the first unloaded; the native window stays.
    void passaggio_unaSolaFinestraNativa()
    {
        Finestra *a = GestoreFinestre::Mostra(u"FormA"_s);
        QVERIFY(QTest::qWaitForWindowExposed(a));
        QWindow *prima = nativa(a);
        QVERIFY(prima);
        Finestra *b = GestoreFinestre::Mostra(u"FormB"_s);
        GestoreFinestre::Scarica(a);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QTest::qWaitForWindowExposed(b));
        QCOMPARE(nativa(b), prima);
        QVERIFY(b->isVisible());
        QCOMPARE(b->size(), QGuiApplication::primaryScreen()->geometry().size());
        QCOMPARE(b->window()->windowTitle(), u"FormB"_s);
        QCOMPARE(static_cast<FinestraProva *>(b)->attivazioni, 1);
        // Shown again after it was unloaded: still the same native window.
        a = GestoreFinestre::Mostra(u"FormA"_s);
        GestoreFinestre::Scarica(b);
        QCOMPARE(nativa(a), prima);
        QCOMPARE(a->window(), SchermoUnico::Attuale());
    }

    // Inside the screen window a window keeps the size it was made at unless
    // it asked for the whole screen; only full-screen ones follow the screen
    // window's size.
    void dimensione_soloLeIntereRiempiono()
    {
        Finestra *intera = GestoreFinestre::Mostra(u"FormA"_s);
        Finestra *piccola = GestoreFinestre::Mostra(u"FormPiccola"_s);
        QCOMPARE(piccola->window(), SchermoUnico::Attuale());
        QCOMPARE(piccola->size(), QSize(Finestra::Pixel(3000), Finestra::Pixel(2000)));
        SchermoUnico *schermo = SchermoUnico::Attuale();
        const QSize prima = schermo->size();
        schermo->resize(prima - QSize(40, 30));
        QCOMPARE(intera->size(), prima - QSize(40, 30));
        QCOMPARE(piccola->size(), QSize(Finestra::Pixel(3000), Finestra::Pixel(2000)));
        schermo->resize(prima);
        QCOMPARE(intera->size(), prima);
    }

    // A modal window is a window of its own over the screen window.
    void modale_finestraPropria()
    {
        Finestra *a = GestoreFinestre::Mostra(u"FormA"_s);
        QWindow *schermo = nativa(a);
        QWindow *modale = nullptr;
        QTimer::singleShot(0, this, [&modale] {
            Finestra *m = GestoreFinestre::Caricata(u"FormModale"_s);
            if (m) {
                modale = nativa(m);
                QVERIFY(m->isWindow());
                GestoreFinestre::Scarica(m);
            }
        });
        GestoreFinestre::MostraModale(u"FormModale"_s, a);
        QVERIFY(modale);
        QVERIFY(modale != schermo);
        QCOMPARE(static_cast<FinestraProva *>(a)->attivazioni, 2);
    }
};

QTEST_MAIN(TestSchermoUnico)
#include "tst_schermounico.moc"
