// The arithmetic of the print dialog and of the print: the number boxes, the
// sheet drawing, centring, spreading the area, the shrink to the sheet, the
// conversion to printer pixels and the size of a device-independent bitmap.

#include "geometriastampa.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Area = GeometriaStampa::Area;

// Registers Area with the meta-type system so it can be a QTest data column and be read back with
// QFETCH in fuoriFoglio, massimizza, restringi and inPixel.
Q_DECLARE_METATYPE(GeometriaStampa::Area)

namespace QTest {
// When QCOMPARE on two Areas fails, QTest prints both through this specialisation as "x,y,w,h";
// the text is allocated with qstrdup because QTest releases it with delete[].
template <> char *toString(const GeometriaStampa::Area &a)
{
    return qstrdup(QByteArray::number(a.x) + ',' + QByteArray::number(a.y) + ',' +
                   QByteArray::number(a.w) + ',' + QByteArray::number(a.h));
}
} // namespace QTest

class TestGeometriaStampa : public QObject {
    Q_OBJECT

  private slots:
    void vicino_data();
    void vicino();
    void numeroCasella_data();
    void numeroCasella();
    void regoleCaselle_data();
    void regoleCaselle();
    void proporzioni_data();
    void proporzioni();
    void anteprima_data();
    void anteprima();
    void centra_data();
    void centra();
    void fuoriFoglio_data();
    void fuoriFoglio();
    void rettangoloAnteprima();
    void massimizza_data();
    void massimizza();
    void restringi_data();
    void restringi();
    void inPixel_data();
    void inPixel();
    void dimensioneDIB_data();
    void dimensioneDIB();
};

void TestGeometriaStampa::vicino_data()
{
    QTest::addColumn<double>("valore");
    QTest::addColumn<int>("atteso");
    // Vicino rounds to the nearest integer with ties going to the even neighbour, so 54.5 gives
    // 54, 55.5 gives 56 and -2.5 gives -2, not -3; values past the int range saturate at INT_MAX
    // instead of overflowing.
    QTest::newRow("half down to even") << 54.5 << 54;
    QTest::newRow("half up to even") << 55.5 << 56;
    QTest::newRow("below half") << 1346.97 << 1347;
    QTest::newRow("negative half") << -2.5 << -2;
    QTest::newRow("whole") << 210.0 << 210;
    QTest::newRow("beyond int") << 1e12 << std::numeric_limits<int>::max();
}

void TestGeometriaStampa::vicino()
{
    QFETCH(double, valore);
    QFETCH(int, atteso);
    QCOMPARE(GeometriaStampa::Vicino(valore), atteso);
}

void TestGeometriaStampa::numeroCasella_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("atteso");
    // NumeroCasella reads the leading number of a box's text. Blanks before it are skipped and
    // trailing letters are ignored, so "12ab" gives 12. Text that is empty or does not start with
    // a number gives 0, decimals round half to even so "2.5" gives 2, and an overlong number
    // clamps to INT_MAX.
    QTest::newRow("digits") << u"150"_s << 150;
    QTest::newRow("empty counts as 0") << QString() << 0;
    QTest::newRow("digits then letters") << u"12ab"_s << 12;
    QTest::newRow("no number first") << u"ab12"_s << 0;
    QTest::newRow("negative written by code") << u"-2000"_s << -2000;
    QTest::newRow("half to even") << u"2.5"_s << 2;
    QTest::newRow("leading blanks") << u"  7"_s << 7;
    QTest::newRow("huge stays large") << u"99999999999"_s << std::numeric_limits<int>::max();
}

void TestGeometriaStampa::numeroCasella()
{
    QFETCH(QString, testo);
    QFETCH(int, atteso);
    QCOMPARE(GeometriaStampa::NumeroCasella(testo), atteso);
}

