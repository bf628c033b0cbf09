#include "casuale.h"
#include "eserciziocolora.h"
#include "estrazioni.h"
#include "frasiprova.h"
#include "lodrina.h"
#include "righecolora.h"

#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;
using Esito = EsercizioColora::Esito;
using Suono = EsercizioColora::Suono;

namespace {

using estrazioni::quota;
using estrazioni::vicino;
using righecolora::RigaGiusta;
using righecolora::RigaSbagliata;

// Clicks the part until it has the colour row (the cycle is the house's, so
// at most four clicks); false when the part would not take it.
bool Colora(EsercizioColora &es, int parte, int riga)
{
    for (int clic = 0; clic < 4; ++clic) {
        if (es.ColoreDato[std::size_t(parte)] == riga)
            return true;
        es.ClicParte(parte);
    }
    return es.ColoreDato[std::size_t(parte)] == riga;
}

// The same by switch: colour steps on the current part.
bool ColoraPasso(EsercizioColora &es, int riga)
{
    for (int passo = 0; passo < 4; ++passo) {
        if (es.ColoreDato[std::size_t(es.ParteCorrente)] == riga)
            return true;
        es.PassoColore();
    }
    return es.ColoreDato[std::size_t(es.ParteCorrente)] == riga;
}

int Segnate(const EsercizioColora &es)
{
    int n = 0;
    for (int i = 1; i <= 6; ++i)
        n += es.Frasi[std::size_t(i)][1] == u"fatta"_s ? 1 : 0;
    return n;
}

QString SeiFrasiInOrdine(const EsercizioColora &es)
{
    QString testo;
    for (int i = 1; i <= 6; ++i)
        testo += es.Frasi[std::size_t(i)][0] + u"\r\n"_s;
    return testo;
}

constexpr int Molte = 3000;

} // namespace

class TestEsercizioColora : public QObject {
    Q_OBJECT

  private slots:
    void init()
    {
        frasiprova::CaricaTesti();
        Casuale::Inizializza(20261214);
    }

    void frasiEColoriAccettati_data();
    void frasiEColoriAccettati();
    void stemDiOgniParte_data();
    void stemDiOgniParte();
    void letteraDegliStem_data();
    void letteraDegliStem();
    void ordineDelleEstrazioni();
    void fumoENuvoleAlCaso();
    void livelloFuoriDaiLimiti_nessunaFrase_data();
    void livelloFuoriDaiLimiti_nessunaFrase();
    void cicloColori_primoClicRiga1_data();
    void cicloColori_primoClicRiga1();
    void cicloColori_parteBloccataLoFaAvanzare();
    void clicFuoriDallePartiIgnorati();
    void livelli1a3_unaFraseAllaVolta_data();
    void livelli1a3_unaFraseAllaVolta();
    void livelli1a3_grigiaNonFaNulla();
    void livelli1a3_sbagliataUnErrore();
    void livelli1a3_parteColorataPrimaGiudicataAlSuoTurno();
    void livelli4a6_seiFrasiInOrdineCasuale();
    void casa_parteGrigiaFermaIlControllo();
    void casa_dueSbagliateDueErroriOgniVolta_data();
    void casa_dueSbagliateDueErroriOgniVolta();
    void scansione_parteDopoParte_data();
    void scansione_parteDopoParte();
    void scansione_cicloProsegueSullaParteSeguente();
    void scansione_livelli4a6OgniParteDallaFrase();
};

// Every level: each sentence names its part with the stem of its kind and a
// colour name, ends with a full stop, and accepts exactly the colours of
// which it is true: a positive one only its own, a negative one the three others.
void TestEsercizioColora::frasiEColoriAccettati_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("tipo"); // 0 positive, 1 negative, 2 either
    QTest::newRow("livello 1") << 1 << 0;
    QTest::newRow("livello 2") << 2 << 1;
    QTest::newRow("livello 3") << 3 << 2;
    QTest::newRow("livello 4") << 4 << 0;
    QTest::newRow("livello 5") << 5 << 1;
    QTest::newRow("livello 6") << 6 << 2;
}

