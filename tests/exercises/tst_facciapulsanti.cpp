#include "ambienteesercizi.h"
#include "casellatasti.h"
#include "confrontopixel.h"

#include <QScreen>
#include <QtTest>

using namespace Qt::StringLiterals;

// What the pupil sees of an exercise button is the same whether its face
// comes from the faces it keeps or is drawn anew: compared pixel by pixel on
// the window's backing store, in every window and state, after the settings
// change, and after each change that must drop a kept face.

namespace {

using confronto::Differenza;
using confronto::SulloSchermo;

// The button from its kept face, then drawn anew: the face that was shown, or
// the reason the two differ.
struct Confronto {
    QImage tenuta;
    QString errore;
};

Confronto TenutaEDiretta(PulsanteEsercizio *p)
{
    p->update();
    Confronto c{SulloSchermo(p), QString()};
    if (c.tenuta.size() != p->size() * p->devicePixelRatio()) {
        c.errore = u"the screen does not show the whole button"_s;
        return c;
    }
    if (!p->UltimaDaMemoria()) {
        c.errore = u"the repaint did not use a kept face"_s;
        return c;
    }
    p->setFacceInMemoria(false);
    const QImage diretta = SulloSchermo(p);
    p->setFacceInMemoria(true);
    c.errore = Differenza(c.tenuta, diretta);
    return c;
}

QColor Colore(double ColoreVb)
{
    return ColoreVB::InQColor(ColoreVb);
}

struct FinestraProva {
    const char *nome;
    const char *chiave;
};

const FinestraProva Finestre[] = {{"FormEs1", "0065"}, {"FormEs2", "0066"}, {"FormEs8", "0067"},
                                  {"FormEs3", "0068"}, {"FormEs4", "0069"}, {"FormEs5", "0070"},
                                  {"FormEs6", "0071"}, {"FormEs7", "0072"}};

FormEsercizio *Apri(const QString &nome, const QString &chiave)
{
    return ambiente::Apri<FormEsercizio>(nome, chiave);
}

QList<PulsanteEsercizio *> Pulsanti(const FormEsercizio *f)
{
    QList<PulsanteEsercizio *> pulsanti;
    for (int i = 0; i < f->NumeroPulsanti(); ++i) {
        if (PulsanteEsercizio *p = f->Command1(i); p && p->isVisible())
            pulsanti << p;
    }
    return pulsanti;
}

} // namespace

