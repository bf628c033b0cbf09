#include "ambientecoppia.h"
#include "ambienteesercizi.h"
#include "barrastato.h"
#include "casellatasti.h"
#include "colorevb.h"
#include "immagineesercizio.h"
#include "riquadro.h"

#include <QApplication>
#include <QMenu>
#include <QtTest>

using namespace Qt::StringLiterals;
using ambiente::Clic;
using ambiente::MostraCasa;
using ambiente::Riga;

namespace {

using coppia::Prima;
using coppia::Seconda;
constexpr int Pulsante = 8; // the scanning position of the new-exercise button

Risultati &Ris()
{
    return Programma::Stato().Ris;
}

QColor Evidenziato()
{
    return ColoreVB::InQColor(Programma::Stato().Imp.ColoreEvidenziato);
}

QColor Normale()
{
    return ColoreVB::InQColor(Programma::Stato().Imp.ColorePulsanti);
}

using coppia::Diverse;
using coppia::MostraLaCoppia;

void ClicImmagine(FormEs8 *f, int parte)
{
    QWidget *w = f->Image1(parte - 1);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

using coppia::Automatica;
using coppia::Tasti;

// One step forward by the mode's own key, or by the timer.
void Passo(FormEs8 *f, int modo)
{
    coppia::Passo(f, modo, Qt::Key_Right);
}

// Brings the scanning to a position (the picture of a part is part - 1).
void VaiA(FormEs8 *f, int modo, int posizione)
{
    coppia::VaiA(f, modo, posizione, Qt::Key_Right, [f] { return f->RiquadriMostrati(); });
}

// Selects what the scanning stands on: Enter, or Space held and released; in
// automatic scanning the timer goes on once the switch is released.
void Scegli(FormEs8 *f, int modo)
{
    coppia::Scegli(f, modo);
    if (Automatica(modo))
        QVERIFY(f->Timer1()->isActive());
}

} // namespace

// "Uguali - 1°" driven for real: pictures clicked with the mouse, the hover
// squares, the three scanning modes at every level, the instructions panel,
// automatic levels and results rows.
class TestFormEs8 : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ambiente::Prepara(); }
    void init() { ambiente::Azzera(8); }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void attivazione_mouse();
    void mouse_ogniLivello_data();
    void mouse_ogniLivello();
    void passaggioDelMouse_riquadri();
    void scansione_data();
    void scansione();
    void tastiera_indietroDalPrimoAllUltimo();
    void scansione_mouseSullaStrisciaNascondeIlRiquadro();
    void istruzioni_data();
    void istruzioni();
    void livelliAutomatici_dodiciEsatte();
    void puntatoreDiSistema();

  private:
    static FormEs8 *Apri() { return ambiente::Apri<FormEs8>(u"FormEs8"_s, u"0067"_s); }
};

void TestFormEs8::attivazione_mouse()
{
    FormEs8 *f = Apri();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), u"Uguali - 1°"_s);
    QVERIFY(!f->Timer1()->isActive());
    QCOMPARE(f->Livello(), 1);
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 1"_s);
    QCOMPARE(f->Coppia().Differenze(), 1);
    QCOMPARE(Diverse(f).size(), 1);
    QVERIFY(MostraLaCoppia(f));
    QVERIFY(!f->Finito());
    QVERIFY(!f->Command1(0)->isEnabled());
    QVERIFY(f->Command1(1)->isEnabled());
    QCOMPARE(f->Command1(0)->BackColor(), Normale());
    QVERIFY(f->RiquadriMostrati().isEmpty());
    QVERIFY(!f->PannelloIstruzioni()->isVisible());
    QCOMPARE(f->Label1()->text(), Testo(u"0073"_s));
    QCOMPARE(f->Label1()->parentWidget(), f->PannelloIstruzioni());
    for (int i = 0; i < 8; ++i) {
        QVERIFY(f->Image1(i)->isVisible());
        QCOMPARE(f->Shape1(i)->geometry(), f->Image1(i)->geometry());
        QCOMPARE(f->Shape1(i)->BorderColor(), Evidenziato());
        // Drawn whole, inside the strip (a hidden frame's strips have no size).
        for (const QWidget *bordo : f->Shape1(i)->Strisce())
            QVERIFY(bordo->geometry().isEmpty() ||
                    f->Picture1()->rect().contains(bordo->geometry()));
    }
    // The strip stands just above the status bar, in the window's colour.
    const QWidget *striscia = f->Picture1();
    const int sotto = f->Area()->height() - (striscia->y() + striscia->height());
    QVERIFY2(sotto >= 0 && sotto <= 3, qPrintable(QString::number(sotto)));
    QCOMPARE(striscia->palette().color(QPalette::Window), f->Sfondo());
    QCOMPARE(f->size(), f->screen()->geometry().size());
}

