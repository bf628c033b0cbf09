// The house movie player as the exercise windows drive it: loading, painting
// clips, showing and hiding them, frames and pointers, clicks on the parts,
// reward movies, and files that are missing or broken.

#include "cartelle.h"
#include "documentofilmato.h"
#include "filmatolodrina.h"
#include "immaginifilmato.h"
#include "puntatore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Drives the house movie player the way the exercise windows do, using the SVG drawings found
// through the test data path. A clip is painted by two variable writes (the clip name, then an
// RRGGBB colour), and clips are shown or hidden through TSetProperty with property 7. Clicks on a
// part emit FSCommand with the part's number, which is its position in parti plus one. The helpers
// name clips by part number, and coloriDiTutte takes a snapshot of every clip colour so a test can
// check that only one clip changed. DocumentoFilmato and ImmaginiFilmato::InPixel are also tested
// directly for the reward animations and for converting regions to device pixels.
const QString cartellaAssets =
    QDir::cleanPath(QStringLiteral(VELMORANDI_TEST_DATA "/../../assets")) + u"/"_s;
// The house drawing used by most tests; every test here maps its points in a 400 by 460 coordinate
// space.
const QString casa = cartellaAssets + u"swf/Lodrine1.svg"_s;
// Loads as a movie but has no clips; filmatoVuoto shows it paints only the background.
const QString vuoto = cartellaAssets + u"swf/Lodrina0.svg"_s;

// Order matters: index plus one is the part number the player reports on click, so "fumo" is 7 and
// "nuvole" is 8.
const QStringList parti = {u"comignolo"_s, u"tetto"_s,   u"pareti"_s, u"finestre"_s,
                           u"porta"_s,     u"gradino"_s, u"fumo"_s,   u"nuvole"_s};

// parte must be 1 to 8; for example, interno(5) gives "porta.interno". Only parts 1 to 6 have an
// interior clip in the house.
QString interno(int parte)
{
    return parti.at(parte - 1) + u".interno"_s;
}

QString contorno(int parte)
{
    return parti.at(parte - 1) + u".contorno"_s;
}

// The clip name must be set before the colour; ricaricareRiparteDaCapo shows that a colour written
// with no clip selected changes nothing.
void dipingi(FilmatoLodrina &f, const QString &clip, const QString &colore)
{
    f.SetVariable(u"QualeOggetto"_s, clip);
    f.SetVariable(u"TestoColore.QualeColore"_s, colore);
}

// Every colour the player reports, clip by clip.
QMap<QString, QString> coloriDiTutte(const FilmatoLodrina &f)
{
    // Holds 14 entries: six interiors plus eight outlines, because smoke and clouds have outlines
    // only.
    QMap<QString, QString> colori;
    for (int p = 1; p <= 8; ++p) {
        if (p <= 6)
            colori.insert(interno(p), f.coloreClip(interno(p)));
        colori.insert(contorno(p), f.coloreClip(contorno(p)));
    }
    return colori;
}

// The area of every repaint a widget gets.
class AreeRidisegnate final : public QObject {
  public:
    QList<QRect> aree;

  protected:
    // Returning false lets every event, paints included, still reach the widget; the filter only
    // records the painted rect.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            aree << static_cast<QPaintEvent *>(e)->rect();
        return false;
    }
};

} // namespace

class TestFilmatoLodrina : public QObject {
    Q_OBJECT

  private slots:
    void caricaLaCasa();
    void fileMancantiORotti_data();
    void fileMancantiORotti();
    void ricaricareRiparteDaCapo();
    void dipingereUnaClipCambiaSoloQuella_data();
    void dipingereUnaClipCambiaSoloQuella();
    void ridipingereRidisegnaSoloQuelloCheCambia();
    void variabiliNonValide_data();
    void variabiliNonValide();
    void mostraENascondi_data();
    void mostraENascondi();
    void frameEPuntatore_data();
    void frameEPuntatore();
    void puntatoreMancante();
    void clicSullePartiInOgniFrame_data();
    void clicSullePartiInOgniFrame();
    void clicFuoriDallaCasa_data();
    void clicFuoriDallaCasa();
    void proporzioniMantenute();
    void filmatoVuoto();
    void premiSonoAnimati_data();
    void premiSonoAnimati();
    void premioSiMuoveSulloSchermo();
    void filmatiSenzaAvvisi();
    void pixelDiUnaRegione_data();
    void pixelDiUnaRegione();
};

