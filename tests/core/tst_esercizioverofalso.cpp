/*
 * Checks how EsercizioVeroFalso draws a house and writes true-or-false sentences about it, reading
 * each sentence back with frasiprova::LeggiClausola or LeggiFrase against Casa rather than
 * trusting the exercise's own flags. RispostaEsatta 0 means the sentence is true. Levels 1 to 3
 * write one clause (positive, negative, mixed), and levels 4 to 6 write two, whose parts and
 * answers are kept in FrasiDoppie[level - 4]. ProssimaFrase draws a new house once every four
 * sentences and ends the text with one full stop after setting the letter case. init reloads the
 * texts and reseeds before each test, so the draws repeat.
 */
#include "casuale.h"
#include "esercizioverofalso.h"
#include "estrazioni.h"
#include "frasiprova.h"
#include "scritturafrasi.h"

#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;
using frasiprova::Clausola;

namespace {

using estrazioni::quota;
using estrazioni::vicino;

constexpr int Molte = 20000;

} // namespace

class TestVeroFalso : public QObject {
    Q_OBJECT

  private slots:
    void init()
    {
        frasiprova::CaricaTesti();
        Casuale::Inizializza(20240611);
    }

    void clausolaUnaParte_data();
    void clausolaUnaParte();
    void clausolaFalsaNominaOgniAltroColore_data();
    void clausolaFalsaNominaOgniAltroColore();
    void frasiSempliciVereMetaDelleVolte_data();
    void frasiSempliciVereMetaDelleVolte();
    void frasiDoppie_data();
    void frasiDoppie();
    void frasiDoppieFalse_terziUguali();
    void livello6_quattroCombinazioni();
    void casaNuovaOgniQuattroFrasi();
    void casaCasuale_coloriUniformi();
    void letteraEPunto_data();
    void letteraEPunto();
    void testiMancanti_soloIlPunto();
};

// Every part and way of wording: the clause is exactly as true as asked, and
// names the part's own colour exactly when it must.
void TestVeroFalso::clausolaUnaParte_data()
{
    QTest::addColumn<int>("parte");
    QTest::addColumn<bool>("negativa");
    QTest::addColumn<int>("risposta");
    QTest::addColumn<int>("mostrato");
    // 40 rows: parts 1 to 6 give 2 × 2 rows each with mostrato 0, while parts 7 and 8, whose value
    // is only 0 or 1, also get both values of mostrato.
    for (int parte = 1; parte <= 8; ++parte) {
        for (int negativa = 0; negativa <= 1; ++negativa) {
            for (int risposta = 0; risposta <= 1; ++risposta) {
                for (int mostrato = 0; mostrato <= (parte >= 7 ? 1 : 0); ++mostrato) {
                    QTest::addRow("parte %d %s %s%s", parte, negativa ? "neg" : "pos",
                                  risposta ? "falsa" : "vera",
                                  parte >= 7 ? (mostrato ? " mostrato" : " nascosto") : "")
                        << parte << bool(negativa) << risposta << mostrato;
                }
            }
        }
    }
}

// Each row is checked on 200 random houses so that the colour named by a false clause varies; only
// parts 7 and 8 are forced to mostrato.
void TestVeroFalso::clausolaUnaParte()
{
    QFETCH(int, parte);
    QFETCH(bool, negativa);
    QFETCH(int, risposta);
    QFETCH(int, mostrato);
    const auto &t = Programma::Stato().Testi;
    for (int giro = 0; giro < 200; ++giro) {
        EsercizioVeroFalso es;
        es.Casa = Lodrina::Casuale();
        es.Casa[7] = es.Casa[8] = mostrato;
        es.ParteFrase = parte;
        es.RispostaEsatta = risposta;
        negativa ? es.ComponiFraseNegativa() : es.ComponiFrasePositiva();
        const auto c = frasiprova::LeggiClausola(es.Proposizione, es.Casa);
        QVERIFY2(c, qPrintable(es.Proposizione));
        QCOMPARE(c->parte, parte);
        QCOMPARE(c->vera, risposta == 0);
        if (parte <= 6)
            QCOMPARE(c->negativa, negativa);
    }
    // The presence stems do not depend on the wording.
    if (parte == 7) {
        EsercizioVeroFalso es;
        es.Casa[7] = mostrato;
        es.ParteFrase = 7;
        es.RispostaEsatta = risposta;
        negativa ? es.ComponiFraseNegativa() : es.ComponiFrasePositiva();
        // Index 10 exactly when shown and true agree, that is shown and true or hidden and false;
        // otherwise 11, e.g. hidden and true gives 11.
        QCOMPARE(es.Proposizione, t[(mostrato == 1) == (risposta == 0) ? 10 : 11]);
    }
}

