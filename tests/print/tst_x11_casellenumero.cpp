// Every route by which text reaches a number box of the print dialog, on a
// real X server: typing, Ctrl+V and Shift+Insert, the X selection pasted with
// the middle button, a drop (the boxes take none) and an input method. Each
// leaves digits only (a negative margin keeps the sign the program gave it),
// and a change that gets in drives what typing drives: the other side with
// "Mantieni proporzioni", and the preview. The X selection needs a real
// server: offscreen has none.

#include "ambientestampa.h"
#include "anteprimastampa.h"
#include "casellanumero.h"
#include "serverx.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>

using namespace Qt::StringLiterals;
using namespace ambiente;

namespace {

// Brings testo into the box at the end of its text, by the route via.
void Inserisci(CasellaNumero *box, const QString &via, const QString &testo)
{
    QClipboard *appunti = QGuiApplication::clipboard();
    const QPoint fine(box->width() - 4, box->height() / 2);
    box->setFocus();
    box->end(false);
    if (via == u"tasti"_s) {
        QTest::keyClicks(box, testo);
    } else if (via == u"Ctrl+V"_s || via == u"Shift+Insert"_s) {
        appunti->setText(testo);
        if (via == u"Ctrl+V"_s)
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (via == u"selezione"_s) {
        appunti->setText(testo, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, {}, fine);
    } else if (via == u"trascinamento"_s) {
        QMimeData dati;
        dati.setText(testo);
        QDropEvent rilascio(fine, Qt::CopyAction, &dati, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box, &rilascio);
    } else if (via == u"metodo"_s) {
        QInputMethodEvent evento;
        evento.setCommitString(testo);
        QCoreApplication::sendEvent(box, &evento);
    } else {
        QFAIL(qPrintable(u"unknown route "_s + via));
    }
}

} // namespace

class TestCaselleNumero : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void vie_soloCifre_data();
    void vie_soloCifre();

  private:
    std::unique_ptr<Mondo> mondo;
};

void TestCaselleNumero::initTestCase()
{
    if (const char *manca = serverx::Manca())
        QSKIP(manca);
    QVERIFY2(QGuiApplication::clipboard()->supportsSelection(),
             qPrintable(u"no X selection on \""_s + QGuiApplication::platformName() + u"\""_s));
}

void TestCaselleNumero::init()
{
    RICHIEDE_CUPS();
    mondo = std::make_unique<Mondo>();
    QVERIFY(mondo->finestra);
}

void TestCaselleNumero::cleanup()
{
    mondo.reset();
}

void TestCaselleNumero::vie_soloCifre_data()
{
    QTest::addColumn<int>("x");           // left margin of the call
    QTest::addColumn<QString>("casella"); // the box the text goes into
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QStringList>("attesi"); // X, Y, W, H afterwards
    const QStringList prima{u"10"_s, u"10"_s, u"100"_s, u"100"_s};
    const QString w = u"txtPrW"_s;
    const QString letters = u"xyz-9"_s;
    QTest::newRow("typing: the digit only")
        << 10 << w << u"tasti"_s << letters << QStringList{u"10"_s, u"10"_s, u"1009"_s, u"1009"_s};
    QTest::newRow("Ctrl+V: nothing") << 10 << w << u"Ctrl+V"_s << letters << prima;
    QTest::newRow("Ctrl+V of digits: nothing") << 10 << w << u"Ctrl+V"_s << u"5"_s << prima;
    QTest::newRow("Shift+Insert: nothing") << 10 << w << u"Shift+Insert"_s << letters << prima;
    QTest::newRow("middle click, letters: nothing")
        << 10 << w << u"selezione"_s << letters << prima;
    QTest::newRow("middle click, digits: the height follows")
        << 10 << w << u"selezione"_s << u"5"_s
        << QStringList{u"10"_s, u"10"_s, u"1005"_s, u"1005"_s};
    QTest::newRow("drop, letters: nothing") << 10 << w << u"trascinamento"_s << letters << prima;
    QTest::newRow("drop of digits: nothing, the boxes take no drops")
        << 10 << w << u"trascinamento"_s << u"5"_s << prima;
    QTest::newRow("middle click, digits on the height: the width follows")
        << 10 << u"txtPrH"_s << u"selezione"_s << u"5"_s
        << QStringList{u"10"_s, u"10"_s, u"1005"_s, u"1005"_s};
    QTest::newRow("input method, letters: nothing") << 10 << w << u"metodo"_s << letters << prima;
    QTest::newRow("input method, digits")
        << 10 << w << u"metodo"_s << u"5"_s << QStringList{u"10"_s, u"10"_s, u"1005"_s, u"1005"_s};
    QTest::newRow("middle click, a minus sign into a margin: nothing")
        << 10 << u"txtPrX"_s << u"selezione"_s << u"-5"_s << prima;
    QTest::newRow("input method, digits into a margin")
        << 10 << u"txtPrY"_s << u"metodo"_s << u"5"_s
        << QStringList{u"10"_s, u"105"_s, u"100"_s, u"100"_s};
    QTest::newRow("a negative margin keeps its sign and takes digits")
        << -1 << u"txtPrX"_s << u"metodo"_s << u"7"_s
        << QStringList{u"-17"_s, u"10"_s, u"100"_s, u"100"_s};
    QTest::newRow("a negative margin takes no second sign")
        << -1 << u"txtPrX"_s << u"selezione"_s << u"-7"_s
        << QStringList{u"-1"_s, u"10"_s, u"100"_s, u"100"_s};
}

void TestCaselleNumero::vie_soloCifre()
{
    QFETCH(int, x);
    QFETCH(QString, casella);
    QFETCH(QString, via);
    QFETCH(QString, testo);
    QFETCH(QStringList, attesi);
    QStringList testi;
    GeometriaStampa::Area area;
    QRect anteprima, giusta;
    const bool mostrato =
        ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, x, 10, 100, 100, 1, u"x"_s); },
                   [&](frmStampa *d) {
                       Inserisci(Controllo<CasellaNumero>(d, casella), via, testo);
                       for (const char *n : {"txtPrX", "txtPrY", "txtPrW", "txtPrH"})
                           testi << Controllo<CasellaNumero>(d, QString::fromLatin1(n))->text();
                       area = d->AreaStampa();
                       anteprima = d->picPreview()->Rettangolo();
                       giusta = GeometriaStampa::RettangoloAnteprima(
                           area, d->Foglio().width(), d->Foglio().height(),
                           d->picPreview()->width(), d->picPreview()->height());
                   });
    QVERIFY(mostrato);
    QCOMPARE(testi, attesi);
    QCOMPARE(area, (GeometriaStampa::Area{attesi[0].toInt(), attesi[1].toInt(), attesi[2].toInt(),
                                          attesi[3].toInt()}));
    // The preview shows the area the boxes hold.
    QCOMPARE(anteprima, giusta);
}

QTEST_MAIN(TestCaselleNumero)
#include "tst_x11_casellenumero.moc"