// A fresh load gives grey interiors, black outlines, frame 0, no animation and both optional clips
// visible. An unknown clip reports an empty colour.
void TestFilmatoLodrina::caricaLaCasa()
{
    FilmatoLodrina f;
    f.setMovie(casa);
    QVERIFY(f.filmatoCaricato());
    QCOMPARE(f.Movie(), casa);
    QVERIFY(!f.animato());
    QCOMPARE(f.durataAnimazione(), 0.0);
    QCOMPARE(f.frameCorrente(), 0);
    for (int p = 1; p <= 8; ++p) {
        if (p <= 6)
            QCOMPARE(f.coloreClip(interno(p)), u"CCCCCC"_s);
        QCOMPARE(f.coloreClip(contorno(p)), u"000000"_s);
    }
    QVERIFY(f.clipVisibile(u"fumo"_s));
    QVERIFY(f.clipVisibile(u"nuvole"_s));
    QVERIFY(!f.esisteClip(u"fumo.interno"_s));
    QCOMPARE(f.coloreClip(u"camino"_s), QString());
}

void TestFilmatoLodrina::fileMancantiORotti_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("contenuto"); // written to the file when not empty

    // The rows cover an empty path, a path that does not exist, a directory, bytes that are not
    // SVG markup, and SVG text cut off mid-attribute.
    QTest::newRow("empty path") << QString() << QByteArray();
    QTest::newRow("missing file") << u"Lodrine9.svg"_s << QByteArray();
    QTest::newRow("a folder") << u"."_s << QByteArray();
    QTest::newRow("not a drawing") << u"rotto.svg"_s << QByteArray("\x89PNG\r\n\x1a\n garbage");
    QTest::newRow("drawing cut short")
        << u"tronco.svg"_s << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4");
}

void TestFilmatoLodrina::fileMancantiORotti()
{
    QFETCH(QString, nome);
    QFETCH(QByteArray, contenuto);
    QTemporaryDir cartella;
    // An empty name must stay an empty path rather than become the temporary directory itself.
    QString percorso = nome.isEmpty() ? QString() : cartella.filePath(nome);
    // Only the two broken-file rows create a file; "." resolves to the existing temporary
    // directory.
    if (!contenuto.isEmpty()) {
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contenuto);
    }
    FilmatoLodrina f;
    f.resize(200, 230);
    // The house is loaded and moved to frame 3 first, so the test proves that a failed load clears
    // the previous house and resets the frame to 0.
    f.setMovie(casa);
    f.GotoFrame(3);
    QSignalSpy clic(&f, &FilmatoLodrina::FSCommand);
    // Exactly one warning matching this pattern is expected; QTest fails the test if it is not
    // emitted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"is not shown"_s));
    f.setMovie(percorso);
    QVERIFY(!f.filmatoCaricato());
    // Movie() reports the requested path even though loading failed.
    QCOMPARE(f.Movie(), percorso);
    QCOMPARE(f.frameCorrente(), 0);
    // Everything the windows do with a house still works and does nothing.
    dipingi(f, u"porta.interno"_s, u"FF0000"_s);
    f.TSetProperty(u"fumo"_s, 7, u"0"_s);
    f.setBGColor(u"FFFFCC"_s);
    QCOMPARE(f.coloreClip(u"porta.interno"_s), QString());
    // The point lies inside the area the house covered before; with no movie loaded, no click may
    // be reported.
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(100, 200));
    QCOMPARE(clic.count(), 0);
    const QImage immagine = f.immagine(QSize(40, 40));
    // The centre pixel of the 40 by 40 render shows only the background colour set just above.
    QCOMPARE(immagine.pixelColor(20, 20), QColor(0xFF, 0xFF, 0xCC)); // the background only
}

