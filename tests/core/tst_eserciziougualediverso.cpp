/*
 * Checks EsercizioUgualeDiverso by drawing many exercises and comparing shares and exact strings.
 * ImpostaColori draws the pair Case[0] and Case[1] over parts 1 to 8 and marks in
 * ParteDiversa[p][0] which parts differ, while ParteDiversa[p][1] marks parts already asked.
 * ProssimaFrase picks a part not yet asked and writes the stem and the two answer captions, and
 * PulsanteGiusto tells which caption makes the sentence true. Each test starts from freshly loaded
 * texts and a fixed seed, and vicino judges each share, with quota formatting it for the failure
 * message.
 */
#include "casuale.h"
#include "eserciziougualediverso.h"
#include "estrazioni.h"
#include "frasiprova.h"

#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using estrazioni::quota;
using estrazioni::vicino;

constexpr int Molte = 20000;

// Returns a reference into the shared program texts, so it sees later changes to them, such as the
// one made in maiuscolo_ancheLeRisposte.
const QString &Testi(int k)
{
    return Programma::Stato().Testi[std::size_t(k)];
}

} // namespace

class TestUgualeDiverso : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test function: reloading the texts undoes edits such as the overwrite of
    // Testi[17], and reseeding makes each test draw the same sequence whatever order the tests run
    // in.
    void init()
    {
        frasiprova::CaricaTesti();
        Casuale::Inizializza(777);
    }

    void coppia_ogniParteDiversaMetaDelleVolte();
    void quattroFrasi_quattroPartiDiverse();
    void parolePerParte_data();
    void parolePerParte();
    void pulsanteGiusto_data();
    void pulsanteGiusto();
    void livello3_metaNegative();
    void maiuscolo_ancheLeRisposte_data();
    void maiuscolo_ancheLeRisposte();
};

// Each part differs with probability one half, independently of the others, and ParteDiversa
// agrees exactly with the drawn pair; a differing part 1 that held 2 gets each of the three other
// values equally often.
void TestUgualeDiverso::coppia_ogniParteDiversaMetaDelleVolte()
{
    EsercizioUgualeDiverso es;
    int diverse[9] = {};
    int perNumero[9] = {};
    int altraRiga[5] = {};
    for (int i = 0; i < Molte; ++i) {
        es.ImpostaColori();
        int quante = 0;
        for (int p = 1; p <= 8; ++p) {
            const bool differisce = es.Case[0][p] != es.Case[1][p];
            QCOMPARE(es.ParteDiversa[p][0], int(differisce));
            QCOMPARE(es.ParteDiversa[p][1], 0);
            if (p >= 7) {
                QVERIFY(es.Case[0][p] == 0 || es.Case[0][p] == 1);
                QVERIFY(es.Case[1][p] == 0 || es.Case[1][p] == 1);
            }
            diverse[p] += differisce;
            quante += differisce;
        }
        ++perNumero[quante];
        // Only cases where part 1 differs and the first row holds 2, so the second row's value
        // shows which alternatives are drawn.
        if (es.ParteDiversa[1][0] == 1 && es.Case[0][1] == 2)
            ++altraRiga[es.Case[1][1]];
    }
    for (int p = 1; p <= 8; ++p)
        QVERIFY2(vicino(diverse[p], Molte, 0.5), qPrintable(quota(diverse[p], Molte)));
    // Independent parts: the number of differences follows the binomial law,
    // so a pair may differ in no part or in all eight.
    for (int k = 0; k <= 8; ++k) {
        // tgamma(n + 1) is n!, so this is C(8, k) / 2^8: for k = 4, 40320 / (24 · 24) = 70 and 70
        // / 256 ≈ 0.273; for k = 0 it is 1 / 256, about 78 of 20000 pairs.
        const double p = std::tgamma(9) / (std::tgamma(k + 1) * std::tgamma(9 - k)) / 256;
        QVERIFY2(vicino(perNumero[k], Molte, p),
                 qPrintable(u"%1 differenze: %2"_s.arg(k).arg(quota(perNumero[k], Molte))));
    }
    const int n = altraRiga[1] + altraRiga[3] + altraRiga[4];
    // A differing part can never keep the value 2, so that slot stays empty and the other three
    // share n in thirds.
    QCOMPARE(altraRiga[2], 0);
    for (int r : {1, 3, 4})
        QVERIFY(vicino(altraRiga[r], n, 1.0 / 3));
}

// ProssimaFrase returns true only on the first sentence of each group of four, the four sentences
// of one pair ask four different parts, and the first part is spread evenly over all eight.
void TestUgualeDiverso::quattroFrasi_quattroPartiDiverse()
{
    EsercizioUgualeDiverso es;
    int prime[9] = {};
    for (int coppia = 0; coppia < 5000; ++coppia) {
        QSet<int> parti;
        for (int i = 0; i < 4; ++i) {
            // (coppia + i) % 3 + 1 rotates the level through 1, 2 and 3, so the grouping is shown
            // not to depend on the level.
            QCOMPARE(es.ProssimaFrase(1 + (coppia + i) % 3, false), i == 0);
            parti.insert(es.ParteFrase);
            if (i == 0)
                ++prime[es.ParteFrase];
        }
        QCOMPARE(parti.size(), 4);
        QCOMPARE(es.ContaFrasi, 0); // the fifth sentence comes with a new pair
    }
    for (int p = 1; p <= 8; ++p)
        QVERIFY(vicino(prime[p], 5000, 1.0 / 8));
}

