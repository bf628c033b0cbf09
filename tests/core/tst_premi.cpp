/*
 * Tests the prize counters kept per window and the choice of a reward animation from the
 * animazioni folder. Each window name maps to one long-lived Premi object, so init zeroes every
 * counter before each test, and cleanup resets the folder roots that the animation tests point at
 * a temporary directory. Random picks are made repeatable by seeding Casuale before drawing.
 */
#include "cartelle.h"
#include "casuale.h"
#include "premi.h"

#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

class TestPremi : public QObject {
    Q_OBJECT

  private slots:
    void init() { Premi::AzzeraTutti(); }
    void cleanup() { Cartelle::impostaRadici(QString(), QString()); }

    void ogniDieciEsatte();
    void contatoriSeparatiPerFinestra();
    void filmato_unoDeiTreAlCaso();
    void nessunFilmato_chiedeIlPrimo();
};

void TestPremi::ogniDieciEsatte()
{
    Premi &p = Premi::DellaFinestra(u"FormEs1"_s);
    QList<int> premiati;
    for (int esatta = 1; esatta <= 25; ++esatta) {
        // ContaEsatta returns true on every tenth correct answer and the counter goes back to
        // zero, so after 25 answers it stands at 5.
        if (p.ContaEsatta())
            premiati << esatta;
        QVERIFY(p.EsattePremio >= 0 && p.EsattePremio < Premi::OgniEsatte);
    }
    QCOMPARE(premiati, (QList<int>{10, 20}));
    QCOMPARE(p.EsattePremio, 5);
}

// Each window counts for itself, and its counter outlives anything that
// holds it: the same object is found again later in the run.
void TestPremi::contatoriSeparatiPerFinestra()
{
    for (int i = 0; i < 7; ++i)
        Premi::DellaFinestra(u"FormEs1"_s).ContaEsatta();
    for (int i = 0; i < 3; ++i)
        Premi::DellaFinestra(u"FormEs2"_s).ContaEsatta();
    QCOMPARE(Premi::DellaFinestra(u"FormEs1"_s).EsattePremio, 7);
    QCOMPARE(Premi::DellaFinestra(u"FormEs2"_s).EsattePremio, 3);
    QCOMPARE(&Premi::DellaFinestra(u"FormEs1"_s), &Premi::DellaFinestra(u"FormEs1"_s));
}

void TestPremi::filmato_unoDeiTreAlCaso()
{
    QTemporaryDir app;
    QVERIFY(QDir(app.path()).mkpath(u"animazioni"_s));
    // The extension match ignores case, so 3.SVG counts, while the text file is left out, giving
    // three animations.
    for (const QString &nome : {u"1.svg"_s, u"2.svg"_s, u"3.SVG"_s, u"leggimi.txt"_s}) {
        QFile f(app.filePath(u"animazioni/"_s + nome));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    Cartelle::impostaRadici(app.path(), app.path());
    // A fixed seed makes the 9000 picks the same on every run.
    Casuale::Inizializza(5);
    QCOMPARE(Premi::NumeroFilmati(), 3);
    QHash<QString, int> scelti;
    const int n = 9000;
    for (int i = 0; i < n; ++i)
        ++scelti[QFileInfo(Premi::FilmatoPremio()).fileName()];
    QCOMPARE(scelti.size(), 3);
    for (const QString &nome : {u"1.svg"_s, u"2.svg"_s, u"3.SVG"_s}) {
        const double quota = double(scelti.value(nome)) / n;
        // Each share must lie within 4.5 standard deviations of 1/3: sqrt((1/3)(2/3)/9000) ≈
        // 0.0050, so each file needs about 3000 ± 200 picks.
        QVERIFY2(std::abs(quota - 1.0 / 3) < 4.5 * std::sqrt(2.0 / 9 / n), qPrintable(nome));
    }
}

void TestPremi::nessunFilmato_chiedeIlPrimo()
{
    QTemporaryDir app;
    Cartelle::impostaRadici(app.path(), app.path());
    QCOMPARE(Premi::NumeroFilmati(), 0);
    // With no animations at all, the path of animazioni/1.svg under the application root is still
    // returned.
    QCOMPARE(Premi::FilmatoPremio(), QDir(app.path()).filePath(u"animazioni/1.svg"_s));
}

QTEST_GUILESS_MAIN(TestPremi)
#include "tst_premi.moc"
