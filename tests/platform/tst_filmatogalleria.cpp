// A gallery of the movies and pictures: the house in its default colours,
// each part painted in turn, smoke and clouds hidden and shown, outlines in
// the highlight colour at full size and at the size of a grid cell, the
// reward movies along their run and the exercise pictures. The pictures are
// kept in the build folder (test-output/filmato) to be looked at; the pixels
// of every part are checked.

#include "documentofilmato.h"
#include "filmatolodrina.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The asset folder is found relative to the test-data path that the build defines.
const QString cartellaAssets =
    QDir::cleanPath(QStringLiteral(VELMORANDI_TEST_DATA "/../../assets")) + u"/"_s;
const QString cartellaUscita = QStringLiteral(VELMORANDI_TEST_OUTPUT "/filmato/");

// The part names in order; an index plus 1 is the part number reported for a click.
const QStringList parti = {u"comignolo"_s, u"tetto"_s,   u"pareti"_s, u"finestre"_s,
                           u"porta"_s,     u"gradino"_s, u"fumo"_s,   u"nuvole"_s};

// Points of the house drawing (400 by 460) well inside each part's fill and
// on the middle of each part's outline.
const QList<QPoint> puntiInterni = {{305, 130}, {200, 150}, {200, 250}, {95, 258},
                                    {190, 380}, {200, 436}, {364, 23},  {80, 48}};
// Index p of both lists belongs to part p + 1, matching parti.
const QList<QPoint> puntiContorno = {{328, 140}, {114, 141}, {52, 380}, {76, 290},
                                     {166, 400}, {140, 436}, {343, 23}, {80, 66}};
const QPoint puntoSfondo(20, 440);

// The background matches the colour given to setBGColor in init.
const QColor sfondo(0xFF, 0xFF, 0xCC);
const QColor grigio(0xCC, 0xCC, 0xCC);
const QColor nero(0, 0, 0);
// The highlight colour, FF8000, used for outlines.
const QColor evidenziato(0xFF, 0x80, 0x00);
// Indexed modulo 4 so that neighbouring parts get different colours.
const QStringList coloriCasa = {u"00FF00"_s, u"FF0000"_s, u"0000FF"_s, u"FFFF00"_s};

// Names the clip, then its colour as hex digits without '#'; the tests below expect that clip to
// take the colour.
void dipingi(FilmatoLodrina &f, const QString &clip, const QString &colore)
{
    f.SetVariable(u"QualeOggetto"_s, clip);
    f.SetVariable(u"TestoColore.QualeColore"_s, colore);
}

// Creates the output folder on each call; a failed save fails the test and names the file.
void salva(const QImage &immagine, const QString &nome)
{
    QDir().mkpath(cartellaUscita);
    QVERIFY2(immagine.save(cartellaUscita + nome), qPrintable(nome));
}

// The colours at every sample point, in the order: fills, outlines, background.
QList<QColor> campioni(const QImage &immagine)
{
    QList<QColor> colori;
    // Fills take indexes 0 to 7, outlines 8 to 15 and the background 16.
    for (const QPoint &p : puntiInterni + puntiContorno)
        colori.append(immagine.pixelColor(p));
    colori.append(immagine.pixelColor(puntoSfondo));
    return colori;
}

// Counts only pixels of exactly this colour, so antialiased edge pixels are left out.
int contaColore(const QImage &immagine, const QColor &colore)
{
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x)
            n += immagine.pixelColor(x, y) == colore;
    }
    return n;
}

} // namespace

class TestFilmatoGalleria : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void coloriPredefiniti();
    void ogniParteDipintaATurno_data();
    void ogniParteDipintaATurno();
    void fumoENuvoleNascostiEMostrati();
    void contorniEvidenziati_data();
    void contorniEvidenziati();
    void contorniVisibiliNellaCella();
    void casaColorata();
    void premiLungoIlPercorso();
    void immaginiDegliEsercizi_data();
    void immaginiDegliEsercizi();

  private:
    // Points into the player owned by m_proprietario, which init recreates before every test so
    // that no paint carries over.
    FilmatoLodrina *m_filmato = nullptr;
    std::unique_ptr<FilmatoLodrina> m_proprietario;
    // Rendered at the drawing's own size of 400 by 460, so the sample points land where they were
    // measured.
    QImage immagine() const { return m_filmato->immagine(QSize(400, 460)); }
};

// QTest calls this before each test function.
void TestFilmatoGalleria::init()
{
    m_proprietario = std::make_unique<FilmatoLodrina>();
    m_filmato = m_proprietario.get();
    m_filmato->resize(400, 460);
    m_filmato->setMovie(cartellaAssets + u"swf/Lodrine1.svg"_s);
    m_filmato->setBGColor(u"FFFFCC"_s);
    QVERIFY(m_filmato->filmatoCaricato());
}

