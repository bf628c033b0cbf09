#include "cartelle.h"
#include "casuale.h"
#include "esercizioinsiemi.h"
#include "estrazioni.h"
#include "fileini.h"
#include "lingua.h"
#include "programma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using estrazioni::vicino;

QByteArray quota(int conteggio, int n)
{
    return QByteArray::number(double(conteggio) / n, 'f', 4) + " of " + QByteArray::number(n);
}

// A language whose every text names its key: the sentence stems "0007" to
// "0040" are "K07" .. "K40" (the program adds their blanks), the texts
// "0082" to "0092" are "X82 " .. "X92 " with their own trailing blank, but
// "0091" (no clouds, nothing follows it) has none and "0083" starts with an
// accented capital. Colour names are "C" + row + column.
QByteArray linguaProva()
{
    QByteArray b = "[Strings]\r\n";
    for (int k = 7; k <= 40; ++k)
        b += "00" + QByteArray::number(k).rightJustified(2, '0') + "=\"K" +
             QByteArray::number(k).rightJustified(2, '0') + "\"\r\n";
    for (int k = 82; k <= 92; ++k) {
        const QByteArray inizio = k == 83 ? "\xC8X" : "X"; // "ÈX83 " in Windows-1252
        b += "00" + QByteArray::number(k) + "=\"" + inizio + QByteArray::number(k) +
             (k == 91 ? "" : " ") + "\"\r\n";
    }
    return b;
}

QString K(int chiave)
{
    return u"K%1"_s.arg(chiave, 2, 10, QChar(u'0'));
}

// The colour name that agrees with the part's noun: masculine singular for
// the chimney, the roof and the step, feminine plural for the walls and the
// windows, feminine singular for the door.
QString colore(int parte, int valore)
{
    static const int colonna[] = {0, 1, 1, 4, 4, 3, 1};
    return u"C%1%2"_s.arg(valore).arg(colonna[parte]);
}

// The first condition.
QString prima(int p, int v)
{
    if (p == 1)
        return u"K26 "_s + colore(p, v);
    if (p <= 6)
        return K(5 + p) + u' ' + colore(p, v);
    if (p == 7)
        return K(v ? 16 : 17);
    return K(v ? 18 : 19);
}

// The second condition as each level joins it.
QString seconda(int livello, int p, int v)
{
    switch (livello) {
    case 2:
        if (p <= 6)
            return u" K20 X%1 "_s.arg(83 + p) + colore(p, v);
        return u" K20 "_s + (p == 7 ? K(v ? 16 : 17) : K(v ? 18 : 19));
    case 3:
        if (p == 1)
            return u" K38 K39 X90 "_s + colore(p, v);
        if (p <= 6)
            return u" K38 K39 "_s + K(5 + p) + u' ' + colore(p, v);
        if (p == 7)
            return u" K38 K39 "_s + K(v ? 12 : 13);
        return u" K38 K39 "_s + (v ? K(18) : u"X91"_s);
    case 4:
        if (p == 1)
            return u" K38 X92 "_s + colore(p, v) + u",  K37"_s;
        if (p <= 6)
            return u" K38 "_s + K(5 + p) + u' ' + colore(p, v) + u",  K37"_s;
        if (p == 7)
            return v ? u" K38 K12, K37"_s : u" K38 K13, K40"_s;
        return v ? u" K38 K18, K40"_s : u" K38 K19, K40"_s;
    default:
        return QString();
    }
}

// The whole rule before its letter case and full stop.
QString regola(const EsercizioInsiemi &es, int livello)
{
    const QString c1 = prima(es.PartePrima, es.ValorePrimo);
    const QString c2 = seconda(livello, es.ParteSeconda, es.ValoreSecondo);
    switch (livello) {
    case 1:
        return c1;
    case 2:
        return c1 + c2;
    case 3:
        return u"X82 "_s + c1 + c2;
    default:
        return u"ÈX83 "_s + c1 + c2;
    }
}

QString minuscola(const QString &frase)
{
    const QString t = frase.toLower();
    return t.left(1).toUpper() + t.mid(1) + u'.';
}

// Whether a house belongs to the set of the rule, judged from the conditions.
bool appartiene(const EsercizioInsiemi &es, int livello, const Lodrina &l)
{
    const bool c1 = l[es.PartePrima] == es.ValorePrimo;
    const bool c2 = l[es.ParteSeconda] == es.ValoreSecondo;
    switch (livello) {
    case 1:
        return c1;
    case 2:
        return c1 && c2;
    case 3:
        return c1 || c2;
    default:
        return c1 != c2;
    }
}

