// The print engine on its own: a 32-bit window capture made a 24-bit
// picture with the same pixels, a picture box prepared for printing, a
// printer without a usable sheet refused before any question, a job whose
// drawing failed never sent, and the numbers of its messages.

#include "ambientestampa.h"
#include "codacups.h"
#include "motorestampa.h"

#include <QPrinter>

using namespace Qt::StringLiterals;
using namespace ambiente;

// Tests the print engine's parts on their own, each on a fresh Mondo whose recorded messages the
// checks read. A window capture and a picture box are checked for a 24-bit result with the
// expected pixels. A print to a nonexistent printer is checked for the single error it records. A
// CUPS job whose drawing callback fails must never reach the PDF folder, and number formatting is
// checked from a data table.
class TestMotoreStampa : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void leggeForm_32bit_diventa24bit();
    void preparaFigura_diventaLaSuaFigura();
    void stampanteSenzaFoglio_messaggioPrimaDellaDomanda();
    void disegnoFallito_lavoroNonInviato();
    void numeri_data();
    void numeri();

  private:
    // Built again before every test, so messages and window state never carry over from one test
    // to the next.
    std::unique_ptr<Mondo> mondo;
};

void TestMotoreStampa::init()
{
    mondo = std::make_unique<Mondo>();
    QVERIFY(mondo->finestra);
}

void TestMotoreStampa::cleanup()
{
    mondo.reset();
}

void TestMotoreStampa::leggeForm_32bit_diventa24bit()
{
    const QImage schermo = MotoreStampa::Legge_Form(mondo->finestra, nullptr);
    QVERIFY(mondo->messaggi.isEmpty());
    QCOMPARE(schermo.depth(), 32);
    const QImage catturata = MotoreStampa::Stampabile(schermo);
    QCOMPARE(catturata.format(), QImage::Format_RGB888);
    QCOMPARE(catturata.size(), QSize(800, 600));
    // An RGB888 row of 800 pixels is 2400 bytes, already a multiple of 4, so the image holds 2400
    // × 600 = 1,440,000 bytes, which DimensioneDIB must give too.
    QCOMPARE(catturata.sizeInBytes(), GeometriaStampa::DimensioneDIB(24, 800, 600));
    QCOMPARE(catturata.pixelColor(700, 500), QColor(40, 90, 200));
    QCOMPARE(catturata.pixelColor(100, 100), QColor(Qt::black));
}

void TestMotoreStampa::preparaFigura_diventaLaSuaFigura()
{
    CasellaFigura *figura = mondo->finestra->figura;
    QImage mezza(284, 276, QImage::Format_ARGB32);
    mezza.fill(Qt::white);
    // Left half red, right half white: at 284 wide, (10, 10) lies in the red half and (200, 10) in
    // the white.
    QPainter(&mezza).fillRect(0, 0, 142, 276, Qt::red);
    figura->setPicture(mezza);
    const QImage pronta = MotoreStampa::PreparaFigura(figura, nullptr);
    QVERIFY(mondo->messaggi.isEmpty());
    QCOMPARE(pronta.format(), QImage::Format_RGB888);
    QCOMPARE(pronta.size(), figura->size());
    // The box must now hold the prepared picture itself.
    QCOMPARE(figura->Picture(), pronta);
    QCOMPARE(pronta.pixelColor(10, 10), QColor(Qt::red));
    QCOMPARE(pronta.pixelColor(200, 10), QColor(Qt::white));
}

void TestMotoreStampa::stampanteSenzaFoglio_messaggioPrimaDellaDomanda()
{
    DevMode dm;
    dm.valido = true;
    dm.orientamento = 1;
    const QImage immagine = MotoreStampa::Legge_Form(mondo->finestra, nullptr);
    // An area far beyond any sheet: the question would be asked if the
    // sheet were known.
    const bool stampato =
        MotoreStampa::StampaOggetto(immagine, MotoreStampa::Tipo::Form, u"VelmorandiInesistente"_s,
                                    dm, 1, {10, 10, 2000, 2000}, u"x"_s, nullptr);
    // StampaOggetto still returns true here; the refusal shows only as the one error message with
    // text 0098.
    QVERIFY(stampato);
    QCOMPARE(mondo->Testi(),
             QStringList{u" Errore in frmStampaFPB/StampaOggetto | "_s + Testo(u"0098"_s)});
    QVERIFY(Stampante::DimensioniFoglio(QPageLayout()).isEmpty());
}

void TestMotoreStampa::disegnoFallito_lavoroNonInviato()
{
    RICHIEDE_CUPS();
    const QString titolo = Titolo(u"NonDisegnato"_s);
    const QPageLayout pagina(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    const CodaCups::Lavoro lavoro =
        CodaCups::Stampa(u"PDF"_s, pagina, titolo, [](QPrinter *stampante, QString *errore) {
            QPainter p(stampante);
            p.fillRect(QRect(0, 0, 100, 100), Qt::black);
            *errore = u"the drawing broke off"_s;
            // Painting happened, but returning false marks the job as not drawn; id 0 means
            // nothing was sent.
            return false;
        });
    QVERIFY(!lavoro.disegnato);
    QCOMPARE(lavoro.id, 0);
    QCOMPARE(lavoro.errore, u"the drawing broke off"_s);
    // Gives a wrongly sent job three seconds to turn up as a PDF.
    QTest::qWait(3000);
    QVERIFY(PdfDi(titolo).isEmpty());
}

void TestMotoreStampa::numeri_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("testo");
    // Non-negative numbers get a blank where the sign goes, so 1 and -1 come out the same width.
    QTest::newRow("positive: a blank before") << qint64(1) << u" 1"_s;
    QTest::newRow("zero: a blank before") << qint64(0) << u" 0"_s;
    QTest::newRow("negative: the sign") << qint64(-1) << u"-1"_s;
}

void TestMotoreStampa::numeri()
{
    QFETCH(qint64, n);
    QFETCH(QString, testo);
    QCOMPARE(MotoreStampa::Numero(n), testo);
}

QTEST_MAIN(TestMotoreStampa)
#include "tst_motorestampa.moc"
