/*
 * Tests how DescrizioneModello draws a grid of houses and describes its model. ImpostaColori fills
 * Case, picks LodrinaGiusta, copies that house into ColoreParte and redraws any other house equal
 * to it. ScriviFrase writes the model's eight features in random order as lines ending in ".\r\n",
 * in capitals or not, taking the no-clouds text from the current language by the key it is given.
 * Before each test, init resets the ini memory, the language and the stems and reseeds the
 * generator, so every draw below repeats from run to run.
 */
#include "cartelle.h"
#include "casuale.h"
#include "descrizionemodello.h"
#include "estrazioni.h"
#include "fileini.h"
#include "lingua.h"
#include "partilodrina.h"
#include "programma.h"
#include "scritturafrasi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using estrazioni::vicino;

// True only when the file opens and every byte is written; a short write counts as failure.
bool scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

// The stems as start-up leaves them; some carry capitals inside, as a
// language file may.
void CaricaTesti()
{
    auto &t = Programma::Stato().Testi;
    // Blanks every stem first, so only the indices set below hold text.
    t.fill(QString());
    t[0] = u" "_s;
    t[1] = u"Il Tetto è "_s;
    t[2] = u"Le pareti sono "_s;
    t[3] = u"Le finestre sono "_s;
    t[4] = u"La porta è "_s;
    t[5] = u"Il gradino è "_s;
    t[6] = u"Dal comignolo esce il Fumo"_s;
    t[7] = u"Dal comignolo non esce il fumo"_s;
    t[10] = u"C'è il fumo"_s; // the other exercises' smoke: never used here
    t[12] = u"Ci sono le nuvole"_s;
    t[20] = u"Il comignolo è "_s;
    // Gives the colour table the names that frasi_data expects, such as rosso, verde, blu and
    // giallo.
    Programma::Stato().Imp.Colori.ImpostaNomiColori();
}

QStringList Righe(const QString &testo)
{
    // Each line ends in CR LF, so the list ends with an empty entry: eight lines give nine
    // entries.
    return testo.split(u"\r\n"_s);
}

} // namespace

// The houses of a grid, the model among them and the description of the
// model, over seeded draws.
class TestDescrizioneModello : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void caseDelLivello_data();
    void caseDelLivello();
    void impostaColori_caratteristicheUniformi();
    void impostaColori_gemelliDelModelloRidisegnati();
    void descrizione_ottoRigheOgniParteUnaVolta();
    void descrizione_ordineCasuale();
    void descrizione_lettere_data();
    void descrizione_lettere();
    void frasi_data();
    void frasi();
    void senzaNuvole_testoDellaFinestraNellaLinguaCorrente();
    void nomiColoriDellUtente();

  private:
    // Held from initTestCase to the end of the run, so the language files written into it stay
    // readable by every test.
    std::unique_ptr<QTemporaryDir> casa;
};

void TestDescrizioneModello::initTestCase()
{
    casa = std::make_unique<QTemporaryDir>();
    QVERIFY(casa->isValid());
    // Points both roots into the temporary directory before asking for the language folder, so the
    // files written next are the ones read.
    Cartelle::impostaRadici(casa->path() + u"/dati"_s, casa->path() + u"/app"_s);
    const QString lingue = Cartelle::CartellaLingue();
    QVERIFY(QDir().mkpath(lingue));
    // Keys 0081 and 0104 each hold a no-clouds sentence; the tests pass one of the two keys to
    // ScriviFrase and ComponiFrasePositiva.
    QVERIFY(scrivi(lingue + u"Italiano.lng"_s, "[Strings]\r\n0081=\"Non ci sono le Nuvole\"\r\n"
                                               "0104=\"Nel cielo non ci sono nuvole\"\r\n"));
    QVERIFY(scrivi(lingue + u"English.lng"_s, "[Strings]\r\n0081=\"There are no clouds\"\r\n"
                                              "0104=\"The sky has no clouds\"\r\n"));
}

void TestDescrizioneModello::init()
{
    // Resetting the ini memory and Lingua before choosing Italiano keeps English, set by an
    // earlier test, from carrying over.
    FileIni::SvuotaMemoria();
    Lingua::Azzera();
    Lingua::ImpostaLinguaCorrente(u"Italiano"_s);
    CaricaTesti();
    Casuale::Inizializza(20260613);
}

void TestDescrizioneModello::cleanupTestCase()
{
    // Clears the roots and the shared state so nothing still refers to the temporary directory
    // once it is removed.
    Cartelle::impostaRadici(QString(), QString());
    Lingua::Azzera();
    Programma::Stato().Azzera();
}

