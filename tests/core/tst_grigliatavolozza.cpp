// Where the palette's 216 cells stand: the grid pattern and the colour at
// every grid position.

#include "grigliatavolozza.h"
#include "tavolozza.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The colour at each grid position, row by row; "-" marks an empty position.
const char *const quadro[GrigliaTavolozza::Righe] = {
    "FFFFFF CCCCCC 999999 666666 333333 000000 FFCC00 FF9900 FF6600 FF3300 - - - - - -",
    "99CC00 - - - - CC9900 FFCC33 FFCC66 FF9966 FF6633 CC3300 - - - - CC0033",
    "CCFF00 CCFF33 333300 666600 999900 CCCC00 FFFF00 CC9933 CC6633 330000 660000 990000 CC0000 "
    "FF0000 FF3366 FF0033",
    "99FF00 CCFF66 99CC33 666633 999933 CCCC33 FFFF33 996600 993300 663333 993333 CC3333 FF3333 "
    "CC3366 FF6699 FF0066",
    "66FF00 99FF66 66CC33 669900 999966 CCCC66 FFFF66 996633 663300 996666 CC6666 FF6666 990033 "
    "CC3399 FF66CC FF0099",
    "33FF00 66FF33 339900 66CC00 99FF33 CCCC99 FFFF99 CC9966 CC6600 CC9999 FF9999 FF3399 CC0066 "
    "990066 FF33CC FF00CC",
    "00CC00 33CC00 336600 669933 99CC66 CCFF99 FFFFCC FFCC99 FF9933 FFCCCC FF99CC CC6699 993366 "
    "660033 CC0099 330033",
    "33CC33 66CC66 00FF00 33FF33 66FF66 99FF99 CCFFCC - - - CC99CC 996699 993399 990099 663366 "
    "660066",
    "006600 336633 009900 339933 669966 99CC99 - - - FFCCFF FF99FF FF66FF FF33FF FF00FF CC66CC "
    "CC33CC",
    "003300 00CC33 006633 339966 66CC99 99FFCC CCFFFF 3399FF 99CCFF CCCCFF CC99FF 9966CC 663399 "
    "330066 9900CC CC00CC",
    "00FF33 33FF66 009933 00CC66 33FF99 99FFFF 99CCCC 0066CC 6699CC 9999FF 9999CC 9933FF 6600CC "
    "660099 CC33FF CC00FF",
    "00FF66 66FF99 33CC66 009966 66FFFF 66CCCC 669999 003366 336699 6666FF 6666CC 666699 330099 "
    "9933CC CC66FF 9900FF",
    "00FF99 66FFCC 33CC99 33FFFF 33CCCC 339999 336666 006699 003399 3333FF 3333CC 333399 333366 "
    "6633CC 9966FF 6600FF",
    "00FFCC 33FFCC 00FFFF 00CCCC 009999 006666 003333 3399CC 3366CC 0000FF 0000CC 000099 000066 "
    "000033 6633FF 3300FF",
    "00CC99 - - - - 0099CC 33CCFF 66CCFF 6699FF 3366FF 0033CC - - - - 3300CC",
    "- - - - - - 00CCFF 0099FF 0066FF 0033FF - - - - - -",
};

} // namespace

class TestGrigliaTavolozza : public QObject {
    Q_OBJECT

  private slots:
    void quadro_coloriPerPosizione();
    void posizioneEIndice_sonoInversi();
    void rettangoli_data();
    void rettangoli();
    void fuoriDallaTavolozza();
};

void TestGrigliaTavolozza::quadro_coloriPerPosizione()
{
    // Counts the filled positions so the total can be checked against the palette's size.
    int occupate = 0;
    for (int r = 0; r < GrigliaTavolozza::Righe; ++r) {
        // Each row string must split on single spaces into exactly Colonne entries, so a doubled
        // space or a missing "-" fails the size check.
        const QStringList riga = QString::fromLatin1(quadro[r]).split(u' ');
        QCOMPARE(riga.size(), GrigliaTavolozza::Colonne);
        for (int c = 0; c < GrigliaTavolozza::Colonne; ++c) {
            const int k = GrigliaTavolozza::Indice(r, c);
            // Occupata must agree with the table, and an empty position must have no index, that
            // is -1.
            QCOMPARE(GrigliaTavolozza::Occupata(r, c), riga[c] != u"-"_s);
            if (riga[c] == u"-"_s) {
                QCOMPARE(k, -1);
                continue;
            }
            ++occupate;
            QVERIFY2(k >= 0, qPrintable(u"row %1 column %2"_s.arg(r).arg(c)));
            // The palette's text at index k must equal the table's text exactly, letter case
            // included.
            QCOMPARE(Tavolozza::TavolozzaHex().at(k), riga[c]);
        }
    }
    QCOMPARE(occupate, Tavolozza::Numero);
}

void TestGrigliaTavolozza::posizioneEIndice_sonoInversi()
{
    QSet<int> viste;
    // Starting at column -1 of row 0 lets the first position pass the order check wherever it
    // lies.
    QPoint precedente(-1, 0);
    for (int k = 0; k < Tavolozza::Numero; ++k) {
        const QPoint p = GrigliaTavolozza::Posizione(k);
        QCOMPARE(GrigliaTavolozza::Indice(p.y(), p.x()), k);
        // Reading order: row by row, left to right.
        QVERIFY(p.y() > precedente.y() || (p.y() == precedente.y() && p.x() > precedente.x()));
        precedente = p;
        viste.insert(p.y() * GrigliaTavolozza::Colonne + p.x());
    }
    QCOMPARE(viste.size(), Tavolozza::Numero);
}

void TestGrigliaTavolozza::rettangoli_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QRect>("rettangolo");
    // Cells are 375 twips square on a 360 step, so neighbours overlap by 15. Row 0 fills columns 0
    // to 9, so entry 10 starts row 1 at column 0. Row 1's columns 1 to 4 are empty, so entry 11 is
    // at column 5.
    QTest::newRow("first, white") << 0 << QRect(0, 0, 375, 375);
    QTest::newRow("5, black") << 5 << QRect(5 * 360, 0, 375, 375);
    QTest::newRow("10, row 1 column 0") << 10 << QRect(0, 360, 375, 375);
    QTest::newRow("11, row 1 column 5") << 11 << QRect(5 * 360, 360, 375, 375);
    QTest::newRow("215, last") << 215 << QRect(9 * 360, 15 * 360, 375, 375);
}

void TestGrigliaTavolozza::rettangoli()
{
    QFETCH(int, k);
    QFETCH(QRect, rettangolo);
    QCOMPARE(GrigliaTavolozza::Rettangolo(k), rettangolo);
    // The palette's width is the last column's left edge, 15 * 360 = 5400, plus one cell, 5775.
    QCOMPARE(GrigliaTavolozza::Larghezza, 15 * 360 + 375);
}

void TestGrigliaTavolozza::fuoriDallaTavolozza()
{
    // Indices outside 0..215 give (-1, -1) and a null rectangle; row 16 and column -1 lie outside
    // the 16 x 16 grid and give -1.
    QCOMPARE(GrigliaTavolozza::Posizione(-1), QPoint(-1, -1));
    QCOMPARE(GrigliaTavolozza::Posizione(216), QPoint(-1, -1));
    QVERIFY(GrigliaTavolozza::Rettangolo(216).isNull());
    QCOMPARE(GrigliaTavolozza::Indice(16, 0), -1);
    QCOMPARE(GrigliaTavolozza::Indice(0, -1), -1);
}

QTEST_GUILESS_MAIN(TestGrigliaTavolozza)
#include "tst_grigliatavolozza.moc"
