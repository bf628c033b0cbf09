/*
 * Qt Test suite that opens the "Vero o falso" exercise window and drives it with simulated clicks,
 * key presses, hovering and timer steps, then reads back its widgets, status bar panels, the
 * shared Programma::Stato() results and the results rows. Command1(0) and Command1(1) are the two
 * answers, and Command1(2) is the button that moves on, which stays disabled until a right answer.
 * Each test changes Impostazioni fields either before Apri() or just before
 * GestoreFinestre::Attiva(). The shared state these tests read carries over from one test to the
 * next, so init() calls ambiente::Azzera() before every test.
 */
#include "ambienteesercizi.h"
#include "barrastato.h"
#include "casellatasti.h"
#include "colorevb.h"
#include "partilodrina.h"

#include <QApplication>
#include <QMenu>
#include <QtTest>

using namespace Qt::StringLiterals;
using ambiente::Clic;
using ambiente::Evidenziati;
using ambiente::Riga;

// "Vero o falso" driven for real: mouse answers, the three scanning modes,
// levels and results rows, rewards, and the activation after a modal window.
class TestFormEs1 : public QObject {
    Q_OBJECT

  private slots:
    // initTestCase runs once for the whole suite, while init runs before every test, so counters,
    // results rows and settings changed by one test don't reach the next.
    void initTestCase() { ambiente::Prepara(); }
    void init() { ambiente::Azzera(); }
    // Runs once after the last test and unloads every window the tests left open.
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void attivazione_mouse();
    void mouse_sbagliateEGiusta();
    void mouse_casaNuovaOgniQuattroFrasi();
    void clicInScansione_nonFannoNulla();
    void passaggioDelMouse();
    void scansioneManuale();
    void tastiera_data();
    void tastiera();
    void scansioneAutomatica_alternaLeRisposte();
    void scansioneAutomatica_spazioTenutoFerma();
    void menuLivelli_rigaEContatori();
    void livelliAutomatici_saleDopoSetteEsatte();
    void esci_rigaMenuEScarica();
    void premio_decimaEsattaEDecimaInScansione();
    void premio_contaAncheDopoRiapertura();
    void premio_poiLaCasaDipintaUnaVolta();
    void modaleChiusa_ricominciaSenzaRiga();
    void ritornoDaAltroProgramma_nonRicomincia();
    void ridimensiona_scaricaIlMenuInScansioneAutomatica_data();
    void ridimensiona_scaricaIlMenuInScansioneAutomatica();
    void coloriECarattereDellUtente();
    void maiuscolo_fraseInMaiuscolo();

  private:
    // Opens the exercise by its window name and text key; the tests expect the title "Vero o
    // falso" from it.
    static FormEs1 *Apri() { return ambiente::Apri<FormEs1>(u"FormEs1"_s, u"0065"_s); }
    // Answers the sentence shown rightly with the mouse and moves on.
    static void RispondiGiusto(FormEs1 *f)
    {
        // PulsanteGiusto() is 0 or 1; a right answer must enable Command1(2), and clicking that
        // loads the next sentence, so each call adds exactly one right answer.
        Clic(f->Command1(f->PulsanteGiusto()));
        QVERIFY(f->Command1(2)->isEnabled());
        Clic(f->Command1(2));
    }
};