// At every level: n houses, the model one of them with each place alike,
// and every other house an intruder that differs from it.
void TestDescrizioneModello::caseDelLivello_data()
{
    QTest::addColumn<int>("numero");
    for (int n : {2, 4, 6, 9, 12})
        QTest::addRow("%d houses", n) << n;
}

void TestDescrizioneModello::caseDelLivello()
{
    QFETCH(int, numero);
    // With 12 houses each place should hold the model about 6000 / 12 = 500 times.
    constexpr int Prove = 6000;
    QList<int> posti(numero, 0);
    DescrizioneModello d;
    for (int prova = 0; prova < Prove; ++prova) {
        d.ImpostaColori(numero);
        QCOMPARE(d.Case.size(), numero);
        QVERIFY(d.LodrinaGiusta >= 0 && d.LodrinaGiusta < numero);
        // The model must be one of the drawn houses, and exactly that one.
        QCOMPARE(d.ColoreParte, d.Case[d.LodrinaGiusta]);
        int intrusi = 0;
        for (const Lodrina &l : std::as_const(d.Case))
            intrusi += l == d.ColoreParte ? 0 : 1;
        // Exactly numero - 1 intruders means no other house is a twin of the model.
        QCOMPARE(intrusi, numero - 1);
        ++posti[d.LodrinaGiusta];
    }
    for (int k = 0; k < numero; ++k)
        QVERIFY2(vicino(posti[k], Prove, 1.0 / numero), qPrintable(QString::number(posti[k])));
}

// Every coloured part takes each of the four rows alike, smoke and clouds
// are shown half of the time.
void TestDescrizioneModello::impostaColori_caratteristicheUniformi()
{
    constexpr int Prove = 3000;
    // Nine parts (index 0 unused) by five values, 0 to 4.
    std::array<std::array<int, 5>, 9> conteggi{};
    DescrizioneModello d;
    for (int prova = 0; prova < Prove; ++prova) {
        // Each trial counts one house, chosen by prova % 4, so all four places are sampled in
        // turn.
        d.ImpostaColori(4);
        for (int parte = 1; parte <= 8; ++parte)
            ++conteggi[std::size_t(parte)][std::size_t(d.Case[prova % 4][parte])];
    }
    for (int parte = 1; parte <= 6; ++parte) {
        // Coloured parts 1 to 6 are always rows 1 to 4, never 0.
        QCOMPARE(conteggi[std::size_t(parte)][0], 0);
        for (int riga = 1; riga <= 4; ++riga)
            QVERIFY(vicino(conteggi[std::size_t(parte)][std::size_t(riga)], Prove, 0.25));
    }
    for (int parte : {7, 8}) {
        // Smoke and clouds only take 0 or 1, so their two counts add up to Prove.
        QCOMPARE(conteggi[std::size_t(parte)][0] + conteggi[std::size_t(parte)][1], Prove);
        QVERIFY(vicino(conteggi[std::size_t(parte)][1], Prove, 0.5));
    }
}

// The draws are those of a plain random house each; only a house that came
// out equal to the model in all eight features is drawn again.
void TestDescrizioneModello::impostaColori_gemelliDelModelloRidisegnati()
{
    constexpr int Numero = 12;
    int gemelli = 0;
    // Replays outside the class the draws ImpostaColori is expected to make: the model's index
    // first, then twelve plain houses in order.
    for (quint64 seme = 1; seme <= 30000; ++seme) {
        Casuale::Inizializza(seme);
        const int giusta = Casuale::Da1A(Numero) - 1;
        QList<Lodrina> tratte;
        for (int k = 0; k < Numero; ++k)
            tratte << Lodrina::Casuale();
        QList<int> uguali;
        for (int k = 0; k < Numero; ++k) {
            if (k != giusta && tratte[k] == tratte[giusta])
                uguali << k;
        }
        // Seeds with no twin of the model tell nothing here and are skipped.
        if (uguali.isEmpty())
            continue;
        gemelli += int(uguali.size());
        // The same seed again, so ImpostaColori meets the same draws.
        Casuale::Inizializza(seme);
        DescrizioneModello d;
        d.ImpostaColori(Numero);
        QCOMPARE(d.LodrinaGiusta, giusta);
        QCOMPARE(d.ColoreParte, tratte[giusta]);
        // Houses after a twin must still equal their first draws, so the twins' redraws can only
        // come after all twelve houses are drawn.
        for (int k = 0; k < Numero; ++k) {
            if (uguali.contains(k))
                QVERIFY(d.Case[k] != d.ColoreParte);
            else
                QCOMPARE(d.Case[k], tratte[k]);
        }
    }
    // Makes sure the seed range produced twins at all, so the loop did not pass without checking
    // anything.
    QVERIFY2(gemelli >= 5, qPrintable(QString::number(gemelli)));
}

