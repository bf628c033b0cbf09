// The movie documents: path data, attribute values, animations, the reading
// of a drawing into clips and shapes, clicks on shapes and the shared cache.

#include "animazionefilmato.h"
#include "attributisvg.h"
#include "contornoveloce.h"
#include "documentofilmato.h"
#include "lettorefilmato.h"
#include "percorsosvg.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A small movie: a red square under a blue circle (both clip "quadro"),
// an outline-only clip, a hidden clip and a decoration without a part.
const QByteArray filmatoProva =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>"
    "<g id='tetto'>"
    "<rect id='tetto.interno' x='10' y='10' width='80' height='80' fill='#FF0000'/>"
    "<path id='tetto.contorno' d='M 10 10 H 90 V 90 H 10 Z' fill='none' stroke='#000000' "
    "stroke-width='10'/>"
    "</g>"
    "<circle id='porta.interno' cx='90' cy='50' r='20' style='fill:#0000ff'/>"
    "<g id='fumo' display='none'><rect x='120' y='10' width='30' height='30' fill='#00FF00'/></g>"
    "<g id='decorazione'><rect x='120' y='60' width='30' height='30' fill='#808080'/></g>"
    "<g transform='translate(160,0)'>"
    "<g id='nuvole' opacity='0.5'><ellipse cx='20' cy='50' rx='15' ry='30' fill='#FFFFFF'/></g>"
    "</g>"
    "</svg>";

// Reads the bytes into a document and prints the reader's message when that fails; the pointer may
// still be empty, so each caller checks it with QVERIFY.
std::shared_ptr<DocumentoFilmato> leggi(const QByteArray &dati)
{
    QString errore;
    auto documento = LettoreFilmato::Leggi(dati, &errore);
    if (!documento)
        qWarning() << errore;
    return documento;
}

// Parses one animation written as a lone XML element and hands its name and attributes to
// AnimazioneFilmato::Leggi; on failure the message is printed and the object is returned as Leggi
// left it, so the test fails on the values it checks.
AnimazioneFilmato animazione(const QString &elemento)
{
    QXmlStreamReader xml(elemento);
    // The reader must first reach the element, since name() and attributes() are empty before it.
    xml.readNextStartElement();
    AnimazioneFilmato a;
    QString errore;
    if (!AnimazioneFilmato::Leggi(xml.name(), xml.attributes(), &a, &errore))
        qWarning() << errore;
    return a;
}

} // namespace

class TestFilmatoDocumento : public QObject {
    Q_OBJECT

  private slots:
    void datiPercorso_data();
    void datiPercorso();
    void trasformazioni_data();
    void trasformazioni();
    void coloriETempi();
    void animazioni_data();
    void animazioni();
    void animazioniRifiutate_data();
    void animazioniRifiutate();
    void clipEColoriPropri();
    void clicSullaFormaEsatta_data();
    void clicSullaFormaEsatta();
    void ritocchiColoranoSoloLaLoroClip();
    void contornoVeloceComeUnTratto_data();
    // Each slot ending in _data fills the rows of the slot of the same name before QTest runs it
    // once per row.
    void contornoVeloceComeUnTratto();
    // Reuses the rows of the fast-outline test, so both tests cover the same paths, widths, joins,
    // caps and scales.
    void areaColoreCopreIlContorno_data() { contornoVeloceComeUnTratto_data(); }
    void areaColoreCopreIlContorno();
    void fileRotti_data();
    void fileRotti();
    void elementiIgnotiSonoAnnotati();
    void troppiElementi_data();
    void troppiElementi();
    void archivioCondivideEIgnoraMaiuscole();
};

