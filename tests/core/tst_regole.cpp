// Small rules shared by the windows: random draws, switch scanning steps and
// the resizer's arithmetic.

#include "casuale.h"
#include "geometriaridimensiona.h"
#include "scansione.h"

#include <QTest>

#include <array>

using namespace Qt::StringLiterals;

class TestRegole : public QObject {
    Q_OBJECT

  private slots:
    void casuale_semeRipetibile();
    void casuale_da1A_nell_intervallo_e_uniforme_data();
    void casuale_da1A_nell_intervallo_e_uniforme();
    void casuale_nMinoreDi1();
    void scansione_passo_data();
    void scansione_passo();
    void scansione_intervallo();
    void ridimensiona_bandiere_data();
    void ridimensiona_bandiere();
    void ridimensiona_schermo_data();
    void ridimensiona_schermo();
};

void TestRegole::casuale_semeRipetibile()
{
    auto serie = [] {
        QList<double> s;
        for (int i = 0; i < 20; ++i)
            s << Casuale::Rnd();
        return s;
    };
    // Reseeding with the same value must replay the same 20 draws; a different seed must give a
    // different series.
    Casuale::Inizializza(42);
    const QList<double> prima = serie();
    Casuale::Inizializza(42);
    QCOMPARE(serie(), prima);
    Casuale::Inizializza(43);
    QVERIFY(serie() != prima);
}

void TestRegole::casuale_da1A_nell_intervallo_e_uniforme_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("3") << 3;
    QTest::newRow("6") << 6;
    QTest::newRow("22") << 22;
}

void TestRegole::casuale_da1A_nell_intervallo_e_uniforme()
{
    QFETCH(int, n);
    Casuale::Inizializza(7);
    // 6000 draws are expected per value; the allowed gap of 400 is about 5 standard deviations
    // even for n = 22 (sqrt(132000 · 1/22 · 21/22) ≈ 76).
    const int prove = 6000 * n;
    // Slot 0 is never filled; the counts sit at indexes 1..n.
    QList<int> conti(n + 1, 0);
    for (int i = 0; i < prove; ++i) {
        const int k = Casuale::Da1A(n);
        QVERIFY(k >= 1 && k <= n);
        ++conti[k];
    }
    for (int k = 1; k <= n; ++k)
        QVERIFY2(std::abs(conti[k] - 6000) < 400, qPrintable(u"%1: %2"_s.arg(k).arg(conti[k])));
}

void TestRegole::casuale_nMinoreDi1()
{
    // A bound below 1 yields 1 rather than a value out of range.
    QCOMPARE(Casuale::Da1A(0), 1);
    QCOMPARE(Casuale::Da1A(-3), 1);
    for (int i = 0; i < 1000; ++i) {
        const double r = Casuale::Rnd();
        QVERIFY(r >= 0.0 && r < 1.0);
    }
}

void TestRegole::scansione_passo_data()
{
    QTest::addColumn<int>("attuale");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("disponibili"); // one letter per item: x available, - not
    QTest::addColumn<int>("avanti");
    QTest::addColumn<int>("indietro");
    QTest::newRow("middle") << 2 << 5 << u"xxxxx"_s << 3 << 1;
    QTest::newRow("wraps at the end") << 4 << 5 << u"xxxxx"_s << 0 << 3;
    QTest::newRow("wraps at the start") << 0 << 5 << u"xxxxx"_s << 1 << 4;
    // From 1 in xx--xx, forward skips 2 and 3 to reach 4; backward reaches 0.
    QTest::newRow("skips unavailable") << 1 << 6 << u"xx--xx"_s << 4 << 0;
    // From 4 in -x--x-, forward passes 5 and wraps over 0 to reach 1; backward passes 3 and 2 to
    // reach 1.
    QTest::newRow("skips across the end") << 4 << 6 << u"-x--x-"_s << 1 << 1;
    QTest::newRow("only itself") << 2 << 4 << u"--x-"_s << 2 << 2;
    // With nothing available, both directions stay on the current item.
    QTest::newRow("none available") << 1 << 4 << u"----"_s << 1 << 1;
    QTest::newRow("one item") << 0 << 1 << u"x"_s << 0 << 0;
    QTest::newRow("no items") << 0 << 0 << QString() << 0 << 0;
}