void TestFilmatoLodrina::ricaricareRiparteDaCapo()
{
    FilmatoLodrina f;
    f.setMovie(casa);
    f.setBGColor(u"00FFFF"_s);
    f.GotoFrame(3);
    dipingi(f, u"tetto.interno"_s, u"FF0000"_s);
    dipingi(f, u"tetto.contorno"_s, u"FF8000"_s);
    f.TSetProperty(u"nuvole"_s, 7, u"0"_s);
    // Reloading the same path discards colours, visibility, frame and the selected clip name, but
    // not the control's background.
    f.setMovie(casa);
    QCOMPARE(f.coloreClip(u"tetto.interno"_s), u"CCCCCC"_s);
    QCOMPARE(f.coloreClip(u"tetto.contorno"_s), u"000000"_s);
    QVERIFY(f.clipVisibile(u"nuvole"_s));
    QCOMPARE(f.frameCorrente(), 0);
    QCOMPARE(f.BGColor(), u"00FFFF"_s); // the control's own background stays
    // The variable naming the clip was reset with the movie.
    f.SetVariable(u"TestoColore.QualeColore"_s, u"0000FF"_s);
    QCOMPARE(f.coloreClip(u"tetto.interno"_s), u"CCCCCC"_s);
}

void TestFilmatoLodrina::dipingereUnaClipCambiaSoloQuella_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("colore");
    // Builds 14 rows, one per clip: interiors are painted green and outlines orange.
    for (int p = 1; p <= 8; ++p) {
        if (p <= 6)
            QTest::newRow(qPrintable(interno(p))) << interno(p) << u"00FF00"_s;
        QTest::newRow(qPrintable(contorno(p))) << contorno(p) << u"FF8000"_s;
    }
}

// A house painted again with its own colours and background is not repainted;
// a part that changes colour repaints its own area, not the whole house.
void TestFilmatoLodrina::ridipingereRidisegnaSoloQuelloCheCambia()
{
    FilmatoLodrina f;
    f.resize(400, 460);
    f.setMovie(casa);
    f.setBGColor(u"FFFFCC"_s);
    // The door is painted before the window is shown, so the first paint already has it red.
    dipingi(f, interno(5), u"FF0000"_s);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Pending paints are flushed before the filter is installed, so only repaints caused by the
    // calls below are counted.
    QCoreApplication::processEvents();
    AreeRidisegnate ridisegni;
    f.installEventFilter(&ridisegni);
    f.setBGColor(u"FFFFCC"_s);
    dipingi(f, interno(5), u"FF0000"_s);
    QCoreApplication::processEvents();
    // Writing the same background and the same colour again must produce no paint event at all.
    QCOMPARE(ridisegni.aree.size(), 0);
    f.setBGColor(u"FFFFCC"_s);
    dipingi(f, interno(5), u"00FF00"_s);
    // QTRY_COMPARE keeps processing events until the deferred update arrives or the timeout ends.
    QTRY_COMPARE(ridisegni.aree.size(), 1);
    QVERIFY(f.rect().contains(ridisegni.aree.first()));
    // With a 400 by 460 widget, the door's repaint must stay under 46000 square pixels, so a
    // whole-widget repaint fails here.
    QVERIFY(ridisegni.aree.first().width() * ridisegni.aree.first().height() <
            f.width() * f.height() / 4);
    QCOMPARE(f.coloreClip(interno(5)), u"00FF00"_s);
    f.setBGColor(u"CCFFFF"_s);
    QTRY_COMPARE(ridisegni.aree.size(), 2);
    // A real background change repaints the full widget rect.
    QCOMPARE(ridisegni.aree.last(), f.rect());
}

void TestFilmatoLodrina::dipingereUnaClipCambiaSoloQuella()
{
    QFETCH(QString, clip);
    QFETCH(QString, colore);
    FilmatoLodrina f;
    f.setMovie(casa);
    QMap<QString, QString> attesi = coloriDiTutte(f);
    dipingi(f, clip, colore);
    attesi[clip] = colore;
    QCOMPARE(coloriDiTutte(f), attesi);
    // The same clip painted again keeps the last colour.
    dipingi(f, clip, u"0000ff"_s);
    QCOMPARE(f.coloreClip(clip), u"0000FF"_s);
}

