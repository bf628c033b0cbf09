/*
 * Checks CoppiaLodrine, a pair of houses that differ in as many parts as the level asks. Seeded
 * draws are counted over many pairs and held against the expected shares with estrazioni::vicino.
 * The draw order is replayed by hand from a seed, and Rispondi is checked: it repairs a found
 * difference and counts it. The last test covers ParteDaComando's reading of a typed number.
 * Incoerenza is the consistency check shared by most tests, and init reseeds Casuale before every
 * test, so the counts repeat from run to run.
 */
#include "casuale.h"
#include "coppialodrine.h"
#include "estrazioni.h"

#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using estrazioni::quota;
using estrazioni::vicino;

// With p = 0.25, one standard deviation over 20000 draws is about 0.0031, so vicino allows a share
// of about 0.236 to 0.264.
constexpr int Molte = 20000;
// The tests index Case with these and reach the other house as 1 - casa, so they rely on the two
// being 0 and 1.
constexpr int Prima = CoppiaLodrine::PrimaCasa;
constexpr int Seconda = CoppiaLodrine::SecondaCasa;
using Esito = CoppiaLodrine::Esito;

// Every part of a pair agrees with ParteCambiata: a changed part differs in
// a valid way, every other part is the same in both houses.
QString Incoerenza(const CoppiaLodrine &c)
{
    for (int p = 1; p <= 8; ++p) {
        const int a = c.Case[Prima][p];
        const int b = c.Case[Seconda][p];
        const bool colorata = p <= 6;
        // Parts 1 to 6 hold a colour row from 1 to 4; smoke (7) and clouds (8) hold 1 when shown
        // and 0 when hidden.
        const bool valida = colorata ? (a >= 1 && a <= 4 && b >= 1 && b <= 4)
                                     : ((a == 0 || a == 1) && (b == 0 || b == 1));
        if (!valida)
            return u"part %1 holds %2 and %3"_s.arg(p).arg(a).arg(b);
        // The changed flag must match exactly whether the two houses differ in that part.
        if ((c.ParteCambiata[p] == 1) != (a != b))
            return u"part %1: changed %2, houses %3 and %4"_s.arg(p)
                .arg(c.ParteCambiata[p])
                .arg(a)
                .arg(b);
    }
    // ParteCambiata has ten entries; only 1 to 8 mean parts, and the two ends must stay 0.
    if (c.ParteCambiata[0] != 0 || c.ParteCambiata[9] != 0)
        return u"entries 0 and 9 were set"_s;
    return {};
}

} // namespace

class TestCoppiaLodrine : public QObject {
    Q_OBJECT

  private slots:
    // The same seed before every test keeps each test's draws independent of which tests ran
    // before it.
    void init() { Casuale::Inizializza(4103); }

    void livello_partiDistinteQuanteIlLivello_data();
    void livello_partiDistinteQuanteIlLivello();
    void fumoENuvoleDiversi_inUnaCasaSola();
    void coloriDellaPrimaCasa_uniformi();
    void ordineDelleEstrazioni_data();
    void ordineDelleEstrazioni();
    void livelloOltreLeParti_siFerma_data();
    void livelloOltreLeParti_siFerma();
    void risposta_data();
    void risposta();
    void giocoIntero_finisceDopoLivelloGiuste_data();
    void giocoIntero_finisceDopoLivelloGiuste();
    void parteDaComando_data();
    void parteDaComando();
};

void TestCoppiaLodrine::livello_partiDistinteQuanteIlLivello_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<bool>("mostrati");
    for (int livello = 1; livello <= 4; ++livello) {
        QTest::addRow("livello %d", livello) << livello << false;
        QTest::addRow("livello %d, fumo e nuvole mostrati", livello) << livello << true;
    }
}

// Exactly Livello distinct parts differ, each eligible part alike often; with
// smoke and clouds shown they are shown in both houses and never differ.
void TestCoppiaLodrine::livello_partiDistinteQuanteIlLivello()
{
    QFETCH(int, livello);
    QFETCH(bool, mostrati);
    // With smoke and clouds shown, only the six coloured parts can change.
    const int scelta = mostrati ? 6 : 8;
    CoppiaLodrine c;
    // Set to a nonzero value so the check below proves that ImpostaColori resets the count.
    c.DifferenzeTrovate = 3; // a new pair starts with nothing found
    int cambiate[10] = {};
    for (int i = 0; i < Molte; ++i) {
        c.ImpostaColori(livello, mostrati);
        QCOMPARE(c.Differenze(), livello);
        QCOMPARE(c.DaTrovare(), livello);
        QCOMPARE(c.DifferenzeTrovate, 0);
        QVERIFY(!c.Finito());
        const QString errore = Incoerenza(c);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
        for (int p = 1; p <= 8; ++p)
            cambiate[p] += c.ParteCambiata[p];
        if (mostrati) {
            for (int casa : {Prima, Seconda}) {
                QCOMPARE(c.Case[casa][7], 1);
                QCOMPARE(c.Case[casa][8], 1);
            }
        }
    }
    // Each eligible part should change with share level/eligible; for example, level 3 over 8
    // parts gives 0.375, and parts 7 and 8 never change when shown.
    const double p = double(livello) / scelta;
    for (int parte = 1; parte <= 8; ++parte) {
        if (parte > scelta)
            QCOMPARE(cambiate[parte], 0);
        else
            QVERIFY2(vicino(cambiate[parte], Molte, p),
                     qPrintable(u"part %1: %2"_s.arg(parte).arg(quota(cambiate[parte], Molte))));
    }
}