// Mouse mode on opening: no scanning timer, no highlight, zero counters at level 1, the moving-on
// button disabled but with its picture, the exercise's sentence and house at frame 0, both
// scanning boxes hidden, six level items with F-key shortcuts and no seventh.
void TestFormEs1::attivazione_mouse()
{
    FormEs1 *f = Apri();
    QVERIFY(f);
    QVERIFY(!f->Timer1()->isActive());
    QVERIFY(Evidenziati(f).isEmpty());
    QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: 0"_s);
    QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: 0"_s);
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 1"_s);
    QCOMPARE(f->Livello(), 1);
    QCOMPARE(f->windowTitle(), u"Vero o falso"_s);
    QCOMPARE(f->Command1(0)->text(), u"Vero"_s);
    QVERIFY(f->Command1(0)->isEnabled() && f->Command1(1)->isEnabled());
    QVERIFY(!f->Command1(2)->isEnabled());
    QVERIFY(!f->Command1(2)->Picture().isEmpty());
    QVERIFY(f->Label1()->text().endsWith(u'.'));
    QCOMPARE(f->Label1()->text(), f->Esercizio().Frase);
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), f->Esercizio().Casa));
    QCOMPARE(f->ShockwaveFlash1()->frameCorrente(), 0);
    QVERIFY(!f->PictureScansioneManuale()->isVisible());
    QVERIFY(!f->PictureScansioneAutomatica()->isVisible());
    QVERIFY(f->mnuLivelli()->isEnabled());
    QVERIFY(f->mnuLiv(1)->isChecked());
    QCOMPARE(f->mnuLiv(6)->shortcut(), QKeySequence(Qt::Key_F6));
    QVERIFY(!f->mnuLiv(7));
    // The window must cover its whole screen, with the frame's corner at the screen's corner.
    const QScreen *schermo = f->screen();
    QCOMPARE(f->size(), schermo->geometry().size());
    QCOMPARE(f->frameGeometry().topLeft(), schermo->geometry().topLeft());
}

void TestFormEs1::mouse_sbagliateEGiusta()
{
    FormEs1 *f = Apri();
    const int giusto = f->PulsanteGiusto();
    const QString frase = f->Label1()->text();
    // Since the right index is 0 or 1, 1 - giusto is always the other answer; two wrong clicks
    // count two errors and leave both answers enabled.
    Clic(f->Command1(1 - giusto));
    QVERIFY(Suoni::UltimoSuono().contains(u"suoni/no/"_s));
    Clic(f->Command1(1 - giusto));
    QCOMPARE(Programma::Stato().Ris.Errori, 2);
    QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: 2"_s);
    QVERIFY(f->Command1(0)->isEnabled() && f->Command1(1)->isEnabled());
    QVERIFY(!f->Command1(2)->isEnabled());
    // A right click plays a sound from suoni/si/, disables both answers and enables the moving-on
    // button.
    Clic(f->Command1(giusto));
    QVERIFY(Suoni::UltimoSuono().contains(u"suoni/si/"_s));
    QCOMPARE(Programma::Stato().Ris.Esatte, 1);
    QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: 1"_s);
    QVERIFY(!f->Command1(0)->isEnabled() && !f->Command1(1)->isEnabled());
    QVERIFY(f->Command1(2)->isEnabled());
    QCOMPARE(f->Label1()->text(), frase); // the sentence stays until moving on
    // Moving on enables the answers again, disables Command1(2) and shows the exercise's new
    // sentence.
    Clic(f->Command1(2));
    QVERIFY(f->Command1(0)->isEnabled() && !f->Command1(2)->isEnabled());
    QCOMPARE(f->Label1()->text(), f->Esercizio().Frase);
}

// The first and the fifth sentence come with a new house, painted as drawn.
void TestFormEs1::mouse_casaNuovaOgniQuattroFrasi()
{
    // ContaFrasi is read before each of five answers; the expected values 1, 2, 3, 0, 1 show the
    // count coming round after four sentences, and the house is checked at every step.
    FormEs1 *f = Apri();
    QList<int> conteggi;
    for (int frase = 0; frase < 5; ++frase) {
        conteggi << f->Esercizio().ContaFrasi;
        QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), f->Esercizio().Casa));
        RispondiGiusto(f);
    }
    QCOMPARE(conteggi, (QList<int>{1, 2, 3, 0, 1}));
}

void TestFormEs1::clicInScansione_nonFannoNulla()
{
    // Manual scanning is set before opening, so mouse clicks on all three buttons must change no
    // counter or sentence and play no sound.
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    FormEs1 *f = Apri();
    const QString frase = f->Label1()->text();
    for (int i = 0; i < 3; ++i)
        Clic(f->Command1(i));
    QCOMPARE(Programma::Stato().Ris.Esatte + Programma::Stato().Ris.Errori, 0);
    QCOMPARE(f->Label1()->text(), frase);
    QCOMPARE(Suoni::UltimoSuono(), QString());
}