bool valoreAmmesso(int parte, int valore)
{
    return parte >= 7 ? (valore == 0 || valore == 1) : (valore >= 1 && valore <= 4);
}

constexpr int Regole = 3000;
constexpr int CasePerRegola = 8;

} // namespace

class TestInsiemi : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void clausola_data();
    void clausola();
    void regola_casaConcordaConLaRisposta_data();
    void regola_casaConcordaConLaRisposta();
    void livello3_casaCheAppartieneInTerzi();
    void livello4_casaCheNonAppartieneAMeta();
    void livello4_casaCheAppartieneAMeta();
    void rispostaEsatta_metaEIndipendente();
    void altreParti_casuali();
    void livello1_casaFuoriDallaCondizione_data();
    void livello1_casaFuoriDallaCondizione();
    void lettere_data();
    void lettere();
    void risposte_riempionoGliInsiemi();
    void risposte_sbagliataTieneLaCasa();
    void risposte_dopoLaFineNonFannoNulla();
    void livelloFuoriDaiLimiti_nonCambiaNulla_data();
    void livelloFuoriDaiLimiti_nonCambiaNulla();

  private:
    std::unique_ptr<QTemporaryDir> cartella;
};

void TestInsiemi::initTestCase()
{
    cartella = std::make_unique<QTemporaryDir>();
    QVERIFY(cartella->isValid());
    Cartelle::impostaRadici(cartella->path() + u"/dati"_s, cartella->path() + u"/app"_s);
    QVERIFY(QDir().mkpath(Cartelle::CartellaLingue()));
    QFile f(Cartelle::CartellaLingue() + u"Prova.lng"_s);
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QByteArray testo = linguaProva();
    QCOMPARE(f.write(testo), testo.size());
}

void TestInsiemi::init()
{
    Lingua::Azzera();
    FileIni::SvuotaMemoria();
    Programma &p = Programma::Stato();
    p.Azzera();
    Lingua::ImpostaLinguaCorrente(u"Prova"_s);
    p.CaricaTesti();
    for (int r = 0; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c)
            p.Imp.Colori(r, c) = u"C%1%2"_s.arg(r).arg(c);
    }
    Casuale::Inizializza(20261214);
}

void TestInsiemi::cleanupTestCase()
{
    Cartelle::impostaRadici(QString(), QString());
    Lingua::Azzera();
    Programma::Stato().Azzera();
}

// Every part and value of the first condition and of the second condition
// at each level: the pieces, their blanks and the colour name's form.
void TestInsiemi::clausola_data()
{
    QTest::addColumn<int>("livello"); // 1: the first condition; 2..4: the second of that level
    QTest::addColumn<int>("parte");
    QTest::addColumn<int>("valore");
    QTest::addColumn<QString>("attesa");
    for (int livello = 1; livello <= 4; ++livello) {
        for (int parte = 1; parte <= 8; ++parte) {
            const QList<int> valori = parte >= 7 ? QList<int>{0, 1} : QList<int>{2, 4};
            for (int v : valori) {
                QTest::addRow("livello %d parte %d valore %d", livello, parte, v)
                    << livello << parte << v
                    << (livello == 1 ? prima(parte, v) : seconda(livello, parte, v));
            }
        }
    }
    // Written out, as a pupil reads them.
    QTest::newRow("gradino maschile 4") << 4 << 6 << 3 << u" K38 K11 C31,  K37"_s;
    QTest::newRow("porta femminile 2") << 2 << 5 << 1 << u" K20 X88 C13"_s;
    QTest::newRow("nuvole assenti 3") << 3 << 8 << 0 << u" K38 K39 X91"_s;
    QTest::newRow("nuvole mostrate 4") << 4 << 8 << 1 << u" K38 K18, K40"_s;
    QTest::newRow("fumo mostrato 4") << 4 << 7 << 1 << u" K38 K12, K37"_s;
    QTest::newRow("fumo nascosto 4") << 4 << 7 << 0 << u" K38 K13, K40"_s;
}

void TestInsiemi::clausola()
{
    QFETCH(int, livello);
    QFETCH(int, parte);
    QFETCH(int, valore);
    QFETCH(QString, attesa);
    EsercizioInsiemi es;
    es.Proposizione = u"resto"_s;
    if (livello == 1) {
        es.PartePrima = parte;
        es.ValorePrimo = valore;
        es.ComponiFrasePositiva1();
    } else {
        es.ParteSeconda = parte;
        es.ValoreSecondo = valore;
        // The first condition does not enter the second's wording.
        es.PartePrima = parte == 1 ? 2 : 1;
        es.ValorePrimo = 3;
        if (livello == 2)
            es.ComponiFrasePositiva2();
        else if (livello == 3)
            es.ComponiFrasePositiva3();
        else
            es.ComponiFrasePositiva4();
    }
    QCOMPARE(es.Proposizione, attesa);
}

