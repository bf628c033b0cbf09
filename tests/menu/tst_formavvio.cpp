#include "ambientemenu.h"
#include "formavvio.h"
#include "formmenu.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

class TestFormAvvio : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<AmbienteMenu> ambiente;

    FormAvvio *MostraAvvio()
    {
        return qobject_cast<FormAvvio *>(GestoreFinestre::Mostra(FormAvvio::NomeFinestra));
    }

    static QColor Pixel(const QImage &immagine, int y)
    {
        return immagine.pixelColor(immagine.width() / 2, y);
    }

  private slots:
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
            const int y = int((k + 0.5) * unita);
            QCOMPARE(Pixel(immagine, y), QColor(254 - k, 254 - k, 255));
        }
        QCOMPARE(Pixel(immagine, 0), QColor(254, 254, 255));
        QCOMPARE(Pixel(immagine, int(254.5 * unita)), QColor(0, 0, 255));
        QCOMPARE(Pixel(immagine, altezza - 1), sfondo);
        QCOMPARE(immagine.pixelColor(0, int(100.5 * unita)),
                 immagine.pixelColor(39, int(100.5 * unita)));
    }

    // The picture is on the window itself after activation and stays there
    // through repaints.
    void sfumaturaSullaFinestra()
    {
        FormAvvio *avvio = MostraAvvio();
        QVERIFY(avvio);
        const QImage prima = avvio->Area()->grab().toImage();
        const int alto = avvio->Area()->height();
        QVERIFY(alto > 256);
        QCOMPARE(Pixel(prima, 0), QColor(254, 254, 255));
        QCOMPARE(Pixel(prima, int(100.5 * alto / 256.0)), QColor(154, 154, 255));
        QCOMPARE(Pixel(prima, alto - 1), avvio->Sfondo());
        QVERIFY(avvio->Sfondo() != QColor(0, 0, 255));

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
        const QPointer<FormAvvio> guardia(avvio);
        QPushButton *pulsante = avvio->Command1();
        if (modo == 0)
            QTest::mouseClick(pulsante, Qt::LeftButton);
        else
            QTest::keyClick(pulsante, Qt::Key(modo));
        QVERIFY(GestoreFinestre::Caricata(FormMenu::NomeFinestra));
        QVERIFY(!GestoreFinestre::Caricata(FormAvvio::NomeFinestra));
        Smaltisci();
        QVERIFY(guardia.isNull());
    }
};

QTEST_MAIN(TestFormAvvio)
#include "tst_formavvio.moc"
