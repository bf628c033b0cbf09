/*
 * Tests the controls an exercise window builds through its frame: images (click, double click,
 * mouse moves, picture), lines, the square that frames a house, a container with child images, and
 * the label. ControlliProva builds one of each at design places in twips, and initTestCase
 * registers it under the name FormEs3, so each test opens it afresh through ambiente::Apri after
 * init has reset the program's state. Geometry checks turn twips into design pixels at 15 twips
 * per pixel (14400 / 960) and then apply the factors the resizer used, read back by Fattori.
 */
#include "ambienteesercizi.h"
#include "famigliaesercizi.h"
#include "formesercizio.h"
#include "immagineesercizio.h"
#include "lineaesercizio.h"
#include "puntatore.h"
#include "riquadro.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A window with every kind of control the exercises create through the
// frame, at design places in twips (design area 14400 x 7650 twips, 960 x 510
// pixels).
class ControlliProva final : public FormEsercizio {
    Q_OBJECT

  public:
    ControlliProva() : FormEsercizio(*FamigliaEsercizi::Scheda(u"FormEs3"_s), 14400, 7650)
    {
        setWindowTitle(u"Uguali - 2°"_s);
        // At 15 twips per pixel this button is 140 x 80 design pixels at (800, 400).
        CreaPulsante(0, 12000, 6000, 2100, 1200);
        CreaPulsante(1, 12000, 4500, 2100, 1200);
        // The square is created before the house it frames: it must still
        // stand above it.
        quadro = CreaRiquadro(u"Shape2"_s, -1, 300, 300, 3030, 3030, 9);
        casa = CreaFilmato(u"ShockwaveFlash1"_s, 300, 300, 3000, 3000);
        striscia = CreaContenitore(u"Picture1"_s, -1, 120, 4500, 10335, 615);
        // Image i sits at 120 + 720·i twips inside the strip; for i = 2 that is 1560 twips, the
        // 104 design pixels checked in contenitore_scalatoConIFigli.
        for (int i = 0; i < 3; ++i)
            CreaImmagine(u"Image1"_s, i, 120 + 720 * i, 0, 615, 615, striscia);
        // In design pixels the lines run (300,100)-(600,100), (400,20)-(400,260) and
        // (733.3,240)-(500,20), the values listed in linee_scalateDalRidimensionatore; Line3 runs
        // right to left and upward.
        linee << CreaLinea(u"Line1"_s, 0, 4500, 1500, 9000, 1500)   // across
              << CreaLinea(u"Line2"_s, -1, 6000, 300, 6000, 3900)   // down
              << CreaLinea(u"Line3"_s, -1, 11000, 3600, 7500, 300); // up and back
        CreaTesto(9300, 300, 4800, 2400);
    }

    void ApriFileLodrine() override {}
    // Incremented by Label1_Click; etichetta_clic reads it.
    int clicEtichetta = 0;
    Riquadro *quadro = nullptr;
    FilmatoLodrina *casa = nullptr;
    QWidget *striscia = nullptr;
    QList<LineaEsercizio *> linee;

    // Looks up an image by object name and by the index it was created with; gives nullptr when no
    // image has that index.
    ImmagineEsercizio *Image1(int i) const
    {
        for (auto *im : findChildren<ImmagineEsercizio *>(u"Image1"_s)) {
            if (im->Indice() == i)
                return im;
        }
        return nullptr;
    }

  protected:
    void Genera() override {}
    void Label1_Click() override { ++clicEtichetta; }
};

// Starts a results row under the text of key 0068 and shows the window registered as FormEs3; the
// cast succeeds only because initTestCase registered ControlliProva under that name.
ControlliProva *Apri()
{
    return ambiente::Apri<ControlliProva>(u"FormEs3"_s, u"0068"_s);
}

// The factors by which the resizer scaled the window from its design size.
QPointF Fattori(const ControlliProva *f)
{
    // Area size over the design size; for example, an area 1440 pixels wide gives an x factor of
    // 1.5.
    return {f->Area()->width() / 960.0, f->Area()->height() / 510.0};
}