// Many seeded rules and houses at each level: the rule reads as its
// conditions say, the two conditions name two parts with values of their
// kind, and every house belongs to the set exactly when RispostaEsatta is 0.
void TestInsiemi::regola_casaConcordaConLaRisposta_data()
{
    QTest::addColumn<int>("livello");
    for (int l = 1; l <= 4; ++l)
        QTest::addRow("livello %d", l) << l;
}

void TestInsiemi::regola_casaConcordaConLaRisposta()
{
    QFETCH(int, livello);
    EsercizioInsiemi es;
    int parti[9] = {};
    for (int r = 0; r < Regole; ++r) {
        QVERIFY(es.NuovaRegola(livello, u"minuscolo"_s));
        QVERIFY(valoreAmmesso(es.PartePrima, es.ValorePrimo));
        ++parti[es.PartePrima];
        if (livello >= 2) {
            QVERIFY(es.ParteSeconda != es.PartePrima);
            QVERIFY(valoreAmmesso(es.ParteSeconda, es.ValoreSecondo));
        }
        QCOMPARE(es.Frase, minuscola(regola(es, livello)));
        for (int c = 0; c < CasePerRegola; ++c) {
            if (c > 0)
                QVERIFY(es.ImpostaColori(livello));
            for (int parte = 1; parte <= 8; ++parte)
                QVERIFY(valoreAmmesso(parte, es.Casa[parte]));
            QVERIFY(es.RispostaEsatta == 0 || es.RispostaEsatta == 1);
            QVERIFY2(appartiene(es, livello, es.Casa) == (es.RispostaEsatta == 0),
                     qPrintable(es.Frase));
        }
    }
    for (int p = 1; p <= 8; ++p)
        QVERIFY2(vicino(parti[p], Regole, 1.0 / 8), quota(parti[p], Regole));
}

// At level 3 a house drawn to belong has only the first condition, only the
// second, or both, a third of the time each; one drawn not to has neither.
void TestInsiemi::livello3_casaCheAppartieneInTerzi()
{
    EsercizioInsiemi es;
    int n = 0, soloPrima = 0, soloSeconda = 0, entrambe = 0;
    for (int r = 0; r < Regole; ++r) {
        es.NuovaRegola(3, QString());
        for (int c = 0; c < CasePerRegola; ++c, es.ImpostaColori(3)) {
            const bool c1 = es.PrimaVera(es.Casa), c2 = es.SecondaVera(es.Casa);
            if (es.RispostaEsatta == 1) {
                QVERIFY(!c1 && !c2);
                continue;
            }
            ++n;
            soloPrima += c1 && !c2;
            soloSeconda += c2 && !c1;
            entrambe += c1 && c2;
        }
    }
    QCOMPARE(soloPrima + soloSeconda + entrambe, n);
    QVERIFY2(vicino(soloPrima, n, 1.0 / 3), quota(soloPrima, n));
    QVERIFY2(vicino(soloSeconda, n, 1.0 / 3), quota(soloSeconda, n));
    QVERIFY2(vicino(entrambe, n, 1.0 / 3), quota(entrambe, n));
}

// At level 4 a house drawn not to belong has both conditions or neither,
// half of the time each.
void TestInsiemi::livello4_casaCheNonAppartieneAMeta()
{
    EsercizioInsiemi es;
    int n = 0, entrambe = 0, nessuna = 0;
    for (int r = 0; r < Regole; ++r) {
        es.NuovaRegola(4, QString());
        for (int c = 0; c < CasePerRegola; ++c, es.ImpostaColori(4)) {
            if (es.RispostaEsatta == 0)
                continue;
            ++n;
            const bool c1 = es.PrimaVera(es.Casa), c2 = es.SecondaVera(es.Casa);
            QCOMPARE(c1, c2);
            entrambe += c1;
            nessuna += !c1;
        }
    }
    QCOMPARE(entrambe + nessuna, n);
    QVERIFY2(vicino(entrambe, n, 0.5), quota(entrambe, n));
}

void TestInsiemi::livello4_casaCheAppartieneAMeta()
{
    EsercizioInsiemi es;
    int n = 0, soloPrima = 0;
    for (int r = 0; r < Regole; ++r) {
        es.NuovaRegola(4, QString());
        for (int c = 0; c < CasePerRegola; ++c, es.ImpostaColori(4)) {
            if (es.RispostaEsatta == 1)
                continue;
            ++n;
            QVERIFY(es.PrimaVera(es.Casa) != es.SecondaVera(es.Casa));
            soloPrima += es.PrimaVera(es.Casa);
        }
    }
    QVERIFY2(vicino(soloPrima, n, 0.5), quota(soloPrima, n));
}