// Mouse mode: the hovered button is highlighted, the others plain; the text
// and the background make every button plain. Other modes: no change.
void TestFormEs1::passaggioDelMouse()
{
    // QTRY_COMPARE polls because the hover highlight arrives through queued enter and leave
    // events; the point near the top right corner of Area() is plain background.
    FormEs1 *f = Apri();
    QTest::mouseMove(f->Command1(1), f->Command1(1)->rect().center());
    QTRY_COMPARE(Evidenziati(f), QList<int>{1});
    QTest::mouseMove(f->Command1(0), f->Command1(0)->rect().center());
    QTRY_COMPARE(Evidenziati(f), QList<int>{0});
    QTest::mouseMove(f->Label1(), f->Label1()->rect().center());
    QTRY_COMPARE(Evidenziati(f), QList<int>{});
    QTest::mouseMove(f->Command1(1), f->Command1(1)->rect().center());
    QTRY_COMPARE(Evidenziati(f), QList<int>{1});
    QTest::mouseMove(f->Area(), QPoint(f->Area()->width() - 3, 3));
    QTRY_COMPARE(Evidenziati(f), QList<int>{});

    // After switching to keyboard mode and reactivating, the highlight sits on 0 and hovering no
    // longer moves it; qWait lets the move events arrive before the plain compare.
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoTastiera;
    GestoreFinestre::Attiva(f);
    QCOMPARE(Evidenziati(f), QList<int>{0});
    QTest::mouseMove(f->Command1(1), f->Command1(1)->rect().center());
    QTest::qWait(50);
    QCOMPARE(Evidenziati(f), QList<int>{0});
}

void TestFormEs1::scansioneManuale()
{
    // Manual scanning shows the key box, runs Timer1 at 100 ms and starts the highlight on 0, with
    // arrow cursors on all three buttons.
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    FormEs1 *f = Apri();
    CasellaTasti *tasti = f->PictureScansioneManuale();
    QVERIFY(tasti->isVisible());
    QVERIFY(!f->PictureScansioneAutomatica()->isVisible());
    QVERIFY(f->Timer1()->isActive());
    QCOMPARE(f->Timer1()->interval(), 100);
    QCOMPARE(f->PulsanteCorrente(), 0);
    QCOMPARE(Evidenziati(f), QList<int>{0});
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f->Command1(i)->cursor().shape(), Qt::ArrowCursor);

    // Space steps 0 to 1 and then back to 0, skipping Command1(2) while it is disabled.
    ambiente::Tasto(tasti, Qt::Key_Space);
    QCOMPARE(Evidenziati(f), QList<int>{1});
    ambiente::Tasto(tasti, Qt::Key_Space); // past the disabled button that moves on
    QCOMPARE(Evidenziati(f), QList<int>{0});

    // The highlight is on 0, so one Space (or two when the right answer is 1) lands it on the
    // wrong answer, 1 - giusto.
    const int giusto = f->PulsanteGiusto();
    if (giusto == 1)
        ambiente::Tasto(tasti, Qt::Key_Space);
    ambiente::Tasto(tasti, Qt::Key_Space);
    ambiente::Tasto(tasti, Qt::Key_Return); // the wrong one: the highlight stays
    ambiente::Tasto(tasti, Qt::Key_Return);
    QCOMPARE(Programma::Stato().Ris.Errori, 2);
    QCOMPARE(Evidenziati(f), QList<int>{1 - giusto});
    // Space moves to the right answer; Return counts it and jumps the highlight to 2, but the
    // sentence stays shown.
    ambiente::Tasto(tasti, Qt::Key_Space);
    const QString frase = f->Label1()->text();
    ambiente::Tasto(tasti, Qt::Key_Return);
    QCOMPARE(Programma::Stato().Ris.Esatte, 1);
    QCOMPARE(Evidenziati(f), QList<int>{2});
    QCOMPARE(f->Label1()->text(), frase);
    // In scanning mode the answer doesn't change the buttons' enabled states, unlike in mouse
    // mode.
    QVERIFY(f->Command1(0)->isEnabled() && !f->Command1(2)->isEnabled()); // states untouched
    ambiente::Tasto(tasti, Qt::Key_Space);
    ambiente::Tasto(tasti, Qt::Key_Space);
    QCOMPARE(Evidenziati(f), QList<int>{2}); // it stays on the button that moves on
    // Return on the moving-on button loads the second sentence and puts the highlight back on 0.
    ambiente::Tasto(tasti, Qt::Key_Return);
    QCOMPARE(Evidenziati(f), QList<int>{0});
    QCOMPARE(f->Esercizio().ContaFrasi, 2);
    // Keys on the other box do nothing in this mode.
    ambiente::Tasto(f->PictureScansioneAutomatica(), Qt::Key_Space);
    QCOMPARE(Evidenziati(f), QList<int>{0});
}