// The stem and the two answer words of every part, in its gender and number.
void TestUgualeDiverso::parolePerParte_data()
{
    QTest::addColumn<int>("parte");
    QTest::addColumn<int>("positivo");
    QTest::addColumn<int>("negativo");
    QTest::addColumn<int>("uguale");
    QTest::addColumn<int>("diverso");
    QTest::newRow("comignolo") << 1 << 20 << 21 << 8 << 9;
    QTest::newRow("tetto") << 2 << 1 << 22 << 8 << 9;
    QTest::newRow("pareti") << 3 << 2 << 23 << 17 << 18;
    QTest::newRow("finestre") << 4 << 3 << 25 << 17 << 18;
    QTest::newRow("porta") << 5 << 4 << 24 << 8 << 19;
    QTest::newRow("gradino") << 6 << 5 << 26 << 8 << 9;
    QTest::newRow("fumo") << 7 << 28 << 27 << 8 << 9;
    QTest::newRow("nuvole") << 8 << 30 << 29 << 8 << 9;
}

void TestUgualeDiverso::parolePerParte()
{
    QFETCH(int, parte);
    QFETCH(int, positivo);
    QFETCH(int, negativo);
    QFETCH(int, uguale);
    QFETCH(int, diverso);
    EsercizioUgualeDiverso es;
    // ParteFrase is set by hand and nothing is drawn, so Proposizione is the bare stem for that
    // part; the negative call is shown to change only the stem, never the captions.
    es.ParteFrase = parte;
    es.ComponiFrasePositiva();
    QCOMPARE(es.Proposizione, Testi(positivo));
    QCOMPARE(es.CaptionUguale, Testi(uguale));
    QCOMPARE(es.CaptionDiverso, Testi(diverso));
    es.ComponiFraseNegativa();
    QCOMPARE(es.Proposizione, Testi(negativo));
    QCOMPARE(es.CaptionUguale, Testi(uguale));
    QCOMPARE(es.CaptionDiverso, Testi(diverso));
}

void TestUgualeDiverso::pulsanteGiusto_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<bool>("differisce");
    QTest::addColumn<int>("giusto");
    QTest::newRow("1 uguale") << 1 << false << 0;
    QTest::newRow("1 diverso") << 1 << true << 1;
    QTest::newRow("2 uguale") << 2 << false << 1;
    QTest::newRow("2 diverso") << 2 << true << 0;
}

// The word that makes the completed sentence true: "the roof is the same"
// when it is, "the roof is not different" likewise.
void TestUgualeDiverso::pulsanteGiusto()
{
    QFETCH(int, livello);
    QFETCH(bool, differisce);
    QFETCH(int, giusto);
    EsercizioUgualeDiverso es;
    for (int prova = 0; prova < 50; ++prova) {
        es.ImpostaColori();
        for (int p = 1; p <= 8; ++p) {
            // Every part gets the same state and none is marked as asked, so whichever part
            // ScriviFrase picks, the right button depends only on differisce; fifty rounds let
            // different parts be picked.
            es.ParteDiversa[p][0] = int(differisce);
            es.ParteDiversa[p][1] = 0;
        }
        es.ScriviFrase(livello);
        QCOMPARE(es.FraseNegativa, livello == 2);
        QCOMPARE(es.PulsanteGiusto(), giusto);
    }
}

void TestUgualeDiverso::livello3_metaNegative()
{
    EsercizioUgualeDiverso es;
    int negative = 0;
    for (int i = 0; i < Molte; ++i) {
        es.ProssimaFrase(3, false);
        const int negativo = es.FraseNegativa ? 1 : 0;
        negative += negativo;
        // The stem agrees with the polarity the answer is judged by.
        QVERIFY(es.Frase.contains(u" non "_s) == es.FraseNegativa);
    }
    QVERIFY2(vicino(negative, Molte, 0.5), qPrintable(quota(negative, Molte)));
}

void TestUgualeDiverso::maiuscolo_ancheLeRisposte_data()
{
    QTest::addColumn<bool>("maiuscolo");
    QTest::newRow("minuscolo") << false;
    QTest::newRow("maiuscolo") << true;
}

void TestUgualeDiverso::maiuscolo_ancheLeRisposte()
{
    QFETCH(bool, maiuscolo);
    Programma::Stato().Testi[17] = u"Uguali"_s; // the language file's own case
    EsercizioUgualeDiverso es;
    es.ImpostaColori();
    for (int p = 1; p <= 8; ++p)
        es.ParteDiversa[p][1] = p == 3 ? 0 : 1; // only the walls are left to ask
    // A nonzero count continues the current pair instead of drawing a new one, so the marks above
    // survive and part 3 is the only part left.
    es.ContaFrasi = 1;
    es.ProssimaFrase(1, maiuscolo);
    QCOMPARE(es.ParteFrase, 3);
    QCOMPARE(es.Frase, maiuscolo ? u"LE PARETI SONO "_s : u"Le pareti sono "_s); // no full stop
    QCOMPARE(es.CaptionUguale, maiuscolo ? u"UGUALI"_s : u"Uguali"_s);
    QCOMPARE(es.CaptionDiverso, maiuscolo ? u"DIVERSE"_s : u"diverse"_s);
}

QTEST_GUILESS_MAIN(TestUgualeDiverso)
#include "tst_eserciziougualediverso.moc"