void TestFormEs8::mouse_ogniLivello_data()
{
    QTest::addColumn<int>("livello");
    for (int livello = 1; livello <= 4; ++livello)
        QTest::addRow("livello %d", livello) << livello;
}

// Wrong pictures count an error and change nothing; each differing picture
// repairs the second house once; after the last one the button is enabled,
// the pictures no longer answer, and the button starts the next pair.
void TestFormEs8::mouse_ogniLivello()
{
    QFETCH(int, livello);
    FormEs8 *f = Apri();
    f->mnuLiv(livello)->trigger();
    QCOMPARE(f->Livello(), livello);
    const QList<int> diverse = Diverse(f);
    QCOMPARE(diverse.size(), livello);
    QVERIFY(MostraLaCoppia(f));

    const CoppiaLodrine prima = f->Coppia();
    ClicImmagine(f, Diverse(f, false).first());
    QCOMPARE(Ris().Errori, 1);
    QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: 1"_s);
    QVERIFY(Suoni::UltimoSuono().contains(u"suoni/no/"_s));
    QCOMPARE(f->Coppia().Case, prima.Case);
    QVERIFY(MostraLaCoppia(f));

    int errori = 1;
    for (int k = 0; k < diverse.size(); ++k) {
        const int p = diverse[k];
        ClicImmagine(f, p);
        QCOMPARE(Ris().Esatte, k + 1);
        QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: %1"_s.arg(k + 1));
        QVERIFY(Suoni::UltimoSuono().contains(u"suoni/si/"_s));
        QCOMPARE(f->Coppia().Case[Seconda][p], prima.Case[Prima][p]);
        QCOMPARE(f->Coppia().Case[Prima], prima.Case[Prima]);
        QVERIFY(MostraLaCoppia(f));
        const bool ultima = k + 1 == diverse.size();
        QCOMPARE(f->Finito(), ultima);
        QCOMPARE(f->Command1(0)->isEnabled(), ultima);
        if (!ultima) {
            ClicImmagine(f, p); // already repaired
            QCOMPARE(Ris().Errori, ++errori);
            QCOMPARE(Ris().Esatte, k + 1);
        }
    }
    QCOMPARE(f->Coppia().Case[Prima], f->Coppia().Case[Seconda]);
    for (int p = 1; p <= 8; ++p)
        ClicImmagine(f, p);
    QCOMPARE(Ris().Esatte + Ris().Errori, livello + errori);

    Clic(f->Command1(0));
    QVERIFY(!f->Finito());
    QVERIFY(!f->Command1(0)->isEnabled());
    QCOMPARE(Diverse(f).size(), livello);
    QVERIFY(MostraLaCoppia(f));
    QCOMPARE(Ris().Esatte, livello); // the counts go on
}

// With the mouse the square follows the hovered picture; the gaps of the
// strip and the window's background show none.
void TestFormEs8::passaggioDelMouse_riquadri()
{
    FormEs8 *f = Apri();
    QTest::mouseMove(f->Image1(3), f->Image1(3)->rect().center());
    QTRY_COMPARE(f->RiquadriMostrati(), QList<int>{3});
    const int xVuoto = (f->Image1(0)->geometry().right() + f->Image1(1)->geometry().left()) / 2;
    QVERIFY(xVuoto > f->Image1(0)->geometry().right());
    QTest::mouseMove(f->Picture1(), QPoint(xVuoto, f->Image1(0)->geometry().center().y()));
    QTRY_COMPARE(f->RiquadriMostrati(), QList<int>{});
    QTest::mouseMove(f->Image1(6), f->Image1(6)->rect().center());
    QTRY_COMPARE(f->RiquadriMostrati(), QList<int>{6});
    QTest::mouseMove(f->Image1(1), f->Image1(1)->rect().center());
    QTRY_COMPARE(f->RiquadriMostrati(), QList<int>{1});
    QTest::mouseMove(f->Area(), QPoint(f->Area()->width() - 2, 2));
    QTRY_COMPARE(f->RiquadriMostrati(), QList<int>{});
}

void TestFormEs8::scansione_data()
{
    coppia::ModiELivelli();
}