// Each row gives path data, whether PercorsoSvg::Leggi should report success, and the bounding box
// it should produce, within 0.05 on each edge.
void TestFilmatoDocumento::datiPercorso_data()
{
    QTest::addColumn<QString>("dati");
    QTest::addColumn<bool>("buono");
    QTest::addColumn<QRectF>("limiti");

    QTest::newRow("absolute lines")
        << u"M10 10 L 20 10 L 20 20 Z"_s << true << QRectF(10, 10, 10, 10);
    QTest::newRow("relative lines") << u"m10 10 l10 0 0 10 z"_s << true << QRectF(10, 10, 10, 10);
    QTest::newRow("horizontal and vertical")
        << u"M0,0 H10 V5 h-10 v-5"_s << true << QRectF(0, 0, 10, 5);
    QTest::newRow("pairs after moveto are lines")
        << u"M0 0 10 0 10 10"_s << true << QRectF(0, 0, 10, 10);
    // The text splits into M(-5,-5) L(5,-0.5) and a line to (0.5,0.5): x runs from -5 to 5 (width
    // 10) and y from -5 to 0.5 (height 5.5).
    QTest::newRow("numbers without separators")
        << u"M-5-5L5-.5.5.5"_s << true << QRectF(-5, -5, 10, 5.5);
    QTest::newRow("exponent") << u"M0 0 L1e1 2E1"_s << true << QRectF(0, 0, 10, 20);
    // Radius 50 from (0,50) to (100,50) with sweep flag 1 gives the upper half circle, so the box
    // starts at y 0 and is 50 high.
    QTest::newRow("half circle arc up")
        << u"M 0 50 A 50 50 0 0 1 100 50"_s << true << QRectF(0, 0, 100, 50);
    // The flags "01" are packed with no separator: large-arc 0, sweep 1, then the relative end
    // (100, 0), which is the same arc as the row above.
    QTest::newRow("packed arc flags")
        << u"M0 50a50 50 0 01100 0"_s << true << QRectF(0, 0, 100, 50);
    // A radius of 1 cannot span 20 units, so it is scaled up to 10. The result is a half circle 20
    // wide and 10 deep.
    QTest::newRow("arc radius too small grows")
        << u"M 0 0 A 1 1 0 0 0 20 0"_s << true << QRectF(0, 0, 20, 10);
    // S reflects the control point (10,10) about (10,0) to (10,-10). Each cubic's middle point
    // lies at 0.375·10 + 0.375·10 = 7.5 from the axis, so the box spans -7.5 to 7.5.
    QTest::newRow("smooth curve") << u"M0 0 C 0 10 10 10 10 0 S 20 -10 20 0"_s << true
                                  << QRectF(0, -7.5, 20, 15);
    // On failure the path read so far is kept: "L 30" has no y, so the box ends at (20,10) and is
    // 0 high.
    QTest::newRow("number missing keeps the start")
        << u"M 10 10 L 20 10 L 30"_s << false << QRectF(10, 10, 10, 0);
    QTest::newRow("unknown command") << u"M 0 0 L 5 5 X 3"_s << false << QRectF(0, 0, 5, 5);
    // A number before any command leaves an empty path, whose bounding box is the null QRectF.
    QTest::newRow("number before any command") << u"10 10"_s << false << QRectF();
}

void TestFilmatoDocumento::datiPercorso()
{
    QFETCH(QString, dati);
    QFETCH(bool, buono);
    QFETCH(QRectF, limiti);
    // ok starts opposite to the expected value, so the comparison proves that Leggi wrote it.
    bool ok = !buono;
    const QPainterPath percorso = PercorsoSvg::Leggi(dati, &ok);
    QCOMPARE(ok, buono);
    const QRectF letto = percorso.boundingRect();
    // Each edge is compared with a tolerance because arcs become curves and only come near the
    // exact values.
    QVERIFY2(std::abs(letto.left() - limiti.left()) < 0.05 &&
                 std::abs(letto.top() - limiti.top()) < 0.05 &&
                 std::abs(letto.width() - limiti.width()) < 0.05 &&
                 std::abs(letto.height() - limiti.height()) < 0.05,
             qPrintable(u"bounds %1,%2 %3x%4"_s.arg(letto.left())
                            .arg(letto.top())
                            .arg(letto.width())
                            .arg(letto.height())));
}

// Each row gives transform text, whether it should parse, a point, and where the parsed matrix
// must map that point.
void TestFilmatoDocumento::trasformazioni_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("buono");
    QTest::addColumn<QPointF>("da");
    QTest::addColumn<QPointF>("a");

    // The list acts on the point right to left: scale(2) takes (1,1) to (2,2), then translate adds
    // (10,20), giving (12,22).
    QTest::newRow("translate then scale")
        << u"translate(10,20) scale(2)"_s << true << QPointF(1, 1) << QPointF(12, 22);
    // Here the translation acts first, giving (11,21), and the scale then doubles it to (22,42).
    QTest::newRow("scale then translate")
        << u"scale(2) translate(10 20)"_s << true << QPointF(1, 1) << QPointF(22, 42);
    // The offset (10,0) from the centre (10,10) turns by 90 degrees to (0,10), so the point lands
    // on (10,20).
    QTest::newRow("rotate about a centre")
        << u"rotate(90 10 10)"_s << true << QPointF(20, 10) << QPointF(10, 20);
    QTest::newRow("matrix") << u"matrix(1 0 0 1 5 -5)"_s << true << QPointF(0, 0) << QPointF(5, -5);
    QTest::newRow("scale one number") << u"scale(3)"_s << true << QPointF(1, 2) << QPointF(3, 6);
    // Failed texts must leave the point where it was, so the returned transform acts as the
    // identity.
    QTest::newRow("unclosed") << u"translate(10"_s << false << QPointF(1, 1) << QPointF(1, 1);
    QTest::newRow("unknown") << u"wobble(3)"_s << false << QPointF(1, 1) << QPointF(1, 1);
}

