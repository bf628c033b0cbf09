#include "ambienteesercizi.h"
#include "avvio.h"
#include "casellatasti.h"
#include "formmenu.h"
#include "messaggi.h"
#include "serverx.h"
#include "tastitenuti.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define VELMORANDI_TEST_XCB
#endif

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

// Runs an xdotool command line to its end while the program keeps running
// its events.
void Xdotool(const QString &comando, int millisecondi = 0)
{
    QProcess xdotool;
    xdotool.start(u"sh"_s, {u"-c"_s, comando});
    QVERIFY(xdotool.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, millisecondi + 10000);
    QCOMPARE(xdotool.exitCode(), 0);
}

// What the program did with the keys, kept for the report of a failed case.
QStringList &traccia()
{
    static QStringList t;
    return t;
}

qsizetype Rilasci()
{
    return std::count_if(traccia().cbegin(), traccia().cend(),
                         [](const QString &riga) { return riga.startsWith(u"release "_s); });
}

// Holds a key down on the X server for millisecondi, as a switch held by the
// pupil. On a loaded machine the program may get the release well after the
// key went up: the hold ends when the program has seen it.
void Tieni(const QString &tasto, int millisecondi)
{
    const qsizetype prima = Rilasci();
    Xdotool(u"xdotool keydown %1; sleep %2; xdotool keyup %1"_s.arg(tasto).arg(
                millisecondi / 1000.0, 0, 'f', 2),
            millisecondi);
    QTRY_VERIFY_WITH_TIMEOUT(Rilasci() > prima, 10000);
    QTest::qWait(400); // what the release brings, handled
}

QtMessageHandler &gestorePrecedente()
{
    static QtMessageHandler g = nullptr;
    return g;
}

// Of a run of repeats ignored, only the first is kept.
void Registra(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
{
    static bool ripetizioni = false;
    const QLatin1StringView categoria(contesto.category ? contesto.category : "");
    if (tipo != QtDebugMsg || !categoria.startsWith("velmorandi."_L1)) {
        gestorePrecedente()(tipo, contesto, testo);
        return;
    }
    const bool ripetizione =
        testo.contains(u"repeat true"_s) || testo.contains(u"ignores the press"_s);
    if (!ripetizione || !ripetizioni)
        traccia() << testo;
    ripetizioni = ripetizione;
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
        if (const char *manca = serverx::Manca())
            QSKIP(manca);
        ambiente::Prepara();
        TastiTenuti::Osserva();    // as the start-up does
        Avvio::RegistraFinestre(); // the real main menu
        Avvio::ImpostaFine([] {});
        Messaggi::ImpostaRisponditore(
            [](const Messaggi::Richiesta &, QString *) { return QMessageBox::Ok; });
        QLoggingCategory::setFilterRules(u"velmorandi.keys.debug=true\n"
                                         "velmorandi.exercise.debug=true"_s);
        gestorePrecedente() = qInstallMessageHandler(Registra);
    }
    void init()
    {
        ambiente::Azzera(7);
        traccia().clear();
    }
    void cleanup()
    {
        if (QTest::currentTestFailed()) {
            std::fprintf(stderr, "What the program did with the keys:\n");
            for (const QString &riga : std::as_const(traccia()))
                std::fprintf(stderr, "  %s\n", qPrintable(riga));
        }
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(gestorePrecedente());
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

    // A key released while no window of the program had the keyboard: its
    // release reached nobody, and its next press is a press like any other.
    void esercizio_rilasciatoAltrove()
    {
#ifdef VELMORANDI_TEST_XCB
        Imposta(Impostazioni::ModoScansioneManuale);
        Programma::Stato().Ris.AvviaEsercizio(Testo(u"0065"_s));
        auto *f = Mostra<FormEs1>(u"FormEs1"_s);
        QVERIFY(f);
        QVERIFY(Fuoco(f->PictureScansioneManuale()));
        Xdotool(u"xdotool keydown Return"_s);
        QTest::qWait(300);
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        QVERIFY(x11 && x11->connection());
        const auto daiTastiera = [x11](xcb_window_t finestra) {
            xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_NONE, finestra,
                                XCB_CURRENT_TIME);
            xcb_flush(x11->connection());
        };
        daiTastiera(XCB_NONE);
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::focusWindow(), 5000);
        Xdotool(u"xdotool keyup Return"_s);
        QTest::qWait(300);
        daiTastiera(xcb_window_t(f->window()->winId()));
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(Fuoco(f->PictureScansioneManuale()));
        QCOMPARE(ris().Esatte + ris().Errori, 0);
        Xdotool(u"xdotool key Return"_s);
        QTRY_COMPARE_WITH_TIMEOUT(ris().Esatte + ris().Errori, 1, 3000);
#else
        QSKIP("built without the X client library");
#endif
    }
};

AMBIENTE_MAIN(TestTastoTenuto)
#include "tst_x11_tastotenuto.moc"