void TestEsercizioColora::frasiEColoriAccettati()
{
    QFETCH(int, livello);
    QFETCH(int, tipo);
    int negative = 0;
    int righe[5] = {};
    for (int giro = 0; giro < Molte; ++giro) {
        EsercizioColora es;
        es.Genera(livello, false, false);
        for (int i = 1; i <= 6; ++i) {
            const QString &frase = es.Frasi[std::size_t(i)][0];
            QVERIFY2(frase.endsWith(u'.') && !frase.endsWith(u".."_s), qPrintable(frase));
            QVERIFY(es.ColoriValidi[std::size_t(i)][0]);
            QCOMPARE(es.ColoreDato[std::size_t(i)], 0);
            int accettati = 0;
            for (int j = 1; j <= 4; ++j) {
                Lodrina casa;
                casa[i] = j;
                const auto c = frasiprova::LeggiClausola(frase.chopped(1), casa);
                QVERIFY2(c, qPrintable(frase));
                QCOMPARE(c->parte, i);
                QCOMPARE(es.ColoriValidi[std::size_t(i)][std::size_t(j)], c->vera);
                if (tipo != 2)
                    QCOMPARE(c->negativa, tipo == 1);
                accettati += c->vera ? 1 : 0;
                if (j == 1)
                    negative += c->negativa ? 1 : 0;
            }
            const bool negativa = accettati == 3;
            QVERIFY2(accettati == 1 || negativa, qPrintable(frase));
            QCOMPARE(es.ColoriValidi[std::size_t(i)][std::size_t(es.ColoreFrase[i])], !negativa);
            ++righe[es.ColoreFrase[i]];
        }
    }
    const int n = Molte * 6;
    for (int riga = 1; riga <= 4; ++riga)
        QVERIFY2(vicino(righe[riga], n, 0.25), qPrintable(quota(righe[riga], n)));
    if (tipo == 2)
        QVERIFY2(vicino(negative, n, 0.5), qPrintable(quota(negative, n)));
}

// The stem of each part and kind, with the colour name of the part's gender
// and number; the windows and the door take their crossed negative stems.
void TestEsercizioColora::stemDiOgniParte_data()
{
    QTest::addColumn<int>("parte");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("stem");
    QTest::addColumn<int>("colonna");
    QTest::newRow("comignolo è") << 1 << 1 << 20 << 1;
    QTest::newRow("tetto è") << 2 << 1 << 1 << 1;
    QTest::newRow("pareti sono") << 3 << 1 << 2 << 4;
    QTest::newRow("finestre sono") << 4 << 1 << 3 << 4;
    QTest::newRow("porta è") << 5 << 1 << 4 << 3;
    QTest::newRow("gradino è") << 6 << 1 << 5 << 1;
    QTest::newRow("comignolo non è") << 1 << 2 << 21 << 1;
    QTest::newRow("tetto non è") << 2 << 2 << 22 << 1;
    QTest::newRow("pareti non sono") << 3 << 2 << 23 << 4;
    QTest::newRow("finestre non sono") << 4 << 2 << 25 << 4;
    QTest::newRow("porta non è") << 5 << 2 << 24 << 3;
    QTest::newRow("gradino non è") << 6 << 2 << 26 << 1;
}

void TestEsercizioColora::stemDiOgniParte()
{
    QFETCH(int, parte);
    QFETCH(int, livello);
    QFETCH(int, stem);
    QFETCH(int, colonna);
    auto &t = Programma::Stato().Testi;
    for (int k = 1; k <= 34; ++k)
        t[std::size_t(k)] = u"[%1] "_s.arg(k);
    auto &colori = Programma::Stato().Imp.Colori;
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c)
            colori(r, c) = u"c%1.%2"_s.arg(r).arg(c);
    }
    for (int giro = 0; giro < 40; ++giro) {
        EsercizioColora es;
        es.Genera(livello, false, false);
        const int riga = es.ColoreFrase[parte];
        QCOMPARE(es.Frasi[std::size_t(parte)][0],
                 u"[%1] c%2.%3."_s.arg(stem).arg(riga).arg(colonna));
    }
}

// "Colora la lodrina" keeps the letter case of its stems and colour names,
// also with "corsivo"; only "maiuscolo" changes it, into capitals.
void TestEsercizioColora::letteraDegliStem_data()
{
    QTest::addColumn<QString>("scrittura");
    QTest::addColumn<int>("livello");
    for (const char *scrittura : {"minuscolo", "corsivo", "maiuscolo"}) {
        for (int livello : {2, 6}) {
            QTest::addRow("%s livello %d", scrittura, livello)
                << QString::fromLatin1(scrittura) << livello;
        }
    }
}

