#include "ambientemenu.h"
#include "colorevb.h"
#include "formmenu.h"
#include "serverx.h"
#include "vocemenu.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using serverx::Schermo;
using serverx::Xdotool;

bool Clic(const QPoint &globale)
{
    return Xdotool({u"mousemove"_s, QString::number(globale.x()), QString::number(globale.y()),
                    u"click"_s, u"1"_s});
}

QPoint Centro(const QWidget *w, const QRect &zona)
{
    return w->mapToGlobal(zona.center());
}

QRect Globale(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The screen shows the menu as the menu would paint itself now.
bool SchermoAggiornato(FormMenu *menu)
{
    QWidget *nativa = menu->window();
    const QRect zona(menu->mapTo(nativa, QPoint(0, 0)), menu->size());
    const QImage fresca = nativa->grab(zona).toImage().convertToFormat(QImage::Format_RGB32);
    return Schermo(Globale(menu)) == fresca;
}

// A point of entry i inside its rounded background, away from its text.
QPoint AngoloVoce(const VoceMenu *voce)
{
    return voce->mapToGlobal(
        QPoint(voce->width() - voce->width() / 10, voce->height() - voce->height() / 6));
}

QColor ColoreSulloSchermo(const QPoint &globale)
{
    return Schermo(QRect(globale, QSize(1, 1))).pixelColor(0, 0);
}

} // namespace

// Choosing a language in the main menu on a real X server without a window
// manager, as in a kiosk session on a switch-access computer: the screen shows
// the menu in the new language at once, and the menu goes on repainting
// afterwards (the pointer's highlight, the scanning highlight).
class TestLinguaMenu : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<AmbienteMenu> ambiente;

    static Impostazioni &imp() { return Programma::Stato().Imp; }

    static FormMenu *Mostra()
    {
        auto *menu = qobject_cast<FormMenu *>(GestoreFinestre::Mostra(FormMenu::NomeFinestra));
        if (!menu)
            return nullptr;
        menu->activateWindow();
        if (!QTest::qWaitForWindowActive(menu->window()))
            return nullptr;
        return menu;
    }

    // The language menu opened and its item chosen as the pupil does it.
    static bool Scegli(FormMenu *menu, int voce, bool tastiera)
    {
        QMenu *lingue = menu->mnuLanguages();
        if (tastiera) {
            if (!Xdotool({u"key"_s, u"alt+l"_s}))
                return false;
        } else {
            const QMenuBar *barra = menu->menuBar();
            if (!Clic(Centro(barra, barra->actionGeometry(lingue->menuAction()))))
                return false;
        }
        if (!QTest::qWaitFor([lingue] { return lingue->isVisible(); }, 3000))
            return false;
        QTest::qWait(200); // the menu drawn, as the pupil sees it before choosing
        if (tastiera) {
            lingue->setActiveAction(menu->mnuLanguage().at(voce));
            return Xdotool({u"key"_s, u"Return"_s});
        }
        return Clic(Centro(lingue, lingue->actionGeometry(menu->mnuLanguage().at(voce))));
    }

    // The menu goes on repainting: the highlight, moved by the pointer or by
    // the scanning timer, reaches the screen.
    static void VerificaEvidenziazione(FormMenu *menu, int modo)
    {
        const QColor evidenziato = ColoreVB::InQColor(imp().ColoreEvidenziato);
        for (int sottoPuntatore : {4, 1}) {
            int i = sottoPuntatore;
            if (modo == Impostazioni::ModoMouse) {
                const QPoint centro = Centro(menu->Command1(i), menu->Command1(i)->rect());
                QVERIFY(Xdotool(
                    {u"mousemove"_s, QString::number(centro.x()), QString::number(centro.y())}));
            } else {
                const int da = menu->VoceCorrente();
                QTRY_VERIFY_WITH_TIMEOUT(menu->VoceCorrente() != da, 5000);
                i = menu->VoceCorrente();
            }
            const VoceMenu *voce = menu->Command1(i);
            QTRY_VERIFY(voce->Sfondo() == evidenziato);
            QTRY_COMPARE_WITH_TIMEOUT(ColoreSulloSchermo(AngoloVoce(voce)), evidenziato, 1500);
        }
        QTRY_VERIFY_WITH_TIMEOUT(SchermoAggiornato(menu), 2000);
    }

  private slots:
    void initTestCase()
    {
        if (const char *manca = serverx::Manca())
            QSKIP(manca);
    }
    void init()
    {
        ambiente = AmbienteMenu::Pronto();
        // The language menu opened from the keyboard, as a menu bar does.
        ambiente->ScriviLingua(u"Italiano"_s, {{u"FormMenu"_s,
                                                {u"Command1(0).Caption=Vero o falso"_s,
                                                 u"Command1(4).Caption=Colora la lodrina"_s,
                                                 u"mnuLanguages.Caption=&Lingua"_s}}});
        ambiente->ScriviLingua(u"English"_s, {{u"FormMenu"_s,
                                               {u"Command1(0).Caption=True or false"_s,
                                                u"Command1(4).Caption=Colour the house"_s,
                                                u"mnuLanguages.Caption=&Language"_s}}});
        imp().SuoniAttivi = false;
        imp().VelocitaScansione = 8; // a scanning step every two seconds
    }
    void cleanup()
    {
        ambiente.reset();
        QTest::qWait(100);
    }

    void nuovaLingua_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("tastiera");
        QTest::newRow("mouse, chosen by mouse") << int(Impostazioni::ModoMouse) << false;
        QTest::newRow("mouse, chosen by keyboard") << int(Impostazioni::ModoMouse) << true;
        QTest::newRow("automatic scanning, chosen by mouse")
            << int(Impostazioni::ModoScansioneAutomatica) << false;
        QTest::newRow("automatic scanning, chosen by keyboard")
            << int(Impostazioni::ModoScansioneAutomatica) << true;
    }
    void nuovaLingua()
    {
        QFETCH(int, modo);
        QFETCH(bool, tastiera);
        imp().ModoScansione = qint16(modo);
        FormMenu *menu = Mostra();
        QVERIFY(menu);
        QTRY_VERIFY_WITH_TIMEOUT(SchermoAggiornato(menu), 3000);
        const QRect voce0 = Globale(menu->Command1(0));

        // English, then back to Italian.
        const QStringList didascalie = {u"True or false"_s, u"Vero o falso"_s};
        for (int lingua : {0, 1}) {
            const QImage prima = Schermo(voce0);
            QVERIFY(Scegli(menu, lingua, tastiera));
            QTRY_COMPARE(Lingua::LinguaCorrente(),
                         menu->mnuLanguage().at(lingua)->data().toString());
            QCOMPARE(menu->Command1(0)->text(), didascalie.at(lingua));
            // The new texts on screen at once, and nothing left of the closed
            // language menu.
            QTRY_VERIFY_WITH_TIMEOUT(SchermoAggiornato(menu), 2000);
            QVERIFY(Schermo(voce0) != prima);
            VerificaEvidenziazione(menu, modo);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(TestLinguaMenu)
#include "tst_x11_linguamenu.moc"