// A whole exercise by switch: the square steps over the eight pictures and
// never onto the button before the finish; a wrong or repeated choice is an
// error and leaves the position; after the last difference the button is
// highlighted and the keys and the timer leave it there until it is
// selected, which starts the next pair on the first picture.
void TestFormEs8::scansione()
{
    QFETCH(int, modo);
    QFETCH(int, livello);
    Programma::Stato().Imp.ModoScansione = qint16(modo);
    FormEs8 *f = Apri();
    QVERIFY(f->Timer1()->isActive());
    QVERIFY(Tasti(f, modo)->isVisible());
    if (Automatica(modo))
        f->Timer1()->setInterval(30);
    f->mnuLiv(livello)->trigger();
    QCOMPARE(f->PosizioneScansione, 0);
    QCOMPARE(f->RiquadriMostrati(), QList<int>{0});
    QVERIFY(!f->Command1(0)->isEnabled());

    // Around the strip and further: never the button.
    QList<int> visti;
    for (int i = 0; i < 10; ++i) {
        Passo(f, modo);
        visti << f->PosizioneScansione;
        QCOMPARE(f->RiquadriMostrati(), QList<int>{f->PosizioneScansione});
    }
    if (!Automatica(modo))
        QCOMPARE(visti, (QList<int>{1, 2, 3, 4, 5, 6, 7, 0, 1, 2}));
    QVERIFY(!visti.contains(Pulsante));

    const CoppiaLodrine prima = f->Coppia();
    const int sbagliata = Diverse(f, false).last();
    VaiA(f, modo, sbagliata - 1);
    Scegli(f, modo);
    QCOMPARE(Ris().Errori, 1);
    QCOMPARE(f->Coppia().Case, prima.Case);
    QCOMPARE(f->PosizioneScansione, sbagliata - 1);
    QCOMPARE(f->RiquadriMostrati(), QList<int>{sbagliata - 1});

    const QList<int> diverse = Diverse(f);
    int errori = 1;
    for (int k = 0; k < diverse.size(); ++k) {
        const int p = diverse[k];
        VaiA(f, modo, p - 1);
        Scegli(f, modo);
        QCOMPARE(Ris().Esatte, k + 1);
        QCOMPARE(f->Coppia().Case[Seconda][p], prima.Case[Prima][p]);
        QVERIFY(MostraLaCoppia(f));
        if (k + 1 < diverse.size()) {
            QCOMPARE(f->PosizioneScansione, p - 1);
            Scegli(f, modo); // already repaired
            QCOMPARE(Ris().Errori, ++errori);
            QCOMPARE(f->PosizioneScansione, p - 1);
        }
    }
    QVERIFY(f->Finito());
    QCOMPARE(f->PosizioneScansione, Pulsante);
    QCOMPARE(f->Command1(0)->BackColor(), Evidenziato());
    QVERIFY(!f->Command1(0)->isEnabled());
    QCOMPARE(f->RiquadriMostrati(), QList<int>{diverse.last() - 1});
    if (Automatica(modo)) {
        QTest::qWait(200);
    } else {
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up})
            ambiente::Tasto(Tasti(f, modo), k);
    }
    QCOMPARE(f->PosizioneScansione, Pulsante);

    Scegli(f, modo);
    QVERIFY(!f->Finito());
    QCOMPARE(f->PosizioneScansione, 0);
    QCOMPARE(f->RiquadriMostrati(), QList<int>{0});
    QCOMPARE(f->Command1(0)->BackColor(), Normale());
    QCOMPARE(Diverse(f).size(), livello);
    QVERIFY(MostraLaCoppia(f));
    QCOMPARE(Ris().Esatte, livello);
    QCOMPARE(Ris().Errori, errori);
}

void TestFormEs8::tastiera_indietroDalPrimoAllUltimo()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoTastiera;
    FormEs8 *f = Apri();
    CasellaTasti *tasti = f->PictureScansioneManuale();
    ambiente::Tasto(tasti, Qt::Key_Left);
    QCOMPARE(f->PosizioneScansione, 7);
    QCOMPARE(f->RiquadriMostrati(), QList<int>{7});
    ambiente::Tasto(tasti, Qt::Key_Down);
    QCOMPARE(f->PosizioneScansione, 0);
    ambiente::Tasto(tasti, Qt::Key_Up);
    QCOMPARE(f->PosizioneScansione, 7);
    ambiente::Tasto(tasti, Qt::Key_Space); // not a key of this mode
    QCOMPARE(f->PosizioneScansione, 7);
}