void TestFormEs1::tastiera_data()
{
    // Rows come from ambiente::TastieraSuDuePulsanti and fill the tasti and evidenziati columns
    // fetched below.
    ambiente::TastieraSuDuePulsanti();
}

void TestFormEs1::tastiera()
{
    QFETCH(QList<int>, tasti);
    QFETCH(QList<int>, evidenziati);
    // In keyboard mode the keys go to the manual key box; after the row's keys the highlight must
    // match evidenziati.
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoTastiera;
    FormEs1 *f = Apri();
    QCOMPARE(Evidenziati(f), QList<int>{0});
    for (int t : tasti)
        ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key(t));
    QCOMPARE(Evidenziati(f), evidenziati);
    // Enter on the right answer, arrows leave the highlight on the button that moves on.
    if (f->PulsanteCorrente() != f->PulsanteGiusto())
        ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Right);
    ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Enter);
    QCOMPARE(Evidenziati(f), QList<int>{2});
    ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Left);
    QCOMPARE(Evidenziati(f), QList<int>{2});
    ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Return);
    QCOMPARE(Evidenziati(f), QList<int>{0});
}

void TestFormEs1::scansioneAutomatica_alternaLeRisposte()
{
    // The 1000 ms interval follows from the default speed, as the existing note says.
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneAutomatica;
    FormEs1 *f = Apri();
    QCOMPARE(f->Timer1()->interval(), 1000); // speed 4: one step a second
    QVERIFY(f->PictureScansioneAutomatica()->isVisible());
    QVERIFY(!f->PictureScansioneManuale()->isVisible());
    QCOMPARE(Evidenziati(f), QList<int>{0});
    // Hovering changes nothing in this mode.
    QTest::mouseMove(f->Command1(1), f->Command1(1)->rect().center());
    QCOMPARE(Evidenziati(f), QList<int>{0});

    // The interval is shortened to 60 ms only to speed up the test; each step waits up to 2 s for
    // the highlight to move.
    f->Timer1()->setInterval(60);
    QList<int> visti;
    for (int passo = 0; passo < 5; ++passo) {
        const int prima = f->PulsanteCorrente();
        QTRY_VERIFY_WITH_TIMEOUT(f->PulsanteCorrente() != prima, 2000);
        visti << f->PulsanteCorrente();
        QCOMPARE(Evidenziati(f), QList<int>{f->PulsanteCorrente()});
    }
    // Starting from 0, five steps give 1, 0, 1, 0, 1: the highlight alternates between the answers
    // and never stops on the disabled moving-on button.
    QCOMPARE(visti, (QList<int>{1, 0, 1, 0, 1}));
}