// Yes and no come equally often, and each house's answer does not lean on
// the previous one's: the four pairs come a quarter of the time each.
void TestInsiemi::rispostaEsatta_metaEIndipendente()
{
    for (int livello = 1; livello <= 4; ++livello) {
        EsercizioInsiemi es;
        es.NuovaRegola(livello, QString());
        int coppie[2][2] = {};
        int si = 0;
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            const int prima = es.RispostaEsatta;
            es.ImpostaColori(livello);
            ++coppie[prima][es.RispostaEsatta];
            si += es.RispostaEsatta == 0;
        }
        QVERIFY2(vicino(si, n, 0.5), quota(si, n));
        for (int a = 0; a < 2; ++a) {
            for (int b = 0; b < 2; ++b)
                QVERIFY2(vicino(coppie[a][b], n, 0.25), quota(coppie[a][b], n));
        }
    }
}

// Parts that no condition names are drawn at random: every colour a quarter
// of the time, smoke and clouds half of the time.
void TestInsiemi::altreParti_casuali()
{
    for (int livello = 1; livello <= 4; ++livello) {
        EsercizioInsiemi es;
        int righe[5] = {};
        int n = 0, fumo = 0, nFumo = 0;
        for (int r = 0; r < Regole; ++r) {
            es.NuovaRegola(livello, QString());
            for (int c = 0; c < CasePerRegola; ++c, es.ImpostaColori(livello)) {
                const auto libera = [&](int p) {
                    return p != es.PartePrima && (livello == 1 || p != es.ParteSeconda);
                };
                if (libera(2)) {
                    ++righe[es.Casa[2]];
                    ++n;
                }
                if (libera(7)) {
                    fumo += es.Casa[7];
                    ++nFumo;
                }
            }
        }
        for (int riga = 1; riga <= 4; ++riga)
            QVERIFY2(vicino(righe[riga], n, 0.25), quota(righe[riga], n));
        QVERIFY2(vicino(fumo, nFumo, 0.5), quota(fumo, nFumo));
    }
}

// A house drawn not to belong at level 1 lacks the one condition: no smoke
// when the rule wants smoke, another colour when it names a colour.
void TestInsiemi::livello1_casaFuoriDallaCondizione_data()
{
    QTest::addColumn<int>("parte");
    QTest::addColumn<int>("valore");
    QTest::newRow("fumo mostrato") << 7 << 1;
    QTest::newRow("fumo nascosto") << 7 << 0;
    QTest::newRow("nuvole mostrate") << 8 << 1;
    QTest::newRow("porta blu") << 5 << 3;
}

void TestInsiemi::livello1_casaFuoriDallaCondizione()
{
    QFETCH(int, parte);
    QFETCH(int, valore);
    EsercizioInsiemi es;
    es.PartePrima = parte;
    es.ValorePrimo = valore;
    int fuori = 0;
    for (int i = 0; i < 2000; ++i) {
        es.ImpostaColori(1);
        QCOMPARE(es.Casa[parte] == valore, es.RispostaEsatta == 0);
        if (es.RispostaEsatta == 1) {
            ++fuori;
            if (parte >= 7)
                QCOMPARE(es.Casa[parte], 1 - valore);
        }
    }
    QVERIFY(fuori > 0);
}

// "maiuscolo" writes the rule in capitals; "minuscolo", "corsivo" and any
// other lettering in small letters with a capital first letter (accented
// ones too); always one full stop.
void TestInsiemi::lettere_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("maiuscole");
    QTest::newRow("minuscolo") << u"minuscolo"_s << false;
    QTest::newRow("corsivo") << u"corsivo"_s << false;
    QTest::newRow("maiuscolo") << u"maiuscolo"_s << true;
    QTest::newRow("vuoto") << QString() << false;
}

void TestInsiemi::lettere()
{
    QFETCH(QString, tipo);
    QFETCH(bool, maiuscole);
    for (int livello = 1; livello <= 4; ++livello) {
        EsercizioInsiemi es;
        for (int r = 0; r < 50; ++r) {
            es.NuovaRegola(livello, tipo);
            const QString grezza = regola(es, livello);
            QCOMPARE(es.Frase, maiuscole ? grezza.toUpper() + u'.' : minuscola(grezza));
        }
        if (livello == 4)
            QVERIFY(es.Frase.startsWith(maiuscole ? u"ÈX83 "_s : u"Èx83 "_s));
    }
}