void TestFilmatoLodrina::variabiliNonValide_data()
{
    QTest::addColumn<QString>("oggetto");
    QTest::addColumn<QString>("colore");
    QTest::addColumn<bool>("avviso");

    // An unknown clip is ignored silently; every bad colour warns. "+FFFFF" has six characters but
    // is still rejected because of its sign.
    QTest::newRow("unknown clip") << u"camino.interno"_s << u"FF0000"_s << false;
    QTest::newRow("colour name") << u"porta.interno"_s << u"rosso"_s << true;
    QTest::newRow("five digits") << u"porta.interno"_s << u"FF000"_s << true;
    QTest::newRow("not hexadecimal") << u"porta.interno"_s << u"GG0000"_s << true;
    QTest::newRow("signed number") << u"porta.interno"_s << u"+FFFFF"_s << true;
    QTest::newRow("empty colour") << u"porta.interno"_s << QString() << true;
}

void TestFilmatoLodrina::variabiliNonValide()
{
    QFETCH(QString, oggetto);
    QFETCH(QString, colore);
    QFETCH(bool, avviso);
    FilmatoLodrina f;
    f.setMovie(casa);
    const QMap<QString, QString> prima = coloriDiTutte(f);
    if (avviso)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"is not RRGGBB"_s));
    dipingi(f, oggetto, colore);
    // No row may change any clip, whether or not it warned.
    QCOMPARE(coloriDiTutte(f), prima);
}

void TestFilmatoLodrina::mostraENascondi_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<int>("proprieta");
    QTest::addColumn<QString>("valore");
    QTest::addColumn<bool>("visibile");

    // Property 7 shows or hides a clip and accepts 0/1 or false/true in any case. Property 6
    // leaves visibility unchanged, and parts other than smoke and clouds can be hidden too.
    QTest::newRow("hide smoke") << u"fumo"_s << 7 << u"0"_s << false;
    QTest::newRow("hide clouds") << u"nuvole"_s << 7 << u"0"_s << false;
    QTest::newRow("show smoke") << u"fumo"_s << 7 << u"1"_s << true;
    QTest::newRow("false in words") << u"nuvole"_s << 7 << u"false"_s << false;
    QTest::newRow("true in words") << u"fumo"_s << 7 << u"TRUE"_s << true;
    QTest::newRow("another property is ignored") << u"fumo"_s << 6 << u"0"_s << true;
    QTest::newRow("any other part") << u"porta"_s << 7 << u"0"_s << false;
}

void TestFilmatoLodrina::mostraENascondi()
{
    QFETCH(QString, clip);
    QFETCH(int, proprieta);
    QFETCH(QString, valore);
    QFETCH(bool, visibile);
    FilmatoLodrina f;
    f.setMovie(casa);
    // Leaves the clip shown before the row's own call; when the row expects it shown, it is hidden
    // first so that re-showing is also covered.
    f.TSetProperty(clip, 7, visibile ? u"0"_s : u"1"_s);
    f.TSetProperty(clip, 7, u"1"_s);
    f.TSetProperty(clip, proprieta, valore);
    QCOMPARE(f.clipVisibile(clip), visibile);
    // A value that is neither number nor word warns and keeps the visibility the row set.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"neither 1 nor 0"_s));
    f.TSetProperty(clip, 7, u"forse"_s);
    QCOMPARE(f.clipVisibile(clip), visibile);
}

void TestFilmatoLodrina::frameEPuntatore_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("atteso");
    QTest::addColumn<Qt::CursorShape>("forma");

    // Frames 0 to 3 exist; 1 and 2 use the program's bitmap pointer. Out-of-range frames warn and
    // leave the frame at 1, set before the row's call.
    QTest::newRow("0 system pointer") << 0 << 0 << Qt::ArrowCursor;
    QTest::newRow("1 own pointer") << 1 << 1 << Qt::BitmapCursor;
    QTest::newRow("2 own pointer") << 2 << 2 << Qt::BitmapCursor;
    QTest::newRow("3 system pointer") << 3 << 3 << Qt::ArrowCursor;
    QTest::newRow("4 does not exist") << 4 << 1 << Qt::BitmapCursor;
    QTest::newRow("-1 does not exist") << -1 << 1 << Qt::BitmapCursor;
}

