/*
 * Drives the main menu's four input modes through key presses, mouse clicks and its timer. Each
 * test checks which entry is highlighted, which key box is shown and what a choice does. Each test
 * gets a fresh AmbienteMenu from init, and MostraMenu writes the scanning mode and speed into the
 * shared settings before showing the menu, so the menu opens in that mode. Results are read back
 * through Programma::Stato().Ris, the end of the program through AmbienteMenu::finito(), and
 * loaded windows through GestoreFinestre.
 */
#include "ambientemenu.h"
#include "casellatasti.h"
#include "colorevb.h"
#include "formmenu.h"
#include "immagine.h"
#include "vocemenu.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

#include <memory>

namespace {

// A bare Finestra that initTestCase registers under the name FormEs8, so that choosing entry 2 in
// frecce has a window to open.
class FinestraDiProva final : public Finestra {
  public:
    explicit FinestraDiProva(const QString &nome) : Finestra(nome, 3000, 3000) {}
};

// Sends a key release built by hand so that its auto-repeat flag can be chosen;
// scansioneAutomatica needs a release marked as repeated, to check that it selects nothing. Space
// carries the text " " and other keys carry none.
void Rilascia(QWidget *w, Qt::Key tasto, bool ripetuto)
{
    QKeyEvent e(QEvent::KeyRelease, tasto, Qt::NoModifier,
                tasto == Qt::Key_Space ? u" "_s : QString(), ripetuto);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// Switch scanning of the main menu in each input mode.
class TestScansioneMenu : public QObject {
    Q_OBJECT

  private:
    // Created in init and destroyed in cleanup, so no settings file, result or loaded window
    // carries over between tests; FileUtente gives the path of a file in the user's folder.
    std::unique_ptr<AmbienteMenu> ambiente;

    // The program-wide settings, shared with the menu under test; MostraMenu writes into them
    // before each showing.
    static Impostazioni &imp() { return Programma::Stato().Imp; }

    // Mode and speed are written before Mostra, because the checks right after it already expect
    // the timer and the boxes to match them. Speed defaults to 4, which is a 1000 ms step in
    // automatic mode. Returns null if the window shown is not a FormMenu.
    FormMenu *MostraMenu(int modo, int velocita = 4)
    {
        imp().ModoScansione = qint16(modo);
        imp().VelocitaScansione = qint16(velocita);
        return qobject_cast<FormMenu *>(GestoreFinestre::Mostra(FormMenu::NomeFinestra));
    }

    // Exactly one entry carries the highlight, the others the button colour.
    static void VerificaEvidenziata(FormMenu *menu, int voce)
    {
        for (int i = 0; i < FormMenu::NumeroVoci; ++i)
            QCOMPARE(
                menu->Command1(i)->Sfondo(),
                ColoreVB::InQColor(i == voce ? imp().ColoreEvidenziato : imp().ColorePulsanti));
    }

  private slots:
    // Registered once for all tests: the factory makes a bare window, which is enough for
    // GestoreFinestre::Caricata to report FormEs8 as loaded after frecce selects entry 2.
    void initTestCase()
    {
        GestoreFinestre::Registra(u"FormEs8"_s, [] { return new FinestraDiProva(u"FormEs8"_s); });
    }
    void init() { ambiente = AmbienteMenu::Pronto(); }
    void cleanup() { ambiente.reset(); }

    // Mouse mode has no timer and neither key box, and every entry is painted in the menu's own
    // background instead of the button colour.
    void modoMouse()
    {
        FormMenu *menu = MostraMenu(Impostazioni::ModoMouse);
        QVERIFY(!menu->Timer1()->isActive());
        QVERIFY(menu->PictureScansioneManuale()->isHidden());
        QVERIFY(menu->PictureScansioneAutomatica()->isHidden());
        for (int i = 0; i < FormMenu::NumeroVoci; ++i)
            QCOMPARE(menu->Command1(i)->Sfondo(), menu->Sfondo());
    }

    // Mode 1: Space steps through the nine entries and wraps; Enter on the
    // last one saves the settings and ends the program.
    void scansioneManuale()
    {
        FormMenu *menu = MostraMenu(Impostazioni::ModoScansioneManuale);
        CasellaTasti *casella = menu->PictureScansioneManuale();
        QVERIFY(casella->isVisible());
        QVERIFY(menu->PictureScansioneAutomatica()->isHidden());
        QCOMPARE(casella->Sfondo(), menu->Sfondo());
        // The timer runs in manual mode too, every 100 ms; fuocoAllaCasella shows it handing the
        // focus back to the key box.
        QVERIFY(menu->Timer1()->isActive());
        QCOMPARE(menu->Timer1()->interval(), 100);
        QCOMPARE(menu->VoceCorrente(), 0);
        VerificaEvidenziata(menu, 0);
        QCOMPARE(menu->Command1(0)->cursor().shape(), Qt::ArrowCursor);
        // Eight Space presses walk from entry 0 to entry 8, and the ninth press wraps back to 0.
        for (int passo = 1; passo <= 8; ++passo) {
            QTest::keyClick(casella, Qt::Key_Space);
            QCOMPARE(menu->VoceCorrente(), passo);
        }
        VerificaEvidenziata(menu, 8);
        QTest::keyClick(casella, Qt::Key_Space);
        QCOMPARE(menu->VoceCorrente(), 0);
        // In manual mode only Space moves the highlight: Right, A, Down and then Left all leave it
        // at 0, so there is no stepping back.
        for (Qt::Key altro : {Qt::Key_Right, Qt::Key_A, Qt::Key_Down})
            QTest::keyClick(casella, altro);
        QCOMPARE(menu->VoceCorrente(), 0);
        QTest::keyClick(casella, Qt::Key_Left);
        QCOMPARE(menu->VoceCorrente(), 0);

        // Eight more presses reach entry 8; Return there writes _predefinito.INI, sets finito() to
        // 1 and records no result row.
        for (int passo = 1; passo <= 8; ++passo)
            QTest::keyClick(casella, Qt::Key_Space);
        QVERIFY(!QFileInfo::exists(ambiente->FileUtente(u"_predefinito.INI"_s)));
        QTest::keyClick(casella, Qt::Key_Return);
        QCOMPARE(AmbienteMenu::finito(), 1);
        QVERIFY(QFileInfo::exists(ambiente->FileUtente(u"_predefinito.INI"_s)));
        QCOMPARE(Programma::Stato().Ris.RigaRisultati(), 0);
    }

    // Mode 3: the arrows step both ways, Down like Right, Up like Left.
    void frecce()
    {
        // Keyboard mode shares the manual key box. Left from 0 wraps to 8 and Down from 8 wraps to
        // 0; then Right and Down reach 2. Up and Down cancel out, and Space does nothing here.
        FormMenu *menu = MostraMenu(Impostazioni::ModoTastiera);
        CasellaTasti *casella = menu->PictureScansioneManuale();
        QCOMPARE(menu->VoceCorrente(), 0);
        QTest::keyClick(casella, Qt::Key_Left);
        QCOMPARE(menu->VoceCorrente(), 8);
        VerificaEvidenziata(menu, 8);
        QTest::keyClick(casella, Qt::Key_Down);
        QCOMPARE(menu->VoceCorrente(), 0);
        QTest::keyClick(casella, Qt::Key_Right);
        QTest::keyClick(casella, Qt::Key_Down);
        QCOMPARE(menu->VoceCorrente(), 2);
        QTest::keyClick(casella, Qt::Key_Up);
        QTest::keyClick(casella, Qt::Key_Down);
        QTest::keyClick(casella, Qt::Key_Space);
        QCOMPARE(menu->VoceCorrente(), 2);
        VerificaEvidenziata(menu, 2);

        // Enter on entry 2 writes its result in row 1, opens FormEs8 and unloads the menu without
        // ending the program.
        QTest::keyClick(casella, Qt::Key_Enter);
        QCOMPARE(Programma::Stato().Ris.Cella(1, 0), u"Uguali - 1°"_s);
        QVERIFY(GestoreFinestre::Caricata(u"FormEs8"_s));
        QVERIFY(!GestoreFinestre::Caricata(FormMenu::NomeFinestra));
        QCOMPARE(AmbienteMenu::finito(), 0);
    }

    // Mode 2: the timer steps; Space held keeps the highlight; releasing it
    // selects. A key repeat is no release.
    void scansioneAutomatica()
    {
        // Speed 1 gives a 250 ms step. Entry 0 is current at first, but no entry is highlighted
        // until the first tick, which moves to entry 1.
        FormMenu *menu = MostraMenu(Impostazioni::ModoScansioneAutomatica, 1);
        CasellaTasti *casella = menu->PictureScansioneAutomatica();
        QVERIFY(casella->isVisible());
        QVERIFY(menu->PictureScansioneManuale()->isHidden());
        QCOMPARE(menu->Timer1()->interval(), 250);
        QVERIFY(menu->Timer1()->isActive());
        QCOMPARE(menu->VoceCorrente(), 0);
        for (int i = 0; i < FormMenu::NumeroVoci; ++i)
            QCOMPARE(menu->Command1(i)->Sfondo(), ColoreVB::InQColor(imp().ColorePulsanti));
        QTRY_COMPARE_WITH_TIMEOUT(menu->VoceCorrente(), 1, 1000);
        VerificaEvidenziata(menu, 1);
        QTRY_COMPARE_WITH_TIMEOUT(menu->VoceCorrente(), 2, 1000);

        // Pressing Space stops the timer, so waiting 600 ms, longer than two steps, leaves the
        // held entry in place. A second press and a release marked as repeated select nothing.
        QTest::keyPress(casella, Qt::Key_Space);
        QVERIFY(!menu->Timer1()->isActive());
        const int tenuta = menu->VoceCorrente();
        QTest::qWait(600);
        QTest::keyPress(casella, Qt::Key_Space, Qt::NoModifier);
        Rilascia(casella, Qt::Key_Space, true);
        QCOMPARE(menu->VoceCorrente(), tenuta);
        QCOMPARE(Programma::Stato().Ris.RigaRisultati(), 0);

        // Only the real release selects: row 1 gets the result text for the held entry's key.
        Rilascia(casella, Qt::Key_Space, false);
        QCOMPARE(Programma::Stato().Ris.RigaRisultati(), 1);
        QCOMPARE(Programma::Stato().Ris.Cella(1, 0), Testo(FormMenu::ChiaveRisultati(tenuta)));
    }

    // The step is speed × 250 ms: 1 → 250, 4 → 1000, 131 → 32750, 200 → 50000. The last row
    // expects a value beyond the qint16 range that holds the speed.
    void intervalloAutomatico_data()
    {
        QTest::addColumn<int>("velocita");
        QTest::addColumn<int>("intervallo");
        QTest::newRow("1") << 1 << 250;
        QTest::newRow("4") << 4 << 1000;
        QTest::newRow("131") << 131 << 32750;
        QTest::newRow("200") << 200 << 50000;
    }
    void intervalloAutomatico()
    {
        QFETCH(int, velocita);
        QFETCH(int, intervallo);
        FormMenu *menu = MostraMenu(Impostazioni::ModoScansioneAutomatica, velocita);
        QCOMPARE(menu->Timer1()->interval(), intervallo);
    }

    // Keys on the box of the other mode do nothing.
    void tastiSullaCasellaSbagliata()
    {
        // Speed 20 gives a 5000 ms step, so the timer does not move the highlight during the
        // checks. Space and Return sent to the manual box while the automatic one is in use change
        // nothing.
        FormMenu *menu = MostraMenu(Impostazioni::ModoScansioneAutomatica, 20);
        QTest::keyClick(menu->PictureScansioneManuale(), Qt::Key_Space);
        QTest::keyClick(menu->PictureScansioneManuale(), Qt::Key_Return);
        QCOMPARE(menu->VoceCorrente(), 0);
        QCOMPARE(Programma::Stato().Ris.RigaRisultati(), 0);
        // The menu is unloaded and its deletion run through Smaltisci before it is shown again in
        // manual mode.
        GestoreFinestre::ScaricaTutte();
        Smaltisci();

        menu = MostraMenu(Impostazioni::ModoScansioneManuale);
        // Space on the automatic box neither steps nor stops the manual timer.
        QTest::keyClick(menu->PictureScansioneAutomatica(), Qt::Key_Space);
        QCOMPARE(menu->VoceCorrente(), 0);
        QVERIFY(menu->Timer1()->isActive());
        QCOMPARE(Programma::Stato().Ris.RigaRisultati(), 0);
    }

    // In the scanning modes a click on an entry or its picture does nothing.
    void clickIgnorati_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("manual") << int(Impostazioni::ModoScansioneManuale);
        QTest::newRow("automatic") << int(Impostazioni::ModoScansioneAutomatica);
        QTest::newRow("arrows") << int(Impostazioni::ModoTastiera);
    }
    void clickIgnorati()
    {
        QFETCH(int, modo);
        // Speed 20 keeps the automatic timer from stepping during the clicks. Entry 2, its picture
        // and entry 8 are clicked; none of them records a result, ends the program or unloads the
        // menu.
        FormMenu *menu = MostraMenu(modo, 20);
        QTest::mouseClick(menu->Command1(2), Qt::LeftButton);
        QTest::mouseClick(menu->Image1(2), Qt::LeftButton);
        QTest::mouseClick(menu->Command1(8), Qt::LeftButton);
        QCOMPARE(Programma::Stato().Ris.RigaRisultati(), 0);
        QCOMPARE(AmbienteMenu::finito(), 0);
        QVERIFY(GestoreFinestre::Caricata(FormMenu::NomeFinestra));
    }

    // The timer hands the focus back to the key box.
    void fuocoAllaCasella()
    {
        // The window must be active for focus to move. With the combo box shown and focused, the
        // 100 ms timer has to return the focus to the manual key box within a second.
        FormMenu *menu = MostraMenu(Impostazioni::ModoScansioneManuale);
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        menu->Combo1()->show();
        menu->Combo1()->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(menu->PictureScansioneManuale()->hasFocus(), 1000);
    }
};

QTEST_MAIN(TestScansioneMenu)
#include "tst_formmenu_scansione.moc"
