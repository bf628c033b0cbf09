/*
 * Qt Test suite that opens the FormEs7 window through the ambiente helpers and drives it with
 * simulated clicks, keys and timer ticks. It checks the shared results counters, the status bar
 * panels, the last sound played, which houses stay shown and where the highlight frame sits.
 * Before each test, init resets the environment. ApriAlLivello then opens the form and moves it to
 * the wanted level. Results are read from the global Programma state, so counts build up across
 * the steps of one test.
 */
#include "ambientegriglia.h"
#include "barrastato.h"
#include "formes7.h"

#include <QLabel>
#include <QTextEdit>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace griglia;

// "Indovina chi?" driven for real: pointing at the model by mouse and by
// switch at every level, the errors, the solved states of each input mode
// and the highlight's moves, which are those of "Trova gli intrusi".
class TestFormEs7 : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ambiente::Prepara(); }
    // Runs before every test function, so counters and settings changed by one test do not leak
    // into the next.
    void init() { ambiente::Azzera(11); }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void attivazione();
    void mouse_data();
    void mouse();
    void scansione_data();
    void scansione();
    void tastiera_righe();
    void scansioneAutomatica_spazioSulModello();
    void senzaNuvole_testoDellaFinestra();
    void ridimensiona_risoltoRiquadroSulModello();

  private:
    static FormEs7 *Apri() { return ambiente::Apri<FormEs7>(u"FormEs7"_s, u"0072"_s); }
    static FormEs7 *ApriAlLivello(int livello)
    {
        FormEs7 *f = Apri();
        // The level menu handler is called only for levels other than 1, and a null form is passed
        // back unchanged.
        if (f && livello != 1)
            f->mnuLiv_Click(livello);
        return f;
    }
    static const Risultati &Ris() { return Programma::Stato().Ris; }
};

void TestFormEs7::attivazione()
{
    FormEs7 *f = Apri();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), u"Indovina chi?"_s);
    QCOMPARE(f->Istruzioni()->text(), u"Trova la lodrina che possiede tutte le caratteristiche"_s);
    QCOMPARE(f->NumeroLodrine(), 2);
    QVERIFY(CaseSulleCelle(f, 1));
    QCOMPARE(Mostrate(f), (QList<int>{0, 1}));
    QVERIFY(!f->Shape1()->isVisible());
    QVERIFY(!f->Command1(0)->isEnabled());
    // Descrizione uses CRLF line breaks while QTextEdit's plain text uses LF, so the breaks are
    // normalised before comparing.
    QCOMPARE(f->Text1()->toPlainText(), QString(f->Descrizione()).replace(u"\r\n"_s, u"\n"_s));
}

void TestFormEs7::mouse_data()
{
    QTest::addColumn<int>("livello");
    for (int livello = 1; livello <= 5; ++livello)
        QTest::addRow("level %d", livello) << livello;
}

// Any other house is an error and stays; the model is right at once, framed,
// with every house still shown; further clicks are ignored.
void TestFormEs7::mouse()
{
    QFETCH(int, livello);
    FormEs7 *f = ApriAlLivello(livello);
    const int n = f->NumeroLodrine();
    const int giusta = f->LodrinaGiusta();
    const int altra = Intruso(f);
    // The same wrong house clicked twice counts twice, so errors are not deduplicated per house.
    ClicCasa(f, altra);
    ClicCasa(f, altra);
    QCOMPARE(Ris().Errori, 2);
    QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: 2"_s);
    QVERIFY(Suoni::UltimoSuono().contains(u"suoni/no/"_s));
    QCOMPARE(Mostrate(f), Tutte(n));
    QVERIFY(!f->Finito());
    ClicCasa(f, giusta);
    QCOMPARE(Ris().Esatte, 1);
    QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: 1"_s);
    QVERIFY(Suoni::UltimoSuono().contains(u"suoni/si/"_s));
    QVERIFY(f->Finito());
    QVERIFY(RiquadroSu(f, giusta));
    QVERIFY(f->Command1(0)->isEnabled());
    QCOMPARE(Mostrate(f), Tutte(n));
    // Once finished, neither the model nor a wrong house changes the counts, which stay at 1 and
    // 2.
    ClicCasa(f, giusta);
    ClicCasa(f, altra);
    QCOMPARE(Ris().Esatte, 1);
    QCOMPARE(Ris().Errori, 2);
    // The new-exercise button resets the finished state, disables itself and hides the frame
    // again.
    ambiente::Clic(f->Command1(0));
    QVERIFY(!f->Finito());
    QVERIFY(!f->Command1(0)->isEnabled());
    QVERIFY(!f->Shape1()->isVisible());
    QCOMPARE(Mostrate(f), Tutte(n));
}

// Enter (or Space released in automatic scanning) on another house is an
// error; on the model it hides every other house and highlights the button;
// the next selection starts a new exercise. Moves stop meanwhile.
void TestFormEs7::scansione_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("muovi");
    // Manual scanning steps with Space at level 5, and keyboard mode steps with Right or Left at
    // lower levels.
    QTest::newRow("manual, 5") << int(Impostazioni::ModoScansioneManuale) << 5
                               << int(Qt::Key_Space);
    QTest::newRow("keyboard, 3") << int(Impostazioni::ModoTastiera) << 3 << int(Qt::Key_Right);
    QTest::newRow("keyboard, 1") << int(Impostazioni::ModoTastiera) << 1 << int(Qt::Key_Left);
}