void TestGeometriaStampa::regoleCaselle_data()
{
    QTest::addColumn<QString>("regola");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    // Size boxes are held to 1..2000, and an emptied or zero box becomes "1". Margin boxes are
    // held to -2000..2000 but may stay empty. Copies are capped at 100, while 0 is left alone.
    // Each rule returns the corrected text, not a number.
    QTest::newRow("size above 2000") << u"dimensione"_s << u"2001"_s << u"2000"_s;
    QTest::newRow("size emptied becomes 1") << u"dimensione"_s << QString() << u"1"_s;
    QTest::newRow("size 0 becomes 1") << u"dimensione"_s << u"0"_s << u"1"_s;
    QTest::newRow("size inside stays") << u"dimensione"_s << u"150"_s << u"150"_s;
    QTest::newRow("margin emptied stays empty") << u"margine"_s << QString() << QString();
    QTest::newRow("margin above 2000") << u"margine"_s << u"20000"_s << u"2000"_s;
    QTest::newRow("margin below -2000") << u"margine"_s << u"-2001"_s << u"-2000"_s;
    QTest::newRow("margin negative inside") << u"margine"_s << u"-5"_s << u"-5"_s;
    QTest::newRow("copies beyond the spin range") << u"copie"_s << u"5000"_s << u"100"_s;
    QTest::newRow("copies at the top") << u"copie"_s << u"100"_s << u"100"_s;
    QTest::newRow("copies 0 stay") << u"copie"_s << u"0"_s << u"0"_s;
}

void TestGeometriaStampa::regoleCaselle()
{
    QFETCH(QString, regola);
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    // Any name other than the two checked falls through to the copies rule, so the data rows must
    // spell "dimensione" and "margine" exactly.
    const QString fatto = regola == u"dimensione"_s ? GeometriaStampa::RegolaDimensione(testo)
                          : regola == u"margine"_s  ? GeometriaStampa::RegolaMargine(testo)
                                                    : GeometriaStampa::RegolaCopie(testo);
    QCOMPARE(fatto, atteso);
}

void TestGeometriaStampa::proporzioni_data()
{
    QTest::addColumn<float>("rapporto");
    QTest::addColumn<int>("dato");
    QTest::addColumn<int>("altezza");   // from a width of dato
    QTest::addColumn<int>("larghezza"); // from a height of dato
    // Height comes from the width divided by the ratio and width from the height times the ratio,
    // both rounded half to even. With ratio 2 and 101, 101 / 2 = 50.5 gives 50 and 101 * 2 = 202.
    // With ratio 0.5 and 5, 5 / 0.5 = 10 and 5 * 0.5 = 2.5 gives 2.
    QTest::newRow("ratio 1: width 150 sets height 150") << 1.0f << 150 << 150 << 150;
    QTest::newRow("ratio 2, halves to even") << 2.0f << 101 << 50 << 202; // 50.5
    QTest::newRow("ratio 2, other half") << 2.0f << 103 << 52 << 206;     // 51.5
    QTest::newRow("ratio 0.5") << 0.5f << 5 << 10 << 2;                   // 2.5
}

void TestGeometriaStampa::proporzioni()
{
    QFETCH(float, rapporto);
    QFETCH(int, dato);
    QFETCH(int, altezza);
    QFETCH(int, larghezza);
    QCOMPARE(GeometriaStampa::AltezzaProporzionale(dato, rapporto), altezza);
    QCOMPARE(GeometriaStampa::LarghezzaProporzionale(dato, rapporto), larghezza);
}

void TestGeometriaStampa::anteprima_data()
{
    QTest::addColumn<int>("fgW");
    QTest::addColumn<int>("fgH");
    QTest::addColumn<QSize>("twips");
    // The preview's longer side is 1905 twips and the shorter one keeps the sheet's proportion:
    // 210 / 297 * 1905 = 1346.97, rounded to 1347. A square sheet gets 1905 on both sides.
    QTest::newRow("upright A4") << 210 << 297 << QSize(1347, 1905);
    QTest::newRow("landscape A4") << 297 << 210 << QSize(1905, 1347);
    QTest::newRow("square") << 200 << 200 << QSize(1905, 1905);
}

void TestGeometriaStampa::anteprima()
{
    QFETCH(int, fgW);
    QFETCH(int, fgH);
    QFETCH(QSize, twips);
    QCOMPARE(GeometriaStampa::DimensioniAnteprima(fgW, fgH), twips);
}

void TestGeometriaStampa::centra_data()
{
    QTest::addColumn<int>("foglio");
    QTest::addColumn<int>("lunghezza");
    QTest::addColumn<int>("margine");
    // The margin is half of what the sheet leaves, rounded half to even: (211 - 100) / 2 = 55.5
    // gives 56 and (209 - 100) / 2 = 54.5 gives 54. An area longer than the sheet gives a negative
    // margin: (100 - 211) / 2 = -55.5 gives -56.
    QTest::newRow("211 mm sheet: 55.5 to 56") << 211 << 100 << 56;
    QTest::newRow("209 mm sheet: 54.5 to 54") << 209 << 100 << 54;
    QTest::newRow("wider than the sheet") << 100 << 211 << -56;
}