void TestFilmatoDocumento::trasformazioni()
{
    QFETCH(QString, testo);
    QFETCH(bool, buono);
    QFETCH(QPointF, da);
    QFETCH(QPointF, a);
    bool ok = !buono;
    const QPointF mappato = AttributiSvg::Trasformazione(testo, &ok).map(da);
    QCOMPARE(ok, buono);
    // Points are compared by distance, which allows for rounding in the rotation.
    QVERIFY2(QLineF(mappato, a).length() < 1e-6,
             qPrintable(u"%1,%2"_s.arg(mappato.x()).arg(mappato.y())));
}

void TestFilmatoDocumento::coloriETempi()
{
    QColor c;
    QVERIFY(AttributiSvg::Colore(u"#f00", &c) && c == QColor(255, 0, 0));
    QVERIFY(AttributiSvg::Colore(u"#00FF00", &c) && c == QColor(0, 255, 0));
    QVERIFY(AttributiSvg::Colore(u"rgb(0, 0, 255)", &c) && c == QColor(0, 0, 255));
    QVERIFY(AttributiSvg::Colore(u"white", &c) && c == QColor(255, 255, 255));
    // "none" is accepted but gives an invalid colour, which stands for no paint.
    QVERIFY(AttributiSvg::Colore(u"none", &c) && !c.isValid());
    // The colour is set beforehand so the next check shows that a refused value leaves the output
    // untouched.
    c = Qt::red;
    QVERIFY(!AttributiSvg::Colore(u"url(#sfumatura)", &c));
    QCOMPARE(c, QColor(Qt::red));

    qreal s = -1;
    QVERIFY(AttributiSvg::Tempo(u"2s", &s) && s == 2);
    QVERIFY(AttributiSvg::Tempo(u"500ms", &s) && s == 0.5);
    QVERIFY(AttributiSvg::Tempo(u" 1.5 ", &s) && s == 1.5);
    // A clock value of minutes and seconds: 0:02 is 2 seconds.
    QVERIFY(AttributiSvg::Tempo(u"0:02", &s) && s == 2);
    QVERIFY(AttributiSvg::Tempo(u"indefinite", &s) && std::isinf(s));
    QVERIFY(!AttributiSvg::Tempo(u"soon", &s));
    // A negative time is refused, not clamped.
    QVERIFY(!AttributiSvg::Tempo(u"-1s", &s));
}

// Each row gives an element, a time in seconds, where the animation's transform at that time maps
// the sample point, and the end time the animation must report.
void TestFilmatoDocumento::animazioni_data()
{
    QTest::addColumn<QString>("elemento");
    QTest::addColumn<qreal>("tempo");
    QTest::addColumn<QPointF>("origine"); // where (0, 0), or (10, 0), goes
    QTest::addColumn<qreal>("fine");

    // %1 takes the extra attributes of each row; the base moves x from 0 to 100 over 2 seconds.
    const QString traslazione =
        u"<animateTransform attributeName='transform' type='translate' values='0 0;100 0' dur='2s'%1/>"_s;
    // With begin 1s nothing applies at 0.5 s, and the end is 1 + 2 = 3 s.
    QTest::newRow("before the start")
        << traslazione.arg(u" begin='1s'"_s) << 0.5 << QPointF(0, 0) << 3.0;
    QTest::newRow("halfway") << traslazione.arg(QString()) << 1.0 << QPointF(50, 0) << 2.0;
    // Without fill='freeze' the effect is dropped once the 2 seconds pass, so the point is back at
    // the origin.
    QTest::newRow("ended, removed") << traslazione.arg(QString()) << 2.5 << QPointF(0, 0) << 2.0;
    QTest::newRow("ended, frozen")
        << traslazione.arg(u" fill='freeze'"_s) << 9.0 << QPointF(100, 0) << 2.0;
    // Two rounds end at 4 s; at 2.5 s the second round is a quarter done, giving 25.
    QTest::newRow("second round") << traslazione.arg(u" repeatCount='2'"_s) << 2.5 << QPointF(25, 0)
                                  << 4.0;
    // 1.5 rounds of 2 s end at 3 s, in the middle of a round, so the frozen value is 50.
    QTest::newRow("half round frozen")
        << traslazione.arg(u" repeatCount='1.5' fill='freeze'"_s) << 5.0 << QPointF(50, 0) << 3.0;
    // 0.4 s is halfway through the first key interval (0 to 0.8), between 0 and 80, giving 40.
    QTest::newRow("key times")
        << u"<animateTransform type='translate' values='0 0;80 0;100 0' keyTimes='0;0.8;1' dur='1s'/>"_s
        << 0.4 << QPointF(40, 0) << 1.0;
    // Discrete mode holds each of the three values for 1 s; 1.9 s falls in the second value, 10.
    QTest::newRow("discrete")
        << u"<animateTransform type='translate' values='0 0;10 0;20 0' calcMode='discrete' dur='3s'/>"_s
        << 1.9 << QPointF(10, 0) << 3.0;
    // 500ms is half a second, so 0.25 s is halfway to 40, giving 20.
    QTest::newRow("from to, half a second")
        << u"<animateTransform type='translate' from='0 0' to='0 40' dur='500ms'/>"_s << 0.25
        << QPointF(0, 20) << 0.5;
    QTest::newRow("rotate about a centre")
        << u"<animateTransform type='rotate' values='0 5 0;180 5 0' dur='1s' fill='freeze'/>"_s
        << 1.0 << QPointF(0, 0) << 1.0; // (10, 0) turns onto (0, 0)
    // The point (10,0) scaled by the frozen end value 3 goes to (30,0).
    QTest::newRow("scale")
        << u"<animateTransform type='scale' values='1;3' dur='1s' fill='freeze'/>"_s << 1.0
        << QPointF(30, 0) << 1.0;
    // The animation never ends, so fine is infinite; 7.5 s is half of the eighth one-second round,
    // giving 5.
    QTest::newRow("endless")
        << u"<animateTransform type='translate' values='0 0;10 0' dur='1s' repeatCount='indefinite'/>"_s
        << 7.5 << QPointF(5, 0) << qInf();
}

