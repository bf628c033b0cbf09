// House colours: the default table, the 216-colour palette in both
// notations, the highlight colour as the movie takes it, and the one
// conversion of stored colour values to screen colours.

#include "colorevb.h"
#include "tabellacolori.h"
#include "tavolozza.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestColori : public QObject {
    Q_OBJECT

  private slots:
    void tavolozza_voci_data();
    void tavolozza_voci();
    void tavolozza_216DistinteEComponentiCanoniche();
    void tavolozzaVB_stessoColore();
    void trovaColoreScansione_data();
    void trovaColoreScansione();
    void coloriPredefiniti();
    void coloreVB_data();
    void coloreVB();
    void esadecimale_andataERitorno();
    void coloriDiSistema_senzaApplicazioneGrafica();
};

void TestColori::tavolozza_voci_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("vb");
    // The two notations hold the same bytes in reverse order: hex is RRGGBB and vb is &H00BBGGRR&;
    // for example, row 6 is FFCC00 and &H0000CCFF&.
    QTest::newRow("0") << 0 << u"FFFFFF"_s << u"&H00FFFFFF&"_s;
    QTest::newRow("5") << 5 << u"000000"_s << u"&H00000000&"_s;
    QTest::newRow("6") << 6 << u"FFCC00"_s << u"&H0000CCFF&"_s;
    QTest::newRow("88") << 88 << u"FFFFCC"_s << u"&H00CCFFFF&"_s;
    QTest::newRow("100") << 100 << u"00FF00"_s << u"&H0000FF00&"_s;
    QTest::newRow("197") << 197 << u"0000FF"_s << u"&H00FF0000&"_s;
    QTest::newRow("215") << 215 << u"0033FF"_s << u"&H00FF3300&"_s;
}

void TestColori::tavolozza_voci()
{
    QFETCH(int, k);
    QFETCH(QString, hex);
    QFETCH(QString, vb);
    // Both lists hold Tavolozza::Numero entries, so k indexes them alike.
    QCOMPARE(Tavolozza::TavolozzaHex().size(), Tavolozza::Numero);
    QCOMPARE(Tavolozza::TavolozzaVB().size(), Tavolozza::Numero);
    QCOMPARE(Tavolozza::TavolozzaHex().at(k), hex);
    QCOMPARE(Tavolozza::TavolozzaVB().at(k), vb);
}

void TestColori::tavolozza_216DistinteEComponentiCanoniche()
{
    const QStringList &hex = Tavolozza::TavolozzaHex();
    const QSet<QString> distinte(hex.begin(), hex.end());
    // There are 216 distinct entries, and every channel takes one of six values, so each of the
    // 6×6×6 combinations appears once.
    QCOMPARE(distinte.size(), 216);
    const QStringList canoniche = {u"00"_s, u"33"_s, u"66"_s, u"99"_s, u"CC"_s, u"FF"_s};
    for (const QString &c : hex) {
        QCOMPARE(c.size(), 6);
        for (int i = 0; i < 6; i += 2)
            QVERIFY2(canoniche.contains(c.mid(i, 2)), qPrintable(c));
    }
}

void TestColori::tavolozzaVB_stessoColore()
{
    for (int k = 0; k < Tavolozza::Numero; ++k) {
        const QString vb = Tavolozza::TavolozzaVB().at(k);
        QVERIFY(vb.startsWith(u"&H"_s) && vb.endsWith(u'&'));
        bool ok = false;
        // Strips "&H" and the closing "&": "&H0000CCFF&" becomes "0000CCFF", read as base 16.
        const uint valore = vb.mid(2, vb.size() - 3).toUInt(&ok, 16);
        QVERIFY(ok);
        // A user reads the literal as a colour value 0x00BBGGRR.
        QCOMPARE(ColoreVB::Esadecimale(ColoreVB::InQColor(double(valore))),
                 Tavolozza::TavolozzaHex().at(k));
    }
}