bool Vicini(const QPointF &a, const QPointF &b)
{
    // Allows 1.5 pixels on each axis, to cover rounding of scaled end points.
    return std::abs(a.x() - b.x()) <= 1.5 && std::abs(a.y() - b.y()) <= 1.5;
}

} // namespace

class TestControlliEsercizio : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        ambiente::Prepara();
        // Comes after Prepara, so that the name FormEs3 opens this test window.
        GestoreFinestre::Registra(u"FormEs3"_s, [] { return new ControlliProva; });
    }
    void init() { ambiente::Azzera(); }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void immagine_clic();
    void immagine_doppioClicNonESecondoClic();
    void immagine_movimentiEFigura();
    void linee_scalateDalRidimensionatore();
    void linee_disegnate();
    void riquadro_sopraLaCasaETrasparente();
    void riquadro_rimessoSullaCasaNonLaRidisegna();
    void contenitore_scalatoConIFigli();
    void etichetta_clic();
};

void TestControlliEsercizio::immagine_clic()
{
    ControlliProva *f = Apri();
    ImmagineEsercizio *im = f->Image1(2);
    QVERIFY(im);
    QCOMPARE(im->objectName(), u"Image1"_s);
    QSignalSpy clic(im, &ImmagineEsercizio::Click);
    QTest::mouseClick(im, Qt::LeftButton, {}, im->rect().center());
    QCOMPARE(clic.size(), 1);
    // The Click signal carries the image's index, here 2.
    QCOMPARE(clic.first().first().toInt(), 2);
    // A right click, and a left press released outside the image, must add no Click.
    QTest::mouseClick(im, Qt::RightButton, {}, im->rect().center());
    QTest::mousePress(im, Qt::LeftButton, {}, im->rect().center());
    QTest::mouseRelease(im, Qt::LeftButton, {}, QPoint(-5, -5)); // released outside
    QCOMPARE(clic.size(), 1);
}

// A double-click raises Click once (its first press and release) and DblClick
// once; the second press is no Click of its own.
void TestControlliEsercizio::immagine_doppioClicNonESecondoClic()
{
    ControlliProva *f = Apri();
    ImmagineEsercizio *im = f->Image1(1);
    QSignalSpy clic(im, &ImmagineEsercizio::Click);
    QSignalSpy doppio(im, &ImmagineEsercizio::DblClick);
    const QPoint c = im->rect().center();
    QTest::mousePress(im, Qt::LeftButton, {}, c);
    QTest::mouseRelease(im, Qt::LeftButton, {}, c);
    QTest::mousePress(im, Qt::LeftButton, {}, c);
    // The double-click event is sent by hand between the second press and its release.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(c), im->mapToGlobal(QPointF(c)),
                    Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(im, &dbl);
    QTest::mouseRelease(im, Qt::LeftButton, {}, c);
    QCOMPARE(doppio.size(), 1);
    QCOMPARE(doppio.first().first().toInt(), 1);
    QCOMPARE(clic.size(), 1);

    clic.clear();
    doppio.clear();
    QTest::mouseDClick(im, Qt::LeftButton, {}, c);
    QTest::mouseRelease(im, Qt::LeftButton, {}, c); // QTest leaves the button down
    QCOMPARE(doppio.size(), 1);
    QVERIFY(clic.size() <= 1);
}

void TestControlliEsercizio::immagine_movimentiEFigura()
{
    ControlliProva *f = Apri();
    ImmagineEsercizio *im = f->Image1(0);
    QSignalSpy movimenti(im, &ImmagineEsercizio::MouseMove);
    QTest::mouseMove(im, QPoint(3, 3));
    QTest::mouseMove(im, im->rect().center());
    // Waits until at least one move has been delivered; the first signal carries index 0.
    QTRY_VERIFY(!movimenti.isEmpty());
    QCOMPARE(movimenti.first().first().toInt(), 0);
    QVERIFY(im->Vuota());
    // Loading an existing picture makes the image non-empty; a missing file leaves it empty again.
    im->setPicture(Cartelle::CartellaApplicazione() + u"immagini/avanti.svg"_s);
    QVERIFY(!im->Vuota());
    const QImage disegno = im->grab().toImage();
    QVERIFY(disegno.pixelColor(disegno.rect().center()).alpha() > 0);
    im->setPicture(Cartelle::CartellaApplicazione() + u"immagini/manca.svg"_s);
    QVERIFY(im->Vuota());
    // Over an image the mouse shows the program's own pointer.
    QCOMPARE(im->cursor().shape(), Puntatore::Programma().shape());
}