void TestGeometriaStampa::centra()
{
    QFETCH(int, foglio);
    QFETCH(int, lunghezza);
    QFETCH(int, margine);
    QCOMPARE(GeometriaStampa::Centra(foglio, lunghezza), margine);
}

void TestGeometriaStampa::fuoriFoglio_data()
{
    QTest::addColumn<Area>("area");
    QTest::addColumn<bool>("fuori");
    QTest::addColumn<bool>("oltre");
    // FuoriFoglio is true when any edge leaves the 210 x 297 sheet, a negative margin included;
    // OltreIlFoglio is true only when the right or bottom edge passes it. Edges may touch: 0 + 210
    // is still inside, while 111 + 100 = 211 and 198 + 100 = 298 are beyond.
    QTest::newRow("inside") << Area{10, 10, 100, 100} << false << false;
    QTest::newRow("touching the edges") << Area{0, 0, 210, 297} << false << false;
    QTest::newRow("negative margin alone") << Area{-1, 10, 100, 100} << true << false;
    QTest::newRow("beyond the right edge") << Area{111, 10, 100, 100} << true << true;
    QTest::newRow("beyond the bottom") << Area{10, 198, 100, 100} << true << true;
}

void TestGeometriaStampa::fuoriFoglio()
{
    QFETCH(Area, area);
    QFETCH(bool, fuori);
    QFETCH(bool, oltre);
    QCOMPARE(GeometriaStampa::FuoriFoglio(area, 210, 297), fuori);
    QCOMPARE(GeometriaStampa::OltreIlFoglio(area, 210, 297), oltre);
}

// Each millimetre value is scaled by drawn size over sheet size and rounded to nearest: 10 * 90 /
// 210 = 4.29 gives 4, 100 * 90 / 210 = 42.86 gives 43, and 100 * 127 / 297 = 42.76 gives 43.
void TestGeometriaStampa::rettangoloAnteprima()
{
    // A 210 x 297 sheet drawn 90 x 127 pixels.
    QCOMPARE(GeometriaStampa::RettangoloAnteprima(Area{10, 10, 100, 100}, 210, 297, 90, 127),
             QRect(4, 4, 43, 43));
    // The whole sheet maps onto the whole drawing with no rounding loss.
    QCOMPARE(GeometriaStampa::RettangoloAnteprima(Area{0, 0, 210, 297}, 210, 297, 90, 127),
             QRect(0, 0, 90, 127));
    // A zero-width sheet yields an empty QRect rather than a division by zero.
    QCOMPARE(GeometriaStampa::RettangoloAnteprima(Area{10, 10, 100, 100}, 0, 297, 90, 127),
             QRect());
}

void TestGeometriaStampa::massimizza_data()
{
    QTest::addColumn<Area>("prima");
    QTest::addColumn<bool>("proporzioni");
    QTest::addColumn<bool>("centro");
    QTest::addColumn<Area>("dopo");
    // With the ratio kept, a 100 x 100 area grows to the sheet's width, 210 x 210, with x set to
    // 0. A top margin of 10 stays because 10 + 210 = 220 fits in 297. A top margin of 100 would
    // end at 310, so it is moved up to 297 - 210 = 87.
    QTest::newRow("kept ratio, top margin still fits")
        << Area{10, 10, 100, 100} << true << false << Area{0, 10, 210, 210};
    QTest::newRow("kept ratio, top margin moved up")
        << Area{10, 100, 100, 100} << true << false << Area{0, 87, 210, 210};
    // Without the ratio the area takes the whole sheet; the margins become 0 here, but the
    // negative ones in the next row are kept as they are.
    QTest::newRow("ratio not kept: whole sheet")
        << Area{10, 10, 100, 100} << false << false << Area{0, 0, 210, 297};
    QTest::newRow("ratio not kept, negative margins stay")
        << Area{-5, -7, 100, 100} << false << false << Area{-5, -7, 210, 297};
    // A ratio of 50 / 200 = 0.25 is limited by height: the area becomes 297 tall and 297 * 0.25 =
    // 74.25, so 74 wide. The left margin of 10 still fits and stays.
    QTest::newRow("tall area: the sheet's height")
        << Area{10, 10, 50, 200} << true << false << Area{10, 0, 74, 297};
    // When centring is asked, Massimizza changes only the size and leaves x and y untouched.
    QTest::newRow("centred: margins left to the repaint")
        << Area{30, 40, 100, 100} << false << true << Area{30, 40, 210, 297};
}