void TestFilmatoDocumento::animazioni()
{
    QFETCH(QString, elemento);
    QFETCH(qreal, tempo);
    QFETCH(QPointF, origine);
    QFETCH(qreal, fine);
    const AnimazioneFilmato a = animazione(elemento);
    // Rotations and scales here leave the origin fixed, so they are sampled at (10,0) to show any
    // effect; translations are sampled at the origin.
    const bool giraOScala = a.tipo() != AnimazioneFilmato::Tipo::Traslazione;
    const QPointF mappato = a.trasformazione(tempo).map(QPointF(giraOScala ? 10 : 0, 0));
    QVERIFY2(QLineF(mappato, origine).length() < 1e-6,
             qPrintable(u"%1,%2"_s.arg(mappato.x()).arg(mappato.y())));
    QCOMPARE(a.fine(), fine);
}

// Each element must be refused with a message.
void TestFilmatoDocumento::animazioniRifiutate_data()
{
    QTest::addColumn<QString>("elemento");
    QTest::newRow("no duration") << u"<animateTransform type='translate' values='0;1'/>"_s;
    QTest::newRow("no values") << u"<animateTransform type='translate' dur='1s'/>"_s;
    QTest::newRow("skew") << u"<animateTransform type='skewX' values='0;1' dur='1s'/>"_s;
    QTest::newRow("colour") << u"<animate attributeName='fill' values='red;blue' dur='1s'/>"_s;
    // Three key times do not match two values.
    QTest::newRow("key times do not fit")
        << u"<animateTransform type='scale' values='1;2' keyTimes='0;0.5;1' dur='1s'/>"_s;
    // The first value has two numbers and the second has one.
    QTest::newRow("broken value")
        << u"<animateTransform type='rotate' values='0 1;90' dur='1s'/>"_s;
    QTest::newRow("zero repeats")
        << u"<animateTransform type='scale' values='1;2' dur='1s' repeatCount='0'/>"_s;
}

void TestFilmatoDocumento::animazioniRifiutate()
{
    QFETCH(QString, elemento);
    QXmlStreamReader xml(elemento);
    xml.readNextStartElement();
    AnimazioneFilmato a;
    QString errore;
    // A refusal must always come with a message, which the next line checks.
    QVERIFY(!AnimazioneFilmato::Leggi(xml.name(), xml.attributes(), &a, &errore));
    QVERIFY(!errore.isEmpty());
}