void TestRegole::scansione_passo()
{
    QFETCH(int, attuale);
    QFETCH(int, n);
    QFETCH(QString, disponibili);
    QFETCH(int, avanti);
    QFETCH(int, indietro);
    auto disponibile = [&](int i) { return disponibili.at(i) == u'x'; };
    QCOMPARE(Scansione::Avanti(attuale, n, disponibile), avanti);
    QCOMPARE(Scansione::Indietro(attuale, n, disponibile), indietro);
    // The overloads without a predicate treat every item as available, so they are only compared
    // on rows with no '-'.
    if (!disponibili.contains(u'-')) {
        QCOMPARE(Scansione::Avanti(attuale, n), avanti);
        QCOMPARE(Scansione::Indietro(attuale, n), indietro);
    }
}

void TestRegole::scansione_intervallo()
{
    // 250 per speed unit, with any value below 1 held at 1: 4 gives 1000, while 0 and -3 give 250.
    QCOMPARE(Scansione::Intervallo(4), 1000);
    QCOMPARE(Scansione::Intervallo(1), 250);
    QCOMPARE(Scansione::Intervallo(0), 250);
    QCOMPARE(Scansione::Intervallo(-3), 250);
}

void TestRegole::ridimensiona_bandiere_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("scalati"); // the letters that change
    // An empty tag, or one not starting with @, scales all four values; "@" alone scales none;
    // after @ the letters pick L, T, W and H in any case and order, ignoring commas and blanks.
    QTest::newRow("no tag") << QString() << u"LTWH"_s;
    QTest::newRow("@ alone") << u"@"_s << QString();
    QTest::newRow("@lt") << u"@lt"_s << u"LT"_s;
    QTest::newRow("@TL") << u"@TL"_s << u"LT"_s;
    QTest::newRow("@l,t,w,h") << u"@l,t,w,h"_s << u"LTWH"_s;
    QTest::newRow("@ h w with blanks") << u"@ h w"_s << u"WH"_s;
    QTest::newRow("other text scales all") << u"xyz"_s << u"LTWH"_s;
    QTest::newRow("@ not first scales all") << u"x@"_s << u"LTWH"_s;
}

void TestRegole::ridimensiona_bandiere()
{
    QFETCH(QString, tag);
    QFETCH(QString, scalati);
    // Left 10 and width 30 take the first factor 2.0 (giving 20 and 60); top 20 and height 40 take
    // the second, 0.5 (giving 10 and 20). Values that are not scaled come back empty.
    const GeometriaRidimensiona::Registrato r{10, 20, 30, 40};
    const auto nuovi = GeometriaRidimensiona::Scala(r, tag, 2.0, 0.5);
    const std::array<double, 4> attesi = {20.0, 10.0, 60.0, 20.0};
    const QString lettere = u"LTWH"_s;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(nuovi[i].has_value(), scalati.contains(lettere[i]));
        if (nuovi[i])
            QCOMPARE(*nuovi[i], attesi[i]);
    }
}

void TestRegole::ridimensiona_schermo_data()
{
    QTest::addColumn<int>("percento");
    QTest::addColumn<QSizeF>("schermo");
    QTest::addColumn<QRectF>("finestra");
    // The size is the percentage rounded down to whole units, and the window is centred on half
    // the leftover: 601 · 0.75 = 450.75 → 450, top (601 − 450) / 2 = 75.5.
    QTest::newRow("75 on 800x601") << 75 << QSizeF(800, 601) << QRectF(100, 75.5, 600, 450);
    // 1366 · 0.75 = 1024.5 → 1024, left (1366 − 1024) / 2 = 171.
    QTest::newRow("75 on 1366x768, rounded down")
        << 75 << QSizeF(1366, 768) << QRectF(171, 96, 1024, 576);
    QTest::newRow("100") << 100 << QSizeF(1920, 1080) << QRectF(0, 0, 1920, 1080);
    // At 0% the window shrinks to a point at the screen's centre.
    QTest::newRow("0") << 0 << QSizeF(800, 600) << QRectF(400, 300, 0, 0);
}

void TestRegole::ridimensiona_schermo()
{
    QFETCH(int, percento);
    QFETCH(QSizeF, schermo);
    QFETCH(QRectF, finestra);
    QCOMPARE(GeometriaRidimensiona::SizeFormToScreen(percento, schermo.width(), schermo.height()),
             finestra);
}

QTEST_GUILESS_MAIN(TestRegole)
#include "tst_regole.moc"