void TestEsercizioColora::letteraDegliStem()
{
    QFETCH(QString, scrittura);
    QFETCH(int, livello);
    auto &t = Programma::Stato().Testi;
    t[22] = u"Il TETTO non è "_s;
    t[1] = u"Il TETTO è "_s;
    auto &colori = Programma::Stato().Imp.Colori;
    const QStringList nomi = {u"Verde Prato"_s, u"rOSSO"_s, u"Blu"_s, u"giallo"_s};
    for (int r = 1; r <= 4; ++r)
        colori(r, 1) = nomi[r - 1];
    Impostazioni &imp = Programma::Stato().Imp;
    imp.TipoScrittura = scrittura;
    const bool maiuscolo = imp.MaiuscoloAttivo();
    for (int giro = 0; giro < 40; ++giro) {
        EsercizioColora es;
        es.Genera(livello, false, maiuscolo);
        const QString &frase = es.Frasi[2][0];
        const QString stem = frase.startsWith(t[22], Qt::CaseInsensitive) ? t[22] : t[1];
        QString attesa = stem + nomi[es.ColoreFrase[2] - 1] + u'.';
        if (maiuscolo)
            attesa = attesa.toUpper();
        QCOMPARE(frase, attesa);
        if (livello <= 3)
            QCOMPARE(es.Testo, es.Frasi[std::size_t(es.ParteCorrente)][0]);
        else
            QVERIFY(es.Testo.contains(frase));
    }
}

// Smoke and clouds are drawn first, then for each part in order the coin of
// its kind (levels 3 and 6) and its colour, then the order of presentation.
void TestEsercizioColora::ordineDelleEstrazioni()
{
    for (quint64 seme = 1; seme <= 50; ++seme) {
        Casuale::Inizializza(seme);
        const int fumo = Lodrina::Moneta();
        const int nuvole = Lodrina::Moneta();
        int negativa[7] = {};
        int riga[7] = {};
        for (int i = 1; i <= 6; ++i) {
            negativa[i] = Lodrina::Moneta();
            riga[i] = Lodrina::RigaCasuale();
        }
        const int prima = Casuale::Da1A(6);
        Casuale::Inizializza(seme);
        EsercizioColora es;
        es.Genera(3, false, false);
        QCOMPARE(es.ColoreFrase[7], fumo);
        QCOMPARE(es.ColoreFrase[8], nuvole);
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(es.ColoreFrase[i], riga[i]);
            QCOMPARE(RigaGiusta(es, i) == riga[i], negativa[i] == 0);
        }
        QCOMPARE(es.ParteCorrente, prima);
    }
}

void TestEsercizioColora::fumoENuvoleAlCaso()
{
    int fumo = 0;
    int nuvole = 0;
    int entrambi = 0;
    for (int giro = 0; giro < Molte; ++giro) {
        EsercizioColora es;
        es.Genera(1 + giro % 6, false, false);
        fumo += es.ColoreFrase[7];
        nuvole += es.ColoreFrase[8];
        entrambi += es.ColoreFrase[7] * es.ColoreFrase[8];
        QVERIFY(es.ColoreFrase[7] == 0 || es.ColoreFrase[7] == 1);
        QVERIFY(es.ColoreFrase[8] == 0 || es.ColoreFrase[8] == 1);
    }
    QVERIFY2(vicino(fumo, Molte, 0.5), qPrintable(quota(fumo, Molte)));
    QVERIFY2(vicino(nuvole, Molte, 0.5), qPrintable(quota(nuvole, Molte)));
    QVERIFY2(vicino(entrambi, Molte, 0.25), qPrintable(quota(entrambi, Molte)));
}

void TestEsercizioColora::livelloFuoriDaiLimiti_nessunaFrase_data()
{
    QTest::addColumn<int>("livello");
    QTest::newRow("0") << 0;
    QTest::newRow("7") << 7;
    QTest::newRow("-1") << -1;
}

void TestEsercizioColora::livelloFuoriDaiLimiti_nessunaFrase()
{
    QFETCH(int, livello);
    for (const bool scansione : {false, true}) {
        EsercizioColora es;
        es.Genera(livello, scansione, false);
        QVERIFY(es.Testo.isEmpty());
        for (int i = 1; i <= 6; ++i)
            QVERIFY(es.Frasi[std::size_t(i)][0].isEmpty());
        QCOMPARE(es.Contorno, 0);
        es.ClicParte(1);
        es.PassoColore();
        QCOMPARE(es.Verifica(), Esito{});
        QCOMPARE(es.Seleziona(), Esito{});
        QVERIFY(!es.Finito);
    }
}