// A differing smoke or clouds is shown in one house and hidden in the other,
// each way alike often; a differing row is one of the three other rows.
void TestCoppiaLodrine::fumoENuvoleDiversi_inUnaCasaSola()
{
    CoppiaLodrine c;
    int mostratoNellaPrima[9] = {};
    int diverso[9] = {};
    int altraRiga[5] = {};
    int righeDiverse = 0;
    for (int i = 0; i < Molte; ++i) {
        c.ImpostaColori(4);
        for (int p : {7, 8}) {
            if (c.ParteCambiata[p] == 1) {
                // A sum of 1 means one house shows the part and the other hides it.
                QCOMPARE(c.Case[Prima][p] + c.Case[Seconda][p], 1);
                ++diverso[p];
                mostratoNellaPrima[p] += c.Case[Prima][p];
            }
        }
        // Only pairs whose first house has row 2 in part 3 are counted, so the second house's row
        // must fall on 1, 3 or 4, each about a third of the time, and never on 2.
        if (c.ParteCambiata[3] == 1 && c.Case[Prima][3] == 2) {
            ++altraRiga[c.Case[Seconda][3]];
            ++righeDiverse;
        }
    }
    for (int p : {7, 8}) {
        QVERIFY(diverso[p] > 0);
        QVERIFY2(vicino(mostratoNellaPrima[p], diverso[p], 0.5),
                 qPrintable(quota(mostratoNellaPrima[p], diverso[p])));
    }
    QCOMPARE(altraRiga[2], 0);
    for (int r : {1, 3, 4})
        QVERIFY2(vicino(altraRiga[r], righeDiverse, 1.0 / 3),
                 qPrintable(quota(altraRiga[r], righeDiverse)));
}

void TestCoppiaLodrine::coloriDellaPrimaCasa_uniformi()
{
    CoppiaLodrine c;
    int righe[7][5] = {};
    int mostrati[9] = {};
    for (int i = 0; i < Molte; ++i) {
        // The level cycles from 1 to 4, since the first house's colours should be uniform whatever
        // the level.
        c.ImpostaColori(1 + i % 4);
        for (int p = 1; p <= 6; ++p)
            ++righe[p][c.Case[Prima][p]];
        mostrati[7] += c.Case[Prima][7];
        mostrati[8] += c.Case[Prima][8];
    }
    for (int p = 1; p <= 6; ++p) {
        for (int r = 1; r <= 4; ++r)
            QVERIFY2(vicino(righe[p][r], Molte, 0.25), qPrintable(quota(righe[p][r], Molte)));
    }
    QVERIFY(vicino(mostrati[7], Molte, 0.5));
    QVERIFY(vicino(mostrati[8], Molte, 0.5));
}

void TestCoppiaLodrine::ordineDelleEstrazioni_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<bool>("mostrati");
    QTest::addColumn<quint64>("seme");
    for (quint64 seme : {1ull, 77ull, 2026ull}) {
        QTest::addRow("livello 4, seme %llu", seme) << 4 << false << seme;
        QTest::addRow("livello 2 mostrati, seme %llu", seme) << 2 << true << seme;
    }
}

