// The results table of a run: one row per level played, one empty row
// between exercises, and a full table that makes room by dropping the
// oldest exercise instead of overwriting anything.

#include "risultati.h"

#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

namespace {

using Riga = QStringList; // the four cells

Riga riga(const Risultati &r, int i)
{
    return {r.Cella(i, 0), r.Cella(i, 1), r.Cella(i, 2), r.Cella(i, 3)};
}

bool vuota(const Riga &r)
{
    return std::all_of(r.begin(), r.end(), [](const QString &c) { return c.isEmpty(); });
}

// One row step with the given counters.
Riga passo(Risultati &r, int livello, int esatte, int errori)
{
    r.Esatte = esatte;
    r.Errori = errori;
    r.ScriviRigaRisultati(livello);
    return {QString(), QString::number(livello), QString::number(esatte), QString::number(errori)};
}

// The exercises as the table holds them: runs of non-empty rows from row 1.
QList<QList<Riga>> esercizi(const Risultati &r)
{
    QList<QList<Riga>> elenco;
    QList<Riga> corrente;
    for (int i = 1; i <= Risultati::UltimaRiga; ++i) {
        const Riga ri = riga(r, i);
        if (vuota(ri)) {
            if (!corrente.isEmpty())
                elenco << corrente;
            corrente.clear();
        } else {
            corrente << ri;
        }
    }
    if (!corrente.isEmpty())
        elenco << corrente;
    return elenco;
}

} // namespace

class TestRisultati : public QObject {
    Q_OBJECT

  private slots:
    void dueEsercizi_separatiDaUnaRigaVuota();
    void uscitaSubito_unaRiga();
    void svuota();
    void tabellaPiena_scartaIlPiuVecchio();
    void unEsercizioPiuLungoDellaTabella();
};

void TestRisultati::dueEsercizi_separatiDaUnaRigaVuota()
{
    Risultati r;
    QCOMPARE(r.RigaRisultati(), 0);
    r.AvviaEsercizio(u"Vero o falso"_s);
    QCOMPARE(r.RigaRisultati(), 1);
    passo(r, 1, 7, 0);
    passo(r, 2, 3, 5);
    QCOMPARE(r.RigaRisultati(), 3);
    r.AvviaEsercizio(u"Insiemi"_s);
    passo(r, 1, 0, 1);

    QVERIFY(vuota(riga(r, 0)));
    QCOMPARE(riga(r, 1), (Riga{u"Vero o falso"_s, u"1"_s, u"7"_s, u"0"_s}));
    QCOMPARE(riga(r, 2), (Riga{QString(), u"2"_s, u"3"_s, u"5"_s}));
    QVERIFY(vuota(riga(r, 3)));
    QCOMPARE(riga(r, 4), (Riga{u"Insiemi"_s, u"1"_s, u"0"_s, u"1"_s}));
    QCOMPARE(r.RigaRisultati(), 5);
    QVERIFY(vuota(riga(r, 5)));
    QCOMPARE(r.RigheScartate(), 0);
}

void TestRisultati::uscitaSubito_unaRiga()
{
    Risultati r;
    r.AvviaEsercizio(u"Uguali - 1°"_s);
    passo(r, 1, 0, 0);
    QCOMPARE(riga(r, 1), (Riga{u"Uguali - 1°"_s, u"1"_s, u"0"_s, u"0"_s}));
    QCOMPARE(r.RigaRisultati(), 2);
}

void TestRisultati::svuota()
{
    Risultati r;
    for (int i = 0; i < 3; ++i) {
        r.AvviaEsercizio(u"E"_s);
        passo(r, 1, i, i);
    }
    r.Svuota();
    QCOMPARE(r.RigaRisultati(), 0);
    for (int i = 0; i <= Risultati::UltimaRiga; ++i)
        QVERIFY(vuota(riga(r, i)));
    r.AvviaEsercizio(u"Dopo"_s);
    QCOMPARE(r.Cella(1, 0), u"Dopo"_s);
}

// Many exercises of random length: the table always holds the newest ones,
// whole, in order; the dropped ones are counted, row 500 is never passed.
void TestRisultati::tabellaPiena_scartaIlPiuVecchio()
{
    std::mt19937 g(1234);
    Risultati r;
    QList<QList<Riga>> giocati;
    int righeScritte = 0;
    for (int n = 0; n < 300; ++n) {
        QList<Riga> esercizio;
        const QString nome = u"Esercizio %1"_s.arg(n);
        r.AvviaEsercizio(nome);
        QVERIFY(r.RigaRisultati() <= Risultati::UltimaRiga);
        const int livelli = 1 + int(g() % 25);
        for (int l = 0; l < livelli; ++l) {
            Riga scritta = passo(r, 1 + l % 6, int(g() % 20), int(g() % 6));
            if (l == 0)
                scritta[0] = nome;
            esercizio << scritta;
            QVERIFY(r.RigaRisultati() <= Risultati::UltimaRiga);
            QVERIFY(vuota(riga(r, r.RigaRisultati())));
        }
        giocati << esercizio;
        righeScritte += livelli + 1;

        const QList<QList<Riga>> tenuti = esercizi(r);
        QVERIFY(!tenuti.isEmpty());
        QCOMPARE(tenuti, giocati.mid(giocati.size() - tenuti.size()));
        int righeTenute = 0;
        for (const auto &e : tenuti)
            righeTenute += int(e.size()) + 1;
        QCOMPARE(r.RigheScartate(), righeScritte - righeTenute);
        QCOMPARE(r.RigaRisultati(), righeTenute);
    }
    QVERIFY(r.RigheScartate() > 0);
}

void TestRisultati::unEsercizioPiuLungoDellaTabella()
{
    Risultati r;
    r.AvviaEsercizio(u"Vecchio"_s);
    passo(r, 1, 1, 1);
    r.AvviaEsercizio(u"Lungo"_s);
    QList<Riga> scritte;
    for (int i = 0; i < 700; ++i) {
        scritte << passo(r, 1 + i % 4, i, i % 5);
        QVERIFY(r.RigaRisultati() <= Risultati::UltimaRiga);
    }
    scritte[0][0] = u"Lungo"_s;
    // Its first row stays; the level rows after it are the newest ones.
    QCOMPARE(riga(r, 1), scritte[0]);
    const int dopo = r.RigaRisultati() - 2;
    for (int i = 0; i < dopo; ++i)
        QCOMPARE(riga(r, 2 + i), scritte[scritte.size() - dopo + i]);
    QCOMPARE(r.RigheScartate(), 2 + (700 - 1 - dopo));

    // The next exercise still finds a row.
    r.AvviaEsercizio(u"Nuovo"_s);
    QVERIFY(r.RigaRisultati() <= Risultati::UltimaRiga);
    QCOMPARE(r.Cella(r.RigaRisultati(), 0), u"Nuovo"_s);
    passo(r, 1, 0, 0);
    QCOMPARE(esercizi(r).last().first(), (Riga{u"Nuovo"_s, u"1"_s, u"0"_s, u"0"_s}));
}

QTEST_GUILESS_MAIN(TestRisultati)
#include "tst_risultati.moc"