void TestFilmatoLodrina::frameEPuntatore()
{
    QFETCH(int, frame);
    QFETCH(int, atteso);
    QFETCH(Qt::CursorShape, forma);
    QTemporaryDir cartella;
    QVERIFY(QDir(cartella.path()).mkdir(u"immagini"_s));
    {
        QSvgGenerator svg;
        svg.setFileName(cartella.filePath(u"immagini/puntatore.svg"_s));
        svg.setViewBox(QRect(0, 0, 32, 32));
        QPainter painter(&svg);
        painter.fillRect(QRect(0, 0, 12, 12), Qt::black);
    }
    // Points the second root at the temporary directory so the pointer is found under immagini/.
    Cartelle::impostaRadici(QString(), cartella.path());
    FilmatoLodrina f;
    f.setMovie(casa);
    f.GotoFrame(1);
    if (frame < 0 || frame > 3)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"has no frame"_s));
    f.GotoFrame(frame);
    QCOMPARE(f.frameCorrente(), atteso);
    QCOMPARE(f.cursor().shape(), forma);
    if (forma == Qt::BitmapCursor) {
        QCOMPARE(f.cursor().hotSpot(), QPoint(0, 0));
        QCOMPARE(f.cursor().pixmap().size(), QSize(32, 32));
        // Pixel (5, 5) falls inside the black square, so the pixmap was drawn from the generated
        // file.
        QCOMPARE(f.cursor().pixmap().toImage().pixelColor(5, 5), QColor(Qt::black));
    }
    // Resets the roots so later tests do not look in a directory deleted at the end of this scope.
    Cartelle::impostaRadici(QString(), QString());
}

void TestFilmatoLodrina::puntatoreMancante()
{
    QTemporaryDir cartella;
    Cartelle::impostaRadici(QString(), cartella.path());
    // With an empty root the pointer file is missing, so Programma warns once and falls back to
    // the arrow.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"cannot be drawn"_s));
    QCOMPARE(Puntatore::Programma().shape(), Qt::ArrowCursor);
    FilmatoLodrina f;
    // The frame change works without any movie loaded, and still gives the arrow.
    f.GotoFrame(2);
    QCOMPARE(f.cursor().shape(), Qt::ArrowCursor);
    Cartelle::impostaRadici(QString(), QString());
}

void TestFilmatoLodrina::clicSullePartiInOgniFrame_data()
{
    // Points of the house drawing, in its own coordinates (400 by 460).
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<int>("parte");

    // Several rows sit where shapes overlap or where a bounding box is not the shape. The roof
    // outline counts as roof, a wall point inside the door's box counts as wall, and a window
    // drawn over the walls wins.
    QTest::newRow("chimney") << QPointF(305, 130) << 1;
    QTest::newRow("chimney cap") << QPointF(280, 100) << 1;
    QTest::newRow("roof") << QPointF(200, 150) << 2;
    QTest::newRow("roof's outline, outside its fill") << QPointF(100, 150) << 2;
    QTest::newRow("walls") << QPointF(200, 250) << 3;
    QTest::newRow("walls, in the door's bounding box") << QPointF(170, 304) << 3;
    QTest::newRow("window over the walls") << QPointF(95, 258) << 4;
    QTest::newRow("window cross") << QPointF(114, 275) << 4;
    QTest::newRow("door") << QPointF(190, 380) << 5;
    QTest::newRow("door knob") << QPointF(221, 368) << 5;
    QTest::newRow("step") << QPointF(200, 436) << 6;
    QTest::newRow("smoke") << QPointF(364, 23) << 7;
    QTest::newRow("small smoke puff") << QPointF(316, 78) << 7;
    QTest::newRow("cloud") << QPointF(80, 48) << 8;
    QTest::newRow("second cloud") << QPointF(190, 30) << 8;
}

