// The printed results table on paper: rows spread over pages without losing
// or repeating one, the header lines only on the first page, the note after
// the last row, columns narrowed to the page, and cell texts cut to fit.

#include "impaginazionestampa.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Pagina = ImpaginazioneStampa::Pagina;
using Colonne = std::array<double, ImpaginazioneStampa::Colonne>;

namespace {

// Builds a page 15000 twips wide with the given height and rows. y is left at its default, which
// the expectations take as 2, since the note on a new page lands at 2.0. righe counts the
// column-header row too, so 2 means one data row.
ImpaginazioneStampa::Misure misure(int righe, double altezzaPagina)
{
    ImpaginazioneStampa::Misure m;
    m.larghezzaPagina = 15000;
    m.altezzaPagina = altezzaPagina;
    m.altezzaTesta = 1500;
    m.altezzaTesto = 276; // a row is 396 twips high
    m.altezzaPiede = 552;
    m.righe = righe;
    return m;
}

// Every character 100 twips wide, "W" 250: widths grow with the length.
double misuraFinta(const QString &testo)
{
    double l = 0;
    for (QChar c : testo)
        l += c == u'W' ? 250 : 100;
    return l;
}

// Shortening one character at a time, as a reference.
QString accorciaUnoAllaVolta(QString testo, double larghezza)
{
    while (!testo.isEmpty() && misuraFinta(testo) > larghezza)
        testo.chop(1);
    return testo;
}

} // namespace

class TestImpaginazioneStampa : public QObject {
    Q_OBJECT

  private slots:
    void impagina_ogniRigaUnaVoltaDentroLaPagina_data();
    void impagina_ogniRigaUnaVoltaDentroLaPagina();
    void impagina_soloIntestazione_unaPagina();
    void impagina_notaCheNonEntra_paginaNuova();
    void impagina_paginaBassissima_comunqueAvanti();
    void larghezze_stringeSoloSeServe();
    void righeVerticali_aSessantaDalTesto();
    void accorcia_data();
    void accorcia();
    void accorcia_testoLungo_pocheMisure();
};

void TestImpaginazioneStampa::impagina_ogniRigaUnaVoltaDentroLaPagina_data()
{
    QTest::addColumn<int>("righe");
    QTest::addColumn<double>("altezza");
    QTest::addColumn<int>("pagine");
    // Page 1 holds 20 data rows under the header lines, each further page 24.
    QTest::newRow("una riga") << 2 << 10000.0 << 1;
    QTest::newRow("19 righe e la nota") << 20 << 10000.0 << 1;
    QTest::newRow("prima pagina piena, la nota dopo") << 21 << 10000.0 << 2;
    QTest::newRow("una riga in più") << 22 << 10000.0 << 2;
    // With 500 data rows, 20 + 20 * 24 fills 21 pages exactly and the note goes to a 22nd. At
    // 10800 the first page holds 22 data rows and each later one 26, so 22 + 18 * 26 = 490 leaves
    // 10 rows and the note for page 20.
    QTest::newRow("tabella piena, la nota dopo") << 501 << 10000.0 << 22;
    QTest::newRow("tabella piena, pagina più alta") << 501 << 10800.0 << 20;
}

void TestImpaginazioneStampa::impagina_ogniRigaUnaVoltaDentroLaPagina()
{
    QFETCH(int, righe);
    QFETCH(double, altezza);
    QFETCH(int, pagine);
    const auto m = misure(righe, altezza);
    const double riga = ImpaginazioneStampa::AltezzaRiga(m.altezzaTesto);
    const QList<Pagina> elenco = ImpaginazioneStampa::Impagina(m);

    QCOMPARE(elenco.size(), pagine);
    // Data rows are numbered from 1, row 0 being the column headers, so the pages must cover 1 to
    // righe - 1 in order with no gap or repeat.
    int prossima = 1;
    for (qsizetype i = 0; i < elenco.size(); ++i) {
        const Pagina &p = elenco[i];
        QCOMPARE(p.testa, i == 0);
        QCOMPARE(p.piede, i == elenco.size() - 1);
        if (p.tabella) {
            QCOMPARE(p.prima, prossima);
            prossima = p.ultima + 1;
            // The table starts under the header lines on page 1 and at the top margin on later
            // pages.
            QCOMPARE(p.yTabella, i == 0 ? m.y + m.altezzaTesta : m.y);
            // Each page's table must leave room for one row more than its data rows, for the
            // column headers, and still end inside the page.
            QVERIFY(p.yTabella + (p.RigheDati() + 1) * riga <= m.altezzaPagina);
        }
        if (p.piede)
            QVERIFY(p.yPiede + m.altezzaPiede <= m.altezzaPagina);
    }
    QCOMPARE(prossima, righe);
}

void TestImpaginazioneStampa::impagina_soloIntestazione_unaPagina()
{
    const auto m = misure(1, 10000);
    const QList<Pagina> elenco = ImpaginazioneStampa::Impagina(m);
    QCOMPARE(elenco.size(), 1);
    QVERIFY(elenco[0].testa && elenco[0].tabella && elenco[0].piede);
    QCOMPARE(elenco[0].RigheDati(), 0);
    // The note comes right under the header row.
    QCOMPARE(elenco[0].yPiede, m.y + m.altezzaTesta + ImpaginazioneStampa::AltezzaRiga(276));
}

