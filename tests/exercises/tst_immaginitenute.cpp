#include "ambienteesercizi.h"
#include "casellatasti.h"
#include "confrontopixel.h"
#include "immagineesercizio.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// What the pupil sees of a house movie and of an exercise picture is the
// same whether it comes from the pictures they keep or is drawn anew:
// compared pixel by pixel on the window's backing store after each scanning
// step (what the step itself repainted, not a repaint of the whole), and
// after each change that must drop what they keep.

namespace {

using confronto::Differenza;
using confronto::SulloSchermo;
using confronto::UgualeAlNuovo;

QString CasaUguale(FilmatoLodrina *f, bool *dalleTenute = nullptr)
{
    return UgualeAlNuovo(f, &FilmatoLodrina::setImmaginiInMemoria, dalleTenute);
}

QString ImmagineUguale(ImmagineEsercizio *i, bool *dalleTenute = nullptr)
{
    return UgualeAlNuovo(i, &ImmagineEsercizio::setImmagineInMemoria, dalleTenute);
}

// A plain widget of one colour holding a control, shown.
struct Fondo {
    QWidget widget;
    explicit Fondo(const QColor &colore)
    {
        widget.setAutoFillBackground(true);
        Colora(colore);
        widget.setGeometry(0, 0, 460, 520);
    }
    void Colora(const QColor &colore)
    {
        QPalette p = widget.palette();
        p.setColor(QPalette::Window, colore);
        widget.setPalette(p);
    }
    bool Mostra()
    {
        widget.show();
        return QTest::qWaitForWindowExposed(&widget);
    }
};

QString Casa()
{
    return Cartelle::CartellaApplicazione() + u"swf/Lodrine1.svg"_s;
}

void Contorno(FilmatoLodrina *f, int parte, const QString &colore)
{
    f->SetVariable(u"QualeOggetto"_s, PartiLodrina::ClipContorno(parte));
    f->SetVariable(u"TestoColore.QualeColore"_s, colore);
}

// The scanning highlight on part evidenziata (0 for none), every other
// outline black, as "Uguali - 2°" draws it.
void Evidenzia(FilmatoLodrina *f, int evidenziata)
{
    for (int parte = 1; parte <= PartiLodrina::Numero; ++parte)
        Contorno(f, parte, parte == evidenziata ? u"FF0000"_s : u"000000"_s);
}

} // namespace

