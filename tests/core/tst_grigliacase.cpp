/*
 * Checks the house grid of each level from 1 to 5: how many houses it has, its columns, rows and
 * row step, the rectangle of each house, and where Muovi takes the highlight. Houses are numbered
 * row by row, left to right, and Cella gives an empty QRect for a number outside the level. Muovi
 * takes the starting house, a move, the level and a predicate that says whether a house is shown,
 * and it returns no value when the level has no move in that direction. The tests record the order
 * in which the predicate is asked, so that order is part of what Muovi must keep.
 */
#include "grigliacase.h"

#include <QtTest>

#include <set>

using namespace Qt::StringLiterals;
using Mossa = GrigliaCase::Mossa;

// Lets Mossa be a data column for the mosse and empty-column tests.
Q_DECLARE_METATYPE(GrigliaCase::Mossa)

// The grid of houses: the levels' cells and the highlight's moves over the
// houses still shown.
class TestGrigliaCase : public QObject {
    Q_OBJECT

  private slots:
    void livelli_data();
    void livelli();
    void celle_data();
    void celle();
    void celleRigaPerRiga_nessunaSiSovrappone();
    void mosse_data();
    void mosse();
    void colonnaVuota_visitaOgniCasaUnaVolta_data();
    void colonnaVuota_visitaOgniCasaUnaVolta();
    void giuESu_restanoNellaColonna();
};

void TestGrigliaCase::livelli_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("passo");
    // The row step equals the columns on levels 2 to 5 and is 0 on level 1, whose single row gives
    // Up and Down nowhere to go; houses are columns times rows, from 2 up to 12.
    QTest::newRow("1") << 1 << 2 << 2 << 1 << 0;
    QTest::newRow("2") << 2 << 4 << 2 << 2 << 2;
    QTest::newRow("3") << 3 << 6 << 3 << 2 << 3;
    QTest::newRow("4") << 4 << 9 << 3 << 3 << 3;
    QTest::newRow("5") << 5 << 12 << 4 << 3 << 4;
}

void TestGrigliaCase::livelli()
{
    QFETCH(int, livello);
    QFETCH(int, numero);
    QFETCH(int, colonne);
    QFETCH(int, righe);
    QFETCH(int, passo);
    QCOMPARE(GrigliaCase::NumeroLodrine(livello), numero);
    QCOMPARE(GrigliaCase::Colonne(livello), colonne);
    QCOMPARE(GrigliaCase::Righe(livello), righe);
    QCOMPARE(GrigliaCase::PassoRiga(livello), passo);
}

void TestGrigliaCase::celle_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("k");
    QTest::addColumn<QRect>("cella");
    // Level 1's two cells are 2295 wide, at 120 and 2640 from the left, with 225 between them; a
    // number past the last house or below 0 gives an empty QRect.
    QTest::newRow("1, left") << 1 << 0 << QRect(120, 480, 2295, 3495);
    QTest::newRow("1, right") << 1 << 1 << QRect(2640, 480, 2295, 3495);
    QTest::newRow("1, beyond") << 1 << 2 << QRect();
    QTest::newRow("2, bottom right") << 2 << 3 << QRect(2520, 2760, 2055, 2535);
    QTest::newRow("3, top right") << 3 << 2 << QRect(3480, 120, 1575, 2175);
    // With 3 columns, house 3 opens the second row, so it sits at the left under house 0.
    QTest::newRow("3, bottom left") << 3 << 3 << QRect(120, 2760, 1575, 2175);
    QTest::newRow("4, centre") << 4 << 4 << QRect(1920, 1920, 1335, 1695);
    QTest::newRow("4, last") << 4 << 8 << QRect(3480, 3720, 1335, 1695);
    QTest::newRow("5, top right") << 5 << 3 << QRect(4080, 120, 1215, 1575);
    QTest::newRow("5, bottom left") << 5 << 8 << QRect(120, 3720, 1215, 1575);
    QTest::newRow("5, negative") << 5 << -1 << QRect();
}

void TestGrigliaCase::celle()
{
    QFETCH(int, livello);
    QFETCH(int, k);
    QFETCH(QRect, cella);
    QCOMPARE(GrigliaCase::Cella(livello, k), cella);
}

