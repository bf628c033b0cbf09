/*
 * Drives Livelli against a Risultati table the way the exercise windows do. An exercise is started
 * on the table, and a Livelli is built on it with a top level, an up threshold and a down
 * threshold; activation then sets level 1 and clears the counters. A level change, a menu choice
 * or an exit each close the current row with the level and the two counts and zero the counters,
 * while a plain reactivation writes nothing. Only an exercise's first row carries its name, and a
 * blank row separates exercises. Further tests check the bounds of a full table and the
 * consistency of the family's per-window cards.
 */
#include "famigliaesercizi.h"
#include "livelli.h"
#include "risultati.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Reads all Colonne cells of row n, which the tests expect as name, level, right answers and
// errors.
QStringList riga(const Risultati &r, int n)
{
    QStringList celle;
    for (int c = 0; c < Risultati::Colonne; ++c)
        celle << r.Cella(n, c);
    return celle;
}

// What the window's activation does: level 1, both counters 0.
void attiva(Livelli &livelli)
{
    livelli.Attiva();
    livelli.AzzeraContatori();
}

} // namespace

class TestLivelli : public QObject {
    Q_OBJECT

  private slots:
    // Keeps the results category's info messages out of the test output.
    void initTestCase() { QLoggingCategory::setFilterRules(u"velmorandi.results.info=false"_s); }
    void cambiaLivello_data();
    void cambiaLivello();
    void menuLivelli_stessoLivelloScriveLaRiga();
    void attivazione_nessunaRiga();
    void esciSubito_unaRiga();
    void dueEsercizi_rigaVuotaInMezzo();
    void tabellaPiena_restaNeiLimiti();
    void famiglia_schedeCoerenti();
};

// The automatic level change of the Parts' examples, with "Vero o falso"'s
// thresholds (top level 6, 7 up, 5 down).
void TestLivelli::cambiaLivello_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("esatte");
    QTest::addColumn<int>("errori");
    QTest::addColumn<int>("atteso");
    QTest::addColumn<QStringList>("rigaScritta"); // empty: no row
    QTest::addColumn<int>("esatteDopo");
    QTest::addColumn<int>("erroriDopo");

    // 7 right answers at level 1 reach the up threshold. The level becomes 2, the row holds level
    // 1 with 7 and 0, and both counters restart at 0.
    QTest::newRow("7 esatte: su") << 1 << 7 << 0 << 2 << QStringList{u""_s, u"1"_s, u"7"_s, u"0"_s}
                                  << 0 << 0;
    // One short of the threshold, so no row is written and the counters are kept.
    QTest::newRow("6 esatte: resta") << 1 << 6 << 0 << 1 << QStringList{} << 6 << 0;
    QTest::newRow("livello 3, 5 errori: giù")
        << 3 << 2 << 5 << 2 << QStringList{u""_s, u"3"_s, u"2"_s, u"5"_s} << 0 << 0;
    // At level 1, 5 errors cannot move the level down, so nothing changes.
    QTest::newRow("livello 1, 5 errori: resta") << 1 << 3 << 5 << 1 << QStringList{} << 3 << 5;
    // With going down impossible, 12 right answers still move the level up despite 5 errors.
    QTest::newRow("livello 1, 12 esatte 5 errori: su")
        << 1 << 12 << 5 << 2 << QStringList{u""_s, u"1"_s, u"12"_s, u"5"_s} << 0 << 0;
    // Above level 1 with both thresholds reached, the 5 errors win and level 3 goes down to 2.
    QTest::newRow("giù esclude su")
        << 3 << 30 << 5 << 2 << QStringList{u""_s, u"3"_s, u"30"_s, u"5"_s} << 0 << 0;
    // At the top level, 40 right answers change nothing.
    QTest::newRow("in cima: resta") << 6 << 40 << 0 << 6 << QStringList{} << 40 << 0;
    QTest::newRow("4 errori: resta") << 2 << 0 << 4 << 2 << QStringList{} << 0 << 4;
}