void TestFilmatoDocumento::clipEColoriPropri()
{
    const auto doc = leggi(filmatoProva);
    QVERIFY(doc);
    // The box comes from the viewBox.
    QCOMPARE(doc->riquadro(), QRectF(0, 0, 200, 100));
    // The test movie has no animation elements.
    QVERIFY(!doc->animato());
    // Adjustments with nothing changed, so colours and visibility come from the file.
    const auto r = doc->ritocchiVuoti();
    // The lookup ignores case: "TETTO.interno" finds the clip written "tetto.interno".
    const int interno = doc->indiceClip(u"TETTO.interno");
    const int contorno = doc->indiceClip(u"tetto.contorno");
    QVERIFY(interno >= 0 && contorno >= 0);
    // The name before the dot picks the part; for tetto that is part 2.
    QCOMPARE(doc->clip(interno).parte, 2);
    // The path has fill none and a stroke, so it is marked as an outline clip.
    QVERIFY(doc->clip(contorno).contorno);
    QCOMPARE(doc->coloreClip(interno, r), QColor(255, 0, 0));
    // An outline clip takes its colour from the stroke, not the fill.
    QCOMPARE(doc->coloreClip(contorno, r), QColor(0, 0, 0));
    // The colour is also read from the style attribute.
    QCOMPARE(doc->coloreClip(doc->indiceClip(u"porta.interno"), r), QColor(0, 0, 255));
    QCOMPARE(doc->indiceClip(u"finestre.interno"), -1);
    // display='none' hides the clip, while the opacity of 0.5 on nuvole still leaves it visible.
    QVERIFY(!doc->clipVisibile(doc->indiceClip(u"fumo"), r));
    QVERIFY(doc->clipVisibile(doc->indiceClip(u"nuvole"), r));
    // The outline clip covers its stroke: 10 wide around the 80 square.
    QCOMPARE(doc->clip(contorno).limiti, QRectF(5, 5, 90, 90));
    // The ellipse spans 20±15 by 50±30, and the outer group moves it 160 to the right: (165,20) to
    // (195,80).
    QCOMPARE(doc->clip(doc->indiceClip(u"nuvole")).limiti, QRectF(165, 20, 30, 60));
}

// Each row gives a point, whether the hidden smoke clip is switched on, and the part expected
// there, with 0 for none.
void TestFilmatoDocumento::clicSullaFormaEsatta_data()
{
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<bool>("fumoVisibile");
    QTest::addColumn<int>("parte");

    QTest::newRow("fill of the square") << QPointF(30, 50) << false << 2;
    // The 10-wide stroke spans x 5 to 15, so (7,50) hits the outline outside the fill, which still
    // belongs to the roof.
    QTest::newRow("outline outside the fill") << QPointF(7, 50) << false << 2;
    // The circle is drawn after the square, so the topmost shape wins here.
    QTest::newRow("circle above the square") << QPointF(85, 50) << false << 5;
    QTest::newRow("circle beyond the square") << QPointF(105, 50) << false << 5;
    // The point is 17 from the centre (90,50) on each axis, about 24 away, beyond the radius of 20
    // but inside the bounding box.
    QTest::newRow("circle's bounding box only") << QPointF(107, 67) << false << 0;
    QTest::newRow("hidden clip") << QPointF(130, 20) << false << 0;
    QTest::newRow("shown clip") << QPointF(130, 20) << true << 7;
    // The grey rectangle lies in a group whose name has no part, so nothing is reported.
    QTest::newRow("decoration without a part") << QPointF(130, 70) << false << 0;
    QTest::newRow("moved half-transparent ellipse") << QPointF(180, 50) << false << 8;
    // Against the ellipse centred at (180,50): (13/15)² + (25/30)² ≈ 1.44, which is above 1, so
    // the point lies outside the ellipse but inside its box.
    QTest::newRow("ellipse's bounding box only") << QPointF(167, 25) << false << 0;
    QTest::newRow("background") << QPointF(110, 95) << false << 0;
}

void TestFilmatoDocumento::clicSullaFormaEsatta()
{
    QFETCH(QPointF, punto);
    QFETCH(bool, fumoVisibile);
    QFETCH(int, parte);
    const auto doc = leggi(filmatoProva);
    QVERIFY(doc);
    auto r = doc->ritocchiVuoti();
    // A visibility value of 1 shows the clip that the file hides.
    if (fumoVisibile)
        r.visibilita[doc->indiceClip(u"fumo")] = 1;
    // The last argument is the time, 0, the start of the movie.
    QCOMPARE(doc->parteInPunto(punto, r, 0), parte);
}