void TestColori::trovaColoreScansione_data()
{
    QTest::addColumn<double>("evidenziato");
    QTest::addColumn<QString>("scansione");
    // The red byte is the low byte of the value, and the result is written with it first: 16744448
    // is 0xFF8000, giving "0080FF"; 254.6 rounds to 255, giving "FF0000".
    QTest::newRow("red 255") << 255.0 << u"FF0000"_s;
    QTest::newRow("FF8000") << 16744448.0 << u"0080FF"_s;
    QTest::newRow("FFFF80") << 16777088.0 << u"80FFFF"_s;
    QTest::newRow("black") << 0.0 << u"000000"_s;
    QTest::newRow("white") << 16777215.0 << u"FFFFFF"_s;
    // -2147483630 is 0x80000012 read as a signed 32-bit value, and it gives a fixed colour rather
    // than a byte swap.
    QTest::newRow("button text, 8 digits") << -2147483630.0 << u"000080"_s;
    QTest::newRow("rounded") << 254.6 << u"FF0000"_s;
}

void TestColori::trovaColoreScansione()
{
    QFETCH(double, evidenziato);
    QFETCH(QString, scansione);
    QCOMPARE(ColoreVB::TrovaColoreScansione(evidenziato), scansione);
}

void TestColori::coloriPredefiniti()
{
    TabellaColori c;
    // Both entries are overwritten before ImpostaNomiColori: row 3 is set back to its default,
    // while row 5 lies outside the rows it fills and keeps its value.
    c(3, 2) = u"cambiato"_s;
    c(5, 0) = u"niente"_s;
    c.ImpostaNomiColori();
    // Each row holds the hex code in column 0 and then the names from the other columns, joined
    // with spaces.
    const QStringList attese = {
        u"FFFFCC sfondo sfondo sfondo sfondo"_s, u"00FF00 verde verdi verde verdi"_s,
        u"FF0000 rosso rossi rossa rosse"_s,     u"0000FF blu blu blu blu"_s,
        u"FFFF00 giallo gialli gialla gialle"_s,
    };
    for (int i = 0; i < 5; ++i) {
        QStringList riga;
        for (int j = 0; j < TabellaColori::Colonne; ++j)
            riga << c(i, j);
        QCOMPARE(riga.join(u' '), attese[i]);
    }
    QCOMPARE(c(5, 0), u"niente"_s); // row 5 is never set
}

void TestColori::coloreVB_data()
{
    QTest::addColumn<double>("valore");
    QTest::addColumn<QColor>("colore");
    QTest::newRow("red in the low byte") << 255.0 << QColor(255, 0, 0);
    QTest::newRow("FFFF80 is light blue-white") << 16777088.0 << QColor(128, 255, 255);
    // -2147483633 is 0x8000000F as a signed 32-bit value; both spellings of it take the palette's
    // Button colour.
    QTest::newRow("button face") << -2147483633.0 << QColor(1, 2, 3);
    QTest::newRow("button text") << -2147483630.0 << QColor(4, 5, 6);
    QTest::newRow("button face as unsigned") << double(0x8000000F) << QColor(1, 2, 3);
}

void TestColori::coloreVB()
{
    QFETCH(double, valore);
    QFETCH(QColor, colore);
    // The colours in the palette are distinct and unlikely, so a match proves they were taken from
    // the palette passed in.
    QPalette p;
    p.setColor(QPalette::Button, QColor(1, 2, 3));
    p.setColor(QPalette::ButtonText, QColor(4, 5, 6));
    QCOMPARE(ColoreVB::InQColor(valore, p), colore);
}

void TestColori::esadecimale_andataERitorno()
{
    const QColor c(0x12, 0xAB, 0xEF);
    QCOMPARE(ColoreVB::Esadecimale(c), u"12ABEF"_s);
    QCOMPARE(ColoreVB::DaEsadecimale(u"12ABEF"_s), c);
    // DaQColor packs the colour as 0x00BBGGRR: 12ABEF becomes 0xEFAB12, and InQColor turns it
    // back.
    QCOMPARE(ColoreVB::DaQColor(c), double(0xEFAB12));
    QCOMPARE(ColoreVB::InQColor(ColoreVB::DaQColor(c)), c);
    // A string that is too short, or that is not hex, gives an invalid QColor rather than a
    // colour.
    QVERIFY(!ColoreVB::DaEsadecimale(u"12AB"_s).isValid());
    QVERIFY(!ColoreVB::DaEsadecimale(u"GGGGGG"_s).isValid());
}

void TestColori::coloriDiSistema_senzaApplicazioneGrafica()
{
    // A system colour asked for where no graphical application runs.
    QCOMPARE(ColoreVB::InQColor(-2147483633.0), QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(ColoreVB::InQColor(-2147483630.0), QColor(Qt::black));
}

QTEST_GUILESS_MAIN(TestColori)
#include "tst_colori.moc"