// Cells lie row by row, left to right and top to bottom, apart from each other.
void TestGrigliaCase::celleRigaPerRiga_nessunaSiSovrappone()
{
    for (int livello = 1; livello <= 5; ++livello) {
        const int n = GrigliaCase::NumeroLodrine(livello);
        const int c = GrigliaCase::Colonne(livello);
        for (int k = 0; k < n; ++k) {
            const QRect a = GrigliaCase::Cella(livello, k);
            // A cell is compared with its left neighbour only when k does not start a row, and
            // with the house above only from the second row on.
            if (k % c > 0) {
                QCOMPARE(a.top(), GrigliaCase::Cella(livello, k - 1).top());
                QVERIFY(a.left() > GrigliaCase::Cella(livello, k - 1).right());
            }
            if (k >= c) {
                QCOMPARE(a.left(), GrigliaCase::Cella(livello, k - c).left());
                QVERIFY(a.top() > GrigliaCase::Cella(livello, k - c).bottom());
            }
            // Every pair is checked, so the work grows with the square of the houses, at most 66
            // pairs on level 5.
            for (int j = k + 1; j < n; ++j)
                QVERIFY(!a.intersects(GrigliaCase::Cella(livello, j)));
        }
    }
}

void TestGrigliaCase::mosse_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<QList<int>>("nascoste");
    QTest::addColumn<int>("da");
    QTest::addColumn<Mossa>("mossa");
    QTest::addColumn<int>("a"); // -1: no move at all
    // An empty list of hidden houses means every house is shown.
    const QList<int> tutte;
    QTest::newRow("1, right") << 1 << tutte << 0 << Mossa::Avanti << 1;
    QTest::newRow("1, right wraps") << 1 << tutte << 1 << Mossa::Avanti << 0;
    QTest::newRow("1, left wraps") << 1 << tutte << 0 << Mossa::Indietro << 1;
    QTest::newRow("1, down: nothing") << 1 << tutte << 0 << Mossa::Giu << -1;
    QTest::newRow("1, up: nothing") << 1 << tutte << 1 << Mossa::Su << -1;
    // Down adds the row step and wraps modulo the houses, so on level 5 9 + 4 = 13 becomes 1. Up
    // subtracts it, so 3 - 4 = -1 becomes 11. Right and Left step by one and wrap between the last
    // house and the first.
    QTest::newRow("2, down") << 2 << tutte << 1 << Mossa::Giu << 3;
    QTest::newRow("2, down wraps") << 2 << tutte << 2 << Mossa::Giu << 0;
    QTest::newRow("2, up wraps") << 2 << tutte << 0 << Mossa::Su << 2;
    QTest::newRow("3, down wraps") << 3 << tutte << 4 << Mossa::Giu << 1;
    QTest::newRow("3, up") << 3 << tutte << 5 << Mossa::Su << 2;
    QTest::newRow("4, down from 7") << 4 << tutte << 7 << Mossa::Giu << 1;
    QTest::newRow("4, up from 1") << 4 << tutte << 1 << Mossa::Su << 7;
    QTest::newRow("4, down from 8") << 4 << tutte << 8 << Mossa::Giu << 2;
    QTest::newRow("5, down") << 5 << tutte << 2 << Mossa::Giu << 6;
    QTest::newRow("5, down wraps") << 5 << tutte << 9 << Mossa::Giu << 1;
    QTest::newRow("5, up wraps") << 5 << tutte << 3 << Mossa::Su << 11;
    QTest::newRow("5, right wraps") << 5 << tutte << 11 << Mossa::Avanti << 0;
    QTest::newRow("5, left wraps") << 5 << tutte << 0 << Mossa::Indietro << 11;
    // Hidden houses are skipped in the move's direction, wrapping as needed: from 10, with 11, 0
    // and 1 hidden, Right lands on 2. The starting house may itself be hidden, as with house 4
    // below.
    QTest::newRow("5, right skips") << 5 << QList<int>{1, 2} << 0 << Mossa::Avanti << 3;
    QTest::newRow("5, right skips round") << 5 << QList<int>{11, 0, 1} << 10 << Mossa::Avanti << 2;
    QTest::newRow("5, left skips round") << 5 << QList<int>{11, 10} << 0 << Mossa::Indietro << 9;
    QTest::newRow("5, from a removed house") << 5 << QList<int>{4} << 4 << Mossa::Avanti << 5;
    QTest::newRow("5, down skips") << 5 << QList<int>{5} << 1 << Mossa::Giu << 9;
    QTest::newRow("5, up skips round") << 5 << QList<int>{2} << 6 << Mossa::Su << 10;
    // When every other house of the column is hidden, Down comes back to the start. When the start
    // is hidden too, the column is empty and the move goes on as Right: from 4 with 1, 4 and 7
    // hidden, Down lands on 5.
    QTest::newRow("4, down, only itself shown") << 4 << QList<int>{1, 7} << 4 << Mossa::Giu << 4;
    QTest::newRow("4, up, only itself shown") << 4 << QList<int>{1, 7} << 4 << Mossa::Su << 4;
    QTest::newRow("4, down, column empty") << 4 << QList<int>{1, 4, 7} << 4 << Mossa::Giu << 5;
    QTest::newRow("5, up, column empty") << 5 << QList<int>{1, 5, 9} << 5 << Mossa::Su << 6;
    // From 11 the Right that follows an empty column wraps to 0.
    QTest::newRow("5, down, empty last column")
        << 5 << QList<int>{3, 7, 11} << 11 << Mossa::Giu << 0;
    QTest::newRow("2, up, column empty") << 2 << QList<int>{0, 2} << 2 << Mossa::Su << 3;
}