// The resizer scales the end points with the window, whichever way the line runs.
void TestControlliEsercizio::linee_scalateDalRidimensionatore()
{
    ControlliProva *f = Apri();
    const QPointF k = Fattori(f);
    // With a factor near 1 the check below would not show any scaling, so the window must be
    // scaled by more than 5%.
    QVERIFY(std::abs(k.x() - 1) > 0.05); // the window was scaled to the screen
    const QList<QLine> progetto = {{300, 100, 600, 100}, {400, 20, 400, 260}, {733, 240, 500, 20}};
    for (int i = 0; i < progetto.size(); ++i) {
        const QLineF ora = f->linee[i]->Estremi();
        const QPointF a(progetto[i].x1() * k.x(), progetto[i].y1() * k.y());
        const QPointF b(progetto[i].x2() * k.x(), progetto[i].y2() * k.y());
        QVERIFY2(Vicini(ora.p1(), a) && Vicini(ora.p2(), b),
                 qPrintable(
                     u"line %1: %2,%3 %4,%5"_s.arg(i).arg(ora.x1()).arg(ora.y1()).arg(ora.x2()).arg(
                         ora.y2())));
    }
    // Line1 keeps its index 0; Line2 was created with index -1 and is found by its name.
    QCOMPARE(f->linee[0]->property("Index").toInt(), 0);
    QCOMPARE(f->linee[1]->objectName(), u"Line2"_s);
}

void TestControlliEsercizio::linee_disegnate()
{
    ControlliProva *f = Apri();
    LineaEsercizio *l = f->linee[1];
    l->setBorderColor(QColor(0xC0, 0x10, 0x20));
    l->setBorderWidth(5);
    const QPointF mezzo = l->Estremi().center();
    QImage area = f->Area()->grab().toImage();
    QCOMPARE(area.pixelColor(mezzo.toPoint()), QColor(0xC0, 0x10, 0x20));
    // Eight pixels to the right of the vertical line's middle lies off the 5-pixel line.
    const QPoint fuori = mezzo.toPoint() + QPoint(8, 0);
    QVERIFY(area.pixelColor(fuori) != QColor(0xC0, 0x10, 0x20));
    // A hidden line leaves no colour at its middle.
    l->setVisible(false);
    area = f->Area()->grab().toImage();
    QVERIFY(area.pixelColor(mezzo.toPoint()) != QColor(0xC0, 0x10, 0x20));
}