// Space held stops the highlight; releasing it selects the button under it
// and the stepping starts again.
void TestFormEs1::scansioneAutomatica_spazioTenutoFerma()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneAutomatica;
    // Speed 1 gives a 250 ms step, checked below.
    Programma::Stato().Imp.VelocitaScansione = 1;
    FormEs1 *f = Apri();
    QCOMPARE(f->Timer1()->interval(), 250);
    CasellaTasti *tasti = f->PictureScansioneAutomatica();
    // If the right answer is 1, the test waits for the highlight to reach it; both outcomes are
    // still handled below, because the timer can step on before the press.
    if (f->PulsanteGiusto() == 1)
        QTRY_COMPARE_WITH_TIMEOUT(f->PulsanteCorrente(), 1, 2000);
    // Pressing Space stops Timer1 and freezes the highlight at fermo.
    QTest::keyPress(tasti, Qt::Key_Space);
    QVERIFY(!f->Timer1()->isActive());
    const int fermo = f->PulsanteCorrente();
    // The last argument marks this release as auto-repeat, which the form must treat as the key
    // still being held: after 600 ms the highlight hasn't moved and nothing is counted.
    QKeyEvent ripetuto(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, u" "_s, true);
    QApplication::sendEvent(tasti, &ripetuto); // the key repeats: still held
    QTest::qWait(600);
    QCOMPARE(f->PulsanteCorrente(), fermo);
    QCOMPARE(Programma::Stato().Ris.Esatte + Programma::Stato().Ris.Errori, 0);
    // The real release restarts the timer and answers the button under the highlight.
    QTest::keyRelease(tasti, Qt::Key_Space);
    QVERIFY(f->Timer1()->isActive());
    // A right answer puts the highlight on 2, and the running timer doesn't move it from there; a
    // wrong one only counts an error.
    if (fermo == f->PulsanteGiusto()) {
        QCOMPARE(Programma::Stato().Ris.Esatte, 1);
        QCOMPARE(f->PulsanteCorrente(), 2);
        QTest::qWait(600); // the timer leaves it on the button that moves on
        QCOMPARE(f->PulsanteCorrente(), 2);
    } else {
        QCOMPARE(Programma::Stato().Ris.Errori, 1);
    }
}

void TestFormEs1::menuLivelli_rigaEContatori()
{
    // One right answer, moving on and one wrong answer before choosing level 3 give the row: name,
    // level 1, one right, one error; the next row is then 2.
    FormEs1 *f = Apri();
    Clic(f->Command1(f->PulsanteGiusto()));
    Clic(f->Command1(2));
    Clic(f->Command1(1 - f->PulsanteGiusto()));
    f->mnuLiv(3)->trigger();
    QCOMPARE(Riga(1), (QStringList{u"Vero o falso"_s, u"1"_s, u"1"_s, u"1"_s}));
    QCOMPARE(Programma::Stato().Ris.RigaRisultati(), 2);
    QCOMPARE(f->Livello(), 3);
    // Changing level zeroes the counters, moves the check mark and resets the buttons.
    QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: 0"_s);
    QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: 0"_s);
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 3"_s);
    QVERIFY(f->mnuLiv(3)->isChecked() && !f->mnuLiv(1)->isChecked());
    QVERIFY(f->Command1(0)->isEnabled() && !f->Command1(2)->isEnabled());
    // The same level again: a row all the same.
    f->mnuLiv(3)->trigger();
    // A row is written even with zero counts, and the exercise name isn't repeated in the run's
    // later row.
    QCOMPARE(Riga(2), (QStringList{u""_s, u"3"_s, u"0"_s, u"0"_s}));
    // Level 6: compound sentences joined by the connective.
    f->mnuLiv(6)->trigger();
    QVERIFY(f->Label1()->text().contains(u" e "_s));
}

void TestFormEs1::livelliAutomatici_saleDopoSetteEsatte()
{
    // Automatic levels disable the Livelli menu and its items, so even triggering item 2 leaves
    // level 1.
    Programma::Stato().Imp.LivelloAutomatico = true;
    FormEs1 *f = Apri();
    QVERIFY(!f->mnuLivelli()->isEnabled());
    QVERIFY(!f->mnuLiv(2)->isEnabled());
    f->mnuLiv(2)->trigger(); // not even its key works
    QCOMPARE(f->Livello(), 1);
    // Six right answers keep level 1; the seventh raises it only once the moving-on button is
    // clicked.
    for (int i = 0; i < 6; ++i)
        RispondiGiusto(f);
    QCOMPARE(f->Livello(), 1);
    Clic(f->Command1(f->PulsanteGiusto()));
    QCOMPARE(Programma::Stato().Ris.RigaRisultati(), 1); // not at the answer itself
    Clic(f->Command1(2));
    QCOMPARE(f->Livello(), 2);
    // The row for level 1 shows 7 right answers; the counters then restart at level 2.
    QCOMPARE(Riga(1), (QStringList{u"Vero o falso"_s, u"1"_s, u"7"_s, u"0"_s}));
    QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: 0"_s);
    QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: 0"_s);
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 2"_s);
    QVERIFY(f->mnuLiv(1)->isChecked()); // the automatic change leaves the mark alone
}