// The first click of an exercise paints row 1 whatever the part; then 2, 3,
// 4 and 1 again, on any open part.
void TestEsercizioColora::cicloColori_primoClicRiga1_data()
{
    QTest::addColumn<int>("parte");
    for (int parte = 1; parte <= 6; ++parte)
        QTest::addRow("parte %d", parte) << parte;
}

void TestEsercizioColora::cicloColori_primoClicRiga1()
{
    QFETCH(int, parte);
    for (int livello : {1, 4}) {
        EsercizioColora es;
        es.Genera(livello, false, false);
        QCOMPARE(es.ColoreCorrente, 0);
        QList<int> date;
        for (int clic = 0; clic < 5; ++clic) {
            const int altra = parte % 6 + 1;
            QCOMPARE(es.ClicParte(clic % 2 == 0 ? parte : altra), clic % 2 == 0 ? parte : altra);
            date << es.ColoreDato[std::size_t(clic % 2 == 0 ? parte : altra)];
        }
        QCOMPARE(date, (QList<int>{1, 2, 3, 4, 1}));
        // Only a new exercise starts the cycle again.
        es.Genera(livello, false, false);
        QCOMPARE(es.ColoreDato[std::size_t(parte)], 0);
        es.ClicParte(parte);
        QCOMPARE(es.ColoreDato[std::size_t(parte)], 1);
    }
}

// A click on a locked part leaves it as it is but moves the cycle on, so the
// next click elsewhere skips one colour.
void TestEsercizioColora::cicloColori_parteBloccataLoFaAvanzare()
{
    EsercizioColora es;
    es.Genera(1, false, false);
    const int p = es.ParteCorrente;
    QVERIFY(Colora(es, p, RigaGiusta(es, p)));
    const Esito giusto = es.Verifica();
    QCOMPARE(giusto.Esatte, 1);
    QVERIFY(!es.Aperta(p));
    const int dato = es.ColoreDato[std::size_t(p)];
    const int ciclo = es.ColoreCorrente;
    QCOMPARE(es.ClicParte(p), 0);
    QCOMPARE(es.ColoreDato[std::size_t(p)], dato);
    QCOMPARE(es.ColoreCorrente, ciclo % 4 + 1);
    const int altra = es.ParteCorrente;
    QCOMPARE(es.ClicParte(altra), altra);
    QCOMPARE(es.ColoreDato[std::size_t(altra)], (ciclo + 1) % 4 + 1);
}

void TestEsercizioColora::clicFuoriDallePartiIgnorati()
{
    EsercizioColora es;
    es.Genera(4, false, false);
    es.ClicParte(3);
    for (int n : {0, 7, 8, 9, -1, 99}) {
        QCOMPARE(es.ClicParte(n), 0);
        QCOMPARE(es.ColoreCorrente, 1);
    }
    QCOMPARE(es.ClicParte(5), 5);
    QCOMPARE(es.ColoreDato[5], 2);
}

// Levels 1 to 3: one sentence shown at a time, each marked as it comes; a
// right check counts one right answer with the right sound and brings the
// next; after the sixth the six sentences stand in part order and the two
// buttons are swapped.
void TestEsercizioColora::livelli1a3_unaFraseAllaVolta_data()
{
    QTest::addColumn<int>("livello");
    for (int livello = 1; livello <= 3; ++livello)
        QTest::addRow("livello %d", livello) << livello;
}