// "Another colour" is each of the three other rows equally often.
void TestVeroFalso::clausolaFalsaNominaOgniAltroColore_data()
{
    QTest::addColumn<bool>("negativa");
    QTest::addColumn<int>("risposta");
    QTest::newRow("positiva falsa") << false << 1;
    QTest::newRow("negativa vera") << true << 0;
}

// With the roof fixed at row 3, a false positive or a true negative clause must end with another
// row's colour name; counting the row named shows rows 1, 2 and 4 about a third each, and row 3
// never.
void TestVeroFalso::clausolaFalsaNominaOgniAltroColore()
{
    QFETCH(bool, negativa);
    QFETCH(int, risposta);
    const auto &colori = Programma::Stato().Imp.Colori;
    int conteggio[5] = {};
    const int n = 12000;
    for (int i = 0; i < n; ++i) {
        EsercizioVeroFalso es;
        es.Casa[2] = 3; // the roof is blue
        es.ParteFrase = 2;
        es.RispostaEsatta = risposta;
        negativa ? es.ComponiFraseNegativa() : es.ComponiFrasePositiva();
        for (int riga = 1; riga <= 4; ++riga) {
            if (es.Proposizione.endsWith(u' ' + colori(riga, 1)))
                ++conteggio[riga];
        }
    }
    QCOMPARE(conteggio[3], 0);
    // Every sentence ends with exactly one of the other names, so the three counts add up to n.
    QCOMPARE(conteggio[1] + conteggio[2] + conteggio[4], n);
    for (int riga : {1, 2, 4})
        QVERIFY2(vicino(conteggio[riga], n, 1.0 / 3), qPrintable(quota(conteggio[riga], n)));
}

// Levels 1 to 3: about half the sentences are true, every part is asked
// about equally often, and the sentence is true exactly when the right
// answer says so.
void TestVeroFalso::frasiSempliciVereMetaDelleVolte_data()
{
    QTest::addColumn<int>("livello");
    QTest::newRow("1 positive") << 1;
    QTest::newRow("2 negative") << 2;
    QTest::newRow("3 miste") << 3;
}

// Reads each single-clause sentence back, requires it to parse, and compares its truth and part
// with RispostaEsatta and ParteFrase.
void TestVeroFalso::frasiSempliciVereMetaDelleVolte()
{
    QFETCH(int, livello);
    EsercizioVeroFalso es;
    int vere = 0;
    int negative = 0;
    int parti[9] = {};
    for (int i = 0; i < Molte; ++i) {
        es.ImpostaColori();
        es.ScriviFrase(livello);
        const auto clausole = frasiprova::LeggiFrase(es.Frase, es.Casa);
        QCOMPARE(clausole.size(), 1);
        QVERIFY2(clausole[0], qPrintable(es.Frase));
        const Clausola c = *clausole[0];
        QCOMPARE(c.vera, es.RispostaEsatta == 0);
        QCOMPARE(c.parte, es.ParteFrase);
        vere += c.vera;
        ++parti[c.parte];
        // Polarity is counted only for parts 1 to 6, which is why level 3 compares the negatives
        // with the sentences about those parts alone.
        if (c.parte <= 6)
            negative += c.negativa;
        if (livello == 1)
            QVERIFY(!c.negativa);
        if (livello == 2 && c.parte <= 6)
            QVERIFY(c.negativa);
    }
    QVERIFY2(vicino(vere, Molte, 0.5), qPrintable(quota(vere, Molte)));
    for (int p = 1; p <= 8; ++p)
        QVERIFY2(vicino(parti[p], Molte, 1.0 / 8),
                 qPrintable(u"parte %1: %2"_s.arg(p).arg(quota(parti[p], Molte))));
    if (livello == 3) {
        // E.g. if parts 7 and 8 take 2500 draws each, 15000 coloured sentences remain and about
        // 7500 of them should be negative.
        const int coloriate = Molte - parti[7] - parti[8];
        QVERIFY2(vicino(negative, coloriate, 0.5), qPrintable(quota(negative, coloriate)));
    }
}