void TestLivelli::cambiaLivello()
{
    QFETCH(int, livello);
    QFETCH(int, esatte);
    QFETCH(int, errori);
    QFETCH(int, atteso);
    QFETCH(QStringList, rigaScritta);
    QFETCH(int, esatteDopo);
    QFETCH(int, erroriDopo);

    Risultati ris;
    ris.AvviaEsercizio(u"Vero o falso"_s);
    Livelli l(ris, 6, 7, 5);
    attiva(l);
    if (livello > 1)
        l.ScegliLivello(livello); // writes row 1 (level 1, 0, 0)
    // prima is the row a change would write: 1 when starting at level 1, or 2 after the menu
    // choice has written row 1.
    const int prima = ris.RigaRisultati();
    ris.Esatte = esatte;
    ris.Errori = errori;

    // CambiaLivello returns true only when the level moved.
    QCOMPARE(l.CambiaLivello(), atteso != livello);
    QCOMPARE(l.Livello(), atteso);
    QCOMPARE(ris.Esatte, esatteDopo);
    QCOMPARE(ris.Errori, erroriDopo);
    // An empty list means no row, so only a non-empty one is checked cell by cell.
    if (rigaScritta.size() > 1) {
        QCOMPARE(ris.RigaRisultati(), prima + 1);
        QStringList attesa = rigaScritta;
        if (prima == 1)
            attesa[0] = u"Vero o falso"_s; // only the first row of a run carries the name
        QCOMPARE(riga(ris, prima), attesa);
    } else {
        QCOMPARE(ris.RigaRisultati(), prima);
    }
}

void TestLivelli::menuLivelli_stessoLivelloScriveLaRiga()
{
    Risultati ris;
    ris.AvviaEsercizio(u"Insiemi"_s);
    Livelli l(ris, 4, 20, 5);
    attiva(l);
    ris.Esatte = 3;
    ris.Errori = 2;
    l.ScegliLivello(1);
    // Choosing the current level from the menu still closes the row and zeroes the counters, and
    // the next free row is 2.
    QCOMPARE(riga(ris, 1), (QStringList{u"Insiemi"_s, u"1"_s, u"3"_s, u"2"_s}));
    QCOMPARE(ris.RigaRisultati(), 2);
    QCOMPARE(ris.Esatte, 0);
    QCOMPARE(ris.Errori, 0);
    l.ScegliLivello(9); // beyond the menu: the top level
    QCOMPARE(l.Livello(), 4);
}

// An activation after a modal window restarts without closing the row.
void TestLivelli::attivazione_nessunaRiga()
{
    Risultati ris;
    ris.AvviaEsercizio(u"Vero o falso"_s);
    Livelli l(ris, 6, 7, 5);
    attiva(l);
    l.ScegliLivello(3);
    ris.Esatte = 4;
    ris.Errori = 1;
    const int prima = ris.RigaRisultati();
    // The second activation returns to level 1 and clears the 4 and the 1 without writing them.
    attiva(l);
    QCOMPARE(l.Livello(), 1);
    QCOMPARE(ris.Esatte, 0);
    QCOMPARE(ris.Errori, 0);
    QCOMPARE(ris.RigaRisultati(), prima);
    QVERIFY(ris.Cella(prima, 1).isEmpty());
}

void TestLivelli::esciSubito_unaRiga()
{
    Risultati ris;
    ris.AvviaEsercizio(u"Uguale - diverso"_s);
    Livelli l(ris, 3, 7, 5);
    attiva(l);
    l.Esci();
    // Leaving at once still writes a row with level 1 and no answers.
    QCOMPARE(riga(ris, 1), (QStringList{u"Uguale - diverso"_s, u"1"_s, u"0"_s, u"0"_s}));
    QCOMPARE(ris.RigaRisultati(), 2);
}