void TestFilmatoGalleria::coloriPredefiniti()
{
    const QImage casa = immagine();
    salva(casa, u"casa_predefinita.png"_s);
    // The six house parts start with grey fills and black outlines.
    for (int p = 0; p < 6; ++p) {
        QCOMPARE(casa.pixelColor(puntiInterni[p]), grigio);
        QCOMPARE(casa.pixelColor(puntiContorno[p]), nero);
    }
    // Smoke and clouds have their own fill colours.
    QCOMPARE(casa.pixelColor(puntiInterni[6]), QColor(0xF2, 0xF2, 0xF2)); // smoke
    QCOMPARE(casa.pixelColor(puntiInterni[7]), QColor(0xFF, 0xFF, 0xFF)); // clouds
    QCOMPARE(casa.pixelColor(puntiContorno[6]), nero);
    QCOMPARE(casa.pixelColor(puntiContorno[7]), nero);
    QCOMPARE(casa.pixelColor(puntoSfondo), sfondo);
    // Each sample point is the part the player reports for a click there.
    for (int p = 0; p < 8; ++p) {
        // Adding 0.5 asks at the pixel's centre.
        QCOMPARE(m_filmato->parteInPunto(puntiInterni[p] + QPointF(0.5, 0.5)), p + 1);
        QCOMPARE(m_filmato->parteInPunto(puntiContorno[p] + QPointF(0.5, 0.5)), p + 1);
    }
}

void TestFilmatoGalleria::ogniParteDipintaATurno_data()
{
    QTest::addColumn<int>("parte");
    QTest::addColumn<QString>("colore");
    // Part p gets coloriCasa[p % 4]: part 1 gets FF0000 and part 4 gets 00FF00.
    for (int p = 1; p <= 6; ++p)
        QTest::newRow(qPrintable(parti[p - 1])) << p << coloriCasa[p % 4];
}

void TestFilmatoGalleria::ogniParteDipintaATurno()
{
    QFETCH(int, parte);
    QFETCH(QString, colore);
    // Expectations start from the unpainted house; only the painted part's fill sample should
    // change.
    QList<QColor> attesi = campioni(immagine());
    dipingi(*m_filmato, parti[parte - 1] + u".interno"_s, colore);
    const QImage dipinta = immagine();
    salva(dipinta, u"casa_parte%1_%2.png"_s.arg(parte).arg(parti[parte - 1]));
    attesi[parte - 1] = QColor(u'#' + colore);
    QCOMPARE(campioni(dipinta), attesi);
}

void TestFilmatoGalleria::fumoENuvoleNascostiEMostrati()
{
    const QImage prima = immagine();
    // Property 7 set to "0" hides the named clip and "1" shows it again, as the expectations here
    // show.
    m_filmato->TSetProperty(u"fumo"_s, 7, u"0"_s);
    m_filmato->TSetProperty(u"nuvole"_s, 7, u"0"_s);
    const QImage nascosti = immagine();
    salva(nascosti, u"casa_senza_fumo_e_nuvole.png"_s);
    QList<QColor> attesi = campioni(prima);
    for (const int i : {6, 7, 14, 15}) // the fills and outlines of smoke and clouds
        attesi[i] = sfondo;
    QCOMPARE(campioni(nascosti), attesi);

    m_filmato->TSetProperty(u"fumo"_s, 7, u"1"_s);
    const QImage soloFumo = immagine();
    salva(soloFumo, u"casa_con_fumo.png"_s);
    QCOMPARE(soloFumo.pixelColor(puntiInterni[6]), QColor(0xF2, 0xF2, 0xF2));
    QCOMPARE(soloFumo.pixelColor(puntiInterni[7]), sfondo);
    m_filmato->TSetProperty(u"nuvole"_s, 7, u"1"_s);
    // With both shown again, the image matches the first one pixel for pixel.
    QCOMPARE(immagine(), prima);
}

void TestFilmatoGalleria::contorniEvidenziati_data()
{
    QTest::addColumn<int>("parte");
    for (int p = 1; p <= 8; ++p)
        QTest::newRow(qPrintable(parti[p - 1])) << p;
}

void TestFilmatoGalleria::contorniEvidenziati()
{
    QFETCH(int, parte);
    const QList<QColor> originali = campioni(immagine());
    QList<QColor> attesi = originali;
    dipingi(*m_filmato, parti[parte - 1] + u".contorno"_s, u"FF8000"_s);
    const QImage evidenziata = immagine();
    salva(evidenziata, u"casa_contorno%1_%2.png"_s.arg(parte).arg(parti[parte - 1]));
    // Outline samples sit 8 places after the fills.
    attesi[8 + parte - 1] = evidenziato;
    QCOMPARE(campioni(evidenziata), attesi);
    if (parte == 2) // the roof's base line lies under the walls' outline: still shown
        QCOMPARE(evidenziata.pixelColor(200, 212), evidenziato);
    // Taken back to black, the house is as before.
    dipingi(*m_filmato, parti[parte - 1] + u".contorno"_s, u"000000"_s);
    QCOMPARE(campioni(immagine()), originali);
}