void TestFilmatoDocumento::ritocchiColoranoSoloLaLoroClip()
{
    const auto doc = leggi(filmatoProva);
    QVERIFY(doc);
    auto r = doc->ritocchiVuoti();
    r.colori[doc->indiceClip(u"tetto")] = QColor(0, 255, 0);            // fills below it
    r.colori[doc->indiceClip(u"tetto.contorno")] = QColor(255, 128, 0); // its outline
    QImage immagine(200, 100, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter painter(&immagine);
    // The identity transform makes one pixel one document unit.
    doc->disegna(&painter, QTransform(), r, 0);
    painter.end();
    QCOMPARE(immagine.pixelColor(30, 50), QColor(0, 255, 0));   // the square's fill
    QCOMPARE(immagine.pixelColor(12, 50), QColor(255, 128, 0)); // its outline
    // (102,50) lies in the circle and outside the square.
    QCOMPARE(immagine.pixelColor(102, 50), QColor(0, 0, 255));  // the circle keeps its colour
    // The painted outline is drawn again over the circle that covers it.
    QCOMPARE(immagine.pixelColor(90, 45), QColor(255, 128, 0));
    // The decoration keeps its own grey.
    QCOMPARE(immagine.pixelColor(135, 75), QColor(128, 128, 128));
    // The smoke clip stays hidden, so the white background shows.
    QCOMPARE(immagine.pixelColor(135, 25), QColor(255, 255, 255)); // hidden clip
}

// Each row gives path data, stroke width, join, cap and the scale of the view; every path fits in
// 100 by 100 units.
void TestFilmatoDocumento::contornoVeloceComeUnTratto_data()
{
    QTest::addColumn<QString>("dati");
    QTest::addColumn<qreal>("spessore");
    QTest::addColumn<Qt::PenJoinStyle>("giunzione");
    QTest::addColumn<Qt::PenCapStyle>("estremita");
    QTest::addColumn<qreal>("scala");

    const QString tetto = u"M 10 90 L 50 20 L 90 90 Z"_s;
    QTest::newRow("roof, round corners") << tetto << 7.0 << Qt::RoundJoin << Qt::FlatCap << 2.0;
    QTest::newRow("roof, mitred corners") << tetto << 7.0 << Qt::SvgMiterJoin << Qt::FlatCap << 2.0;
    QTest::newRow("roof, small") << tetto << 7.0 << Qt::RoundJoin << Qt::FlatCap << 0.4;
    QTest::newRow("square, round corners")
        << u"M 20 20 H 80 V 80 H 20 Z"_s << 9.0 << Qt::RoundJoin << Qt::FlatCap << 2.0;
    QTest::newRow("zigzag, flat ends") << u"M 10 50 L 30 20 L 50 80 L 70 30 L 90 60"_s << 5.0
                                       << Qt::RoundJoin << Qt::FlatCap << 2.0;
    QTest::newRow("zigzag, square ends") << u"M 10 50 L 30 20 L 50 80 L 70 30 L 90 60"_s << 5.0
                                         << Qt::SvgMiterJoin << Qt::SquareCap << 2.0;
    // The very sharp corner goes past the mitre limit of 4, so it is cut instead of drawn as a
    // spike.
    QTest::newRow("spike beyond the mitre limit")
        << u"M 10 90 L 50 10 L 60 90"_s << 6.0 << Qt::SvgMiterJoin << Qt::FlatCap << 2.0;
    QTest::newRow("bevelled corners") << u"M 10 50 L 30 20 L 50 80 L 70 30 L 90 60"_s << 5.0
                                      << Qt::BevelJoin << Qt::FlatCap << 2.0;
    QTest::newRow("cross, round ends")
        << u"M 20 50 H 80 M 50 20 V 80"_s << 6.0 << Qt::RoundJoin << Qt::RoundCap << 2.0;
    QTest::newRow("gentle turns") << u"M 10 50 L 40 45 L 70 45 L 95 52"_s << 8.0 << Qt::RoundJoin
                                  << Qt::FlatCap << 2.0;
    // A line drawn out and back turns by exactly 180 degrees.
    const QString avantiEIndietro = u"M 20 50 L 80 50 L 20 50"_s;
    QTest::newRow("out and back, mitred")
        << avantiEIndietro << 6.0 << Qt::SvgMiterJoin << Qt::FlatCap << 2.0;
    QTest::newRow("out and back, bevelled")
        << avantiEIndietro << 6.0 << Qt::BevelJoin << Qt::FlatCap << 2.0;
    QTest::newRow("out and back, round")
        << avantiEIndietro << 6.0 << Qt::RoundJoin << Qt::RoundCap << 2.0;
    QTest::newRow("out and back, square ends")
        << avantiEIndietro << 6.0 << Qt::SvgMiterJoin << Qt::SquareCap << 2.0;
    QTest::newRow("out and back, slanted")
        << u"M 15 20 L 85 75 L 15 20"_s << 5.0 << Qt::SvgMiterJoin << Qt::FlatCap << 2.0;
    // Z draws back to the start, turning by 180 degrees at both ends.
    QTest::newRow("out and back, closed")
        << u"M 20 50 L 80 50 Z"_s << 6.0 << Qt::SvgMiterJoin << Qt::FlatCap << 2.0;
    QTest::newRow("back on itself inside a path") << u"M 10 30 L 60 30 L 30 30 L 30 80 L 90 80"_s
                                                  << 6.0 << Qt::SvgMiterJoin << Qt::FlatCap << 2.0;
}

// The fast outline looks like the path stroked with the same pen: only
// antialiased edge pixels may differ a little.
void TestFilmatoDocumento::contornoVeloceComeUnTratto()
{
    QFETCH(QString, dati);
    QFETCH(qreal, spessore);
    QFETCH(Qt::PenJoinStyle, giunzione);
    QFETCH(Qt::PenCapStyle, estremita);
    QFETCH(qreal, scala);
    const QPainterPath percorso = PercorsoSvg::Leggi(dati);
    const QTransform mondo = QTransform::fromScale(scala, scala);
    // The image side is 100 units times the scale, for example 40 pixels at 0.4.
    const int lato = int(100 * scala);
    const auto disegna = [&](bool veloce) {
        QImage immagine(lato, lato, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter painter(&immagine);
        painter.setRenderHint(QPainter::Antialiasing);
        if (veloce) {
            // The fast drawer is given the world transform as an argument, while the reference
            // stroke below sets it on the painter.
            ContornoVeloce::Disegna(&painter, percorso, mondo, Qt::black, spessore, giunzione,
                                    estremita);
        } else {
            QPen penna(Qt::black, spessore, Qt::SolidLine, estremita, giunzione);
            // QPen's default mitre limit is 2, so 4 is set here to match the mitred rows.
            penna.setMiterLimit(4);
            painter.setTransform(mondo);
            painter.strokePath(percorso, penna);
        }
        return immagine;
    };
    // The fast drawer must report that it suits this transform and colour, or the comparison would
    // cover a case it is not used for.
    QVERIFY(ContornoVeloce::Adatto(mondo, Qt::black, 1));
    const QImage veloce = disegna(true);
    const QImage tratto = disegna(false);
    int inchiostro = 0, diversi = 0;
    for (int y = 0; y < lato; ++y) {
        for (int x = 0; x < lato; ++x) {
            const int a = qGray(veloce.pixel(x, y)), b = qGray(tratto.pixel(x, y));
            // Counts dark pixels of the reference as ink, and pixels whose grey levels differ by
            // more than 100 of 255 as different.
            inchiostro += b < 128;
            diversi += std::abs(a - b) > 100;
        }
    }
    QVERIFY(inchiostro > 0);
    // Allows about 2% of the ink, plus 2, to differ: 1000 ink pixels allow 22.
    QVERIFY2(diversi <= inchiostro / 50 + 2,
             qPrintable(u"%1 of %2 pixels differ"_s.arg(diversi).arg(inchiostro)));
}

// A new colour of an outline changes pixels only inside the area it
// repaints, at its corners too, however sharp.
void TestFilmatoDocumento::areaColoreCopreIlContorno()
{
    QFETCH(QString, dati);
    QFETCH(qreal, spessore);
    QFETCH(Qt::PenJoinStyle, giunzione);
    QFETCH(Qt::PenCapStyle, estremita);
    QFETCH(qreal, scala);
    // The Qt join and cap are turned into SVG attribute values so that the document draws with the
    // same pen as the row.
    const char *angoli = giunzione == Qt::RoundJoin   ? "round"
                         : giunzione == Qt::BevelJoin ? "bevel"
                                                      : "miter";
    const char *estremi = estremita == Qt::RoundCap    ? "round"
                          : estremita == Qt::SquareCap ? "square"
                                                       : "butt";
    // A one-clip document holding the row's path inside a "tetto" group, with a black stroke.
    const auto doc = leggi(u"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
                           "<g id='tetto'><path id='tetto.contorno' d='%1' fill='none' "
                           "stroke='#000000' stroke-width='%2' stroke-linejoin='%3' "
                           "stroke-linecap='%4'/></g></svg>"_s.arg(dati)
                               .arg(spessore)
                               .arg(QLatin1StringView(angoli), QLatin1StringView(estremi))
                               .toUtf8());
    QVERIFY(doc);
    const int clip = doc->indiceClip(u"tetto.contorno");
    QVERIFY(clip >= 0);
    const QTransform vista = QTransform::fromScale(scala, scala);
    const int lato = int(100 * scala);
    const auto disegna = [&](const QColor &colore) {
        auto r = doc->ritocchiVuoti();
        // Only the outline clip's colour differs between the two renders.
        r.colori[clip] = colore;
        QImage immagine(lato, lato, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter painter(&immagine);
        painter.setRenderHint(QPainter::Antialiasing);
        doc->disegna(&painter, vista, r, 0);
        return immagine;
    };
    const QImage nero = disegna(Qt::black);
    const QImage rosso = disegna(Qt::red);
    // The region of pixels that a colour change of this clip repaints under the view.
    const QRegion area = doc->areaColore(clip, vista);
    int cambiati = 0;
    for (int y = 0; y < lato; ++y) {
        for (int x = 0; x < lato; ++x) {
            // Unchanged pixels are skipped; every changed one must lie inside the area.
            if (nero.pixel(x, y) == rosso.pixel(x, y))
                continue;
            ++cambiati;
            QVERIFY2(area.contains(QPoint(x, y)),
                     qPrintable(u"(%1, %2) changes outside the area"_s.arg(x).arg(y)));
        }
    }
    // Ensures that the colour change showed at all, so the loop above checked something.
    QVERIFY(cambiati > 0);
}

void TestFilmatoDocumento::fileRotti_data()
{
    QTest::addColumn<QByteArray>("dati");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not xml") << QByteArray("GIF89a\x01\x00\x01\x00");
    QTest::newRow("not a drawing") << QByteArray("<html><body/></html>");
    // Neither a viewBox nor a width and height, so the drawing has no size.
    QTest::newRow("no size") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><rect/></svg>");
    QTest::newRow("cut short") << QByteArray(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><g><rect");
    QTest::newRow("unclosed group")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><g></svg>");
    // 500 nested and unclosed groups.
    QByteArray profondo = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>";
    for (int i = 0; i < 500; ++i)
        profondo += "<g>";
    QTest::newRow("nested too deeply") << profondo;
}

void TestFilmatoDocumento::fileRotti()
{
    QFETCH(QByteArray, dati);
    QString errore;
    // A broken file gives no document and always a message.
    QVERIFY(!LettoreFilmato::Leggi(dati, &errore));
    QVERIFY(!errore.isEmpty());
}

void TestFilmatoDocumento::troppiElementi_data()
{
    // Up to 20000 elements a drawing is read; beyond, it is refused as a
    // broken file is, and the player stays empty.
    QTest::addColumn<QByteArray>("dati");
    QTest::addColumn<bool>("letto");
    const auto forme = [](int quante) {
        QByteArray d = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>";
        for (int i = 0; i < quante; ++i)
            d += "<rect x='" + QByteArray::number(i % 90) +
                 "' y='5' width='10' height='10' "
                 "fill='#FF0000' stroke='#000000'/>";
        return d + "</svg>";
    };
    const auto animazioni = [](int quante) {
        QByteArray d = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
                       "<rect width='10' height='10'>";
        for (int i = 0; i < quante; ++i)
            d += "<animate attributeName='opacity' from='0' to='1' dur='1s'/>";
        return d + "</rect></svg>";
    };
    QTest::newRow("20000 filled shapes") << forme(20000) << true;
    QTest::newRow("20001 filled shapes") << forme(20001) << false;
    // One rect plus 19999 animations makes 20000 elements under the root, which is at the limit;
    // the next row is one over.
    QTest::newRow("a shape and 19999 animations") << animazioni(19999) << true;
    QTest::newRow("a shape and 20000 animations") << animazioni(20000) << false;
}

void TestFilmatoDocumento::troppiElementi()
{
    QFETCH(QByteArray, dati);
    QFETCH(bool, letto);
    QString errore;
    const auto documento = LettoreFilmato::Leggi(dati, &errore);
    QCOMPARE(bool(documento), letto);
    // The message is empty exactly when the drawing is read.
    QCOMPARE(errore.isEmpty(), letto);
}

void TestFilmatoDocumento::elementiIgnotiSonoAnnotati()
{
    const auto doc =
        leggi("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
              "<text x='1' y='5'>ciao</text><title>t</title><rect id='r' width='5' height='5'/>"
              "<path d='M 0 0 L' fill='red'/></svg>");
    QVERIFY(doc);
    // Without a viewBox, width and height give the box.
    QCOMPARE(doc->riquadro(), QRectF(0, 0, 20, 10));
    QCOMPARE(doc->avvisi().size(), 2); // the text and the broken path, not the title
    QVERIFY(doc->indiceClip(u"r") >= 0);
}

void TestFilmatoDocumento::archivioCondivideEIgnoraMaiuscole()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    // The folder and file are written with capitals and loaded below with lower case.
    QVERIFY(QDir(cartella.path()).mkdir(u"SWF"_s));
    QFile file(cartella.filePath(u"SWF/Casa.SVG"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(filmatoProva);
    file.close();

    QString errore;
    // The lower-case path must find the capitalised file even on a case-sensitive file system.
    const auto primo = DocumentoFilmato::Carica(cartella.filePath(u"swf/casa.svg"_s), &errore);
    QVERIFY2(primo, qPrintable(errore));
    const auto secondo = DocumentoFilmato::Carica(cartella.filePath(u"SWF/Casa.SVG"_s), &errore);
    // Both spellings return the same document object from the cache.
    QCOMPARE(primo.get(), secondo.get());

    // A missing file fails and fills the message.
    QVERIFY(!DocumentoFilmato::Carica(cartella.filePath(u"swf/altro.svg"_s), &errore));
    QVERIFY(!errore.isEmpty());
    QVERIFY(!DocumentoFilmato::Carica(QString(), &errore));
    // A folder path is refused like a missing file.
    QVERIFY(!DocumentoFilmato::Carica(cartella.path(), &errore)); // a folder
}

QTEST_MAIN(TestFilmatoDocumento)
#include "tst_filmatodocumento.moc"
