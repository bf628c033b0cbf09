#include "ambienteesercizi.h"
#include "avvio.h"
#include "casellatasti.h"
#include "formmenu.h"
#include "messaggi.h"
#include "tastitenuti.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Keeps every processor busy while it lives: a switch user's school computer
// is rarely idle, and a busy machine is where held keys went wrong.
class MacchinaOccupata final {
  public:
    MacchinaOccupata()
    {
        for (int i = 0; i < QThread::idealThreadCount(); ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(u"sh"_s, {u"-c"_s, u"while :; do :; done"_s});
            p->waitForStarted();
            occupati.push_back(std::move(p));
        }
    }
    ~MacchinaOccupata()
    {
        for (auto &p : occupati) {
            p->kill();
            p->waitForFinished();
        }
    }
    Q_DISABLE_COPY_MOVE(MacchinaOccupata)

  private:
    std::vector<std::unique_ptr<QProcess>> occupati;
};

// Holds a key down on the X server for millisecondi, as a switch held by the
// pupil, while the program keeps running its events.
void Tieni(const QString &tasto, int millisecondi)
{
    QProcess xdotool;
    const QString comando = u"xdotool keydown %1; sleep %2; xdotool keyup %1"_s.arg(tasto).arg(
        millisecondi / 1000.0, 0, 'f', 2);
    xdotool.start(u"sh"_s, {u"-c"_s, comando});
    QVERIFY(xdotool.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, millisecondi + 10000);
    QCOMPARE(xdotool.exitCode(), 0);
    QTest::qWait(400); // what the release brings, handled
}

} // namespace

// A switch held down acts once in the real windows on a real X server, on a
// busy machine: the X server repeats a held key, and each repeat must not
// count as a new press and release.
class TestTastoTenuto : public QObject {
    Q_OBJECT

  private:
    static Impostazioni &imp() { return Programma::Stato().Imp; }
    static const Risultati &ris() { return Programma::Stato().Ris; }

    static void Imposta(int modo)
    {
        imp().ModoScansione = qint16(modo);
        imp().VelocitaScansione = 40; // ten seconds a step: only the keys move the highlight
        imp().SuoniAttivi = false;
    }

    template <class F> static F *Mostra(const QString &nome)
    {
        auto *f = qobject_cast<F *>(GestoreFinestre::Mostra(nome));
        if (f) {
            f->activateWindow();
            if (!QTest::qWaitForWindowActive(f))
                return nullptr;
        }
        return f;
    }

    static bool Fuoco(CasellaTasti *casella)
    {
        casella->setFocus();
        return QTest::qWaitFor([casella] { return casella->hasFocus(); }, 2000);
    }