// Levels 4 to 6: two clauses on two different parts joined by the
// connective; the sentence is true exactly when both clauses are.
void TestVeroFalso::frasiDoppie_data()
{
    QTest::addColumn<int>("livello");
    QTest::newRow("4 positive") << 4;
    QTest::newRow("5 negative") << 5;
    QTest::newRow("6 miste") << 6;
}

void TestVeroFalso::frasiDoppie()
{
    QFETCH(int, livello);
    EsercizioVeroFalso es;
    QSet<int> coppie;
    int vere = 0;
    for (int i = 0; i < Molte; ++i) {
        es.ImpostaColori();
        es.ScriviFrase(livello);
        // FrasiDoppie keeps one record per level 4 to 6, at indices 0 to 2, and the record is read
        // right after ScriviFrase at that level.
        const auto &d = es.FrasiDoppie[std::size_t(livello - 4)];
        const auto clausole = frasiprova::LeggiFrase(es.Frase, es.Casa);
        QCOMPARE(clausole.size(), 2);
        QVERIFY2(clausole[0] && clausole[1], qPrintable(es.Frase));
        const Clausola a = *clausole[0];
        const Clausola b = *clausole[1];
        QCOMPARE(a.parte, d.PartePrima);
        QCOMPARE(b.parte, d.ParteSeconda);
        QVERIFY(a.parte != b.parte);
        QCOMPARE(a.vera, d.RispostaPrima == 0);
        QCOMPARE(b.vera, d.RispostaSeconda == 0);
        QCOMPARE(es.RispostaEsatta, d.RispostaDoppia);
        QCOMPARE(es.RispostaEsatta == 0, a.vera && b.vera);
        for (const Clausola &c : {a, b}) {
            if (livello == 4)
                QVERIFY(!c.negativa);
            if (livello == 5 && c.parte <= 6)
                QVERIFY(c.negativa);
        }
        // a * 10 + b is unique because parts run from 1 to 8, e.g. part 2 then part 7 gives 27;
        // there are 8 × 7 = 56 ordered pairs, so every one must occur.
        coppie.insert(a.parte * 10 + b.parte);
        vere += es.RispostaEsatta == 0;
    }
    QCOMPARE(coppie.size(), 56); // every ordered pair of different parts, smoke with clouds too
    QVERIFY2(vicino(vere, Molte, 0.5), qPrintable(quota(vere, Molte)));
}

// Among false two-clause sentences, first false only, second false only and both false each come
// about a third of the time; levels 4, 5 and 6 take turns, and the record read matches the level
// just written.
void TestVeroFalso::frasiDoppieFalse_terziUguali()
{
    EsercizioVeroFalso es;
    int casi[3] = {}; // first false only, second false only, both false
    int false_ = 0;
    for (int i = 0; i < Molte * 2; ++i) {
        es.ImpostaColori();
        es.ScriviFrase(4 + i % 3);
        const auto &d = es.FrasiDoppie[std::size_t(i % 3)];
        if (d.RispostaDoppia == 0) {
            QCOMPARE(d.RispostaPrima + d.RispostaSeconda, 0);
            continue;
        }
        ++false_;
        QVERIFY(d.RispostaPrima + d.RispostaSeconda > 0);
        // Index 2 when both answers are 1, otherwise 0 when only the first is, otherwise 1.
        ++casi[d.RispostaPrima == 1 && d.RispostaSeconda == 1 ? 2 : d.RispostaPrima == 1 ? 0 : 1];
    }
    for (int c : casi)
        QVERIFY2(vicino(c, false_, 1.0 / 3), qPrintable(quota(c, false_)));
}

// At level 6 each clause is positive or negative independently, so each of the four combinations
// takes a quarter; the loop keeps drawing until n sentences about two coloured parts have been
// counted.
void TestVeroFalso::livello6_quattroCombinazioni()
{
    EsercizioVeroFalso es;
    int combinazioni[4] = {};
    int n = 0;
    while (n < Molte) {
        es.ImpostaColori();
        es.ScriviFrase(6);
        const auto clausole = frasiprova::LeggiFrase(es.Frase, es.Casa);
        QVERIFY(clausole.size() == 2 && clausole[0] && clausole[1]);
        if (clausole[0]->parte > 6 || clausole[1]->parte > 6)
            continue; // smoke and clouds read the same either way
        // First polarity times two plus the second: positive then negative gives 1, negative then
        // positive gives 2.
        ++combinazioni[int(clausole[0]->negativa) * 2 + int(clausole[1]->negativa)];
        ++n;
    }
    for (int c : combinazioni)
        QVERIFY2(vicino(c, n, 0.25), qPrintable(quota(c, n)));
}

