/*
 * Tests the start window: its blue gradient background, the picture, texts and button icon drawn
 * ahead, its full-screen activation, its captions, and the button that opens the menu.
 * SfumaturaAttesa builds the expected background pixel by pixel. Registro is a paint device whose
 * engine records every filled integer rectangle, so a test can show that each pixel is painted
 * exactly once and that nothing else is drawn. Each test gets a fresh AmbienteMenu from init and
 * drops it in cleanup, and windows are fetched by name through GestoreFinestre::Mostra. Several
 * tests grab the screen with drawing ahead on and off and require identical pixels.
 */
#include "ambientemenu.h"
#include "cartelle.h"
#include "confrontopixel.h"
#include "etichettaanticipata.h"
#include "formavvio.h"
#include "formmenu.h"
#include "iconaanticipata.h"
#include "immagine.h"

#include <QLabel>
#include <QPaintEngine>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <memory>

namespace {

QString FileIconaAvvio()
{
    return Cartelle::CartellaApplicazione() + u"immagini/pulsante-avvio.svg"_s;
}

// The background as the start window must show it: the height in 256 units,
// unit i - 1 to i in (255 - i, 255 - i, 255) for i = 1 to 255, the lowest
// unit in the window's own colour.
QImage SfumaturaAttesa(const QSize &dimensione, const QColor &sfondo)
{
    // RGB32, the format every screen grab is converted to before comparing, so QCOMPARE compares
    // pixels and not formats.
    QImage attesa(dimensione, QImage::Format_RGB32);
    attesa.fill(sfondo);
    // For 600 rows, unita is 2.34375. Unit 1 covers rows lround(0)=0 up to lround(2.34375)=2, so
    // rows 0 and 1 are (254, 254, 255). Unit 255 covers rows 595 to 597 in (0, 0, 255), and rows
    // 598 and 599 keep the fill colour.
    const double unita = dimensione.height() / 256.0;
    for (int i = 1; i <= 255; ++i) {
        const QRgb colore = qRgb(255 - i, 255 - i, 255);
        // Each unit starts where the previous one ended, both rounded the same way, so no row is
        // skipped or painted twice whatever the height.
        for (int y = int(std::lround((i - 1) * unita)); y < int(std::lround(i * unita)); ++y)
            std::fill_n(reinterpret_cast<QRgb *>(attesa.scanLine(y)), attesa.width(), colore);
    }
    return attesa;
}

// A paint device that keeps, for each pixel, how many times it was filled
// and its last colour; anything but filled rectangles is counted apart.
class Registro final : public QPaintDevice {
  public:
    // One counter per pixel, indexed y * width + x, and an image that starts black, so a pixel
    // that is never filled shows up in both.
    explicit Registro(const QSize &dimensione)
        : volte(dimensione.width() * dimensione.height(), 0),
          colori(dimensione, QImage::Format_RGB32), motore(this)
    {
        colori.fill(Qt::black);
    }

    // A const method must return a mutable engine, which is why motore is mutable. Every QPainter
    // on this device sends its drawing to Motore.
    QPaintEngine *paintEngine() const override { return &motore; }

    QList<int> volte;
    QImage colori;
    int altro = 0;

  protected:
    // Reports the image's size, a device pixel ratio of 1 and 96 for the remaining metrics, so
    // painter coordinates map 1:1 onto registered pixels.
    int metric(PaintDeviceMetric metrica) const override
    {
        switch (metrica) {
        case PdmWidth:
            return colori.width();
        case PdmHeight:
            return colori.height();
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDevicePixelRatio:
            return 1;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmWidthMM:
            return colori.widthMM();
        case PdmHeightMM:
            return colori.heightMM();
        default:
            return 96; // the dots per inch
        }
    }

  private:
    class Motore final : public QPaintEngine {
      public:
        // Declaring every feature keeps QPainter from replacing unsupported operations with its
        // own emulation before they reach this engine.
        explicit Motore(Registro *r) : QPaintEngine(AllFeatures), registro(r) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        // Only the brush is tracked: drawRects paints each pixel in the colour of the last brush
        // set, and the pen is ignored.
        void updateState(const QPaintEngineState &stato) override
        {
            if (stato.state() & DirtyBrush)
                pennello = stato.brush();
        }
        void drawRects(const QRect *rettangoli, int quanti) override
        {
            for (int k = 0; k < quanti; ++k) {
                // Clipping to the image keeps a rectangle that reaches past the device from
                // indexing volte out of range.
                const QRect r = rettangoli[k] & registro->colori.rect();
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    for (int x = r.left(); x <= r.right(); ++x) {
                        ++registro->volte[y * registro->colori.width() + x];
                        registro->colori.setPixel(x, y, pennello.color().rgb());
                    }
                }
            }
        }
        // Float rectangles, paths, polygons and pixmaps are only counted, and the test requires
        // zero of them, so the background must come from integer rectangles alone.
        void drawRects(const QRectF *, int) override { ++registro->altro; }
        void drawPath(const QPainterPath &) override { ++registro->altro; }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { ++registro->altro; }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override
        {
            ++registro->altro;
        }

