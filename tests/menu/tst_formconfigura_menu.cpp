// From the main menu to the configuration window and back: "Configurazione"
// opens it, "Esci" brings the menu back styled with the settings chosen.

#include "ambienteconfigura.h"

#include "formmenu.h"

#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

class TestFormConfiguraMenu : public QObject {
    Q_OBJECT

  private slots:
    void dalMenuEIndietro_conLeNuoveImpostazioni();
};

void TestFormConfiguraMenu::dalMenuEIndietro_conLeNuoveImpostazioni()
{
    AmbienteConfigura mondo;
    // The menu's factory is registered under its name, so GestoreFinestre can build it here and
    // again when the configuration window closes.
    GestoreFinestre::Registra(FormMenu::NomeFinestra, [] { return new FormMenu; });
    auto *menu = qobject_cast<FormMenu *>(GestoreFinestre::Mostra(FormMenu::NomeFinestra));
    QVERIFY(menu);
    QVERIFY(!menu->Timer1()->isActive()); // the mouse

    auto *configurazione = menu->findChild<QAction *>(u"mnuConfigura"_s);
    QVERIFY(configurazione);
    // Opening the configuration releases the menu with deferred deletion; sending the
    // DeferredDelete events runs that deletion now, so Caricata no longer finds the menu.
    configurazione->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window was opened through the menu and not through Apri, so the environment is pointed
    // at it by hand before Pagina, Clicca and Controllo are used.
    mondo.finestra =
        qobject_cast<FormConfigura *>(GestoreFinestre::Caricata(FormConfigura::NomeFinestra));
    QVERIFY(mondo.finestra);
    QVERIFY(mondo.finestra->isVisible());
    QVERIFY(!GestoreFinestre::Caricata(FormMenu::NomeFinestra));

    mondo.Pagina(6);
    // Option 2 is automatic scanning, the only mode that shows the speed bar.
    mondo.Clicca(mondo.Controllo<QRadioButton>(u"Option4"_s, 2));
    auto *barra = mondo.Controllo<QScrollBar>(u"HScroll3"_s);
    barra->setFocus();
    // Each Right adds one to the speed, so these two steps bring it to 6.
    QTest::keyClick(barra, Qt::Key_Right);
    QTest::keyClick(barra, Qt::Key_Right);
    QCOMPARE(int(mondo.Imp().VelocitaScansione), 6);

    // The first action of the menu bar is the way out of the window; it brings the menu back.
    mondo.finestra->findChild<QMenuBar *>()->actions().value(0)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!GestoreFinestre::Caricata(FormConfigura::NomeFinestra));
    menu = qobject_cast<FormMenu *>(GestoreFinestre::Caricata(FormMenu::NomeFinestra));
    QVERIFY(menu);
    // Automatic scanning at 1.5 seconds a step.
    QVERIFY(menu->Timer1()->isActive());
    // Each speed step is 250 ms, so a speed of 6 gives 1500 ms.
    QCOMPARE(menu->Timer1()->interval(), 6 * 250);
    // Leaving also wrote the choices into the user's settings file, which is read back here.
    const auto letto = AmbienteConfigura::LeggiUtente(Programma::Stato().PercorsoImpostazioni);
    QVERIFY(letto);
    QCOMPARE(int(letto->ModoScansione), 2);
    QCOMPARE(int(letto->VelocitaScansione), 6);
}

QTEST_MAIN(TestFormConfiguraMenu)
#include "tst_formconfigura_menu.moc"
