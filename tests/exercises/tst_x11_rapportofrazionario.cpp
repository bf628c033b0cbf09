#include "ambienteesercizi.h"
#include "confrontopixel.h"
#include "immagineesercizio.h"
#include "serverx.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// At a pixel ratio that is not whole (a desktop set to 125 %), a widget may
// start a fraction of a device pixel off the grid, and what it paints is
// rasterised at that fraction. A kept look drawn at the grid's own origin
// shows every edge a fraction of a pixel off: thousands of pixels of a
// button or a house then differ from a new drawing. Drawn at the widget's
// fraction, the kept look is the new drawing, pixel for pixel.

namespace {

// Set before the application object reads it.
const bool Rapporto = qputenv("QT_SCALE_FACTOR", "1.25");

using confronto::SulloSchermo;

// The widget as its waiting repaints leave it (all of it repainted first
// when tutto), against a new drawing of the whole: "" when the same.
template <class Widget>
QString TenutaEDiretta(Widget *w, void (Widget::*inMemoria)(bool), bool tutto = true)
{
    if (tutto)
        w->update();
    bool tenuta = false;
    const QString errore = confronto::UgualeAlNuovo(w, inMemoria, &tenuta);
    return tenuta ? errore : u"the repaint did not use the kept look"_s;
}

struct Fondo {
    QWidget widget;
    Fondo()
    {
        widget.setAutoFillBackground(true);
        QPalette p = widget.palette();
        p.setColor(QPalette::Window, QColor(0xE3, 0xF2, 0xFD));
        widget.setPalette(p);
        widget.setGeometry(0, 0, 520, 560);
    }
};

} // namespace

class TestRapportoFrazionario : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        if (const char *manca = serverx::Manca())
            QSKIP(manca);
        QVERIFY(Rapporto);
        ambiente::Prepara();
    }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    // Places whose offset times 1.25 falls on, a quarter, a half and three
    // quarters of a device pixel.
    void luoghi_data()
    {
        QTest::addColumn<QPoint>("luogo");
        QTest::newRow("on the grid") << QPoint(20, 32);
        QTest::newRow("a quarter") << QPoint(21, 33);
        QTest::newRow("a half") << QPoint(22, 34);
        QTest::newRow("three quarters") << QPoint(23, 35);
    }

    // An exercise button, plain and highlighted.
    void luoghi()
    {
        QFETCH(QPoint, luogo);
        Fondo fondo;
        PulsanteEsercizio p(&fondo.widget);
        p.setGeometry(QRect(luogo, QSize(301, 147)));
        p.setText(u"Vero"_s);
        p.setPicture(Cartelle::CartellaApplicazione() + u"immagini/avanti.svg"_s);
        p.setBackColor(QColor(255, 255, 128));
        fondo.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fondo.widget));
        QCOMPARE(p.devicePixelRatioF(), 1.25);
        const auto conPulsante = &PulsanteEsercizio::setFacceInMemoria;
        QString errore = TenutaEDiretta(&p, conPulsante);
        QVERIFY2(errore.isEmpty(), qPrintable(u"button: "_s + errore));
        p.setBackColor(QColor(0xFF, 0x33, 0x00));
        errore = TenutaEDiretta(&p, conPulsante);
        QVERIFY2(errore.isEmpty(), qPrintable(u"highlighted button: "_s + errore));

        // A picture of the exercises beside it.
        ImmagineEsercizio immagine(&fondo.widget);
        immagine.setGeometry(QRect(luogo + QPoint(0, 160), QSize(107, 89)));
        immagine.setPicture(Cartelle::CartellaApplicazione() + u"immagini/parte1.svg"_s);
        immagine.show();
        errore = TenutaEDiretta(&immagine, &ImmagineEsercizio::setImmagineInMemoria);
        QVERIFY2(errore.isEmpty(), qPrintable(u"picture: "_s + errore));
    }

    // A house whose outlines the scanning colours one after the other, as
    // in "Uguali - 2°": every step is copied from kept pictures.
    void casaInScansione_data() { luoghi_data(); }
    void casaInScansione()
    {
        QFETCH(QPoint, luogo);
        Fondo fondo;
        FilmatoLodrina casa(&fondo.widget);
        casa.setGeometry(QRect(luogo, QSize(401, 461)));
        casa.setMovie(Cartelle::CartellaApplicazione() + u"swf/Lodrine1.svg"_s);
        fondo.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fondo.widget));
        for (int giro = 0; giro < 2; ++giro) {
            for (int evidenziata = 1; evidenziata <= PartiLodrina::Numero; ++evidenziata) {
                SulloSchermo(&casa); // the step below then repaints only what it changes
                for (int parte = 1; parte <= PartiLodrina::Numero; ++parte) {
                    casa.SetVariable(u"QualeOggetto"_s, PartiLodrina::ClipContorno(parte));
                    casa.SetVariable(u"TestoColore.QualeColore"_s,
                                     parte == evidenziata ? u"FF0000"_s : u"000000"_s);
                }
                const QString errore =
                    TenutaEDiretta(&casa, &FilmatoLodrina::setImmaginiInMemoria, false);
                QVERIFY2(errore.isEmpty(),
                         qPrintable(u"part %1: %2"_s.arg(evidenziata).arg(errore)));
            }
        }
    }
};

AMBIENTE_MAIN(TestRapportoFrazionario)
#include "tst_x11_rapportofrazionario.moc"
