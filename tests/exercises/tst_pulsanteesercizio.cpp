#include "ambienteesercizi.h"
#include "casellatasti.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A point of the button's face beside its caption, clear of the rounded
// corners and of the border.
QColor Faccia(QWidget *pulsante)
{
    const QImage immagine = pulsante->grab().toImage();
    const int bordo = std::max(2, pulsante->height() / 30);
    const int raggio = int(std::min(pulsante->width(), pulsante->height()) * 0.18);
    return immagine.pixelColor(bordo + raggio / 3 + 2, pulsante->height() / 2);
}

} // namespace

// A disabled button keeps its face colour at full strength: the scanning
// highlight rests on the disabled button that moves on.
class TestPulsanteEsercizio : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ambiente::Prepara(); }
    void init() { ambiente::Azzera(5); }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void facciaPiena_data()
    {
        QTest::addColumn<QColor>("colore");
        QTest::addColumn<bool>("abilitato");
        for (const QColor &c :
             {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 0, 128), QColor(240, 240, 240)}) {
            QTest::addRow("%s enabled", qPrintable(c.name())) << c << true;
            QTest::addRow("%s disabled", qPrintable(c.name())) << c << false;
        }
    }
    void facciaPiena()
    {
        QFETCH(QColor, colore);
        QFETCH(bool, abilitato);
        QWidget sfondo;
        sfondo.setStyleSheet(u"background: #3a7d3a"_s);
        sfondo.resize(400, 200);
        PulsanteEsercizio p(&sfondo);
        p.setGeometry(10, 10, 300, 150);
        p.setText(u"Avanti"_s);
        p.setBackColor(colore);
        p.setEnabled(abilitato);
        QCOMPARE(Faccia(&p), colore);
    }

    // In manual scanning a right answer moves the highlight to the disabled
    // button that moves on, and the pupil sees the highlight colour there.
    void evidenziatoSulPulsanteDisabilitato()
    {
        Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
        auto *f = ambiente::Apri<FormEs1>(u"FormEs1"_s, u"0065"_s);
        QVERIFY(f);
        CasellaTasti *tasti = f->PictureScansioneManuale();
        if (f->PulsanteGiusto() == 1)
            QTest::keyClick(tasti, Qt::Key_Space);
        QTest::keyClick(tasti, Qt::Key_Return);
        QCOMPARE(f->PulsanteCorrente(), 2);
        QVERIFY(!f->Command1(2)->isEnabled());
        QCOMPARE(Faccia(f->Command1(2)),
                 ColoreVB::InQColor(Programma::Stato().Imp.ColoreEvidenziato));
    }
};

AMBIENTE_MAIN(TestPulsanteEsercizio)
#include "tst_pulsanteesercizio.moc"