// Right answers move the house shown into its set and bring the next one;
// the tenth house of either set ends the exercise, the other set holding
// fewer; a new rule empties both.
void TestInsiemi::risposte_riempionoGliInsiemi()
{
    for (int livello = 1; livello <= 4; ++livello) {
        EsercizioInsiemi es;
        for (int giro = 0; giro < 200; ++giro) {
            QVERIFY(es.NuovaRegola(livello, QString()));
            QCOMPARE(es.NumeroSi + es.NumeroNo, 0);
            for (int risposta = 1;; ++risposta) {
                QVERIFY(risposta <= 19);
                const Lodrina casa = es.Casa;
                const int giusta = es.RispostaEsatta;
                const int si = es.NumeroSi, no = es.NumeroNo;
                const EsercizioInsiemi::Esito esito = es.Rispondi(giusta, livello);
                const Lodrina &posta =
                    giusta == 0 ? es.InsiemeSi[std::size_t(si)] : es.InsiemeNo[std::size_t(no)];
                QCOMPARE(posta, casa);
                QCOMPARE(es.NumeroSi, si + (giusta == 0));
                QCOMPARE(es.NumeroNo, no + (giusta == 1));
                if (esito == EsercizioInsiemi::Esito::Ultima)
                    break;
                QCOMPARE(esito, EsercizioInsiemi::Esito::Giusta);
                QVERIFY(!es.Finito());
                QVERIFY(appartiene(es, livello, es.Casa) == (es.RispostaEsatta == 0));
            }
            QVERIFY(es.Finito());
            QCOMPARE(std::max(es.NumeroSi, es.NumeroNo), EsercizioInsiemi::PostiInsieme);
            QVERIFY(std::min(es.NumeroSi, es.NumeroNo) <= 9);
        }
    }
}

void TestInsiemi::risposte_sbagliataTieneLaCasa()
{
    EsercizioInsiemi es;
    es.NuovaRegola(2, QString());
    for (int i = 0; i < 30; ++i) {
        const Lodrina casa = es.Casa;
        const int giusta = es.RispostaEsatta;
        QCOMPARE(es.Rispondi(1 - giusta, 2), EsercizioInsiemi::Esito::Sbagliata);
        QCOMPARE(es.Rispondi(1 - giusta, 2), EsercizioInsiemi::Esito::Sbagliata);
        QCOMPARE(es.Casa, casa);
        QCOMPARE(es.RispostaEsatta, giusta);
        if (es.Rispondi(giusta, 2) == EsercizioInsiemi::Esito::Ultima)
            break;
    }
}

// Once a set holds ten houses no answer, right or wrong, places an eleventh.
void TestInsiemi::risposte_dopoLaFineNonFannoNulla()
{
    EsercizioInsiemi es;
    es.NuovaRegola(3, QString());
    while (es.Rispondi(es.RispostaEsatta, 3) != EsercizioInsiemi::Esito::Ultima) {
    }
    const int si = es.NumeroSi, no = es.NumeroNo;
    const Lodrina casa = es.Casa;
    for (int risposta : {0, 1, 0, 1}) {
        QCOMPARE(es.Rispondi(risposta, 3), EsercizioInsiemi::Esito::Ignorata);
        QCOMPARE(es.NumeroSi, si);
        QCOMPARE(es.NumeroNo, no);
        QCOMPARE(es.Casa, casa);
    }
}

void TestInsiemi::livelloFuoriDaiLimiti_nonCambiaNulla_data()
{
    QTest::addColumn<int>("livello");
    QTest::newRow("0") << 0;
    QTest::newRow("5") << 5;
    QTest::newRow("-1") << -1;
}

void TestInsiemi::livelloFuoriDaiLimiti_nonCambiaNulla()
{
    QFETCH(int, livello);
    EsercizioInsiemi es;
    es.NuovaRegola(1, QString());
    es.Rispondi(es.RispostaEsatta, 1);
    const QString frase = es.Frase;
    const Lodrina casa = es.Casa;
    const int risposta = es.RispostaEsatta;
    const int posti = es.NumeroSi + es.NumeroNo;
    QVERIFY(!es.NuovaRegola(livello, QString()));
    QVERIFY(!es.ImpostaColori(livello));
    QCOMPARE(es.Frase, frase);
    QCOMPARE(es.Casa, casa);
    QCOMPARE(es.RispostaEsatta, risposta);
    QCOMPARE(es.NumeroSi + es.NumeroNo, posti);
}

QTEST_GUILESS_MAIN(TestInsiemi)
#include "tst_esercizioinsiemi.moc"