class TestImmaginiTenute : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ambiente::Prepara(); }
    void init() { ambiente::Azzera(5); }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    // The scanning over the parts of the house in "Uguali - 2°" and in
    // "Colora la lodrina", in manual scanning: each step repaints only what
    // changes, and shows what a new drawing of the whole house shows. Space
    // moves the highlight in the first and paints the part in the second;
    // Enter there moves on to the next part.
    void passiSullaCasa_data()
    {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QList<int>>("tasti");
        const QList<int> spazi(20, Qt::Key_Space);
        QTest::newRow("FormEs3") << u"FormEs3"_s << u"0068"_s << spazi;
        QList<int> colora;
        for (int i = 0; i < 6; ++i)
            colora << Qt::Key_Space << Qt::Key_Space << Qt::Key_Return;
        QTest::newRow("FormEs4") << u"FormEs4"_s << u"0069"_s << colora;
    }
    void passiSullaCasa()
    {
        QFETCH(QString, finestra);
        QFETCH(QString, chiave);
        QFETCH(QList<int>, tasti);
        Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
        FormEsercizio *f = ambiente::Apri<FormEsercizio>(finestra, chiave);
        QVERIFY(f);
        auto *casa = f->findChild<FilmatoLodrina *>(
            finestra == "FormEs3"_L1 ? u"ShockwaveFlash2"_s : u"ShockwaveFlash1"_s);
        QVERIFY(casa);
        QVERIFY2(CasaUguale(casa).isEmpty(), "before the first step");
        for (qsizetype i = 0; i < tasti.size(); ++i) {
            ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key(tasti[i]));
            const QString errore = CasaUguale(casa);
            QVERIFY2(errore.isEmpty(), qPrintable(u"after key %1: %2"_s.arg(i + 1).arg(errore)));
        }
    }

    // A scanning step that brings back a look of the house already shown
    // draws nothing: it is copied from the kept pictures. In "Uguali - 2°"
    // Space moves the highlight over the parts; in "Colora la lodrina" it
    // paints the outlined part in the next of its four colours.
    void scansioneSenzaNuoviDisegni_data()
    {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("casa");
        QTest::addColumn<int>("giro");
        QTest::newRow("FormEs3") << u"FormEs3"_s << u"0068"_s << u"ShockwaveFlash2"_s
                                 << int(PartiLodrina::Numero);
        QTest::newRow("FormEs4") << u"FormEs4"_s << u"0069"_s << u"ShockwaveFlash1"_s << 4;
    }
    void scansioneSenzaNuoviDisegni()
    {
        QFETCH(QString, finestra);
        QFETCH(QString, chiave);
        QFETCH(QString, casa);
        QFETCH(int, giro);
        Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
        auto *f = ambiente::Apri<FormEsercizio>(finestra, chiave);
        QVERIFY(f);
        auto *filmato = f->findChild<FilmatoLodrina *>(casa);
        QVERIFY(filmato);
        ambiente::DipingiOra(f);
        for (int i = 0; i < giro; ++i) {
            ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Space);
            ambiente::DipingiOra(f);
        }
        const int dopoUnGiro = filmato->ImmaginiDisegnate();
        QVERIFY(dopoUnGiro > 0);
        for (int i = 0; i < 2 * giro; ++i) {
            ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Space);
            bool dalleTenute = false;
            const QString errore = CasaUguale(filmato, &dalleTenute);
            QVERIFY2(errore.isEmpty(), qPrintable(errore));
            QVERIFY(dalleTenute);
        }
        QCOMPARE(filmato->ImmaginiDisegnate(), dopoUnGiro);
    }

    // Every change to a house whose outlines have changed colour: the house
    // shows it, exactly as drawn anew, whether the look was kept or not.
    void cambiDellaCasa_data()
    {
        QTest::addColumn<QString>("cambio");
        for (const char *cambio :
             {"highlight moves", "highlight back", "highlight off", "part painted", "clouds hidden",
              "background", "size", "odd size", "movie again"})
            QTest::newRow(cambio) << QString::fromLatin1(cambio);
    }
    void cambiDellaCasa()
    {
        QFETCH(QString, cambio);
        Fondo fondo(QColor(0xE0, 0xF7, 0xFA));
        FilmatoLodrina casa(&fondo.widget);
        casa.setGeometry(20, 20, 400, 460);
        casa.setMovie(Casa());
        QVERIFY(fondo.Mostra());
        for (int parte : {1, 2, 3, 1}) { // the looks of a few steps kept
            Evidenzia(&casa, parte);
            SulloSchermo(&casa);
        }
        const QString primaDelCambio = CasaUguale(&casa);
        QVERIFY2(primaDelCambio.isEmpty(), qPrintable(u"before the change: "_s + primaDelCambio));
        const QImage prima = SulloSchermo(&casa);

        if (cambio == "highlight moves"_L1) {
            Evidenzia(&casa, 5);
        } else if (cambio == "highlight back"_L1) {
            Evidenzia(&casa, 5);
            SulloSchermo(&casa);
            Evidenzia(&casa, 2);
        } else if (cambio == "highlight off"_L1) {
            Evidenzia(&casa, 0);
        } else if (cambio == "part painted"_L1) {
            casa.SetVariable(u"QualeOggetto"_s, PartiLodrina::ClipInterno(3));
            casa.SetVariable(u"TestoColore.QualeColore"_s, u"3366CC"_s);
        } else if (cambio == "clouds hidden"_L1) {
            casa.TSetProperty(PartiLodrina::Clip(PartiLodrina::Nuvole),
                              FilmatoLodrina::ProprietaVisibilita, u"0"_s);
        } else if (cambio == "background"_L1) {
            casa.setBGColor(u"336633"_s);
        } else if (cambio == "size"_L1) {
            casa.resize(300, 360);
        } else if (cambio == "odd size"_L1) {
            casa.resize(233, 277);
        } else {
            casa.setMovie(Casa());
            Evidenzia(&casa, 4);
        }
        const QString errore = CasaUguale(&casa);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
        QVERIFY2(SulloSchermo(&casa) != prima, "the change does not show on the house");
        // A further step after the change is as a new drawing too.
        Evidenzia(&casa, 6);
        const QString dopo = CasaUguale(&casa);
        QVERIFY2(dopo.isEmpty(), qPrintable(u"a step after the change: "_s + dopo));
    }

    // The strip of part pictures in "Uguali - 1°": the frames shown and
    // hidden over the pictures by the scanning repaint them from the kept
    // pictures, as a new drawing shows them.
    void immaginiSottoIRiquadri()
    {
        Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
        auto *f = ambiente::Apri<FormEs8>(u"FormEs8"_s, u"0067"_s);
        QVERIFY(f);
        ambiente::DipingiOra(f);
        for (int i = 0; i < PartiLodrina::Numero + 3; ++i) {
            ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Space);
            for (int k = 0; k < PartiLodrina::Numero; ++k) {
                bool dalleTenute = false;
                const QString errore = ImmagineUguale(f->Image1(k), &dalleTenute);
                QVERIFY2(errore.isEmpty(),
                         qPrintable(u"step %1, Image1(%2): %3"_s.arg(i + 1).arg(k).arg(errore)));
                QVERIFY(dalleTenute);
            }
        }
        for (int k = 0; k < PartiLodrina::Numero; ++k)
            QCOMPARE(f->Image1(k)->ImmaginiDisegnate(), 1);
    }

    // Every change that alters a picture drops the kept one; a picture over
    // another control is drawn anew each time, over what lies beneath.
    void cambiDellImmagine_data()
    {
        QTest::addColumn<QString>("cambio");
        for (const char *cambio :
             {"size", "small size", "colour beneath", "picture", "no picture", "bitmap"})
            QTest::newRow(cambio) << QString::fromLatin1(cambio);
    }
    void cambiDellImmagine()
    {
        QFETCH(QString, cambio);
        Fondo fondo(QColor(0xFF, 0xF3, 0xE0));
        ImmagineEsercizio immagine(&fondo.widget);
        immagine.setGeometry(30, 40, 107, 89);
        const QString cartella = Cartelle::CartellaApplicazione() + u"immagini/"_s;
        immagine.setPicture(cartella + u"parte1.svg"_s);
        QVERIFY(fondo.Mostra());
        bool dalleTenute = false;
        QVERIFY2(ImmagineUguale(&immagine, &dalleTenute).isEmpty(), "before the change");
        QVERIFY(dalleTenute);
        const QImage prima = SulloSchermo(&immagine);

        QString bitmap;
        if (cambio == "size"_L1) {
            immagine.resize(160, 120);
        } else if (cambio == "small size"_L1) {
            immagine.resize(13, 11);
        } else if (cambio == "colour beneath"_L1) {
            fondo.Colora(QColor(0x20, 0x40, 0x20));
        } else if (cambio == "picture"_L1) {
            immagine.setPicture(cartella + u"parte2.svg"_s);
        } else if (cambio == "no picture"_L1) {
            immagine.setPicture(QString());
        } else {
            QImage quadri(16, 16, QImage::Format_RGB32);
            quadri.fill(Qt::blue);
            for (int i = 0; i < 16; ++i)
                quadri.setPixel(i, i, qRgb(255, 255, 0));
            bitmap = ambiente::casa()->filePath(u"quadri.png"_s);
            QVERIFY(quadri.save(bitmap));
            immagine.setPicture(bitmap);
        }
        const QString errore = ImmagineUguale(&immagine);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
        QVERIFY2(SulloSchermo(&immagine) != prima, "the change does not show on the picture");
    }

    // A picture over another control cannot keep its look on one colour: it
    // is drawn anew, over what lies beneath, as before.
    void sopraUnAltroControllo()
    {
        Fondo fondo(QColor(0xFF, 0xF3, 0xE0));
        QWidget sotto(&fondo.widget);
        sotto.setAutoFillBackground(true);
        QPalette rosso = sotto.palette();
        rosso.setColor(QPalette::Window, Qt::red);
        sotto.setPalette(rosso);
        sotto.setGeometry(30, 40, 30, 30);
        ImmagineEsercizio immagine(&fondo.widget);
        immagine.setGeometry(30, 40, 107, 89);
        immagine.setPicture(Cartelle::CartellaApplicazione() + u"immagini/parte1.svg"_s);
        QVERIFY(fondo.Mostra());
        bool dalleTenute = true;
        const QString errore = ImmagineUguale(&immagine, &dalleTenute);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
        QVERIFY(!dalleTenute);
        QCOMPARE(SulloSchermo(&immagine).pixelColor(0, 0), QColor(Qt::red));
    }
};

AMBIENTE_MAIN(TestImmaginiTenute)
#include "tst_immaginitenute.moc"