void TestFilmatoLodrina::clicSullePartiInOgniFrame()
{
    QFETCH(QPointF, punto);
    QFETCH(int, parte);
    QWidget finestra;
    finestra.resize(500, 400);
    // A child at offset (50, 20) sized 300 by 345 draws the house at 0.75 scale, so
    // puntoDelFilmato must apply both the scale and the offset.
    auto *f = new FilmatoLodrina(&finestra);
    f->setGeometry(50, 20, 300, 345);
    f->setMovie(casa);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    QSignalSpy clic(f, &FilmatoLodrina::FSCommand);
    const QPoint sulWidget = f->puntoDelFilmato(punto).toPoint();
    // Each frame's left click adds one signal, carrying the part number and an empty second
    // argument.
    for (int frame = 0; frame < FilmatoLodrina::NumeroFrame; ++frame) {
        f->GotoFrame(frame);
        QTest::mouseClick(f, Qt::LeftButton, {}, sulWidget);
        QCOMPARE(clic.count(), frame + 1);
        QCOMPARE(clic.last().at(0).toString(), QString::number(parte));
        QCOMPARE(clic.last().at(1).toString(), QString());
    }
    // A right click emits nothing, so the count stays at one per frame.
    QTest::mouseClick(f, Qt::RightButton, {}, sulWidget);
    QCOMPARE(clic.count(), FilmatoLodrina::NumeroFrame);
}

void TestFilmatoLodrina::clicFuoriDallaCasa_data()
{
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<QString>("nascosta");

    // Each point is outside every visible shape, even where it lies inside a part's bounding box.
    // The last two rows hit real parts that have been hidden with property 7.
    QTest::newRow("corner") << QPointF(20, 440) << QString();
    QTest::newRow("roof's bounding box") << QPointF(40, 100) << QString();
    QTest::newRow("beside the walls") << QPointF(362, 400) << QString();
    QTest::newRow("beside the step") << QPointF(120, 440) << QString();
    QTest::newRow("smoke's bounding box") << QPointF(310, 30) << QString();
    QTest::newRow("between the clouds") << QPointF(142, 10) << QString();
    QTest::newRow("hidden smoke") << QPointF(364, 23) << u"fumo"_s;
    QTest::newRow("hidden clouds") << QPointF(80, 48) << u"nuvole"_s;
}

void TestFilmatoLodrina::clicFuoriDallaCasa()
{
    QFETCH(QPointF, punto);
    QFETCH(QString, nascosta);
    FilmatoLodrina f;
    f.resize(400, 460);
    f.setMovie(casa);
    if (!nascosta.isEmpty())
        f.TSetProperty(nascosta, 7, u"0"_s);
    QSignalSpy clic(&f, &FilmatoLodrina::FSCommand);
    QTest::mouseClick(&f, Qt::LeftButton, {}, f.puntoDelFilmato(punto).toPoint());
    QCOMPARE(clic.count(), 0);
    // parteInPunto returns 0 when no part is hit.
    QCOMPARE(f.parteInPunto(f.puntoDelFilmato(punto)), 0);
}

void TestFilmatoLodrina::proporzioniMantenute()
{
    FilmatoLodrina f;
    f.setMovie(casa);
    f.setBGColor(u"FFFFCC"_s);
    // Scale is min(800/400, 230/460) = 0.5, giving 200 by 230, centred at x = (800 - 200) / 2 =
    // 300.
    f.resize(800, 230); // wide: the house stands in the middle at half size
    QCOMPARE(f.rettangoloFilmato(), QRectF(300, 0, 200, 230));
    QSignalSpy clic(&f, &FilmatoLodrina::FSCommand);
    // Widget (400, 218) maps to drawing ((400 - 300) * 2, 218 * 2) = (200, 436), the step.
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(400, 218)); // the step
    QCOMPARE(clic.count(), 1);
    QCOMPARE(clic.last().at(0).toString(), u"6"_s);
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(100, 120)); // the side band
    QCOMPARE(clic.count(), 1);
    const QImage immagine = f.immagine(f.size());
    QCOMPARE(immagine.pixelColor(100, 120), QColor(0xFF, 0xFF, 0xCC));
    // Widget (400, 200) maps to drawing (200, 400), inside the door, which keeps its unpainted
    // grey.
    QCOMPARE(immagine.pixelColor(400, 200), QColor(0xCC, 0xCC, 0xCC)); // the door
    f.resize(200, 700); // tall: the house stands in the middle at half size
    // Scale is again 0.5, so the 230-high house is centred at y = (700 - 230) / 2 = 235.
    QCOMPARE(f.rettangoloFilmato(), QRectF(0, 235, 200, 230));
}