// In a scanning mode the pictures take no click and no hover square; a move
// over the strip hides the scanning square until the next step.
void TestFormEs8::scansione_mouseSullaStrisciaNascondeIlRiquadro()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    FormEs8 *f = Apri();
    QCOMPARE(f->RiquadriMostrati(), QList<int>{0});
    for (int p = 1; p <= 8; ++p)
        ClicImmagine(f, p);
    QCOMPARE(Ris().Esatte + Ris().Errori, 0);
    QCOMPARE(Suoni::UltimoSuono(), QString());
    QTest::mouseMove(f->Image1(4), f->Image1(4)->rect().center());
    QTest::qWait(30);
    QCOMPARE(f->RiquadriMostrati(), QList<int>{0});
    QTest::mouseMove(f->Picture1(), QPoint(f->Picture1()->width() - 2, 2));
    QTRY_COMPARE(f->RiquadriMostrati(), QList<int>{});
    QCOMPARE(f->PosizioneScansione, 0);
    ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Space);
    QCOMPARE(f->RiquadriMostrati(), QList<int>{1});
}

void TestFormEs8::istruzioni_data()
{
    QTest::addColumn<int>("modo");
    QTest::newRow("mouse") << int(Impostazioni::ModoMouse);
    QTest::newRow("manuale") << int(Impostazioni::ModoScansioneManuale);
    QTest::newRow("automatica") << int(Impostazioni::ModoScansioneAutomatica);
    QTest::newRow("tastiera") << int(Impostazioni::ModoTastiera);
}

// The instructions button opens the panel over everything and a click on
// its text closes it, in every input mode; a new exercise leaves it open.
void TestFormEs8::istruzioni()
{
    QFETCH(int, modo);
    Programma::Stato().Imp.ModoScansione = qint16(modo);
    FormEs8 *f = Apri();
    QWidget *pannello = f->PannelloIstruzioni();
    QVERIFY(!pannello->isVisible());
    Clic(f->Command1(1));
    QVERIFY(pannello->isVisible());
    QCOMPARE(pannello->parentWidget()->children().last(), pannello); // in front
    QCOMPARE(f->Label1()->text(), Testo(u"0073"_s));
    QCOMPARE(Ris().Esatte + Ris().Errori, 0);
    f->mnuLiv(2)->trigger();
    QVERIFY(pannello->isVisible());
    QTest::mouseClick(f->Label1(), Qt::LeftButton, {}, f->Label1()->rect().center());
    QVERIFY(!pannello->isVisible());
    QTest::mouseClick(f->Label1(), Qt::LeftButton, {}, QPoint(3, 3)); // hidden: nothing
    Clic(f->Command1(1));
    Clic(f->Command1(1));
    QVERIFY(pannello->isVisible());
    QTest::mouseClick(f->Label1(), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(!pannello->isVisible());
    QCOMPARE(Ris().Esatte + Ris().Errori, 0);
}

// Twelve right answers at level 1 raise the level when the next pair starts,
// which then has two differences; the results row holds the level left.
void TestFormEs8::livelliAutomatici_dodiciEsatte()
{
    Programma::Stato().Imp.LivelloAutomatico = true;
    FormEs8 *f = Apri();
    QVERIFY(!f->mnuLivelli()->isEnabled());
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(f->Livello(), 1);
        ClicImmagine(f, Diverse(f).first());
        QVERIFY(f->Finito());
        Clic(f->Command1(0));
    }
    QCOMPARE(f->Livello(), 2);
    QCOMPARE(f->Coppia().Differenze(), 2);
    QCOMPARE(Riga(1), (QStringList{u"Uguali - 1°"_s, u"1"_s, u"12"_s, u"0"_s}));
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 2"_s);
    QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: 0"_s);
}

void TestFormEs8::puntatoreDiSistema()
{
    Programma::Stato().Imp.DisabilitaMousePersonalizzato = true;
    FormEs8 *f = Apri();
    for (int i = 0; i < 8; ++i)
        QCOMPARE(f->Image1(i)->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(f->Command1(1)->cursor().shape(), Qt::ArrowCursor);
    f->mnuEsci()->trigger();
    Programma::Stato().Imp.DisabilitaMousePersonalizzato = false;
    f = Apri();
    QCOMPARE(f->Image1(0)->cursor().shape(), Qt::BitmapCursor);
}

AMBIENTE_MAIN(TestFormEs8)
#include "tst_formes8.moc"
