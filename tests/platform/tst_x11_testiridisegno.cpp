// The language texts put on a window that is on a real screen without a
// window manager: the window shows them at once and goes on repainting
// afterwards, as a native window of its own (a modal window) and inside the
// screen window alike.

#include "applicatesti.h"
#include "cartelle.h"
#include "finestra.h"
#include "gestorefinestre.h"
#include "lingua.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class FinestraProva final : public Finestra {
  public:
    FinestraProva() : Finestra(u"FormProva"_s, 9000, 6000)
    {
        etichetta = Crea<QLabel>(u"Label1"_s, 300, 300, 6000, 1200);
        etichetta->setText(u"Testo di progetto"_s);
        stato = Crea<QLabel>(u"Label2"_s, 300, 2000, 6000, 1200);
        stato->setText(u"Pronto"_s);
        for (QLabel *l : {etichetta, stato}) {
            QFont carattere = l->font();
            carattere.setPointSize(24);
            l->setFont(carattere);
        }
    }
    void Form_Load() override { SchermoIntero(); }

    QLabel *etichetta;
    QLabel *stato;
};

// What the X server shows where the window is: its own pixels, not a fresh
// painting of the window.
QImage SulloSchermo(const QWidget *w)
{
    const QPoint origine = w->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origine.x(), origine.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The screen shows the window as it would paint itself now.
bool Aggiornato(QWidget *w)
{
    QWidget *nativa = w->window();
    const QImage fresca = nativa->grab(QRect(w->mapTo(nativa, QPoint(0, 0)), w->size()))
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    return SulloSchermo(w) == fresca;
}

} // namespace

class TestTestiRidisegno : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dati;
    QTemporaryDir programma;

  private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("needs an X server");
        Cartelle::impostaRadici(dati.path(), programma.path());
        QVERIFY(QDir().mkpath(programma.path() + u"/lngLodrine"_s));
        QFile file(programma.path() + u"/lngLodrine/Prova.lng"_s);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[FormProva]\r\nLabel1.Caption=\"Testo della lingua\"\r\n");
        file.close();
        Lingua::Azzera();
        Lingua::ImpostaLinguaCorrente(u"Prova"_s);
        GestoreFinestre::Registra(u"FormProva"_s, [] { return new FinestraProva; });
    }
    void cleanup()
    {
        GestoreFinestre::ScaricaTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void testiSulloSchermo_data()
    {
        QTest::addColumn<bool>("propria");
        QTest::newRow("a native window of its own") << true;
        QTest::newRow("inside the screen window") << false;
    }
    void testiSulloSchermo()
    {
        QFETCH(bool, propria);
        QPointer<FinestraProva> f;
        std::unique_ptr<FinestraProva> propriaFinestra;
        if (propria) {
            propriaFinestra = std::make_unique<FinestraProva>();
            f = propriaFinestra.get();
            f->Form_Load();
            f->show();
        } else {
            f = static_cast<FinestraProva *>(GestoreFinestre::Mostra(u"FormProva"_s));
        }
        QVERIFY(f);
        QCOMPARE(f->isWindow(), propria);
        QVERIFY(QTest::qWaitForWindowExposed(f->window()));
        QTRY_VERIFY_WITH_TIMEOUT(Aggiornato(f), 3000);

        // A change whose repaint is still due when the texts are put, as when
        // the language is chosen from a menu that has just closed.
        f->stato->setText(u"Lingua scelta"_s);
        ApplicaTesti::MLSApplicaTesti(f);
        QCOMPARE(f->etichetta->text(), u"Testo della lingua"_s);
        QTRY_VERIFY_WITH_TIMEOUT(Aggiornato(f), 2000);

        // Later changes reach the screen too.
        const QImage prima = SulloSchermo(f);
        f->stato->setText(u"Ancora pronto"_s);
        QTRY_VERIFY_WITH_TIMEOUT(SulloSchermo(f) != prima, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(Aggiornato(f), 2000);
    }
};

QTEST_MAIN(TestTestiRidisegno)
#include "tst_x11_testiridisegno.moc"