// ProssimaFrase returns true when it draws a new house, on calls 1, 5 and 9; the level rotates
// through 1 to 6 to show that the count ignores it. The default casa is never compared, since the
// first call always draws.
void TestVeroFalso::casaNuovaOgniQuattroFrasi()
{
    EsercizioVeroFalso es;
    QList<bool> nuove;
    Lodrina casa;
    for (int i = 0; i < 9; ++i) {
        const bool nuova = es.ProssimaFrase(1 + i % 6, false);
        nuove << nuova;
        if (!nuova)
            QCOMPARE(es.Casa, casa); // the house stays between draws
        casa = es.Casa;
    }
    QCOMPARE(nuove, (QList<bool>{true, false, false, false, true, false, false, false, true}));
    // A reward or an activation sets the counter to 0: the next sentence draws a house.
    es.ContaFrasi = 0;
    QVERIFY(es.ProssimaFrase(1, false));
}

// Lodrina::Casuale gives each of parts 1 to 6 a value from 1 to 4 with a quarter's chance each,
// and gives parts 7 and 8 the value 1 half the time.
void TestVeroFalso::casaCasuale_coloriUniformi()
{
    int righe[7][5] = {};
    int mostrati[9] = {};
    for (int i = 0; i < Molte; ++i) {
        const Lodrina l = Lodrina::Casuale();
        for (int p = 1; p <= 6; ++p) {
            QVERIFY(l[p] >= 1 && l[p] <= 4);
            ++righe[p][l[p]];
        }
        for (int p = 7; p <= 8; ++p) {
            QVERIFY(l[p] == 0 || l[p] == 1);
            mostrati[p] += l[p];
        }
    }
    for (int p = 1; p <= 6; ++p) {
        for (int r = 1; r <= 4; ++r)
            QVERIFY2(vicino(righe[p][r], Molte, 0.25), qPrintable(quota(righe[p][r], Molte)));
    }
    QVERIFY(vicino(mostrati[7], Molte, 0.5));
    QVERIFY(vicino(mostrati[8], Molte, 0.5));
}

void TestVeroFalso::letteraEPunto_data()
{
    // Applica either capitalises the first letter and lower-cases the rest, a capital inside
    // included, or upper-cases everything, accented letters too; it adds no full stop, and a null
    // string stays null.
    QTest::addColumn<bool>("maiuscolo");
    QTest::addColumn<QString>("frase");
    QTest::addColumn<QString>("attesa");
    QTest::newRow("minuscolo") << false << u"il tetto è Rosso e c'è il fumo"_s
                               << u"Il tetto è rosso e c'è il fumo"_s;
    QTest::newRow("maiuscolo") << true << u"il tetto è rosso e c'è il fumo"_s
                               << u"IL TETTO È ROSSO E C'È IL FUMO"_s;
    QTest::newRow("vuota") << false << QString() << QString();
}

void TestVeroFalso::letteraEPunto()
{
    QFETCH(bool, maiuscolo);
    QFETCH(QString, frase);
    QFETCH(QString, attesa);
    QCOMPARE(ScritturaFrasi::Applica(frase, maiuscolo), attesa);

    // The sentence shown always ends with one full stop after the letter case.
    EsercizioVeroFalso es;
    for (int livello = 1; livello <= 6; ++livello) {
        es.ProssimaFrase(livello, maiuscolo);
        QVERIFY(es.Frase.endsWith(u'.'));
        QVERIFY(!es.Frase.endsWith(u".."_s));
        // chopped(1) removes the single stop; the rest must be all upper case, or a capital
        // followed by lower case only.
        const QString senzaPunto = es.Frase.chopped(1);
        QCOMPARE(senzaPunto, maiuscolo
                                 ? senzaPunto.toUpper()
                                 : senzaPunto.left(1).toUpper() + senzaPunto.mid(1).toLower());
    }
}

// With every text and every colour name emptied, ProssimaFrase still completes, and the sentence
// is the full stop alone.
void TestVeroFalso::testiMancanti_soloIlPunto()
{
    Programma::Stato().Testi.fill(QString());
    for (int r = 0; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c)
            Programma::Stato().Imp.Colori(r, c).clear();
    }
    EsercizioVeroFalso es;
    es.ProssimaFrase(1, false);
    QCOMPARE(es.Frase, u"."_s);
}

QTEST_GUILESS_MAIN(TestVeroFalso)
#include "tst_esercizioverofalso.moc"
