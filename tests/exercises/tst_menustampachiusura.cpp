// The Enter that closes the print dialog is released in the exercise window
// underneath: that release is not an answer of the restarted exercise.

#include "ambienteesercizi.h"
#include "casellatasti.h"
#include "frmstampa.h"
#include "messaggi.h"
#include "statostampa.h"

#include <QPrinterInfo>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// The key boxes that ignore a release whose press they never saw also let
// the release wait (AttesaRilascio); before them, this test has nothing to
// check yet.
template <class T> constexpr bool IgnoraRilasciNonVisti = requires
{
    T::AttesaRilascio();
};

class TestMenuStampaChiusura : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ambiente::Prepara(); }
    void init()
    {
        ambiente::Azzera();
        StatoStampa::Dati() = StatoStampa();
    }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }
    void invioCheChiude_nonRisponde();
};

void TestMenuStampaChiusura::invioCheChiude_nonRisponde()
{
    if constexpr (!IgnoraRilasciNonVisti<CasellaTasti>)
        QSKIP("the key boxes do not yet ignore a release whose press they never saw");
    if (QPrinterInfo::defaultPrinterName() != u"PDF"_s)
        QSKIP("no cups-pdf default printer \"PDF\" (tools/test.sh prepares it)");
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    auto *f = ambiente::Apri<FormEs1>(u"FormEs1"_s, u"0065"_s);
    QVERIFY(f);
    CasellaTasti *tasti = f->PictureScansioneManuale();
    bool chiuso = false;
    QTimer attesa;
    attesa.setInterval(5);
    connect(&attesa, &QTimer::timeout, this, [&] {
        auto *d = qobject_cast<frmStampa *>(GestoreFinestre::Caricata(frmStampa::NomeFinestra));
        if (!d || !d->isVisible())
            return;
        attesa.stop();
        auto *chiudi = d->findChild<QPushButton *>(u"cmdChiudi"_s);
        chiudi->setFocus();
        QTest::keyPress(chiudi, Qt::Key_Return); // clicks "Chiudi"
        chiuso = !GestoreFinestre::Caricata(frmStampa::NomeFinestra);
    });
    attesa.start();
    QTest::keyClick(tasti, Qt::Key_O, Qt::ControlModifier);
    attesa.stop();
    QVERIFY(chiuso);
    QCOMPARE(ambiente::Evidenziati(f), QList<int>{0});
    QTest::keyRelease(tasti, Qt::Key_Return); // where the key is let go
    QTest::qWait(300);
    QCOMPARE(Programma::Stato().Ris.Esatte + Programma::Stato().Ris.Errori, 0);
    QCOMPARE(ambiente::Evidenziati(f), QList<int>{0});
    // A whole press of Enter still answers.
    QTest::keyClick(tasti, Qt::Key_Return);
    QTest::qWait(300);
    QCOMPARE(Programma::Stato().Ris.Esatte + Programma::Stato().Ris.Errori, 1);
}

AMBIENTE_MAIN(TestMenuStampaChiusura)
#include "tst_menustampachiusura.moc"