void TestFormEs1::esci_rigaMenuEScarica()
{
    // QPointer goes null when the form is deleted; it is polled because it isn't gone at once.
    FormEs1 *f = Apri();
    QPointer<FormEs1> guardia(f);
    // Leaving writes the run's row even with zero counts, loads FormMenu and unloads the exercise.
    f->mnuEsci()->trigger();
    QCOMPARE(Riga(1), (QStringList{u"Vero o falso"_s, u"1"_s, u"0"_s, u"0"_s}));
    QCOMPARE(Programma::Stato().Ris.RigaRisultati(), 2);
    QVERIFY(GestoreFinestre::Caricata(u"FormMenu"_s));
    QVERIFY(!GestoreFinestre::Caricata(u"FormEs1"_s));
    QTRY_VERIFY(guardia.isNull());
    // A second run starts after one empty row.
    FormEs1 *g = Apri();
    g->mnuEsci()->trigger();
    // The second run leaves an empty row 2 and writes its row at 3.
    QCOMPARE(Riga(2), (QStringList{u""_s, u""_s, u""_s, u""_s}));
    QCOMPARE(Riga(3), (QStringList{u"Vero o falso"_s, u"1"_s, u"0"_s, u"0"_s}));
}

void TestFormEs1::premio_decimaEsattaEDecimaInScansione()
{
    // Nine right answers give no reward; the wrong click before the tenth doesn't reset the count.
    FormEs1 *f = Apri();
    for (int i = 0; i < 9; ++i) {
        RispondiGiusto(f);
        QVERIFY(!f->PremioMostrato());
    }
    Clic(f->Command1(1 - f->PulsanteGiusto())); // errors do not count
    Clic(f->Command1(f->PulsanteGiusto()));
    // The reward swaps the house for a movie under /animazioni/, clears the sentence, enables only
    // the moving-on button and sets ContaFrasi to 0.
    QVERIFY(f->PremioMostrato());
    QVERIFY(f->ShockwaveFlash1()->Movie().contains(u"/animazioni/"_s));
    QVERIFY(f->ShockwaveFlash1()->filmatoCaricato());
    QCOMPARE(f->Label1()->text(), QString());
    QVERIFY(!f->Command1(0)->isEnabled() && f->Command1(2)->isEnabled());
    QCOMPARE(f->Esercizio().ContaFrasi, 0);
    // Moving on ends the reward and brings a new house with ContaFrasi 1.
    Clic(f->Command1(2));
    QVERIFY(!f->PremioMostrato());
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), f->Esercizio().Casa));
    QCOMPARE(f->Esercizio().ContaFrasi, 1); // a new house
    QVERIFY(!f->Label1()->text().isEmpty());

    // The twentieth right answer, given by switch.
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    // Attiva applies the newly set manual scanning mode to the open form.
    GestoreFinestre::Attiva(f);
    // Each pass adds one right answer, 11 to 20; the reward appears only at i == 9, and every
    // right answer leaves the highlight on 2. Return moves on after every answer but the last, so
    // the reward is still showing after the loop.
    for (int i = 0; i < 10; ++i) {
        if (f->PulsanteCorrente() != f->PulsanteGiusto())
            ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Space);
        ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Return);
        QCOMPARE(f->PremioMostrato(), i == 9);
        QCOMPARE(f->PulsanteCorrente(), 2);
        if (i < 9)
            ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Return);
    }
    QVERIFY(f->ShockwaveFlash1()->Movie().contains(u"/animazioni/"_s));
    // Return on the moving-on button after the reward brings the house back and puts the highlight
    // on 0.
    ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Return);
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), f->Esercizio().Casa));
    QCOMPARE(Evidenziati(f), QList<int>{0});
}