// Eight lines, each ended by "." and CR LF, each feature of the model once.
void TestDescrizioneModello::descrizione_ottoRigheOgniParteUnaVolta()
{
    DescrizioneModello d;
    for (int prova = 0; prova < 200; ++prova) {
        d.ImpostaColori(9);
        const QString testo = d.ScriviFrase(false, u"0104"_s);
        QVERIFY(testo.endsWith(u".\r\n"_s));
        QStringList righe = Righe(testo);
        QCOMPARE(righe.size(), 9);
        // The last split entry is the empty one after the final CR LF.
        QCOMPARE(righe.takeLast(), QString());
        QStringList attese;
        for (int parte = 1; parte <= 8; ++parte)
            attese << ScritturaFrasi::Applica(d.ComponiFrasePositiva(parte, u"0104"_s), false) +
                          u'.';
        // Eight distinct sentences make the sorted comparison prove each part appears exactly
        // once.
        QCOMPARE(QSet<QString>(attese.cbegin(), attese.cend()).size(), 8);
        std::sort(righe.begin(), righe.end());
        std::sort(attese.begin(), attese.end());
        QCOMPARE(righe, attese);
    }
}

// Each feature stands first, and last, an eighth of the time.
void TestDescrizioneModello::descrizione_ordineCasuale()
{
    constexpr int Prove = 4000;
    std::array<int, 9> prima{};
    std::array<int, 9> ultima{};
    DescrizioneModello d;
    // The model is drawn once; each ScriviFrase below redraws only the order of the lines.
    d.ImpostaColori(2);
    // The empty entry at index 0 makes indexOf return the part number, 1 to 8.
    QStringList frasi{QString()};
    for (int parte = 1; parte <= 8; ++parte)
        frasi << ScritturaFrasi::Applica(d.ComponiFrasePositiva(parte, u"0081"_s), false) + u'.';
    for (int prova = 0; prova < Prove; ++prova) {
        const QStringList righe = Righe(d.ScriviFrase(false, u"0081"_s));
        ++prima[std::size_t(frasi.indexOf(righe.first()))];
        // Index 7 is the eighth and last line, since index 8 is the empty entry.
        ++ultima[std::size_t(frasi.indexOf(righe[7]))];
    }
    for (int parte = 1; parte <= 8; ++parte) {
        // An eighth of 4000 is 500 for each part, first and last alike.
        QVERIFY(vicino(prima[std::size_t(parte)], Prove, 0.125));
        QVERIFY(vicino(ultima[std::size_t(parte)], Prove, 0.125));
    }
}

void TestDescrizioneModello::descrizione_lettere_data()
{
    QTest::addColumn<bool>("maiuscolo");
    QTest::newRow("maiuscolo") << true;
    QTest::newRow("minuscolo o corsivo") << false;
}

// Capitals throughout, or small letters with a capital first letter even
// where the language's text had capitals inside.
void TestDescrizioneModello::descrizione_lettere()
{
    QFETCH(bool, maiuscolo);
    DescrizioneModello d;
    for (int prova = 0; prova < 50; ++prova) {
        d.ImpostaColori(6);
        // Smoke present and clouds absent put both inner capitals, "il Fumo" from the stem and "le
        // Nuvole" from key 0081, in every description.
        d.ColoreParte[PartiLodrina::Fumo] = 1;   // "il Fumo"
        d.ColoreParte[PartiLodrina::Nuvole] = 0; // "le Nuvole"
        QStringList righe = Righe(d.ScriviFrase(maiuscolo, u"0081"_s));
        righe.removeLast();
        QCOMPARE(righe.size(), 8);
        for (const QString &r : std::as_const(righe)) {
            if (maiuscolo) {
                QCOMPARE(r, r.toUpper());
            } else {
                // Only the first letter stays a capital, so "il Fumo" must come out as "il fumo".
                QCOMPARE(r.left(1), r.left(1).toUpper());
                QCOMPARE(r.mid(1), r.mid(1).toLower());
            }
        }
        // The language's "Non ci sono le Nuvole" is lowered after its first letter, or fully
        // raised.
        QVERIFY(
            righe.contains(maiuscolo ? u"NON CI SONO LE NUVOLE."_s : u"Non ci sono le nuvole."_s));
    }
}