      private:
        Registro *registro;
        QBrush pennello;
    };
    mutable Motore motore;
};

} // namespace

class TestFormAvvio : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<AmbienteMenu> ambiente;

    FormAvvio *MostraAvvio()
    {
        // qobject_cast gives null if the window shown under that name is not a FormAvvio, and
        // callers check it with QVERIFY.
        return qobject_cast<FormAvvio *>(GestoreFinestre::Mostra(FormAvvio::NomeFinestra));
    }

    // The widget as its window on screen shows it, everything waiting painted.
    static QImage SulloSchermo(QWidget *w)
    {
        return confronto::SulloSchermo(w).convertToFormat(QImage::Format_RGB32);
    }

    static QColor Pixel(const QImage &immagine, int y)
    {
        // Samples the middle column, away from any edge.
        return immagine.pixelColor(immagine.width() / 2, y);
    }

  private slots:
    // A fresh environment for every test, released in cleanup so nothing carries over.
    void init() { ambiente = AmbienteMenu::Pronto(); }
    void cleanup() { ambiente.reset(); }

    // Band k of 256 runs from k/256 to (k+1)/256 of the height and has the
    // colour (254 - k, 254 - k, 255); the lowest band keeps the window colour.
    void sfumatura_data()
    {
        QTest::addColumn<int>("altezza");
        QTest::newRow("256") << 256;
        QTest::newRow("600") << 600;
        QTest::newRow("1080") << 1080;
        QTest::newRow("768") << 768;
    }
    void sfumatura()
    {
        QFETCH(int, altezza);
        const QColor sfondo(10, 20, 30);
        const QImage immagine = FormAvvio::Sfumatura(QSize(40, altezza), sfondo);
        const double unita = altezza / 256.0;
        for (int k = 0; k < 255; ++k) {
            // Samples the middle of band k, away from its rounded edges. At 600 rows, k = 0 gives
            // y = int(1.17) = 1.
            const int y = int((k + 0.5) * unita);
            QCOMPARE(Pixel(immagine, y), QColor(254 - k, 254 - k, 255));
        }
        QCOMPARE(Pixel(immagine, 0), QColor(254, 254, 255));
        // Band 254 is the last coloured one, (0, 0, 255). The bottom row below it must still be
        // the window colour.
        QCOMPARE(Pixel(immagine, int(254.5 * unita)), QColor(0, 0, 255));
        QCOMPARE(Pixel(immagine, altezza - 1), sfondo);
        // The left and right edges of one row match, so each band fills the full width.
        QCOMPARE(immagine.pixelColor(0, int(100.5 * unita)),
                 immagine.pixelColor(39, int(100.5 * unita)));
    }

    // Each pixel of the background is painted once, in the colour of its
    // unit.
    void sfumaturaDipintaUnaVolta_data() { sfumatura_data(); }
    void sfumaturaDipintaUnaVolta()
    {
        QFETCH(int, altezza);
        const QSize dimensione(24, altezza);
        const QColor sfondo(0, 0, 160);
        Registro registro(dimensione);
        {
            QPainter painter(&registro);
            // The painter lives in its own block so it ends before the records are checked.
            FormAvvio::DisegnaSfumatura(painter, dimensione, sfondo, QRect(QPoint(), dimensione));
        }
        QCOMPARE(registro.altro, 0);
        // Every counter equal to 1 means every pixel was filled once and only once.
        QCOMPARE(registro.volte.count(1), registro.volte.size());
        QCOMPARE(registro.colori, SfumaturaAttesa(dimensione, sfondo));
        QCOMPARE(FormAvvio::Sfumatura(dimensione, sfondo), SfumaturaAttesa(dimensione, sfondo));
    }

    // The start window on screen, its controls hidden, shows exactly that
    // background, also after a repaint of part of it.
    void sfumaturaSulloSchermo()
    {
        FormAvvio *avvio = MostraAvvio();
        QVERIFY(avvio);
        QWidget *area = avvio->Area();
        QVERIFY(QTest::qWaitForWindowExposed(area->window()));
        // With the direct children hidden, only the background is left to compare.
        for (QWidget *controllo : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            controllo->hide();
        const QImage attesa = SfumaturaAttesa(area->size(), avvio->Sfondo());
        const auto sulloSchermo = [area] { return SulloSchermo(area); };
        QCOMPARE(sulloSchermo(), attesa);
        // Repainting a partial region must reproduce the same pixels as the first full paint.
        area->update(QRect(10, area->height() / 3, area->width() / 2, area->height() / 2));
        QCOMPARE(sulloSchermo(), attesa);
    }

    // The start window's picture, texts and button icon, drawn ahead over
    // the background while the window is shown, give on screen exactly what
    // drawing them there gives, in the first frame and after the window
    // changes size.
    void disegnoAnticipato_data()
    {
        QTest::addColumn<int>("controllo");
        QTest::newRow("picture") << -1;
        QTest::newRow("title") << 0;
        QTest::newRow("subtitle") << 1;
        QTest::newRow("button") << 2;
    }

    void disegnoAnticipato()
    {
        QFETCH(int, controllo);
        FormAvvio *avvio = MostraAvvio();
        QVERIFY(avvio);
        QVERIFY(QTest::qWaitForWindowExposed(avvio->window()));
        Immagine *immagine = avvio->Image1();
        QPushButton *pulsante = avvio->Command1();
        const QIcon icona = pulsante->icon();
        EtichettaAnticipata *etichetta =
            controllo == 0 || controllo == 1 ? avvio->Label2(controllo) : nullptr;
        QWidget *w = etichetta        ? static_cast<QWidget *>(etichetta)
                     : controllo == 2 ? static_cast<QWidget *>(pulsante)
                                      : immagine;
        // With si false, drawing ahead is turned off: the button gets a plain icon read from the
        // file, and with si true its original icon comes back.
        const auto inMemoria = [&](bool si) {
            if (etichetta)
                etichetta->setTestoInMemoria(si);
            else if (controllo == 2)
                pulsante->setIcon(si ? icona : QIcon(FileIconaAvvio()));
            else
                immagine->setImmagineInMemoria(si);
        };
        const auto daMemoria = [&] {
            return etichetta        ? etichetta->UltimaDaMemoria()
                   : controllo == 2 ? avvio->IconaCommand1()->UltimaDaMemoria()
                                    : immagine->UltimaDaMemoria();
        };
        const QSize intera = avvio->window()->size();
        // The first round checks the window as first shown, the second after it shrinks to three
        // quarters.
        for (int giro = 0; giro < 2; ++giro) {
            const QImage prima = SulloSchermo(w);
            QVERIFY(daMemoria());
            inMemoria(false);
            const QImage diretta = SulloSchermo(w);
            // For the button only the pixels are compared, not the flag.
            if (controllo != 2)
                QVERIFY(!daMemoria());
            inMemoria(true);
            QCOMPARE(prima, diretta);
            // Smaller: drawn ahead again for the new place.
            avvio->window()->resize(avvio->window()->size() * 3 / 4);
            // Wait until the area matches the size the background was prepared for.
            QTRY_COMPARE(avvio->Area()->size(), avvio->DimensioneSfondo());
            w->update();
        }
        avvio->window()->resize(intera); // the screen window is the next test's too
        QTRY_COMPARE(avvio->Area()->size(), avvio->DimensioneSfondo());
    }

    // The start button's icon gives, at every size and in every mode, the
    // pixmaps of an icon read from its file, whether drawn ahead or not.
    void iconaAnticipata_data()
    {
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<bool>("anticipata");
        // Non-square, square and 1x1 sizes, each checked both without and with drawing ahead.
        for (const QSize &d : {QSize(120, 60), QSize(33, 17), QSize(64, 64), QSize(1, 1)}) {
            const QByteArray nome =
                QByteArray::number(d.width()) + 'x' + QByteArray::number(d.height());
            QTest::newRow(nome + " now") << d << false;
            QTest::newRow(nome + " ahead") << d << true;
        }
    }

    void iconaAnticipata()
    {
        QFETCH(QSize, dimensione);
        QFETCH(bool, anticipata);
        const QIcon letta(FileIconaAvvio());
        IconaAnticipata *motore = nullptr;
        // Crea hands back its engine through the pointer, so Prepara can draw ahead for one size.
        const QIcon icona = IconaAnticipata::Crea(FileIconaAvvio(), &motore);
        if (anticipata)
            motore->Prepara(dimensione);
        for (QIcon::Mode modo : {QIcon::Active, QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
            const QImage attesa = letta.pixmap(dimensione, 1.0, modo).toImage();
            QVERIFY(!attesa.isNull());
            QCOMPARE(icona.actualSize(dimensione, modo), letta.actualSize(dimensione, modo));
            QCOMPARE(icona.pixmap(dimensione, 1.0, modo).toImage(), attesa);
            // The icon reports a pixmap from memory only when it was prepared for that size.
            QCOMPARE(motore->UltimaDaMemoria(), anticipata);
        }
        // A missing file gives a null icon, and a null pointer is accepted where no engine is
        // wanted.
        const QIcon mancante = IconaAnticipata::Crea(u"/nessuna/icona.svg"_s, nullptr);
        QVERIFY(mancante.isNull());
        QVERIFY(mancante.pixmap(dimensione, 1.0).isNull());
    }

    // A text changed after it was drawn ahead is painted anew, not copied.
    void testoCambiato_dipintoAnew()
    {
        FormAvvio *avvio = MostraAvvio();
        QVERIFY(avvio);
        QVERIFY(QTest::qWaitForWindowExposed(avvio->window()));
        EtichettaAnticipata *titolo = avvio->Label2(0);
        const QImage vecchio = SulloSchermo(titolo);
        QVERIFY(titolo->UltimaDaMemoria());
        const QString prima = titolo->text();
        // Changing the text after it was drawn ahead must drop the copy in memory.
        titolo->setText(u"Altro titolo"_s);
        const QImage nuovo = SulloSchermo(titolo);
        QVERIFY(!titolo->UltimaDaMemoria());
        QVERIFY(nuovo != vecchio);
        // With drawing ahead off, the image is the same, so the new text was painted directly.
        titolo->setTestoInMemoria(false);
        QCOMPARE(SulloSchermo(titolo), nuovo);
        titolo->setTestoInMemoria(true);
        // Restores the design state for the following tests.
        titolo->setText(prima);
    }

    // The picture is on the window itself after activation and stays there
    // through repaints.
    void sfumaturaSullaFinestra()
    {
        FormAvvio *avvio = MostraAvvio();
        QVERIFY(avvio);
        const QImage prima = avvio->Area()->grab().toImage();
        const int alto = avvio->Area()->height();
        // More than 256 rows gives every band at least one row.
        QVERIFY(alto > 256);
        QCOMPARE(Pixel(prima, 0), QColor(254, 254, 255));
        // Row 100.5/256 of the height lies in band 100, whose colour is (254 - 100, 254 - 100,
        // 255) = (154, 154, 255).
        QCOMPARE(Pixel(prima, int(100.5 * alto / 256.0)), QColor(154, 154, 255));
        QCOMPARE(Pixel(prima, alto - 1), avvio->Sfondo());
        // The window colour must differ from the last band, or the bottom-row check would prove
        // nothing.
        QVERIFY(avvio->Sfondo() != QColor(0, 0, 255));

        // Hiding, showing and a forced repaint must leave the gradient unchanged.
        avvio->hide();
        avvio->show();
        avvio->Area()->repaint();
        const QImage dopo = avvio->Area()->grab().toImage();
        QCOMPARE(Pixel(dopo, int(100.5 * alto / 256.0)), QColor(154, 154, 255));
        QCOMPARE(Pixel(dopo, 2), Pixel(prima, 2));
    }

    void attivazioneASchermoIntero()
    {
        FormAvvio *avvio = MostraAvvio();
        // Full screen, with the resize helper using the start window as its source.
        QCOMPARE(avvio->geometry(), avvio->screen()->geometry());
        QCOMPARE(clsResize::Ridimensiona()->SourceForm(), avvio);
    }

    // The language file replaces the captions it has; the others keep the design.
    void didascalieDallaLingua()
    {
        FormAvvio *avvio = MostraAvvio();
        QCOMPARE(avvio->Label2(0)->text(), u"Velmorandi"_s);
        QCOMPARE(avvio->Label2(1)->text(), u"02/10/2005"_s);
    }

    void pulsanteApreIlMenu_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("click") << 0;
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void pulsanteApreIlMenu()
    {
        QFETCH(int, modo);
        FormAvvio *avvio = MostraAvvio();
        // The QPointer becomes null once the start window's object is deleted.
        const QPointer<FormAvvio> guardia(avvio);
        QPushButton *pulsante = avvio->Command1();
        if (modo == 0)
            QTest::mouseClick(pulsante, Qt::LeftButton);
        else
            QTest::keyClick(pulsante, Qt::Key(modo));
        // The menu is loaded and the start window is unloaded.
        QVERIFY(GestoreFinestre::Caricata(FormMenu::NomeFinestra));
        QVERIFY(!GestoreFinestre::Caricata(FormAvvio::NomeFinestra));
        // After Smaltisci the start window's object must be gone, which the guard shows.
        Smaltisci();
        QVERIFY(guardia.isNull());
    }
};

QTEST_MAIN(TestFormAvvio)
#include "tst_formavvio.moc"