void TestFormEs7::scansione()
{
    QFETCH(int, modo);
    QFETCH(int, livello);
    QFETCH(int, muovi);
    Programma::Stato().Imp.ModoScansione = qint16(modo);
    FormEs7 *f = ApriAlLivello(livello);
    const int n = f->NumeroLodrine();
    const int giusta = f->LodrinaGiusta();
    // Scanning always starts on house 0, and mouse clicks are ignored in these modes.
    QVERIFY(RiquadroSu(f, 0));
    ClicCasa(f, giusta); // the mouse does nothing here
    QVERIFY(!f->Finito());
    int errori = 0;
    // The loop is bounded by the number of houses so it ends even if stepping never reaches the
    // model. Each wrong Enter adds one error; with the model at house 2 and Right as the step key,
    // two errors are counted.
    for (int i = 0; i < n && f->LodrinaCorrente() != giusta; ++i) {
        Tasto(f, Qt::Key_Return);
        QCOMPARE(Ris().Errori, ++errori);
        QCOMPARE(Mostrate(f), Tutte(n));
        Tasto(f, Qt::Key(muovi));
        QVERIFY(RiquadroSu(f, f->LodrinaCorrente()));
    }
    QCOMPARE(f->LodrinaCorrente(), giusta);
    Tasto(f, Qt::Key_Return);
    QCOMPARE(Ris().Esatte, 1);
    QVERIFY(f->Finito());
    QCOMPARE(Mostrate(f), QList<int>{giusta});
    QVERIFY(PulsanteEvidenziato(f));
    QVERIFY(!f->Command1(0)->isEnabled());
    QVERIFY(RiquadroSu(f, giusta));
    // After solving, every step key and Down/Up leave the position on the model.
    for (Qt::Key k : {Qt::Key(muovi), Qt::Key_Down, Qt::Key_Up})
        Tasto(f, k);
    QCOMPARE(f->LodrinaCorrente(), giusta);
    QVERIFY(RiquadroSu(f, giusta));
    Tasto(f, Qt::Key_Return);
    QVERIFY(!f->Finito());
    QVERIFY(!PulsanteEvidenziato(f));
    QCOMPARE(Mostrate(f), Tutte(n));
    // The next selection starts a fresh exercise back on house 0 and keeps the totals.
    QCOMPARE(f->LodrinaCorrente(), 0);
    QCOMPARE(Ris().Esatte, 1);
    QCOMPARE(Ris().Errori, errori);
}

// Down and Up by the grid's columns, as in "Trova gli intrusi".
void TestFormEs7::tastiera_righe()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoTastiera;
    FormEs7 *f = ApriAlLivello(4);
    QList<int> viste;
    for (Qt::Key k :
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up}) {
        Tasto(f, k);
        viste << f->LodrinaCorrente();
    }
    // At level 4, Down from 0 visits 3 and 6, then wraps to 0. Right goes to 1, and Up from 1
    // wraps to 7, then goes to 4.
    QCOMPARE(viste, (QList<int>{3, 6, 0, 1, 7, 4}));
}

void TestFormEs7::scansioneAutomatica_spazioSulModello()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneAutomatica;
    FormEs7 *f = ApriAlLivello(2);
    CasellaTasti *tasti = f->PictureScansioneAutomatica();
    // A 40 ms tick lets the automatic scan reach the model well inside the 3 s timeout.
    f->Timer1()->setInterval(40);
    QTRY_COMPARE_WITH_TIMEOUT(f->LodrinaCorrente(), f->LodrinaGiusta(), 3000);
    QTest::keyPress(tasti, Qt::Key_Space);
    QTest::keyRelease(tasti, Qt::Key_Space);
    QVERIFY(f->Finito());
    QCOMPARE(Mostrate(f), QList<int>{f->LodrinaGiusta()});
    const int ferma = f->LodrinaCorrente();
    // 250 ms spans several ticks, so an unchanged position shows the timer stopped after solving.
    QTest::qWait(250);
    QCOMPARE(f->LodrinaCorrente(), ferma);
    QTest::keyPress(tasti, Qt::Key_Space);
    QTest::keyRelease(tasti, Qt::Key_Space);
    QVERIFY(!f->Finito());
    // Level 2 has four houses, all shown again once the new exercise starts.
    QCOMPARE(Mostrate(f), Tutte(4));
}

// A model without clouds is described by this window's own sentence.
void TestFormEs7::senzaNuvole_testoDellaFinestra()
{
    FormEs7 *f = Apri();
    // Regenerates up to 40 times until the model has no cloud colour, so the test cannot loop
    // forever.
    for (int i = 0; i < 40 && f->Modello().ColoreParte[PartiLodrina::Nuvole] != 0; ++i)
        f->GeneraEsercizio();
    QCOMPARE(f->Modello().ColoreParte[PartiLodrina::Nuvole], 0);
    QVERIFY(f->Descrizione().contains(Testo(u"0081"_s) + u".\r\n"_s));
}

void TestFormEs7::ridimensiona_risoltoRiquadroSulModello()
{
    FormEs7 *f = ApriAlLivello(5);
    ClicCasa(f, f->LodrinaGiusta());
    // Halving the window forces a relayout, and the solved frame must follow the model onto its
    // new cell.
    f->resize(f->width() / 2, f->height() / 2);
    QCoreApplication::processEvents();
    QVERIFY(CaseSulleCelle(f, 5));
    QVERIFY(RiquadroSu(f, f->LodrinaGiusta()));
}

AMBIENTE_MAIN(TestFormEs7)
#include "tst_formes7.moc"