// The count goes on across leaving and opening again; leaving during the
// reward brings the house back at the next opening.
void TestFormEs1::premio_contaAncheDopoRiapertura()
{
    // Six right answers, leaving and reopening, then three more: nine in all, so still no reward;
    // the tenth shows it, so the count carries over the reopening.
    FormEs1 *f = Apri();
    for (int i = 0; i < 6; ++i)
        RispondiGiusto(f);
    f->mnuEsci()->trigger();
    f = Apri();
    for (int i = 0; i < 3; ++i)
        RispondiGiusto(f);
    QVERIFY(!f->PremioMostrato());
    Clic(f->Command1(f->PulsanteGiusto()));
    QVERIFY(f->PremioMostrato());
    // Leaving while the reward shows; the reopened form shows a house.
    f->mnuEsci()->trigger();
    f = Apri();
    QVERIFY(!f->PremioMostrato());
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), f->Esercizio().Casa));
    // The stored reward count is back at 0 for FormEs1, and FormEs2's is also 0.
    QCOMPARE(Premi::DellaFinestra(u"FormEs1"_s).EsattePremio, 0);
    QCOMPARE(Premi::DellaFinestra(u"FormEs2"_s).EsattePremio, 0);
}

// A modal window opened from the exercise (print dialog, picture picker)
// restarts it when it closes: level 1, counters 0, a new house, no row.
void TestFormEs1::modaleChiusa_ricominciaSenzaRiga()
{
    // Level 3, one right answer, moving on and one wrong answer give something to reset; riga is
    // the row that would be written next.
    FormEs1 *f = Apri();
    f->mnuLiv(3)->trigger();
    Clic(f->Command1(f->PulsanteGiusto()));
    Clic(f->Command1(2));
    Clic(f->Command1(1 - f->PulsanteGiusto()));
    const int riga = Programma::Stato().Ris.RigaRisultati();
    // MostraModale doesn't return while the modal window is shown, so the timer unloads it after
    // 50 ms from inside that wait.
    QTimer::singleShot(50, [] { GestoreFinestre::Scarica(u"ModaleProva"_s); });
    GestoreFinestre::MostraModale(u"ModaleProva"_s, f);
    // After the modal closes: level 1, zero counters, the same next row with nothing written in
    // it, and a new house with ContaFrasi 1.
    QCOMPARE(f->Livello(), 1);
    QCOMPARE(Programma::Stato().Ris.Esatte, 0);
    QCOMPARE(Programma::Stato().Ris.Errori, 0);
    QCOMPARE(Programma::Stato().Ris.RigaRisultati(), riga);
    QVERIFY(Riga(riga)[1].isEmpty());
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 1"_s);
    QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: 0"_s);
    QCOMPARE(f->Esercizio().ContaFrasi, 1); // a fresh house
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), f->Esercizio().Casa));
    QVERIFY(f->Command1(0)->isEnabled() && !f->Command1(2)->isEnabled());
}

void TestFormEs1::ritornoDaAltroProgramma_nonRicomincia()
{
    FormEs1 *f = Apri();
    f->mnuLiv(4)->trigger();
    Clic(f->Command1(f->PulsanteGiusto()));
    // Deactivate and activate events stand for leaving to another program and coming back; unlike
    // a closed modal window, this must keep level 4 and the right answer counted.
    QEvent disattiva(QEvent::WindowDeactivate);
    QApplication::sendEvent(f, &disattiva);
    QEvent attiva(QEvent::WindowActivate);
    QApplication::sendEvent(f, &attiva);
    f->activateWindow();
    QCoreApplication::processEvents();
    QCOMPARE(f->Livello(), 4);
    QCOMPARE(Programma::Stato().Ris.Esatte, 1);
}

void TestFormEs1::ridimensiona_scaricaIlMenuInScansioneAutomatica_data()
{
    // Only automatic scanning expects the menu window to be unloaded by the resize.
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("menuScaricato");
    QTest::newRow("mouse") << int(Impostazioni::ModoMouse) << false;
    QTest::newRow("manuale") << int(Impostazioni::ModoScansioneManuale) << false;
    QTest::newRow("automatica") << int(Impostazioni::ModoScansioneAutomatica) << true;
}