void TestEsercizioColora::livelli1a3_unaFraseAllaVolta()
{
    QFETCH(int, livello);
    int primaParte[7] = {};
    for (int giro = 0; giro < 600; ++giro) {
        EsercizioColora es;
        es.Genera(livello, false, false);
        ++primaParte[es.ParteCorrente];
        QList<int> giudicate;
        for (int k = 0; k < 6; ++k) {
            const int p = es.ParteCorrente;
            QVERIFY(!giudicate.contains(p));
            QCOMPARE(es.Testo, es.Frasi[std::size_t(p)][0]);
            QCOMPARE(Segnate(es), es.FrasiFatte + 1);
            QVERIFY(es.VerificaAbilitata && !es.AvantiAbilitato && !es.Finito);
            QCOMPARE(es.Contorno, 0); // no outline by mouse
            QVERIFY(Colora(es, p, RigaGiusta(es, p)));
            const Esito esito = es.Verifica();
            QCOMPARE(esito.Esatte, 1);
            QCOMPARE(esito.Errori, 0);
            QCOMPARE(esito.suono, Suono::Si);
            QCOMPARE(esito.Finito, k == 5);
            QVERIFY(!es.Aperta(p));
            giudicate << p;
        }
        QCOMPARE(es.FrasiFatte, 6);
        QCOMPARE(es.Testo, SeiFrasiInOrdine(es));
        QVERIFY(!es.VerificaAbilitata && es.AvantiAbilitato && es.Finito);
        QVERIFY(!es.AvantiEvidenziato);
        QVERIFY(es.ColoreCorrente != EsercizioColora::Concluso);
        QCOMPARE(es.Verifica(), Esito{}); // nothing more to check
    }
    for (int parte = 1; parte <= 6; ++parte)
        QVERIFY2(vicino(primaParte[parte], 600, 1.0 / 6),
                 qPrintable(quota(primaParte[parte], 600)));
}

void TestEsercizioColora::livelli1a3_grigiaNonFaNulla()
{
    EsercizioColora es;
    es.Genera(2, false, false);
    const int p = es.ParteCorrente;
    const QString testo = es.Testo;
    QCOMPARE(es.Verifica(), Esito{});
    QCOMPARE(es.ParteCorrente, p);
    QCOMPARE(es.Testo, testo);
    QCOMPARE(es.FrasiFatte, 0);
    QVERIFY(es.Aperta(p));
}

void TestEsercizioColora::livelli1a3_sbagliataUnErrore()
{
    EsercizioColora es;
    es.Genera(3, false, false);
    const int p = es.ParteCorrente;
    const QString testo = es.Testo;
    QVERIFY(Colora(es, p, RigaSbagliata(es, p)));
    for (int volta = 0; volta < 2; ++volta) {
        const Esito esito = es.Verifica();
        QCOMPARE(esito.Errori, 1);
        QCOMPARE(esito.Esatte, 0);
        QCOMPARE(esito.suono, Suono::No);
        QVERIFY(!esito.Finito);
    }
    QVERIFY(es.Aperta(p));
    QCOMPARE(es.ParteCorrente, p);
    QCOMPARE(es.Testo, testo);
    QVERIFY(Colora(es, p, RigaGiusta(es, p))); // it can be painted again
    QCOMPARE(es.Verifica().Esatte, 1);
}

// A part painted before its sentence comes keeps its colour; the check of
// the current part judges only that part; the other is judged, without a
// new click, when its sentence comes.
void TestEsercizioColora::livelli1a3_parteColorataPrimaGiudicataAlSuoTurno()
{
    for (int giro = 0; giro < 50; ++giro) {
        EsercizioColora es;
        es.Genera(1, false, false);
        const int p = es.ParteCorrente;
        const int q = p % 6 + 1;
        QVERIFY(Colora(es, q, RigaGiusta(es, q)));
        const int datoQ = es.ColoreDato[std::size_t(q)];
        QCOMPARE(es.Verifica(), Esito{}); // p is still grey
        QVERIFY(Colora(es, p, RigaGiusta(es, p)));
        QCOMPARE(es.Verifica().Esatte, 1);
        QVERIFY(es.Aperta(q));
        QCOMPARE(es.ColoreDato[std::size_t(q)], datoQ);
        QCOMPARE(es.FrasiFatte, 1);
        while (es.ParteCorrente != q) {
            QVERIFY(Colora(es, es.ParteCorrente, RigaGiusta(es, es.ParteCorrente)));
            QCOMPARE(es.Verifica().Esatte, 1);
        }
        QCOMPARE(es.ColoreDato[std::size_t(q)], datoQ);
        const Esito esito = es.Verifica();
        QCOMPARE(esito.Esatte, 1);
        QVERIFY(!es.Aperta(q));
    }
}