void TestGrigliaCase::mosse()
{
    QFETCH(int, livello);
    QFETCH(QList<int>, nascoste);
    QFETCH(int, da);
    QFETCH(Mossa, mossa);
    QFETCH(int, a);
    // The predicate answers whether a house is shown, by its absence from the hidden list.
    const std::optional<int> arrivo =
        GrigliaCase::Muovi(da, mossa, livello, [&](int k) { return !nascoste.contains(k); });
    // A negative expected house means Muovi must return no value; the landing house is compared
    // only when one is expected.
    QCOMPARE(arrivo.has_value(), a >= 0);
    if (arrivo)
        QCOMPARE(*arrivo, a);
}

// Down and Up on a column with no house shown look at each house of the
// column once, then go on as Right does.
void TestGrigliaCase::colonnaVuota_visitaOgniCasaUnaVolta_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("da");
    QTest::addColumn<Mossa>("mossa");
    QTest::addColumn<QList<int>>("nascoste");
    QTest::addColumn<QList<int>>("visitate");
    // On level 2, Down from 1 asks about 3, then 1 itself, both hidden, then Right's 2, which is
    // shown. In the next row house 0 is hidden but never asked, because Right from 2 first reaches
    // 3.
    QTest::newRow("2 down") << 2 << 1 << Mossa::Giu << QList<int>{1, 3} << QList<int>{3, 1, 2};
    QTest::newRow("3 up") << 3 << 2 << Mossa::Su << QList<int>{2, 5, 0} << QList<int>{5, 2, 3};
    QTest::newRow("4 down") << 4 << 5 << Mossa::Giu << QList<int>{2, 5, 8, 6}
                            << QList<int>{8, 2, 5, 6, 7};
    QTest::newRow("5 up") << 5 << 1 << Mossa::Su << QList<int>{1, 5, 9} << QList<int>{9, 5, 1, 2};
}

void TestGrigliaCase::colonnaVuota_visitaOgniCasaUnaVolta()
{
    QFETCH(int, livello);
    QFETCH(int, da);
    QFETCH(Mossa, mossa);
    QFETCH(QList<int>, nascoste);
    QFETCH(QList<int>, visitate);
    QList<int> viste;
    const std::optional<int> arrivo = GrigliaCase::Muovi(da, mossa, livello, [&](int k) {
        // Records every house the predicate is asked about, in order, so a repeated or extra
        // question makes the list differ.
        viste << k;
        return !nascoste.contains(k);
    });
    QCOMPARE(viste, visitate);
    QVERIFY(arrivo);
    // The landing house must be the last one asked.
    QCOMPARE(*arrivo, visitate.last());
}

// With every house shown, Down keeps the column and reaches every row of it,
// and Up undoes Down.
void TestGrigliaCase::giuESu_restanoNellaColonna()
{
    const auto tutte = [](int) { return true; };
    // Level 1 is left out because Down there returns no value, and dereferencing an empty optional
    // below is undefined.
    for (int livello = 2; livello <= 5; ++livello) {
        const int n = GrigliaCase::NumeroLodrine(livello);
        const int c = GrigliaCase::Colonne(livello);
        for (int k = 0; k < n; ++k) {
            std::set<int> righe;
            int j = k;
            // Down is taken as many times as there are rows. The column must hold and each Up must
            // undo its Down. Every row must be reached once, and the walk must end where it began.
            for (int r = 0; r < GrigliaCase::Righe(livello); ++r) {
                const int giu = *GrigliaCase::Muovi(j, Mossa::Giu, livello, tutte);
                QCOMPARE(giu % c, k % c);
                QCOMPARE(*GrigliaCase::Muovi(giu, Mossa::Su, livello, tutte), j);
                righe.insert(giu / c);
                j = giu;
            }
            QCOMPARE(j, k);
            QCOMPARE(int(righe.size()), GrigliaCase::Righe(livello));
        }
    }
}

QTEST_GUILESS_MAIN(TestGrigliaCase)
#include "tst_grigliacase.moc"
