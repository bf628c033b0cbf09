#include "documentofilmato.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A picture is drawn with room around its frame (its viewBox): this much of
// the frame's larger side on every side, the larger side this many pixels.
constexpr double Margine = 0.25;
constexpr int Lato = 512;

// What draws a picture into the frame it is given, as the program draws it.
using Disegno = std::function<void(QPainter *, const QRectF &cornice)>;

// The pixels of the drawing that fall outside the frame, on an image of the
// frame with room around it. An edge lying on the frame may colour the one
// pixel beyond it.
int PixelFuori(const Disegno &disegna, const QRectF &cornice, QImage *immagine)
{
    const double lato = std::max(cornice.width(), cornice.height());
    const double scala = Lato / lato;
    const double m = Margine * Lato;
    const QRectF dove(m, m, cornice.width() * scala, cornice.height() * scala);
    *immagine = QImage(qCeil(dove.width() + 2 * m), qCeil(dove.height() + 2 * m),
                       QImage::Format_ARGB32_Premultiplied);
    immagine->fill(Qt::transparent);
    {
        QPainter p(immagine);
        p.setRenderHint(QPainter::Antialiasing);
        disegna(&p, dove);
    }
    const QRect dentro = dove.toAlignedRect().adjusted(-1, -1, 1, 1);
    int fuori = 0;
    for (int y = 0; y < immagine->height(); ++y) {
        const auto *riga = reinterpret_cast<const QRgb *>(immagine->constScanLine(y));
        for (int x = 0; x < immagine->width(); ++x) {
            if (qAlpha(riga[x]) != 0 && !dentro.contains(x, y))
                ++fuori;
        }
    }
    return fuori;
}

} // namespace

// Every picture of the program lies whole inside its frame: drawn with room
// all around, nothing of it reaches past the frame (its viewBox), where it
// would be cut off on screen. The pictures of the windows are drawn as an SVG
// renderer draws them; the movies by the program's own player, where they
// come to rest (a movie may bring things in from past its frame).
class TestImmaginiIntere : public QObject {
    Q_OBJECT

  private slots:
    void intera_data();
    void intera();
};

void TestImmaginiIntere::intera_data()
{
    QTest::addColumn<QString>("file");
    const QString dati = QStringLiteral(VELMORANDI_DATA_DIR);
    QDirIterator it(dati, {u"*.svg"_s}, QDir::Files, QDirIterator::Subdirectories);
    int n = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        QTest::newRow(qPrintable(file.mid(dati.size() + 1))) << file;
        ++n;
    }
    QVERIFY(n >= 30);
}

void TestImmaginiIntere::intera()
{
    QFETCH(QString, file);
    const QString cartella = QFileInfo(file).dir().dirName();
    QRectF cornice;
    Disegno disegna;
    QSvgRenderer svg;
    std::shared_ptr<const DocumentoFilmato> filmato;
    if (cartella == u"swf"_s || cartella == u"animazioni"_s) {
        QString errore;
        filmato = DocumentoFilmato::Carica(file, &errore);
        QVERIFY2(filmato, qPrintable(errore));
        QVERIFY(std::isfinite(filmato->durata()));
        cornice = filmato->riquadro();
        disegna = [filmato, cornice](QPainter *p, const QRectF &dove) {
            QTransform vista;
            vista.translate(dove.x(), dove.y());
            vista.scale(dove.width() / cornice.width(), dove.height() / cornice.height());
            vista.translate(-cornice.x(), -cornice.y());
            filmato->disegna(p, vista, filmato->ritocchiVuoti(),
                             filmato->animato() ? filmato->durata() : 0);
        };
    } else {
        QVERIFY(svg.load(file));
        QVERIFY(!svg.animated());
        cornice = svg.viewBoxF();
        const double m = Margine * std::max(cornice.width(), cornice.height());
        disegna = [&svg, cornice, m](QPainter *p, const QRectF &dove) {
            // The renderer fills what it is given with the viewBox: given the
            // room as well, it draws what lies there too.
            svg.setViewBox(cornice.adjusted(-m, -m, m, m));
            svg.render(
                p, dove.adjusted(-Margine * Lato, -Margine * Lato, Margine * Lato, Margine * Lato));
        };
    }
    QVERIFY(!cornice.isEmpty());
    QImage immagine;
    const int fuori = PixelFuori(disegna, cornice, &immagine);
    if (fuori > 0) {
        const QString uscita = QStringLiteral(VELMORANDI_TEST_OUTPUT "/fuori-") + cartella +
                               u"-"_s + QFileInfo(file).completeBaseName() + u".png"_s;
        immagine.save(uscita);
        QFAIL(qPrintable(u"%1 pixels past the frame (see %2)"_s.arg(fuori).arg(uscita)));
    }
}

QTEST_MAIN(TestImmaginiIntere)
#include "tst_immaginiintere.moc"