// The draws come in the documented order: replaying them from the same seed
// by hand gives the same pair.
void TestCoppiaLodrine::ordineDelleEstrazioni()
{
    QFETCH(int, livello);
    QFETCH(bool, mostrati);
    QFETCH(quint64, seme);
    Casuale::Inizializza(seme);
    CoppiaLodrine c;
    c.ImpostaColori(livello, mostrati);
    // The next number after ImpostaColori; matching it after the replay shows that both consumed
    // the same count of draws.
    const double dopo = Casuale::Rnd();

    Casuale::Inizializza(seme);
    std::array<int, 9> prima{};
    // Replay order: six rows as int(Rnd*4)+1, that is 1 to 4, then smoke and clouds as int(Rnd*2);
    // these two are drawn even when shown and only then overwritten with 1.
    for (int p = 1; p <= 6; ++p)
        prima[p] = int(Casuale::Rnd() * 4) + 1;
    prima[7] = int(Casuale::Rnd() * 2);
    prima[8] = int(Casuale::Rnd() * 2);
    if (mostrati)
        prima[7] = prima[8] = 1;
    std::array<int, 9> seconda = prima;
    std::array<int, 10> cambiata{};
    for (int k = 0; k < livello; ++k) {
        int parte = 0;
        // A part already changed is drawn again until a new one comes up; its new value is then
        // redrawn until it differs from the first house.
        do {
            parte = int(Casuale::Rnd() * (mostrati ? 6 : 8)) + 1;
        } while (cambiata[parte] == 1);
        cambiata[parte] = 1;
        do {
            seconda[parte] = parte <= 6 ? int(Casuale::Rnd() * 4) + 1 : int(Casuale::Rnd() * 2);
        } while (seconda[parte] == prima[parte]);
    }
    QCOMPARE(c.Case[Prima].ColoreParte, prima);
    QCOMPARE(c.Case[Seconda].ColoreParte, seconda);
    QCOMPARE(c.ParteCambiata, cambiata);
    QCOMPARE(Casuale::Rnd(), dopo); // no draw more, none less
}

void TestCoppiaLodrine::livelloOltreLeParti_siFerma_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<bool>("mostrati");
    QTest::addColumn<int>("differenze");
    // A level above the eligible parts stops at all of them (8, or 6 when shown); zero or a
    // negative level gives no difference, and the pair is finished at once.
    QTest::newRow("9 su otto parti") << 9 << false << 8;
    QTest::newRow("7 su sei parti") << 7 << true << 6;
    QTest::newRow("0") << 0 << false << 0;
    QTest::newRow("negativo") << -2 << true << 0;
}

void TestCoppiaLodrine::livelloOltreLeParti_siFerma()
{
    QFETCH(int, livello);
    QFETCH(bool, mostrati);
    QFETCH(int, differenze);
    CoppiaLodrine c;
    c.ImpostaColori(livello, mostrati);
    QCOMPARE(c.Differenze(), differenze);
    QCOMPARE(c.DaTrovare(), differenze);
    QCOMPARE(c.Finito(), differenze == 0);
    const QString errore = Incoerenza(c);
    QVERIFY2(errore.isEmpty(), qPrintable(errore));
}

void TestCoppiaLodrine::risposta_data()
{
    QTest::addColumn<int>("parte");
    QTest::addColumn<int>("casa");
    QTest::addColumn<bool>("giusta");
    // The pair below differs in the roof (2) and the clouds (8).
    QTest::newRow("tetto, prima casa") << 2 << Prima << true;
    QTest::newRow("tetto, seconda casa") << 2 << Seconda << true;
    QTest::newRow("nuvole, prima casa") << 8 << Prima << true;
    QTest::newRow("nuvole, seconda casa") << 8 << Seconda << true;
    QTest::newRow("comignolo, uguale") << 1 << Seconda << false;
    QTest::newRow("fumo, uguale") << 7 << Prima << false;
    QTest::newRow("0, nessuna parte") << 0 << Seconda << false;
    QTest::newRow("9, nessuna parte") << 9 << Prima << false;
    QTest::newRow("-1") << -1 << Seconda << false;
    QTest::newRow("10") << 10 << Seconda << false;
    QTest::newRow("32767") << 32767 << Prima << false;
}

// A right choice gives the chosen house the other house's value and counts
// once; the same choice again, or a part that never differed, is wrong and
// changes nothing.
void TestCoppiaLodrine::risposta()
{
    QFETCH(int, parte);
    QFETCH(int, casa);
    QFETCH(bool, giusta);
    CoppiaLodrine c;
    c.ImpostaColori(2); // two differences, placed by hand below
    // Index 0 is unused. Part 2 is 2 in the first house and 4 in the second; part 8 is shown in
    // the first and hidden in the second.
    c.Case[Prima].ColoreParte = {0, 1, 2, 3, 4, 1, 2, 1, 1};
    c.Case[Seconda].ColoreParte = {0, 1, 4, 3, 4, 1, 2, 1, 0};
    c.ParteCambiata.fill(0);
    c.ParteCambiata[2] = c.ParteCambiata[8] = 1;

    // A copy taken before answering, so a wrong answer can be shown to change nothing.
    const CoppiaLodrine prima = c;
    QCOMPARE(c.Rispondi(parte, casa), giusta ? Esito::Giusta : Esito::Sbagliata);
    if (!giusta) {
        QCOMPARE(c.Case, prima.Case);
        QCOMPARE(c.ParteCambiata, prima.ParteCambiata);
        QCOMPARE(c.DifferenzeTrovate, 0);
        return;
    }
    // The chosen house takes the other house's value: part 2 chosen in the second house turns 4
    // into 2.
    QCOMPARE(c.Case[casa][parte], prima.Case[1 - casa][parte]);
    QCOMPARE(c.Case[1 - casa], prima.Case[1 - casa]);
    for (int p = 1; p <= 8; ++p) {
        if (p != parte)
            QCOMPARE(c.Case[casa][p], prima.Case[casa][p]);
    }
    // The part is no longer marked changed, which is why repeating the answer on either house is
    // wrong.
    QCOMPARE(c.ParteCambiata[parte], 0);
    QCOMPARE(c.DifferenzeTrovate, 1);
    QVERIFY(!c.Finito());
    const CoppiaLodrine riparata = c;
    QCOMPARE(c.Rispondi(parte, casa), Esito::Sbagliata);
    QCOMPARE(c.Rispondi(parte, 1 - casa), Esito::Sbagliata);
    QCOMPARE(c.Case, riparata.Case);
    QCOMPARE(c.DifferenzeTrovate, 1);
}