// The square stands above the house, its border drawn around the rectangle,
// and lets the mouse through to the house.
void TestControlliEsercizio::riquadro_sopraLaCasaETrasparente()
{
    ControlliProva *f = Apri();
    Riquadro *r = f->quadro;
    // The border is 9 wide and drawn outside the rectangle, as four strips.
    QCOMPARE(r->BorderWidth(), 9);
    QVERIFY(r->BordoEsterno());
    r->setBorderColor(QColor(0, 0xFF, 0));
    r->show();
    QCOMPARE(r->Strisce().size(), 4);
    const QObjectList figli = f->Area()->children();
    for (QWidget *s : r->Strisce())
        QVERIFY(figli.indexOf(s) > figli.indexOf(f->casa));
    const QPoint dentro = r->geometry().topLeft() + QPoint(r->width() / 2, 2);
    // Two pixels inside the top edge the mouse reaches the house, so the square's inside takes no
    // mouse events.
    QCOMPARE(f->Area()->childAt(dentro), f->casa);
    // The border is sampled 2 pixels above the rectangle and 5 pixels outside its left, right and
    // bottom edges.
    const QPoint bordo = r->geometry().topLeft() + QPoint(r->width() / 2, -2);
    const QPoint sinistra = r->geometry().topLeft() + QPoint(-5, r->height() / 2);
    const QPoint destra = r->geometry().topRight() + QPoint(5, r->height() / 2);
    const QPoint sotto = r->geometry().bottomLeft() + QPoint(r->width() / 2, 5);
    QImage area = f->Area()->grab().toImage();
    for (const QPoint &p : {bordo, sinistra, destra, sotto})
        QCOMPARE(area.pixelColor(p), QColor(0, 0xFF, 0));
    QVERIFY(area.pixelColor(dentro) != QColor(0, 0xFF, 0));

    // A control put on the container later stays beneath the frame shown again.
    auto *dopo = new QWidget(f->Area());
    // The widget covers the whole frame and fills its background, so a border that stayed beneath
    // it would not show.
    dopo->setGeometry(r->geometry().adjusted(-20, -20, 20, 20));
    dopo->setAutoFillBackground(true);
    dopo->show();
    r->hide();
    r->show();
    area = f->Area()->grab().toImage();
    QCOMPARE(area.pixelColor(bordo), QColor(0, 0xFF, 0));
    delete dopo;

    // Moved while shown, then hidden: no border at the new place; shown again, the border is drawn
    // there.
    r->move(r->pos() + QPoint(40, 0));
    r->hide();
    area = f->Area()->grab().toImage();
    QVERIFY(area.pixelColor(destra + QPoint(40, 0)) != QColor(0, 0xFF, 0));
    r->setVisible(true);
    area = f->Area()->grab().toImage();
    QCOMPARE(area.pixelColor(destra + QPoint(40, 0)), QColor(0, 0xFF, 0));
}

// A scanning step puts the square on a house with move, show and raise; on
// the house it already frames, nothing under it is painted again.
void TestControlliEsercizio::riquadro_rimessoSullaCasaNonLaRidisegna()
{
    ControlliProva *f = Apri();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    Riquadro *r = f->quadro;
    // One scanning step as the exercises do it: move, show and raise, then posted events and
    // paints delivered at once.
    const auto passo = [r] {
        r->move(r->pos());
        r->show();
        r->raise();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    passo();
    QTest::qWait(100); // the window's own first paints done
    int pitture = 0;
    // Counts only the paint events that reach the house from now on.
    ambiente::ContaEventi conta(f->casa, QEvent::Paint, &pitture);
    for (int i = 0; i < 3; ++i)
        passo();
    // Three steps onto the same place must not repaint the house.
    QCOMPARE(pitture, 0);
    // The count does see a repaint of the house.
    f->casa->update();
    QTRY_VERIFY(pitture > 0);
}

void TestControlliEsercizio::contenitore_scalatoConIFigli()
{
    ControlliProva *f = Apri();
    const QPointF k = Fattori(f);
    const QRect s = f->striscia->geometry();
    // 689 and 41 are the strip's 10335 x 615 twips in design pixels.
    QVERIFY(std::abs(s.width() - 689 * k.x()) <= 2);
    QVERIFY(std::abs(s.height() - 41 * k.y()) <= 2);
    const QRect im = f->Image1(2)->geometry();
    QCOMPARE(f->Image1(2)->parentWidget(), f->striscia);
    // The image's x is relative to the strip, its parent, and scales with it.
    QVERIFY(std::abs(im.x() - 104 * k.x()) <= 2);
    QVERIFY(std::abs(im.width() - 41 * k.x()) <= 2);
}

void TestControlliEsercizio::etichetta_clic()
{
    ControlliProva *f = Apri();
    QLabel *l = f->Label1();
    QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    QCOMPARE(f->clicEtichetta, 1);
    // A right click does not count as a click on the label.
    QTest::mouseClick(l, Qt::RightButton, {}, l->rect().center());
    QCOMPARE(f->clicEtichetta, 1);
}

// The test object is wrapped so that the event loop runs to its end before the application object
// goes.
AMBIENTE_MAIN(TestControlliEsercizio)
#include "tst_controlliesercizio.moc"