void TestGeometriaStampa::massimizza()
{
    QFETCH(Area, prima);
    QFETCH(bool, proporzioni);
    QFETCH(bool, centro);
    QFETCH(Area, dopo);
    // The ratio is taken from the area before the change, so each row's ratio follows from its own
    // w and h.
    const float rapporto = float(prima.w) / float(prima.h);
    QCOMPARE(GeometriaStampa::Massimizza(prima, 210, 297, rapporto, proporzioni, centro), dopo);
}

void TestGeometriaStampa::restringi_data()
{
    QTest::addColumn<Area>("prima");
    QTest::addColumn<Area>("dopo");
    // An area that overflows is scaled as a whole, margins included, by the sheet over margin plus
    // size. For the wide one k = 210 / 260 = 0.808, so 10 * k = 8.1 gives 8, 250 * k = 201.9 gives
    // 202 and 100 * k = 80.8 gives 81. An area that fits comes back unchanged.
    QTest::newRow("too wide") << Area{10, 10, 250, 100} << Area{8, 8, 202, 81};
    QTest::newRow("too high") << Area{10, 10, 100, 300} << Area{10, 10, 96, 287}; // k = 297 / 310
    QTest::newRow("fits") << Area{10, 10, 100, 100} << Area{10, 10, 100, 100};
}

void TestGeometriaStampa::restringi()
{
    QFETCH(Area, prima);
    QFETCH(Area, dopo);
    QCOMPARE(GeometriaStampa::Restringi(prima, 210, 297), dopo);
}

void TestGeometriaStampa::inPixel_data()
{
    QTest::addColumn<Area>("area");
    QTest::addColumn<int>("fw");
    QTest::addColumn<int>("fh");
    QTest::addColumn<int>("pxW");
    QTest::addColumn<int>("pxH");
    QTest::addColumn<QRect>("pixel");
    // Millimetres of the printable area are mapped onto its pixels, each axis on its own and
    // rounded: 10 * 4794 / 203 = 236.2 gives 236 and 100 * 4794 / 203 = 2361.6 gives 2362. The
    // height axis, with 6849 / 290, gives the same numbers. A zero sheet width returns an empty
    // QRect.
    QTest::newRow("600 dpi A4 printable area")
        << Area{10, 10, 100, 100} << 203 << 290 << 4794 << 6849 << QRect(236, 236, 2362, 2362);
    QTest::newRow("no sheet") << Area{10, 10, 100, 100} << 0 << 290 << 4794 << 6849 << QRect();
}

void TestGeometriaStampa::inPixel()
{
    QFETCH(Area, area);
    QFETCH(int, fw);
    QFETCH(int, fh);
    QFETCH(int, pxW);
    QFETCH(int, pxH);
    QFETCH(QRect, pixel);
    QCOMPARE(GeometriaStampa::InPixel(area, fw, fh, pxW, pxH), pixel);
}

void TestGeometriaStampa::dimensioneDIB_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<int>("altezza");
    QTest::addColumn<qint64>("byte");
    // Each row takes bits times width divided by 8, rounded up to whole bytes and then to a
    // multiple of 4, times the height. So 24 * 801 / 8 = 2403 rises to 2404. At 4 bits and 5 wide
    // a row is 2.5 bytes, then 3, then 4. At 1 bit and 9 wide it is 2 bytes, then 4, and two rows
    // make 8. A depth of 32 gives 0.
    QTest::newRow("800 x 600 at 24 bits") << 24 << 800 << 600 << qint64(2400 * 600);
    QTest::newRow("801 wide: rows of 2404") << 24 << 801 << 600 << qint64(2404 * 600);
    QTest::newRow("4 bits, 5 wide: 3 bytes raised to 4") << 4 << 5 << 1 << qint64(4);
    QTest::newRow("1 bit, 9 wide") << 1 << 9 << 2 << qint64(8);
    QTest::newRow("16 bits") << 16 << 3 << 1 << qint64(8);
    QTest::newRow("32 bits refused") << 32 << 800 << 600 << qint64(0);
}

void TestGeometriaStampa::dimensioneDIB()
{
    QFETCH(int, bits);
    QFETCH(int, larghezza);
    QFETCH(int, altezza);
    QFETCH(qint64, byte);
    QCOMPARE(GeometriaStampa::DimensioneDIB(bits, larghezza, altezza), byte);
}

// Runs the tests under a QCoreApplication with no GUI; the moc include below is needed because the
// Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestGeometriaStampa)
#include "tst_geometriastampa.moc"