void TestCoppiaLodrine::giocoIntero_finisceDopoLivelloGiuste_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<bool>("mostrati");
    for (int livello = 1; livello <= 4; ++livello) {
        QTest::addRow("livello %d", livello) << livello << false;
        QTest::addRow("livello %d mostrati", livello) << livello << true;
    }
}

// Random choices on either house, numbers outside the parts included: found
// plus still to find is always the level, the houses agree with what is
// left, and the pair ends the same in both houses.
void TestCoppiaLodrine::giocoIntero_finisceDopoLivelloGiuste()
{
    QFETCH(int, livello);
    QFETCH(bool, mostrati);
    CoppiaLodrine c;
    for (int gioco = 0; gioco < 500; ++gioco) {
        c.ImpostaColori(livello, mostrati);
        int giuste = 0;
        while (!c.Finito()) {
            const int parte = Casuale::Da1A(12) - 2; // -1 .. 10
            const int casa = Casuale::Da1A(2) - 1;
            // An answer is right exactly when the number is a part from 1 to 8 that still differs,
            // whichever house is named.
            const bool cambiata = parte >= 1 && parte <= 8 && c.ParteCambiata[parte] == 1;
            const Esito e = c.Rispondi(parte, casa);
            QCOMPARE(e, cambiata ? Esito::Giusta : Esito::Sbagliata);
            giuste += e == Esito::Giusta;
            QCOMPARE(c.DifferenzeTrovate, giuste);
            // Every right answer moves one difference from "to find" to "found", so the sum stays
            // equal to the level.
            QCOMPARE(c.DifferenzeTrovate + c.DaTrovare(), livello);
            const QString errore = Incoerenza(c);
            QVERIFY2(errore.isEmpty(), qPrintable(errore));
        }
        QCOMPARE(giuste, livello);
        // Once all differences are found the two houses are identical, and any further answer is
        // wrong.
        QCOMPARE(c.Case[Prima], c.Case[Seconda]);
        for (int parte = 0; parte <= 9; ++parte)
            QCOMPARE(c.Rispondi(parte, Seconda), Esito::Sbagliata);
    }
}

void TestCoppiaLodrine::parteDaComando_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<int>("parte");
    // Leading blanks are skipped and text after the number is ignored; no number gives 0. Halves
    // round to even (2.5 gives 2, 3.5 gives 4), other fractions round to nearest, and a value too
    // large, even 1e400, gives -1.
    QTest::newRow("una cifra") << u"3"_s << 3;
    QTest::newRow("otto") << u"8"_s << 8;
    QTest::newRow("spazi prima") << u"  5"_s << 5;
    QTest::newRow("testo dopo") << u"7abc"_s << 7;
    QTest::newRow("nessun numero") << u"abc"_s << 0;
    QTest::newRow("vuoto") << QString() << 0;
    QTest::newRow("mezzo al pari, giù") << u"2.5"_s << 2;
    QTest::newRow("mezzo al pari, su") << u"3.5"_s << 4;
    QTest::newRow("decimale") << u"5.7"_s << 6;
    QTest::newRow("solo decimali") << u".6"_s << 1;
    QTest::newRow("esponente") << u"1e1"_s << 10;
    QTest::newRow("segno più") << u"+4"_s << 4;
    QTest::newRow("negativo") << u"-3"_s << -3;
    QTest::newRow("troppo grande") << u"99999"_s << -1;
    QTest::newRow("enorme") << u"1e400"_s << -1;
}

void TestCoppiaLodrine::parteDaComando()
{
    QFETCH(QString, comando);
    QFETCH(int, parte);
    QCOMPARE(CoppiaLodrine::ParteDaComando(comando), parte);
}

QTEST_GUILESS_MAIN(TestCoppiaLodrine)
#include "tst_coppialodrine.moc"