  private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("needs an X server");
        if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
            QSKIP("needs xdotool");
        ambiente::Prepara();
        TastiTenuti::Osserva();    // as the start-up does
        Avvio::RegistraFinestre(); // the real main menu
        Avvio::ImpostaFine([] {});
        Messaggi::ImpostaRisponditore(
            [](const Messaggi::Richiesta &, QString *) { return QMessageBox::Ok; });
    }
    void init() { ambiente::Azzera(7); }
    void cleanupTestCase()
    {
        GestoreFinestre::ScaricaTutte();
        Avvio::ImpostaFine({});
        Messaggi::ImpostaRisponditore({});
    }

    // Manual scanning and the arrow keys: a held stepping key moves the
    // highlight by one entry.
    void menu_passo_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("tasto");
        QTest::newRow("manual, Space") << int(Impostazioni::ModoScansioneManuale) << u"space"_s;
        QTest::newRow("arrows, Right") << int(Impostazioni::ModoTastiera) << u"Right"_s;
    }
    void menu_passo()
    {
        QFETCH(int, modo);
        QFETCH(QString, tasto);
        Imposta(modo);
        auto *menu = Mostra<FormMenu>(FormMenu::NomeFinestra);
        QVERIFY(menu);
        QVERIFY(Fuoco(menu->PictureScansioneManuale()));
        QCOMPARE(menu->VoceCorrente(), 0);
        {
            MacchinaOccupata occupata;
            Tieni(tasto, 3000);
        }
        QCOMPARE(menu->VoceCorrente(), 1);
        QCOMPARE(ris().RigaRisultati(), 0);
    }

    // Automatic scanning: a held Space opens the highlighted exercise once,
    // and the exercise starts without an answer.
    void menu_automatica()
    {
        Imposta(Impostazioni::ModoScansioneAutomatica);
        auto *menu = Mostra<FormMenu>(FormMenu::NomeFinestra);
        QVERIFY(menu);
        QVERIFY(Fuoco(menu->PictureScansioneAutomatica()));
        {
            MacchinaOccupata occupata;
            Tieni(u"space"_s, 4500);
        }
        QCOMPARE(ris().RigaRisultati(), 1);
        QVERIFY(GestoreFinestre::Caricata(u"FormEs1"_s));
        QCOMPARE(ris().Esatte + ris().Errori, 0);
    }

    // A message over the menu closed by Enter, held: the rest of the hold
    // reaches the menu's key box, which must not select with it.
    void menu_dopoUnMessaggio()
    {
        Imposta(Impostazioni::ModoScansioneManuale);
        const QPointer<FormMenu> menu = Mostra<FormMenu>(FormMenu::NomeFinestra);
        QVERIFY(menu);
        QVERIFY(Fuoco(menu->PictureScansioneManuale()));
        QPointer<QMessageBox> messaggio = new QMessageBox(QMessageBox::Information, u"Velmorandi"_s,
                                                          u"Pronti?"_s, QMessageBox::Ok, menu);
        messaggio->setAttribute(Qt::WA_DeleteOnClose);
        messaggio->open();
        QVERIFY(QTest::qWaitForWindowActive(messaggio));
        {
            MacchinaOccupata occupata;
            Tieni(u"Return"_s, 3000);
        }
        QVERIFY(!messaggio || !messaggio->isVisible());
        QVERIFY2(menu, "the menu has gone: the rest of the hold selected an entry");
        // The keyboard is back on the menu, also without a window manager.
        QTRY_VERIFY_WITH_TIMEOUT(menu->PictureScansioneManuale()->hasFocus(), 1000);
        QCOMPARE(ris().RigaRisultati(), 0);
        QVERIFY(!GestoreFinestre::Caricata(u"FormEs1"_s));
        QCOMPARE(menu->VoceCorrente(), 0);
    }

    // An exercise in each scanning mode: a held key steps once or answers once.
    void esercizio_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("tasto");
        QTest::addColumn<int>("posizione");
        QTest::addColumn<int>("risposte");
        QTest::newRow("automatic, Space answers")
            << int(Impostazioni::ModoScansioneAutomatica) << u"space"_s << -1 << 1;
        QTest::newRow("manual, Space steps")
            << int(Impostazioni::ModoScansioneManuale) << u"space"_s << 1 << 0;
        QTest::newRow("manual, Enter answers")
            << int(Impostazioni::ModoScansioneManuale) << u"Return"_s << -1 << 1;
        QTest::newRow("arrows, Down steps")
            << int(Impostazioni::ModoTastiera) << u"Down"_s << 1 << 0;
    }
    void esercizio()
    {
        QFETCH(int, modo);
        QFETCH(QString, tasto);
        QFETCH(int, posizione);
        QFETCH(int, risposte);
        Imposta(modo);
        Programma::Stato().Ris.AvviaEsercizio(Testo(u"0065"_s));
        auto *f = Mostra<FormEs1>(u"FormEs1"_s);
        QVERIFY(f);
        QVERIFY(Fuoco(modo == Impostazioni::ModoScansioneAutomatica
                          ? f->PictureScansioneAutomatica()
                          : f->PictureScansioneManuale()));
        QCOMPARE(f->PulsanteCorrente(), 0);
        {
            MacchinaOccupata occupata;
            Tieni(tasto, 3000);
        }
        // On a loaded machine the answer that the release brings may come late;
        // once it has come, no second one may follow.
        QTRY_COMPARE_WITH_TIMEOUT(ris().Esatte + ris().Errori, risposte, 3000);
        QTest::qWait(400);
        QCOMPARE(ris().Esatte + ris().Errori, risposte);
        if (posizione >= 0)
            QCOMPARE(f->PulsanteCorrente(), posizione);
    }
};

QTEST_MAIN(TestTastoTenuto)
#include "tst_x11_tastotenuto.moc"