void TestLivelli::dueEsercizi_rigaVuotaInMezzo()
{
    Risultati ris;
    ris.AvviaEsercizio(u"A"_s);
    Livelli a(ris, 6, 7, 5);
    attiva(a);
    ris.Esatte = 7;
    // Row 1 holds A's time at level 1, and Esci then writes row 2 at level 2 with no name.
    QVERIFY(a.CambiaLivello());
    a.Esci();
    ris.AvviaEsercizio(u"B"_s);
    Livelli b(ris, 3, 7, 5);
    attiva(b);
    b.Esci();
    QCOMPARE(riga(ris, 1), (QStringList{u"A"_s, u"1"_s, u"7"_s, u"0"_s}));
    QCOMPARE(riga(ris, 2), (QStringList{u""_s, u"2"_s, u"0"_s, u"0"_s}));
    // Starting B leaves row 3 empty before B's row 4, and the next free row is 5.
    QCOMPARE(riga(ris, 3), (QStringList{u""_s, u""_s, u""_s, u""_s}));
    QCOMPARE(riga(ris, 4), (QStringList{u"B"_s, u"1"_s, u"0"_s, u"0"_s}));
    QCOMPARE(ris.RigaRisultati(), 5);
}

// Many exercises with many level changes: the table keeps to rows 0..500,
// the newest rows are always there, and the dropped ones are counted.
void TestLivelli::tabellaPiena_restaNeiLimiti()
{
    Risultati ris;
    // Each exercise writes 6 rows (5 level-ups from 1 to 6, then the exit row), plus a blank row
    // from the second exercise on. That makes 6 + 119 × 7 = 839 rows, more than the table holds,
    // so older rows must be dropped.
    for (int esercizio = 0; esercizio < 120; ++esercizio) {
        ris.AvviaEsercizio(u"E%1"_s.arg(esercizio));
        Livelli l(ris, 6, 7, 5);
        attiva(l);
        for (int passo = 0; passo < 5; ++passo) {
            ris.Esatte = 7;
            l.CambiaLivello();
            QVERIFY(ris.RigaRisultati() >= 0 && ris.RigaRisultati() <= Risultati::UltimaRiga);
        }
        ris.Esatte = 2;
        l.Esci();
        QVERIFY(ris.RigaRisultati() <= Risultati::UltimaRiga);
        // The exit row is the last one written: level 6, 2 right, 0 errors. Six rows back is the
        // exercise's first row, which carries its name.
        QCOMPARE(riga(ris, ris.RigaRisultati() - 1), (QStringList{u""_s, u"6"_s, u"2"_s, u"0"_s}));
        QCOMPARE(riga(ris, ris.RigaRisultati() - 6)[0], u"E%1"_s.arg(esercizio));
    }
    QVERIFY(ris.RigheScartate() > 0);
}

// The per-window values hang together for every window of the family.
void TestLivelli::famiglia_schedeCoerenti()
{
    const auto &schede = FamigliaEsercizi::Schede();
    // Eight cards, one for each menu entry from 0 to 7.
    QCOMPARE(schede.size(), 8);
    QSet<QString> finestre;
    QSet<QString> chiavi;
    for (int voce = 0; voce < 8; ++voce) {
        const SchedaEsercizio *s = FamigliaEsercizi::PerVoce(voce);
        QVERIFY(s);
        // Looking a card up by its window returns the same card.
        QCOMPARE(FamigliaEsercizi::Scheda(s->Finestra), s);
        QVERIFY(s->PulsanteAvanti >= 0 && s->PulsanteAvanti < s->NumeroPulsanti);
        QVERIFY(s->PulsantiScansione >= 1 && s->PulsantiScansione <= s->NumeroPulsanti);
        QVERIFY(s->LivelloMassimo >= 3 && s->SogliaRetrocessione == 5);
        // Name keys run from 0065 for entry 0 to 0072 for entry 7, as four digits with leading
        // zeros.
        QCOMPARE(s->ChiaveNome, u"%1"_s.arg(65 + voce, 4, 10, QChar(u'0')));
        finestre.insert(s->Finestra);
        chiavi.insert(s->ChiaveNome);
    }
    // All windows and all keys are distinct.
    QCOMPARE(finestre.size(), 8);
    QCOMPARE(chiavi.size(), 8);
    // An entry out of range and a window outside the family give no card.
    QVERIFY(!FamigliaEsercizi::PerVoce(8));
    QVERIFY(!FamigliaEsercizi::Scheda(u"FormMenu"_s));
}

QTEST_GUILESS_MAIN(TestLivelli)
#include "tst_livelli.moc"