void TestFilmatoGalleria::contorniVisibiliNellaCella()
{
    // Eight houses of a grid cell (150 by 150), each with one part outlined.
    m_filmato->resize(150, 150);
    // One 150-pixel cell per part, side by side.
    QImage foglio(8 * 150, 150, QImage::Format_RGB32);
    foglio.fill(Qt::white);
    QPainter painter(&foglio);
    for (int p = 1; p <= 8; ++p) {
        dipingi(*m_filmato, parti[p - 1] + u".contorno"_s, u"FF8000"_s);
        const QImage cella = m_filmato->immagine(QSize(150, 150));
        painter.drawImage((p - 1) * 150, 0, cella);
        // A clearly visible line: at least as many full pixels as a 2 pixel
        // wide line around the smallest part.
        QVERIFY2(
            contaColore(cella, evidenziato) >= 60,
            qPrintable(u"%1: %2 pixels"_s.arg(parti[p - 1]).arg(contaColore(cella, evidenziato))));
        // Taken back to black, so each cell highlights only its own part.
        dipingi(*m_filmato, parti[p - 1] + u".contorno"_s, u"000000"_s);
    }
    painter.end();
    salva(foglio, u"celle_contorni_evidenziati.png"_s);
}

void TestFilmatoGalleria::casaColorata()
{
    // Part p gets coloriCasa[(p·3) % 4]: part 1 gets FFFF00 and part 2 gets 0000FF.
    for (int p = 1; p <= 6; ++p)
        dipingi(*m_filmato, parti[p - 1] + u".interno"_s, coloriCasa[(p * 3) % 4]);
    // The clouds are hidden.
    m_filmato->TSetProperty(u"nuvole"_s, 7, u"0"_s);
    const QImage casa = immagine();
    salva(casa, u"casa_colorata.png"_s);
    for (int p = 1; p <= 6; ++p)
        QCOMPARE(casa.pixelColor(puntiInterni[p - 1]), QColor(u'#' + coloriCasa[(p * 3) % 4]));
}

void TestFilmatoGalleria::premiLungoIlPercorso()
{
    // Sorted by name, so the rows of the sheet keep a stable order.
    const QStringList premi =
        QDir(cartellaAssets + u"animazioni"_s).entryList({u"*.svg"_s}, QDir::Files, QDir::Name);
    QVERIFY(!premi.isEmpty());
    const int passi = 6;
    // Each frame takes a cell of 160 by 184: 6 columns of frames and a row per movie.
    QImage foglio(passi * 160, int(premi.size()) * 184, QImage::Format_RGB32);
    foglio.fill(Qt::gray);
    QPainter painter(&foglio);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < premi.size(); ++i) {
        QString errore;
        const auto premio =
            DocumentoFilmato::Carica(cartellaAssets + u"animazioni/"_s + premi[i], &errore);
        QVERIFY2(premio, qPrintable(errore));
        for (int k = 0; k < passi; ++k) {
            // Six frames from 0 to the full length: k = 5 gives durata itself.
            const qreal t = premio->durata() * k / (passi - 1);
            painter.save();
            // Clipped to the cell less a 2-pixel border, so a movie cannot spill into its
            // neighbours.
            painter.setClipRect(k * 160 + 2, i * 184 + 2, 156, 180);
            // Scales the 400 by 460 drawing into 156 by 180.
            const QTransform vista =
                QTransform::fromTranslate(k * 160 + 2, i * 184 + 2).scale(156.0 / 400, 180.0 / 460);
            premio->disegna(&painter, vista, premio->ritocchiVuoti(), t);
            painter.restore();
        }
    }
    painter.end();
    salva(foglio, u"premi.png"_s);
}

void TestFilmatoGalleria::immaginiDegliEsercizi_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QSize>("dimensione");
    for (int i = 1; i <= 8; ++i)
        QTest::newRow(qPrintable(u"parte%1"_s.arg(i))) << u"parte%1"_s.arg(i) << QSize(100, 100);
    for (int i = 1; i <= 4; ++i)
        QTest::newRow(qPrintable(u"disegno%1"_s.arg(i)))
            << u"disegno%1"_s.arg(i) << QSize(284, 276);
    QTest::newRow("avanti") << u"avanti"_s << QSize(64, 64);
    QTest::newRow("verifica") << u"verifica"_s << QSize(64, 64);
}

void TestFilmatoGalleria::immaginiDegliEsercizi()
{
    QFETCH(QString, nome);
    QFETCH(QSize, dimensione);
    QSvgRenderer svg(cartellaAssets + u"immagini/"_s + nome + u".svg"_s);
    QVERIFY(svg.isValid());
    // Each picture must declare the size listed in its row.
    QCOMPARE(svg.defaultSize(), dimensione);
    QImage immagine(dimensione, QImage::Format_ARGB32);
    immagine.fill(Qt::transparent);
    QPainter painter(&immagine);
    svg.render(&painter);
    painter.end();
    salva(immagine, u"immagine_%1.png"_s.arg(nome));
    // Drawn with black outlines.
    QVERIFY(contaColore(immagine, nero) > dimensione.width());
    if (nome.startsWith(u"disegno")) // a drawing to colour on a white sheet
        QCOMPARE(immagine.pixelColor(1, 1), QColor(Qt::white));
}

QTEST_MAIN(TestFilmatoGalleria)
#include "tst_filmatogalleria.moc"
