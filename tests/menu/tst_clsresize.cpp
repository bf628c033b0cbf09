// The resizer on a real window: controls follow the window's inner size
// from their design places, the tag flags restrict what changes, and
// nothing drifts however often the window is resized.

#include "clsresize.h"
#include "finestra.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Inner area 600 x 400 pixels at design.
class FinestraProva final : public Finestra {
  public:
    // 9000 by 6000 units map onto the 600 by 400 pixel design area, 15 units to a pixel. Each
    // place below divided by 15 is the rectangle the tests expect: 1500, 1500, 3000, 900 becomes
    // 100, 100, 200, 60.
    FinestraProva() : Finestra(u"FormProva"_s, 9000, 6000)
    {
        normale = Crea<QPushButton>(u"Command1"_s, 1500, 1500, 3000, 900, 0);
        menu = CreaMenu(u"mnuFile"_s, u"&File"_s);
        voce = CreaVoce(menu, u"mnuEsci"_s, u"&Esci"_s);
        timer = CreaTimer(u"Timer1"_s, 100);
        fermo = Crea<QLabel>(u"Label1"_s, 4500, 3000, 1500, 600, 0);
        // "@" alone keeps this label at 300, 200, 100 by 40 at any window size.
        fermo->setProperty("Tag", u"@"_s);
        mobile = Crea<QLabel>(u"Label1"_s, 300, 4500, 1500, 600, 1);
        // This label shares the name Label1 with the one above, at index 1. With this tag its
        // place scales while its size stays 100 by 40.
        mobile->setProperty("Tag", u"@tL"_s);
        altro = Crea<QLabel>(u"Label2"_s, 600, 600, 1500, 600);
        altro->setProperty("Tag", u"etichetta"_s);
        // Its bottom right corner is the area's.
        ultimo = Crea<QPushButton>(u"Command1"_s, 7500, 5100, 1500, 900, 1);
    }

    // Counts each resize, then lays the controls out again through the bound resizer; Ridimensiona
    // is null once Rilascia has run.
    void Form_Resize() override
    {
        ++ridimensionamenti;
        if (auto *r = clsResize::Ridimensiona())
            r->ResizeControls();
    }

    // A fixed order, so two lists compare control by control.
    QList<QRect> posizioni() const
    {
        return {normale->geometry(), fermo->geometry(), mobile->geometry(), altro->geometry(),
                ultimo->geometry()};
    }

    QPushButton *normale;
    QMenu *menu;
    QAction *voce;
    QTimer *timer;
    QLabel *fermo;
    QLabel *mobile;
    QLabel *altro;
    QPushButton *ultimo;
    int ridimensionamenti = 0;
};

const QSize progetto(600, 400);

// Rounds half away from zero: 340 * 250 / 400 = 212.5 gives 213, and 100 * 450 / 600 gives 75.
int scala(int v, int ora, int prima)
{
    return int(std::lround(double(v) * ora / prima));
}

// Each of the four values is scaled on its own, so the right edge x + width can differ by one from
// a scaled right edge.
QRect scalato(const QRect &r, const QSize &area)
{
    return QRect(scala(r.x(), area.width(), progetto.width()),
                 scala(r.y(), area.height(), progetto.height()),
                 scala(r.width(), area.width(), progetto.width()),
                 scala(r.height(), area.height(), progetto.height()));
}

// QTRY_COMPARE waits until the window manager has applied the size; the events processed
// afterwards let the resize reach Form_Resize before positions are read.
void attendiDimensione(FinestraProva &f, const QSize &dimensione)
{
    f.resize(dimensione);
    QTRY_COMPARE(f.size(), dimensione);
    QCoreApplication::processEvents();
}

} // namespace

class TestClsResize : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();

    void lega_finestraAl75PerCentoControlliScalati();
    void bandiere_data();
    void bandiere();
    void moltiRidimensionamenti_stessePosizioni();
    void minimizzata_nienteCambia();
    void timerEMenu_saltati();
    void nuovaLegatura_sostituisce();
};

void TestClsResize::cleanup()
{
    clsResize::Rilascia();
}