void TestDescrizioneModello::frasi_data()
{
    QTest::addColumn<int>("parte");
    QTest::addColumn<int>("valore");
    QTest::addColumn<QString>("frase");
    // The colour name agrees with the part: row 4 is "gialle" for the walls and "giallo" for the
    // step.
    QTest::newRow("chimney, red") << 1 << 2 << u"Il comignolo è rosso"_s;
    QTest::newRow("roof, green") << 2 << 1 << u"Il Tetto è verde"_s;
    QTest::newRow("walls, yellow") << 3 << 4 << u"Le pareti sono gialle"_s;
    QTest::newRow("windows, blue") << 4 << 3 << u"Le finestre sono blu"_s;
    QTest::newRow("door, red") << 5 << 2 << u"La porta è rossa"_s;
    QTest::newRow("step, yellow") << 6 << 4 << u"Il gradino è giallo"_s;
    // The smoke sentences and the clouds sentence come out as the stems stand, capital F included;
    // no full stop is added at this stage.
    QTest::newRow("smoke") << 7 << 1 << u"Dal comignolo esce il Fumo"_s;
    QTest::newRow("no smoke") << 7 << 0 << u"Dal comignolo non esce il fumo"_s;
    QTest::newRow("clouds") << 8 << 1 << u"Ci sono le nuvole"_s;
    // Clouds absent take the key's language text instead of a stem.
    QTest::newRow("no clouds") << 8 << 0 << u"Nel cielo non ci sono nuvole"_s;
}

// Each feature in the stem of its part with the colour name that agrees
// with it; smoke and clouds in their own sentences.
void TestDescrizioneModello::frasi()
{
    QFETCH(int, parte);
    QFETCH(int, valore);
    QFETCH(QString, frase);
    DescrizioneModello d;
    // Sets only the tested part directly, without ImpostaColori; no other part affects this
    // sentence.
    d.ColoreParte[parte] = valore;
    QCOMPARE(d.ComponiFrasePositiva(parte, u"0104"_s), frase);
}

// The window's own no-clouds text, read from the current language when the
// description is written; the stems stay those read at start-up.
void TestDescrizioneModello::senzaNuvole_testoDellaFinestraNellaLinguaCorrente()
{
    DescrizioneModello d;
    d.ImpostaColori(2);
    d.ColoreParte[PartiLodrina::Nuvole] = 0;
    // Row 3 on the roof gives "blu", to check below that the stems stay Italian.
    d.ColoreParte[PartiLodrina::Tetto] = 3;
    QVERIFY(Righe(d.ScriviFrase(false, u"0104"_s)).contains(u"Nel cielo non ci sono nuvole."_s));
    QVERIFY(Righe(d.ScriviFrase(false, u"0081"_s)).contains(u"Non ci sono le nuvole."_s));
    // Switching language changes only the keyed no-clouds text; the stems and colour names keep
    // what was loaded at start-up.
    Lingua::ImpostaLinguaCorrente(u"English"_s);
    const QStringList righe = Righe(d.ScriviFrase(false, u"0104"_s));
    QVERIFY(righe.contains(u"The sky has no clouds."_s));
    QVERIFY(righe.contains(u"Il tetto è blu."_s));
    QVERIFY(Righe(d.ScriviFrase(false, u"0081"_s)).contains(u"There are no clouds."_s));
}

// The colour names are the current user's.
void TestDescrizioneModello::nomiColoriDellUtente()
{
    TabellaColori &colori = Programma::Stato().Imp.Colori;
    // Walls take column 4 and the door column 3 of a row, as the two expected lines show, so each
    // gets its own name here.
    colori(2, 4) = u"color senape"_s;
    colori(2, 3) = u"senape"_s;
    DescrizioneModello d;
    d.ColoreParte[PartiLodrina::Pareti] = 2;
    d.ColoreParte[PartiLodrina::Porta] = 2;
    const QStringList righe = Righe(d.ScriviFrase(false, u"0104"_s));
    QVERIFY(righe.contains(u"Le pareti sono color senape."_s));
    QVERIFY(righe.contains(u"La porta è senape."_s));
}

QTEST_GUILESS_MAIN(TestDescrizioneModello)
#include "tst_descrizionemodello.moc"