void TestFormEs1::ridimensiona_scaricaIlMenuInScansioneAutomatica()
{
    QFETCH(int, modo);
    QFETCH(bool, menuScaricato);
    // ModoScansione is a qint16, so the int column is narrowed back.
    Programma::Stato().Imp.ModoScansione = qint16(modo);
    // FormMenu is shown first so that a loaded menu exists to be unloaded.
    QVERIFY(GestoreFinestre::Mostra(u"FormMenu"_s));
    FormEs1 *f = Apri();
    QVERIFY(f);
    // Halving the size and processing events delivers the resize before checking.
    f->resize(f->width() / 2, f->height() / 2);
    QCoreApplication::processEvents();
    QCOMPARE(GestoreFinestre::Caricata(u"FormMenu"_s) == nullptr, menuScaricato);
}

void TestFormEs1::coloriECarattereDellUtente()
{
    Impostazioni &imp = Programma::Stato().Imp;
    imp.ColoreCasuale = false;
    // The settings use BBGGRR order: 0x00CCFFCC gives red 0xCC, green 0xFF, blue 0xCC; 0x00800000
    // gives blue 0x80, so the text colour is (0, 0, 0x80); 0x0099FFFF gives buttons (0xFF, 0xFF,
    // 0x99).
    imp.ColoreSfondo = 0x00CCFFCC; // BBGGRR
    imp.ColoreSfondoTesto = 0x00FFFFFF;
    imp.ColoreTesto = 0x00800000;
    imp.ColorePulsanti = 0x0099FFFF;
    imp.NomeFont = u"DejaVu Sans"_s;
    imp.DimensioneFont = 30;
    // With the custom pointer disabled, the buttons keep the arrow cursor.
    imp.DisabilitaMousePersonalizzato = true;
    FormEs1 *f = Apri();
    QCOMPARE(f->Sfondo(), QColor(0xCC, 0xFF, 0xCC));
    QCOMPARE(f->Label1()->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(f->Label1()->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
    QCOMPARE(f->Label1()->font().family(), u"DejaVu Sans"_s);
    QCOMPARE(f->Label1()->font().pointSize(), 30);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f->Command1(i)->BackColor(), QColor(0xFF, 0xFF, 0x99));
        QCOMPARE(f->Command1(i)->cursor().shape(), Qt::ArrowCursor);
    }
    f->mnuEsci()->trigger();

    // With the window's own colours and the program's pointer.
    imp.ColoreCasuale = true;
    imp.DisabilitaMousePersonalizzato = false;
    f = Apri();
    QCOMPARE(f->Sfondo(), QColor(0xE3, 0xF2, 0xFD));
    QCOMPARE(f->Command1(0)->cursor().shape(), Qt::BitmapCursor);
}

void TestFormEs1::maiuscolo_fraseInMaiuscolo()
{
    // In upper-case writing, four sentences in a row must be entirely upper case and still end
    // with a full stop.
    Programma::Stato().Imp.TipoScrittura = u"maiuscolo"_s;
    FormEs1 *f = Apri();
    for (int i = 0; i < 4; ++i) {
        const QString frase = f->Label1()->text();
        QCOMPARE(frase, frase.toUpper());
        QVERIFY(frase.endsWith(u'.'));
        RispondiGiusto(f);
    }
}

// After the reward the house comes back drawn once, in the new exercise's
// colours: not first in the movie's own.
void TestFormEs1::premio_poiLaCasaDipintaUnaVolta()
{
    // Ten right answers bring the reward; DipingiOra flushes its paints before the counting
    // starts.
    FormEs1 *f = Apri();
    for (int i = 0; i < 9; ++i)
        RispondiGiusto(f);
    Clic(f->Command1(f->PulsanteGiusto()));
    QVERIFY(f->PremioMostrato());
    ambiente::DipingiOra(f);
    int pitture = 0;
    // ContaEventi counts Paint events on the first movie widget into pitture for as long as conta
    // lives, up to the end of the test.
    const ambiente::ContaEventi conta(f->ShockwaveFlash1(), QEvent::Paint, &pitture);
    Clic(f->Command1(2));
    ambiente::DipingiOra(f);
    QVERIFY(!f->PremioMostrato());
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), f->Esercizio().Casa));
    // Moving on and flushing again must paint the movie widget exactly once.
    QCOMPARE(pitture, 1);
}

// AMBIENTE_MAIN supplies main for this suite; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
AMBIENTE_MAIN(TestFormEs1)
#include "tst_formes1.moc"