// Levels 4 to 6: the six sentences at once, one a line, in a random order.
void TestEsercizioColora::livelli4a6_seiFrasiInOrdineCasuale()
{
    int primaRiga[7] = {};
    const int n = 1200;
    for (int giro = 0; giro < n; ++giro) {
        EsercizioColora es;
        es.Genera(4 + giro % 3, false, false);
        QVERIFY(es.Testo.endsWith(u"\r\n"_s));
        const QStringList righe = es.Testo.chopped(2).split(u"\r\n"_s);
        QCOMPARE(righe.size(), 6);
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(righe.count(es.Frasi[std::size_t(i)][0]), 1);
            if (righe.first() == es.Frasi[std::size_t(i)][0])
                ++primaRiga[i];
        }
        QCOMPARE(es.FrasiFatte, 0);
        QCOMPARE(es.Contorno, 0);
        QVERIFY(es.VerificaAbilitata && !es.AvantiAbilitato);
    }
    for (int parte = 1; parte <= 6; ++parte)
        QVERIFY2(vicino(primaRiga[parte], n, 1.0 / 6), qPrintable(quota(primaRiga[parte], n)));
}

// Level 4, part 1 wrong, part 2 right, part 3 grey: one error for part 1,
// part 2 locked, no sound, and the check stops before part 4.
void TestEsercizioColora::casa_parteGrigiaFermaIlControllo()
{
    EsercizioColora es;
    es.Genera(4, false, false);
    QVERIFY(Colora(es, 1, RigaSbagliata(es, 1)));
    QVERIFY(Colora(es, 2, RigaGiusta(es, 2)));
    for (int i = 4; i <= 6; ++i)
        QVERIFY(Colora(es, i, RigaGiusta(es, i)));
    const QString testo = es.Testo;
    const Esito esito = es.Verifica();
    QCOMPARE(esito.Errori, 1);
    QCOMPARE(esito.Esatte, 0);
    QCOMPARE(esito.suono, Suono::Nessuno);
    QVERIFY(!esito.Finito);
    QVERIFY(es.Aperta(1));
    QVERIFY(!es.Aperta(2));
    for (int i = 3; i <= 6; ++i)
        QVERIFY(es.Aperta(i));
    QCOMPARE(es.FrasiFatte, 0);
    QCOMPARE(es.Testo, testo);
    QVERIFY(es.VerificaAbilitata && !es.AvantiAbilitato);
}

// Two wrong parts: two errors and the wrong sound at every check, the right
// parts locked (and counted again), the wrong ones open; then the whole
// house right: six right answers with one sound, the buttons swapped.
void TestEsercizioColora::casa_dueSbagliateDueErroriOgniVolta_data()
{
    QTest::addColumn<int>("livello");
    for (int livello = 4; livello <= 6; ++livello)
        QTest::addRow("livello %d", livello) << livello;
}

void TestEsercizioColora::casa_dueSbagliateDueErroriOgniVolta()
{
    QFETCH(int, livello);
    for (int giro = 0; giro < 30; ++giro) {
        EsercizioColora es;
        es.Genera(livello, false, false);
        const int a = 1 + giro % 6;
        const int b = a % 6 + 1;
        for (int i = 1; i <= 6; ++i)
            QVERIFY(Colora(es, i, i == a || i == b ? RigaSbagliata(es, i) : RigaGiusta(es, i)));
        for (int volta = 0; volta < 2; ++volta) {
            const Esito esito = es.Verifica();
            QCOMPARE(esito, (Esito{0, 2, Suono::No, false, false}));
            QCOMPARE(es.FrasiFatte, 0);
            for (int i = 1; i <= 6; ++i)
                QCOMPARE(es.Aperta(i), i == a || i == b);
        }
        QVERIFY(Colora(es, a, RigaGiusta(es, a)));
        QVERIFY(Colora(es, b, RigaGiusta(es, b)));
        QCOMPARE(es.Verifica(), (Esito{6, 0, Suono::Si, true, false}));
        QCOMPARE(es.FrasiFatte, 6);
        QVERIFY(es.Finito && !es.VerificaAbilitata && es.AvantiAbilitato);
        for (int i = 1; i <= 6; ++i)
            QVERIFY(!es.Aperta(i));
        QCOMPARE(es.ClicParte(a), 0); // every part locked now
        QCOMPARE(es.Verifica(), Esito{});
    }
}

// By switch every level is judged part by part: the current part is
// outlined, Enter before a step does nothing, a step paints the next colour
// of the cycle, a wrong select is one error that leaves the colour, a right
// one is one right answer and outlines the next part. At the end the
// outline goes, the highlight is on the new-exercise button, steps do
// nothing and the select asks for a new exercise.
void TestEsercizioColora::scansione_parteDopoParte_data()
{
    QTest::addColumn<int>("livello");
    for (int livello = 1; livello <= 6; ++livello)
        QTest::addRow("livello %d", livello) << livello;
}