void TestImpaginazioneStampa::impagina_notaCheNonEntra_paginaNuova()
{
    // 19 rows end at 2 + 1500 + 20 * 396 = 9422, and the note's 552 still fit;
    // 20 rows end at 9818.
    QCOMPARE(ImpaginazioneStampa::Impagina(misure(20, 10000)).size(), 1);
    const QList<Pagina> bassa = ImpaginazioneStampa::Impagina(misure(21, 10000));
    QCOMPARE(bassa.size(), 2);
    QVERIFY(!bassa[0].piede);
    // The overflow page carries only the note, at the top margin.
    QVERIFY(!bassa[1].tabella && bassa[1].piede && !bassa[1].testa);
    QCOMPARE(bassa[1].yPiede, 2.0);
}

void TestImpaginazioneStampa::impagina_paginaBassissima_comunqueAvanti()
{
    // A page lower than two rows still takes one data row each, and ends.
    const QList<Pagina> elenco = ImpaginazioneStampa::Impagina(misure(6, 500));
    // All 5 data rows must be placed even though no page holds a header row and a data row, 2 + 2
    // * 396 = 794 > 500; the cap on pages catches a split that never ends.
    int dati = 0;
    for (const Pagina &p : elenco)
        dati += p.RigheDati();
    QCOMPARE(dati, 5);
    QVERIFY(elenco.size() <= 7);
}

void TestImpaginazioneStampa::larghezze_stringeSoloSeServe()
{
    const Colonne griglia{750, 7500, 3000, 3000, 3000}; // a grid 1250 pixels wide, in twips
    const double spazi = ImpaginazioneStampa::Margine + 5 * ImpaginazioneStampa::Spazio;
    // The grid's 17250 twips of columns fit a 40000 page, so the widths come back unchanged.
    QCOMPARE(ImpaginazioneStampa::LarghezzeColonne(griglia, 40000, 2), griglia);

    const double pagina = 15000;
    // On a 15000 page the columns are scaled so that their end falls within 10 twips inside the
    // page.
    const Colonne strette = ImpaginazioneStampa::LarghezzeColonne(griglia, pagina, 2);
    QVERIFY(ImpaginazioneStampa::XFine(strette, 2) <= pagina);
    QVERIFY(ImpaginazioneStampa::XFine(strette, 2) > pagina - 10);
    // The shares stay: column 1 is still ten times column 0.
    QVERIFY(qAbs(strette[1] - 10 * strette[0]) <= 10);
    QCOMPARE(ImpaginazioneStampa::XFine(griglia, 2), 2 + spazi + 17250);
}

void TestImpaginazioneStampa::righeVerticali_aSessantaDalTesto()
{
    const Colonne l{100, 1000, 400, 400, 400};
    const double x = 2;
    // The first text starts 60 past x. Each vertical line lies 60 after its column's text and 60
    // before the next column's, so columns are 120 apart. The end adds 5 * 120 to the widths: 2 +
    // 60 + 2900 + 600 = 3562.
    QCOMPARE(ImpaginazioneStampa::XTesto(l, x, 0), 62.0);
    for (int c = 0; c < 4; ++c) {
        const double riga = ImpaginazioneStampa::XRiga(l, x, c);
        QCOMPARE(riga - (ImpaginazioneStampa::XTesto(l, x, c) + l[c]), 60.0);
        QCOMPARE(ImpaginazioneStampa::XTesto(l, x, c + 1) - riga, 60.0);
    }
    QCOMPARE(ImpaginazioneStampa::XFine(l, x), x + 60 + (100 + 1000 + 3 * 400) + 5 * 120);
}

void TestImpaginazioneStampa::accorcia_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<double>("larghezza");
    // Every character measures 100 and W measures 250. "Insiemi" is 700, so a width of 699 drops
    // one letter. "WaWWbWcW" keeps "WaWWb" at 950, since one more W reaches 1200. A zero or
    // negative width leaves nothing.
    QTest::newRow("entra") << u"Insiemi"_s << 700.0;
    QTest::newRow("un carattere di troppo") << u"Insiemi"_s << 699.0;
    QTest::newRow("larghezze diverse") << u"WaWWbWcW"_s << 1000.0;
    QTest::newRow("vuoto") << QString() << 50.0;
    QTest::newRow("colonna nulla") << u"abc"_s << 0.0;
    QTest::newRow("colonna negativa") << u"abc"_s << -5.0;
}

void TestImpaginazioneStampa::accorcia()
{
    QFETCH(QString, testo);
    QFETCH(double, larghezza);
    const QString corto = ImpaginazioneStampa::AccorciaTesto(testo, larghezza, misuraFinta);
    QCOMPARE(corto, accorciaUnoAllaVolta(testo, larghezza));
    QVERIFY(testo.startsWith(corto));
}

void TestImpaginazioneStampa::accorcia_testoLungo_pocheMisure()
{
    // 200000 characters of 100 each fit 1234 only as 12. The cap of 40 measurements rules out
    // chopping one character at a time, which would measure close to 200000 times.
    const QString lungo(200000, u'x');
    int misure = 0;
    const QString corto = ImpaginazioneStampa::AccorciaTesto(lungo, 1234, [&](const QString &t) {
        ++misure;
        return misuraFinta(t);
    });
    QCOMPARE(corto.size(), 12);
    QVERIFY(misure < 40);
}

QTEST_GUILESS_MAIN(TestImpaginazioneStampa)
#include "tst_impaginazionestampa.moc"