class TestFacciaPulsanti : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ambiente::Prepara(); }
    void init() { ambiente::Azzera(5); }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void statiNelleFinestre_data()
    {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("stato");
        for (const FinestraProva &f : Finestre) {
            for (const char *stato : {"normal", "hover", "highlighted", "disabled highlighted",
                                      "disabled", "pressed"}) {
                QTest::addRow("%s %s", f.nome, stato)
                    << QString::fromLatin1(f.nome) << QString::fromLatin1(f.chiave)
                    << QString::fromLatin1(stato);
            }
        }
    }
    // Each button of each window in each state: the kept face is what a new
    // drawing gives. Hover and press come from the mouse, the highlight is
    // the colour the scanning gives the button.
    void statiNelleFinestre()
    {
        QFETCH(QString, finestra);
        QFETCH(QString, chiave);
        QFETCH(QString, stato);
        FormEsercizio *f = Apri(finestra, chiave);
        QVERIFY(f);
        const QColor evidenziato = Colore(Programma::Stato().Imp.ColoreEvidenziato);
        const QList<PulsanteEsercizio *> pulsanti = Pulsanti(f);
        QVERIFY(!pulsanti.isEmpty());
        for (PulsanteEsercizio *p : pulsanti) {
            const QString nome = u"Command1(%1)"_s.arg(p->property("Index").toInt());
            p->setEnabled(true);
            if (stato == "hover"_L1) {
                QTest::mouseMove(p, p->rect().center());
            } else if (stato.contains("highlighted"_L1)) {
                p->setBackColor(evidenziato);
            }
            if (stato.startsWith("disabled"_L1))
                p->setEnabled(false);
            if (stato == "pressed"_L1) {
                QTest::mousePress(p, Qt::LeftButton, {}, p->rect().center());
                QVERIFY(p->isDown());
            }
            const Confronto c = TenutaEDiretta(p);
            if (stato == "pressed"_L1) // let go away from the button: no click
                QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(-5, -5));
            QVERIFY2(c.errore.isEmpty(), qPrintable(nome + u": "_s + c.errore));
        }
    }

    // The configuration window changes the colours, the font or the
    // lettering; the window shown again applies them. Faces kept before the
    // change are not shown after it.
    void dopoLeImpostazioni_data()
    {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<bool>("cambiaFaccia"); // whether the buttons change with it
        for (const FinestraProva &f : Finestre) {
            const auto riga = [&](const char *cambio, bool cambia) {
                QTest::addRow("%s %s", f.nome, cambio)
                    << QString::fromLatin1(f.nome) << QString::fromLatin1(f.chiave)
                    << QString::fromLatin1(cambio) << cambia;
            };
            riga("button colour", true);
            riga("highlight colour", true);
            riga("window colour", true);
            riga("font", false);
            riga("maiuscolo", false);
            riga("corsivo", false);
        }
    }
    void dopoLeImpostazioni()
    {
        QFETCH(QString, finestra);
        QFETCH(QString, chiave);
        QFETCH(QString, cambio);
        QFETCH(bool, cambiaFaccia);
        Impostazioni &imp = Programma::Stato().Imp;
        imp.ColoreCasuale = false;
        FormEsercizio *f = Apri(finestra, chiave);
        QVERIFY(f);
        const QList<PulsanteEsercizio *> pulsanti = Pulsanti(f);
        // The first button in the highlight colour, the others plain.
        pulsanti.front()->setBackColor(Colore(imp.ColoreEvidenziato));
        QList<QImage> prima;
        QList<QColor> coloriPrima;
        for (PulsanteEsercizio *p : pulsanti) {
            const Confronto c = TenutaEDiretta(p);
            QVERIFY2(c.errore.isEmpty(), qPrintable(c.errore));
            prima << c.tenuta;
            coloriPrima << p->BackColor();
        }

        if (cambio == "button colour"_L1)
            imp.ColorePulsanti = double(0x3366CC);
        else if (cambio == "highlight colour"_L1)
            imp.ColoreEvidenziato = double(0x00A0FF);
        else if (cambio == "window colour"_L1)
            imp.ColoreSfondo = double(0x204020);
        else if (cambio == "font"_L1) {
            imp.NomeFont = u"DejaVu Serif"_s;
            imp.DimensioneFont = 40;
        } else
            imp.TipoScrittura = cambio;
        GestoreFinestre::Attiva(f);
        if (cambio == "highlight colour"_L1)
            pulsanti.front()->setBackColor(Colore(imp.ColoreEvidenziato));

        int cambiati = 0;
        for (qsizetype i = 0; i < pulsanti.size(); ++i) {
            const Confronto c = TenutaEDiretta(pulsanti[i]);
            QVERIFY2(c.errore.isEmpty(), qPrintable(c.errore));
            // The window's colour shows in the corners of every button.
            const bool toccato =
                cambio == "window colour"_L1 || pulsanti[i]->BackColor() != coloriPrima[i];
            if (cambiaFaccia && toccato) {
                QVERIFY2(c.tenuta != prima[i], "the change does not show on the button");
                ++cambiati;
            }
        }
        QVERIFY(!cambiaFaccia || cambiati > 0);
    }

    // A scanning step that brings back a look the button has shown draws no
    // face: it is one copy of a kept one.
    void scansioneSenzaNuoviDisegni()
    {
        Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
        auto *f = ambiente::Apri<FormEs1>(u"FormEs1"_s, u"0065"_s);
        QVERIFY(f);
        CasellaTasti *tasti = f->PictureScansioneManuale();
        ambiente::DipingiOra(f);
        const auto disegnate = [f] {
            int n = 0;
            for (PulsanteEsercizio *p : Pulsanti(f))
                n += p->FacceDisegnate();
            return n;
        };
        for (int i = 0; i < 2; ++i) { // a round over Vero and Falso
            ambiente::Tasto(tasti, Qt::Key_Space);
            ambiente::DipingiOra(f);
        }
        const int dopoUnGiro = disegnate();
        QVERIFY(dopoUnGiro > 0);
        for (int i = 0; i < 9; ++i) {
            ambiente::Tasto(tasti, Qt::Key_Space);
            ambiente::DipingiOra(f);
            QVERIFY(f->Command1(f->PulsanteCorrente())->UltimaDaMemoria());
        }
        QCOMPARE(disegnate(), dopoUnGiro);
        const Confronto c = TenutaEDiretta(f->Command1(f->PulsanteCorrente()));
        QVERIFY2(c.errore.isEmpty(), qPrintable(c.errore));
    }

    // Every change that alters the face drops the kept one: the button shows
    // the change, exactly as drawn anew.
    void cambiMostrati_data()
    {
        QTest::addColumn<QString>("cambio");
        for (const char *cambio :
             {"font", "window font", "caption", "picture", "no picture", "size", "colour",
              "colour beneath", "enabled", "pressed", "small size"})
            QTest::newRow(cambio) << QString::fromLatin1(cambio);
    }
    void cambiMostrati()
    {
        QFETCH(QString, cambio);
        QWidget sfondo;
        sfondo.setAutoFillBackground(true);
        QPalette tavolozza = sfondo.palette();
        tavolozza.setColor(QPalette::Window, QColor(0xE3, 0xF2, 0xFD));
        sfondo.setPalette(tavolozza);
        sfondo.setGeometry(0, 0, 360, 220);
        PulsanteEsercizio p(&sfondo);
        p.setGeometry(20, 30, 300, 150);
        p.setText(u"Vero"_s);
        p.setPicture(Cartelle::CartellaApplicazione() + u"immagini/avanti.svg"_s);
        p.setBackColor(QColor(255, 255, 128));
        sfondo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sfondo));
        const Confronto prima = TenutaEDiretta(&p);
        QVERIFY2(prima.errore.isEmpty(), qPrintable(prima.errore));

        if (cambio == "font"_L1) {
            p.setFont(QFont(u"DejaVu Serif"_s));
        } else if (cambio == "window font"_L1) {
            QFont corsivo = sfondo.font();
            corsivo.setItalic(true);
            sfondo.setFont(corsivo);
        } else if (cambio == "caption"_L1) {
            p.setText(u"Falso"_s);
        } else if (cambio == "picture"_L1) {
            p.setPicture(Cartelle::CartellaApplicazione() + u"immagini/verifica.svg"_s);
        } else if (cambio == "no picture"_L1) {
            p.setPicture(QString());
        } else if (cambio == "size"_L1) {
            p.resize(260, 150);
        } else if (cambio == "small size"_L1) {
            p.resize(37, 41);
        } else if (cambio == "colour"_L1) {
            p.setBackColor(QColor(0, 200, 0));
        } else if (cambio == "colour beneath"_L1) {
            tavolozza.setColor(QPalette::Window, QColor(0x20, 0x40, 0x20));
            sfondo.setPalette(tavolozza);
        } else if (cambio == "enabled"_L1) {
            p.setEnabled(false);
        } else {
            p.setDown(true);
        }
        const Confronto dopo = TenutaEDiretta(&p);
        QVERIFY2(dopo.errore.isEmpty(), qPrintable(dopo.errore));
        QVERIFY2(dopo.tenuta != prima.tenuta, "the change does not show on the button");
    }

    // A button over another control cannot keep its face on one colour: it
    // is drawn anew, over what lies beneath, as before.
    void sopraUnAltroControllo()
    {
        QWidget sfondo;
        sfondo.setAutoFillBackground(true);
        sfondo.setGeometry(0, 0, 300, 200);
        QWidget sotto(&sfondo);
        sotto.setAutoFillBackground(true);
        QPalette rosso = sotto.palette();
        rosso.setColor(QPalette::Window, Qt::red);
        sotto.setPalette(rosso);
        sotto.setGeometry(0, 0, 30, 30);
        PulsanteEsercizio p(&sfondo);
        p.setGeometry(10, 10, 200, 100);
        p.setText(u"Avanti"_s);
        sfondo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sfondo));
        const QImage visto = SulloSchermo(&p);
        QVERIFY(!p.UltimaDaMemoria());
        QCOMPARE(visto.pixelColor(0, 0), QColor(Qt::red));
    }
};

AMBIENTE_MAIN(TestFacciaPulsanti)
#include "tst_facciapulsanti.moc"