void TestClsResize::lega_finestraAl75PerCentoControlliScalati()
{
    FinestraProva f;
    QCOMPARE(f.Area()->size(), progetto);
    // Lega binds this window and sizes it to three quarters of the primary screen, centred, as
    // checked below.
    clsResize::Lega(&f);
    QVERIFY(clsResize::Ridimensiona());
    QCOMPARE(clsResize::Ridimensiona()->SourceForm(), &f);
    QVERIFY(!clsResize::Ridimensiona()->NeedsInit());
    QCOMPARE(clsResize::Ridimensiona()->StoredScaleWidth(), progetto.width());
    QCOMPARE(clsResize::Ridimensiona()->StoredScaleHeight(), progetto.height());

    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    // A 1920 by 1080 screen gives 1440 by 810, with x 240 from its left edge.
    const int w = int(std::floor(0.75 * schermo.width()));
    const int h = int(std::floor(0.75 * schermo.height()));
    QCOMPARE(f.geometry().size(), QSize(w, h));
    QCOMPARE(f.geometry().x(), schermo.x() + (schermo.width() - w) / 2);
    // (height - h) / 2.0 can end in .5 while y is a whole number, so half a pixel either way is
    // accepted.
    QVERIFY(std::abs(f.geometry().y() - (schermo.y() + (schermo.height() - h) / 2.0)) <= 0.5);

    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QSize area = f.Area()->size();
    QVERIFY(area.width() > 0 && area.height() > 0);
    QCOMPARE(f.normale->geometry(), scalato(QRect(100, 100, 200, 60), area));
    QCOMPARE(f.ultimo->geometry(), scalato(QRect(500, 340, 100, 60), area));
    // The control in the design's bottom right corner stays inside the area.
    QVERIFY(std::abs(f.ultimo->geometry().right() + 1 - area.width()) <= 1);
    QVERIFY(std::abs(f.ultimo->geometry().bottom() + 1 - area.height()) <= 1);
}

void TestClsResize::bandiere_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::newRow("larger") << QSize(1000, 700);
    QTest::newRow("smaller") << QSize(320, 250);
    QTest::newRow("wide") << QSize(780, 200);
}

void TestClsResize::bandiere()
{
    QFETCH(QSize, dimensione);
    FinestraProva f;
    clsResize::Lega(&f);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    attendiDimensione(f, dimensione);
    const QSize area = f.Area()->size();
    // "@" alone: design place and size.
    QCOMPARE(f.fermo->geometry(), QRect(300, 200, 100, 40));
    // "@" with l and t: moves, keeps its size.
    const QRect m = scalato(QRect(20, 300, 100, 40), area);
    // Only the top left corner scales; the size stays the design's 100 by 40.
    QCOMPARE(f.mobile->geometry(), QRect(m.topLeft(), QSize(100, 40)));
    // A tag that does not start with "@" scales everything.
    QCOMPARE(f.altro->geometry(), scalato(QRect(40, 40, 100, 40), area));
    QCOMPARE(f.normale->geometry(), scalato(QRect(100, 100, 200, 60), area));
}

void TestClsResize::moltiRidimensionamenti_stessePosizioni()
{
    FinestraProva f;
    clsResize::Lega(&f);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QSize prima = f.size();
    const QList<QRect> iniziali = f.posizioni();
    const int inizio = f.ridimensionamenti;
    for (int i = 0; i < 25; ++i)
        attendiDimensione(f, QSize(301 + 37 * i, 223 + 19 * (i % 11)));
    // Shows that Form_Resize really ran, without which the final equality would prove nothing.
    QVERIFY(f.ridimensionamenti > inizio);
    attendiDimensione(f, prima);
    QCOMPARE(f.posizioni(), iniziali);
}

void TestClsResize::minimizzata_nienteCambia()
{
    FinestraProva f;
    clsResize::Lega(&f);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QList<QRect> prima = f.posizioni();
    f.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(f.isMinimized());
    // The area is resized by hand and the layout called directly, so the minimized case is tested
    // without a resize from the window manager.
    f.Area()->resize(200, 100);
    clsResize::Ridimensiona()->ResizeControls();
    QCOMPARE(f.posizioni(), prima);
    // Restored: the records times the factors of the restored size.
    f.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(!f.isMinimized());
    attendiDimensione(f, QSize(700, 500));
    QCOMPARE(f.normale->geometry(), scalato(QRect(100, 100, 200, 60), f.Area()->size()));
}

void TestClsResize::timerEMenu_saltati()
{
    FinestraProva f;
    // Taken before Lega, so any change made by binding or resizing would show.
    const QRect menu = f.menu->geometry();
    f.timer->setInterval(123);
    clsResize::Lega(&f);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    attendiDimensione(f, QSize(900, 700));
    QCOMPARE(f.menu->geometry(), menu);
    QCOMPARE(f.timer->interval(), 123);
    QCOMPARE(f.voce->text(), u"&Esci"_s);
    // The controls after them in creation order were still laid out.
    QCOMPARE(f.ultimo->geometry(), scalato(QRect(500, 340, 100, 60), f.Area()->size()));
}

void TestClsResize::nuovaLegatura_sostituisce()
{
    FinestraProva a;
    FinestraProva b;
    clsResize::Lega(&a);
    clsResize::Lega(&b);
    QCOMPARE(clsResize::Ridimensiona()->SourceForm(), &b);
    // A window without controls is left alone.
    Finestra vuota(u"FormVuota"_s, 3000, 3000);
    // A resizer bound through setSourceForm alone, to a window with no controls, still reports
    // NeedsInit after ResizeControls.
    clsResize r;
    r.setSourceForm(&vuota);
    r.ResizeControls();
    QVERIFY(r.NeedsInit());
    clsResize::Rilascia();
    // After Rilascia no resizer is bound, so Form_Resize would do nothing.
    QCOMPARE(clsResize::Ridimensiona(), nullptr);
}

QTEST_MAIN(TestClsResize)
#include "tst_clsresize.moc"
