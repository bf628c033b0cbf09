// The picker of pictures to colour: its four drawings, a click that opens the
// print dialog for one of them, the picker still open after the dialog, and
// a drawing printed for real on the cups-pdf queue where it was placed.

#include "ambientestampa.h"
#include "form1.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace ambiente;

class TestForm1 : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void disegni_quattroDaColorare();
    void terzoDisegno_dialogoVerticale_poiUnAltro();
    void disegno_stampatoDoveDetto();
    void esci_scarica();

  private:
    Form1 *Apri();
    std::unique_ptr<Mondo> mondo;
    QTemporaryDir raster;
};

void TestForm1::init()
{
    RICHIEDE_CUPS();
    mondo = std::make_unique<Mondo>();
    Form1::Registra();
}

void TestForm1::cleanup()
{
    mondo.reset();
}

Form1 *TestForm1::Apri()
{
    return qobject_cast<Form1 *>(GestoreFinestre::Mostra(Form1::NomeFinestra));
}

void TestForm1::disegni_quattroDaColorare()
{
    Form1 *f = Apri();
    QVERIFY(f);
    QCOMPARE(f->findChild<QLabel *>(u"Label1"_s)->text(),
             u"Clicca sulla lodrina che vuoi stampare"_s);
    for (int i = 0; i < Form1::Figure; ++i) {
        const QImage disegno = f->Picture1(i)->Picture();
        QCOMPARE(disegno.size(), QSize(284, 276));
        // An outline drawing: mostly white paper, with black lines.
        int nero = 0;
        for (int y = 0; y < disegno.height(); y += 2)
            for (int x = 0; x < disegno.width(); x += 2)
                nero += qGray(disegno.pixel(x, y)) < 80 ? 1 : 0;
        const int punti = (disegno.width() / 2) * (disegno.height() / 2);
        QVERIFY2(nero > punti / 50 && nero < punti / 3, qPrintable(QString::number(nero)));
    }
}

void TestForm1::terzoDisegno_dialogoVerticale_poiUnAltro()
{
    Form1 *f = Apri();
    QVERIFY(f);
    QStringList visto;
    QSize foglio;
    float rapporto = 0;
    const bool mostrato = ConDialogo(
        [&] { QTest::mouseClick(f->Picture1(2), Qt::LeftButton, {}, QPoint(50, 50)); },
        [&](frmStampa *d) {
            for (const char *n : {"txtPrX", "txtPrY", "txtPrW", "txtPrH"})
                visto << Controllo<QLineEdit>(d, QString::fromLatin1(n))->text();
            visto << d->windowTitle();
            visto << QString::number(Controllo<QCheckBox>(d, u"chkProporzioni"_s)->isChecked());
            foglio = d->Foglio();
            rapporto = d->Rapporto();
            Controllo<QPushButton>(d, u"cmdChiudi"_s)->click();
        });
    QVERIFY(mostrato);
    QCOMPARE(visto,
             (QStringList{u"10"_s, u"10"_s, u"100"_s, u"100"_s, u"  Stampa lodrina "_s, u"1"_s}));
    QCOMPARE(rapporto, 1.0f);
    QVERIFY(foglio.width() < foglio.height());
    QCOMPARE(GestoreFinestre::Caricata(Form1::NomeFinestra), f);
    QVERIFY(mondo->messaggi.isEmpty());
    // Another drawing can be chosen.
    QVERIFY(
        ConDialogo([&] { QTest::mouseClick(f->Picture1(0), Qt::LeftButton, {}, QPoint(50, 50)); },
                   [](frmStampa *) {}));
}

void TestForm1::disegno_stampatoDoveDetto()
{
    Form1 *f = Apri();
    QVERIFY(f);
    // The picker's jobs have no name: its PDF is a new one that no other
    // test names (theirs start with "Velmorandi"), whose drawing lies inside
    // the 100 x 100 mm square 10 mm from the paper's edges (the queue prints
    // to them) and reaches near its sides.
    const QRectF quadrato(10, 10, 100, 100);
    const auto alPosto = [&](const QRectF &visto) {
        return quadrato.adjusted(-1, -1, 1, 1).contains(visto) && visto.width() > 80 &&
               visto.height() > 80;
    };
    const QStringList prima = QDir(CartellaPdf()).entryList({u"*.pdf"_s}, QDir::Files);
    ConDialogo([&] { QTest::mouseClick(f->Picture1(1), Qt::LeftButton, {}, QPoint(50, 50)); },
               [](frmStampa *d) { Controllo<QPushButton>(d, u"cmdStampa"_s)->click(); });
    QVERIFY2(mondo->messaggi.isEmpty(), qPrintable(mondo->Testi().join(u'\n')));
    QStringList visti;
    QString trovato;
    QElapsedTimer tempo;
    tempo.start();
    while (trovato.isEmpty() && tempo.elapsed() < 90000) {
        for (const QString &n : QDir(CartellaPdf()).entryList({u"*.pdf"_s}, QDir::Files)) {
            const QString pdf = CartellaPdf() + u"/"_s + n;
            bool ok = false;
            if (prima.contains(n) || n.startsWith(u"Velmorandi"_s) || visti.contains(n) ||
                (Esegui(u"pdfinfo"_s, {pdf}, &ok), !ok))
                continue;
            visti << n;
            if (alPosto(Limiti(Raster(pdf, raster.path()))))
                trovato = pdf;
        }
        if (trovato.isEmpty())
            QTest::qWait(250);
    }
    QVERIFY2(!trovato.isEmpty(),
             qPrintable(u"no PDF with the drawing in place among "_s + visti.join(u", "_s)));
    QFile::remove(trovato);
    QCOMPARE(GestoreFinestre::Caricata(Form1::NomeFinestra), f);
}

void TestForm1::esci_scarica()
{
    Form1 *f = Apri();
    QVERIFY(f);
    f->findChild<QAction *>(u"mnuEsci"_s)->trigger();
    QVERIFY(!GestoreFinestre::Caricata(Form1::NomeFinestra));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