void TestFilmatoLodrina::filmatoVuoto()
{
    FilmatoLodrina f;
    f.setMovie(vuoto);
    QVERIFY(f.filmatoCaricato());
    QVERIFY(!f.animato());
    QVERIFY(!f.esisteClip(u"porta.interno"_s));
    f.setBGColor(u"FFFFCC"_s);
    const QImage immagine = f.immagine(QSize(80, 92));
    // Every seventh pixel in both directions is sampled across the 80 by 92 render.
    for (int y = 0; y < immagine.height(); y += 7) {
        for (int x = 0; x < immagine.width(); x += 7)
            QCOMPARE(immagine.pixelColor(x, y), QColor(0xFF, 0xFF, 0xCC));
    }
}

void TestFilmatoLodrina::premiSonoAnimati_data()
{
    QTest::addColumn<QString>("percorso");
    // The files are sorted by name and must be exactly 1.svg to n.svg, with at least six of them.
    const QStringList premi =
        QDir(cartellaAssets + u"animazioni"_s).entryList({u"*.svg"_s}, QDir::Files, QDir::Name);
    QVERIFY(premi.size() >= 6);
    for (int k = 1; k <= premi.size(); ++k) {
        const QString nome = QString::number(k) + u".svg"_s;
        QVERIFY2(premi.contains(nome), qPrintable(nome)); // numbered from 1 without gaps
        QTest::newRow(qPrintable(nome)) << cartellaAssets + u"animazioni/"_s + nome;
    }
}

void TestFilmatoLodrina::premiSonoAnimati()
{
    QFETCH(QString, percorso);
    QString errore;
    // A null result means loading failed, with the reason written to errore.
    const auto documento = DocumentoFilmato::Carica(percorso, &errore);
    QVERIFY2(documento, qPrintable(errore));
    QVERIFY(documento->animato());
    QVERIFY2(documento->durata() >= 2 && documento->durata() <= 4,
             qPrintable(QString::number(documento->durata())));
    // Pictures along the way differ from one another; the end stays still.
    const auto r = documento->ritocchiVuoti();
    // A quarter scale turns the 400 by 460 drawing into this 100 by 115 image; r is passed
    // unchanged to every picture.
    const auto immagine = [&](qreal t) {
        QImage i(100, 115, QImage::Format_RGB32);
        i.fill(Qt::white);
        QPainter painter(&i);
        painter.scale(0.25, 0.25);
        documento->disegna(&painter, QTransform(), r, t);
        return i;
    };
    const qreal fine = documento->durata();
    QVERIFY(immagine(0.2) != immagine(fine / 2));
    QVERIFY(immagine(fine / 2) != immagine(fine));
    // Times past the duration give the same picture as the end, so playback stops on its last
    // frame.
    QCOMPARE(immagine(fine), immagine(fine + 5));
}

void TestFilmatoLodrina::premioSiMuoveSulloSchermo()
{
    FilmatoLodrina f;
    f.resize(200, 230);
    f.setMovie(cartellaAssets + u"animazioni/1.svg"_s);
    QVERIFY(f.animato());
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QImage inizio = f.grab().toImage();
    // After 600 ms of playback the picture must have changed.
    QTest::qWait(600);
    const QImage dopo = f.grab().toImage();
    QVERIFY(inizio != dopo);
    // Played to its end, the movie stops on its last picture.
    QTest::qWait(int(f.durataAnimazione() * 1000) + 200);
    const QImage fine = f.grab().toImage();
    QTest::qWait(200);
    QCOMPARE(f.grab().toImage(), fine);
    // The house movie loaded again stands still.
    f.setMovie(casa);
    QVERIFY(!f.animato());
}