void TestEsercizioColora::scansione_parteDopoParte()
{
    QFETCH(int, livello);
    for (int giro = 0; giro < 40; ++giro) {
        EsercizioColora es;
        es.Genera(livello, true, false);
        QCOMPARE(es.Seleziona(), Esito{});
        QList<int> giudicate;
        for (int k = 0; k < 6; ++k) {
            const int p = es.ParteCorrente;
            QVERIFY(p >= 1 && p <= 6 && !giudicate.contains(p));
            QCOMPARE(es.Contorno, p);
            if (livello <= 3)
                QCOMPARE(es.Testo, es.Frasi[std::size_t(p)][0]);
            QCOMPARE(es.ColoreDato[std::size_t(p)], 0);
            QCOMPARE(es.Seleziona(), Esito{}); // still grey
            const int prima = es.ColoreCorrente;
            QCOMPARE(es.PassoColore(), p);
            QCOMPARE(es.ColoreDato[std::size_t(p)], prima % 4 + 1);
            QVERIFY(ColoraPasso(es, RigaSbagliata(es, p)));
            const int sbagliato = es.ColoreDato[std::size_t(p)];
            QCOMPARE(es.Seleziona(), (Esito{0, 1, Suono::No, false, false}));
            QCOMPARE(es.ColoreDato[std::size_t(p)], sbagliato);
            QCOMPARE(es.Contorno, p);
            QVERIFY(ColoraPasso(es, RigaGiusta(es, p)));
            const Esito esito = es.Seleziona();
            QCOMPARE(esito, (Esito{1, 0, Suono::Si, k == 5, false}));
            QVERIFY(!es.Aperta(p));
            giudicate << p;
        }
        QVERIFY(es.Finito);
        QCOMPARE(es.Contorno, 0);
        QCOMPARE(es.ColoreCorrente, EsercizioColora::Concluso);
        QVERIFY(es.AvantiEvidenziato);
        // The enabled states: swapped at levels 1 to 3, left as they were above.
        QCOMPARE(es.VerificaAbilitata, livello >= 4);
        QCOMPARE(es.AvantiAbilitato, livello <= 3);
        if (livello <= 3)
            QCOMPARE(es.Testo, SeiFrasiInOrdine(es));
        const auto dati = es.ColoreDato;
        QCOMPARE(es.PassoColore(), 0);
        QCOMPARE(es.ColoreDato, dati);
        QCOMPARE(es.ColoreCorrente, EsercizioColora::Concluso);
        QCOMPARE(es.Seleziona(), (Esito{0, 0, Suono::Nessuno, false, true}));
        QVERIFY(!es.AvantiEvidenziato);
    }
}

// The cycle is not reset between parts: the next part's first step goes on
// from the colour the previous part was left with.
void TestEsercizioColora::scansione_cicloProsegueSullaParteSeguente()
{
    EsercizioColora es;
    es.Genera(2, true, false);
    const int p = es.ParteCorrente;
    QVERIFY(ColoraPasso(es, RigaGiusta(es, p)));
    const int lasciato = es.ColoreCorrente;
    QCOMPARE(es.Seleziona().Esatte, 1);
    const int q = es.ParteCorrente;
    QVERIFY(q != p);
    QCOMPARE(es.PassoColore(), q);
    QCOMPARE(es.ColoreDato[std::size_t(q)], lasciato % 4 + 1);
}

// Levels 4 to 6 by switch: the six sentences stay shown in their order while
// the parts are outlined one after the other, each once.
void TestEsercizioColora::scansione_livelli4a6OgniParteDallaFrase()
{
    EsercizioColora es;
    es.Genera(5, true, false);
    const QString testo = es.Testo;
    QCOMPARE(Segnate(es), 1);
    QList<int> contorni;
    while (!es.Finito) {
        contorni << es.Contorno;
        QVERIFY(ColoraPasso(es, RigaGiusta(es, es.ParteCorrente)));
        es.Seleziona();
        QCOMPARE(es.Testo, testo);
    }
    std::sort(contorni.begin(), contorni.end());
    QCOMPARE(contorni, (QList<int>{1, 2, 3, 4, 5, 6}));
}

QTEST_GUILESS_MAIN(TestEsercizioColora)
#include "tst_eserciziocolora.moc"
