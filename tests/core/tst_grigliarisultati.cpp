// What the results grid shows: the column widths and alignments, and the
// rows that a run of exercises leaves in the results table.

#include "grigliarisultati.h"
#include "risultati.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Riga = GrigliaRisultati::Riga;
using Larghezze = std::array<int, GrigliaRisultati::Colonne>;

Q_DECLARE_METATYPE(Larghezze)

class TestGrigliaRisultati : public QObject {
    Q_OBJECT

  private slots:
    void larghezze_data();
    void larghezze();
    void allineamenti_numeroEsercizioLivelloAlCentro();
    void righe_dueEserciziConCambioDiLivello();
    void righe_uscitaSubito_unaRigaConZeri();
    void righe_tabellaPiena_maiOltreLUltimaRiga();
    void righe_registroNumerateDaUno();
};

void TestGrigliaRisultati::larghezze_data()
{
    QTest::addColumn<double>("griglia");
    QTest::addColumn<Larghezze>("attese");
    // The width is rounded to an integer and divided by 24, dropping the rest, and the five
    // columns take that share times 1, 10, 4, 4 and 4. For example 1223.6 gives 1224 / 24 = 51, so
    // 51, 510, 204, 204 and 204. Any width under 24 gives a share of 0.
    QTest::newRow("1200") << 1200.0 << Larghezze{50, 500, 200, 200, 200};
    QTest::newRow("arrotondata, poi il resto scartato")
        << 1223.6 << Larghezze{51, 510, 204, 204, 204};
    QTest::newRow("meno di 24") << 23.0 << Larghezze{0, 0, 0, 0, 0};
    QTest::newRow("zero") << 0.0 << Larghezze{0, 0, 0, 0, 0};
}

void TestGrigliaRisultati::larghezze()
{
    QFETCH(double, griglia);
    QFETCH(Larghezze, attese);
    const Larghezze l = GrigliaRisultati::Larghezze(griglia);
    QCOMPARE(l, attese);
    // The five columns take 23 of the 24 shares.
    QVERIFY(l[0] + l[1] + l[2] + l[3] + l[4] <= griglia);
}

void TestGrigliaRisultati::allineamenti_numeroEsercizioLivelloAlCentro()
{
    using A = GrigliaRisultati::Allineamento;
    const std::array<A, 5> attesi{A::CentroAlto, A::CentroAlto, A::CentroAlto, A::SinistraAlto,
                                  A::SinistraAlto};
    QCOMPARE(GrigliaRisultati::Allineamenti(), attesi);
    // The enum's numeric values are fixed too, not only which column gets which alignment.
    QCOMPARE(int(A::CentroAlto), 3);
    QCOMPARE(int(A::SinistraAlto), 0);
}

void TestGrigliaRisultati::righe_dueEserciziConCambioDiLivello()
{
    Risultati ris;
    // First exercise: level 1 with 7 right answers moves up, then it is left at level 2.
    ris.AvviaEsercizio(u"Vero o falso"_s);
    ris.Esatte = 7;
    ris.ScriviRigaRisultati(1);
    ris.Esatte = 2;
    ris.Errori = 5;
    ris.ScriviRigaRisultati(2);
    // Second exercise, left at once.
    ris.Esatte = 0;
    ris.Errori = 0;
    ris.AvviaEsercizio(u"Insiemi"_s);
    ris.ScriviRigaRisultati(1);

    // The exercise name appears only on an exercise's first row and each row carries its 1-based
    // number; rows 3 and 5 carry only their number, and the grid ends with such an empty row after
    // the last one written.
    const QList<Riga> attese = {
        {u"1"_s, u"Vero o falso"_s, u"1"_s, u"7"_s, u"0"_s},
        {u"2"_s, QString(), u"2"_s, u"2"_s, u"5"_s},
        {u"3"_s, QString(), QString(), QString(), QString()},
        {u"4"_s, u"Insiemi"_s, u"1"_s, u"0"_s, u"0"_s},
        {u"5"_s, QString(), QString(), QString(), QString()},
    };
    QCOMPARE(GrigliaRisultati::Righe(ris), attese);
}

void TestGrigliaRisultati::righe_uscitaSubito_unaRigaConZeri()
{
    Risultati ris;
    // Before any exercise the grid has no rows, not even an empty numbered one.
    QVERIFY(GrigliaRisultati::Righe(ris).isEmpty());
    ris.AvviaEsercizio(u"Colora la lodrina"_s);
    ris.ScriviRigaRisultati(1);
    const QList<Riga> attese = {{u"1"_s, u"Colora la lodrina"_s, u"1"_s, u"0"_s, u"0"_s},
                                {u"2"_s, QString(), QString(), QString(), QString()}};
    QCOMPARE(GrigliaRisultati::Righe(ris), attese);
}

void TestGrigliaRisultati::righe_tabellaPiena_maiOltreLUltimaRiga()
{
    Risultati ris;
    // 400 exercises of two rows each write more rows than the table holds. The grid must stop at
    // UltimaRiga, match RigaRisultati and stay numbered up to its own size.
    for (int i = 0; i < 400; ++i) {
        ris.AvviaEsercizio(u"Esercizio %1"_s.arg(i));
        ris.Esatte = i;
        ris.ScriviRigaRisultati(1);
        ris.ScriviRigaRisultati(2);
    }
    const QList<Riga> righe = GrigliaRisultati::Righe(ris);
    QVERIFY(righe.size() <= Risultati::UltimaRiga);
    QCOMPARE(righe.size(), ris.RigaRisultati());
    QCOMPARE(righe.last()[0], QString::number(righe.size()));
    // The most recent exercise is the last one shown.
    QCOMPARE(righe[righe.size() - 3][1], u"Esercizio 399"_s);
}

void TestGrigliaRisultati::righe_registroNumerateDaUno()
{
    Registro registro;
    // Register rows hold four texts with no number; Righe puts the 1-based number in front and
    // adds no empty row after them.
    registro.Righe = {{u"Insiemi"_s, u"1"_s, u"3"_s, u"1"_s}, {QString(), u"2"_s, u"0"_s, u"0"_s}};
    const QList<Riga> attese = {{u"1"_s, u"Insiemi"_s, u"1"_s, u"3"_s, u"1"_s},
                                {u"2"_s, QString(), u"2"_s, u"0"_s, u"0"_s}};
    QCOMPARE(GrigliaRisultati::Righe(registro), attese);
}

QTEST_GUILESS_MAIN(TestGrigliaRisultati)
#include "tst_grigliarisultati.moc"