void TestFilmatoLodrina::filmatiSenzaAvvisi()
{
    // Walks every SVG under assets recursively but checks only the movie and animation folders.
    // Each file must load without warnings in the shared 400 by 460 box.
    QDirIterator it(cartellaAssets, {u"*.svg"_s}, QDir::Files, QDirIterator::Subdirectories);
    int letti = 0;
    while (it.hasNext()) {
        const QString percorso = it.next();
        if (!percorso.contains(u"/swf/"_s) && !percorso.contains(u"/animazioni/"_s))
            continue;
        QString errore;
        const auto documento = DocumentoFilmato::Carica(percorso, &errore);
        QVERIFY2(documento, qPrintable(percorso + u": "_s + errore));
        QVERIFY2(documento->avvisi().isEmpty(),
                 qPrintable(percorso + u": "_s + documento->avvisi().join(u"; ")));
        QCOMPARE(documento->riquadro(), QRectF(0, 0, 400, 460));
        ++letti;
    }
    QVERIFY(letti >= 8);
}

void TestFilmatoLodrina::pixelDiUnaRegione_data()
{
    QTest::addColumn<qreal>("rapporto");
    QTest::addColumn<QPointF>("fase");
    // Whole and fractional ratios, with phases that shift the grid a fraction of a pixel either
    // way.
    for (const qreal r : {1.0, 2.0, 3.0, 1.25, 1.5})
        QTest::newRow(qPrintable(QString::number(r))) << r << QPointF();
    QTest::newRow("1.25, a quarter off") << 1.25 << QPointF(0.25, -0.25);
    QTest::newRow("1.5, half off") << 1.5 << QPointF(-0.5, 0);
}

// The device pixels of a region of logical pixels are those whose square
// meets one of its rectangles scaled by the pixel ratio and moved by the
// player's fraction of a pixel off the grid, no more.
void TestFilmatoLodrina::pixelDiUnaRegione()
{
    QFETCH(qreal, rapporto);
    QFETCH(QPointF, fase);
    QRegion logica;
    // Five rectangles, some overlapping, so the region has several bands and cases where a device
    // pixel meets more than one rectangle.
    for (const QRect &r : {QRect(3, 2, 9, 5), QRect(7, 5, 12, 3), QRect(1, 11, 4, 4),
                           QRect(14, 11, 3, 6), QRect(6, 9, 1, 1)})
        logica += r;
    const QRegion pixel = ImmaginiFilmato::InPixel(logica, rapporto, fase);
    const auto tocca = [&](int x, int y) {
        for (const QRect &l : logica) {
            // A device pixel spans [x, x + 1) and a scaled rectangle spans [left * r + fx, (right
            // + 1) * r + fx). They must overlap strictly. At ratio 1.5, left 3 starts at 4.5, so
            // pixel 4 (4 to 5) is in and pixel 3 is out.
            if (x + 1 > l.left() * rapporto + fase.x() &&
                x < (l.right() + 1) * rapporto + fase.x() &&
                y + 1 > l.top() * rapporto + fase.y() && y < (l.bottom() + 1) * rapporto + fase.y())
                return true;
        }
        return false;
    };
    // The region reaches logical 19, so for ratio 1.25 this checks qCeil(25) + 2 = 27 pixels per
    // side, including a margin that must stay empty.
    const int lato = qCeil(20 * rapporto) + 2;
    for (int y = 0; y < lato; ++y) {
        for (int x = 0; x < lato; ++x)
            QVERIFY2(pixel.contains(QPoint(x, y)) == tocca(x, y),
                     qPrintable(u"(%1, %2)"_s.arg(x).arg(y)));
    }
}

QTEST_MAIN(TestFilmatoLodrina)
#include "tst_filmatolodrina.moc"
