#include "ambientecoppia.h"
#include "ambienteesercizi.h"
#include "barrastato.h"
#include "casellatasti.h"
#include "colorevb.h"

#include <QApplication>
#include <QMenu>
#include <QtTest>

using namespace Qt::StringLiterals;
using ambiente::Clic;
using ambiente::MostraCasa;

namespace {

using coppia::Prima;
using coppia::Seconda;
constexpr int Pulsante = 9; // the scanning position of the new-exercise button

Risultati &Ris()
{
    return Programma::Stato().Ris;
}

QColor Evidenziato()
{
    return ColoreVB::InQColor(Programma::Stato().Imp.ColoreEvidenziato);
}

using coppia::Diverse;
using coppia::MostraLaCoppia;

FilmatoLodrina *Casa(const FormEs3 *f, int casa)
{
    return casa == Prima ? f->ShockwaveFlash1() : f->ShockwaveFlash2();
}

// A point well inside a part of a house, found through the movie's own hit
// test (the part's exact shape, not its box); null when the part is hidden.
// Parts do not move, so a point once found is kept for the movie's size.
QPoint PuntoDellaParte(const FilmatoLodrina *filmato, int parte)
{
    static QHash<QString, QPoint> trovati;
    const QString chiave = u"%1x%2:%3"_s.arg(filmato->width()).arg(filmato->height()).arg(parte);
    if (const auto it = trovati.constFind(chiave); it != trovati.cend())
        return filmato->parteInPunto(*it) == parte ? *it : QPoint();
    for (int margine : {4, 2, 0}) {
        for (int y = margine; y < filmato->height() - margine; y += 2) {
            for (int x = margine; x < filmato->width() - margine; x += 2) {
                bool dentro = true;
                for (QPoint d : {QPoint(0, 0), QPoint(margine, 0), QPoint(-margine, 0),
                                 QPoint(0, margine), QPoint(0, -margine)}) {
                    if (filmato->parteInPunto(QPointF(x + d.x(), y + d.y())) != parte) {
                        dentro = false;
                        break;
                    }
                }
                if (dentro) {
                    trovati.insert(chiave, QPoint(x, y));
                    return {x, y};
                }
            }
        }
    }
    return {};
}

// Clicks part `parte` on a house with the mouse; false when it is not shown.
bool ClicParte(FormEs3 *f, int casa, int parte)
{
    FilmatoLodrina *filmato = Casa(f, casa);
    const QPoint punto = PuntoDellaParte(filmato, parte);
    if (punto.isNull())
        return false;
    QTest::mouseClick(filmato, Qt::LeftButton, {}, punto);
    return true;
}

// The house on which a part can be clicked: a differing smoke or clouds is
// shown in one house only.
int CasaDoveSiVede(const FormEs3 *f, int parte, int preferita)
{
    if (parte <= 6 || f->Coppia().Case[preferita][parte] == 1)
        return preferita;
    return 1 - preferita;
}

// The outlines of a house in the highlight colour, by part.
QList<int> ContorniEvidenziati(const FormEs3 *f, int casa)
{
    QList<int> parti;
    for (int p = 1; p <= 8; ++p) {
        if (Casa(f, casa)->coloreClip(PartiLodrina::ClipContorno(p)) == f->ColoreScansione())
            parti << p;
    }
    return parti;
}

using coppia::Automatica;
using coppia::Scegli;
using coppia::Tasti;

void Passo(FormEs3 *f, int modo)
{
    coppia::Passo(f, modo, Qt::Key_Down);
}

// Brings the scanning to the outline of a part.
void VaiA(FormEs3 *f, int modo, int posizione)
{
    coppia::VaiA(f, modo, posizione, Qt::Key_Down, [f] { return ContorniEvidenziati(f, Seconda); });
}

} // namespace

// "Uguali - 2°" driven for real: exact clicks on the parts of either house,
// the three scanning modes over the outlines of the second house at every
// level, the movie frames, the instructions panel, click messages naming
// no part.
class TestFormEs3 : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ambiente::Prepara(); }
    void init() { ambiente::Azzera(3); }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void attivazione_data();
    void attivazione();
    void mouse_ogniLivello_data();
    void mouse_ogniLivello();
    void scansione_data();
    void scansione();
    void scansione_clicSulleCaseNonFannoNulla();
    void comandoSenzaParte_errore_data();
    void comandoSenzaParte_errore();
    void istruzioni_data();
    void istruzioni();

  private:
    static FormEs3 *Apri() { return ambiente::Apri<FormEs3>(u"FormEs3"_s, u"0068"_s); }
};

void TestFormEs3::attivazione_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("puntatoreDiSistema");
    QTest::addColumn<bool>("maiuscolo");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("chiave");
    QTest::newRow("mouse") << int(Impostazioni::ModoMouse) << false << false << 2 << u"0101"_s;
    QTest::newRow("mouse, puntatore di sistema")
        << int(Impostazioni::ModoMouse) << true << false << 3 << u"0101"_s;
    QTest::newRow("mouse, maiuscolo")
        << int(Impostazioni::ModoMouse) << false << true << 2 << u"0101"_s;
    QTest::newRow("manuale") << int(Impostazioni::ModoScansioneManuale) << true << false << 0
                             << u"0102"_s;
    QTest::newRow("automatica, maiuscolo")
        << int(Impostazioni::ModoScansioneAutomatica) << false << true << 0 << u"0102"_s;
    QTest::newRow("tastiera") << int(Impostazioni::ModoTastiera) << false << false << 0
                              << u"0102"_s;
}

// The movie frame and the instructions follow the input mode; in a scanning
// mode smoke and clouds are shown in both houses and the chimney of the
// second house is outlined in the highlight colour.
void TestFormEs3::attivazione()
{
    QFETCH(int, modo);
    QFETCH(bool, puntatoreDiSistema);
    QFETCH(bool, maiuscolo);
    QFETCH(int, frame);
    QFETCH(QString, chiave);
    Impostazioni &imp = Programma::Stato().Imp;
    imp.ModoScansione = qint16(modo);
    imp.DisabilitaMousePersonalizzato = puntatoreDiSistema;
    if (maiuscolo)
        imp.TipoScrittura = u"maiuscolo"_s;
    FormEs3 *f = Apri();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), u"Uguali - 2°"_s);
    QCOMPARE(f->ShockwaveFlash1()->frameCorrente(), frame);
    QCOMPARE(f->ShockwaveFlash2()->frameCorrente(), frame);
    const QString istruzioni = Testo(chiave);
    QCOMPARE(f->Label1()->text(), maiuscolo ? istruzioni.toUpper() : istruzioni);
    QVERIFY(!f->PannelloIstruzioni()->isVisible());
    QVERIFY(!f->Command1(0)->isEnabled());
    QCOMPARE(f->Coppia().Differenze(), 1);
    QVERIFY(MostraLaCoppia(f));
    QVERIFY(ContorniEvidenziati(f, Prima).isEmpty());
    if (modo == Impostazioni::ModoMouse) {
        QVERIFY(!f->Timer1()->isActive());
        QVERIFY(ContorniEvidenziati(f, Seconda).isEmpty());
        return;
    }
    QVERIFY(f->Timer1()->isActive());
    QCOMPARE(f->ColoreScansione(), ColoreVB::TrovaColoreScansione(imp.ColoreEvidenziato));
    QCOMPARE(f->PosizioneScansione, 1);
    QCOMPARE(ContorniEvidenziati(f, Seconda), QList<int>{1});
    for (int p = 2; p <= 8; ++p)
        QCOMPARE(f->ShockwaveFlash2()->coloreClip(PartiLodrina::ClipContorno(p)), u"000000"_s);
    for (int casa : {Prima, Seconda}) {
        QCOMPARE(f->Coppia().Case[casa][7], 1);
        QCOMPARE(f->Coppia().Case[casa][8], 1);
    }
}

void TestFormEs3::mouse_ogniLivello_data()
{
    QTest::addColumn<int>("livello");
    for (int livello = 1; livello <= 4; ++livello)
        QTest::addRow("livello %d", livello) << livello;
}

// Clicks on the parts themselves: a part that does not differ is an error on
// either house; a differing one takes the other house's colour in the house
// clicked, and the same part clicked again on the other house is an error.
void TestFormEs3::mouse_ogniLivello()
{
    QFETCH(int, livello);
    FormEs3 *f = Apri();
    f->mnuLiv(livello)->trigger();
    const QList<int> diverse = Diverse(f);
    QCOMPARE(diverse.size(), livello);

    QList<int> uguali; // coloured parts, which both houses always show
    for (int p : Diverse(f, false)) {
        if (p <= 6)
            uguali << p;
    }
    QVERIFY(uguali.size() >= 2);
    const CoppiaLodrine prima = f->Coppia();
    QVERIFY(ClicParte(f, Prima, uguali.first()));
    QVERIFY(ClicParte(f, Seconda, uguali.last()));
    QCOMPARE(Ris().Errori, 2);
    QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: 2"_s);
    QVERIFY(Suoni::UltimoSuono().contains(u"suoni/no/"_s));
    QCOMPARE(f->Coppia().Case, prima.Case);
    QVERIFY(MostraLaCoppia(f));

    int errori = 2;
    for (int k = 0; k < diverse.size(); ++k) {
        const int p = diverse[k];
        const int casa = CasaDoveSiVede(f, p, k % 2 == 0 ? Prima : Seconda);
        const CoppiaLodrine avanti = f->Coppia();
        QVERIFY(ClicParte(f, casa, p));
        QCOMPARE(Ris().Esatte, k + 1);
        QVERIFY(Suoni::UltimoSuono().contains(u"suoni/si/"_s));
        QCOMPARE(f->Coppia().Case[casa][p], avanti.Case[1 - casa][p]);
        QCOMPARE(f->Coppia().Case[1 - casa], avanti.Case[1 - casa]);
        QVERIFY(MostraLaCoppia(f));
        const bool ultima = k + 1 == diverse.size();
        QCOMPARE(f->Finito(), ultima);
        QCOMPARE(f->Command1(0)->isEnabled(), ultima);
        if (!ultima && ClicParte(f, CasaDoveSiVede(f, p, 1 - casa), p)) {
            QCOMPARE(Ris().Errori, ++errori);
            QCOMPARE(Ris().Esatte, k + 1);
        }
    }
    QCOMPARE(f->Coppia().Case[Prima], f->Coppia().Case[Seconda]);
    ClicParte(f, Prima, 2);
    ClicParte(f, Seconda, 5);
    QCOMPARE(Ris().Esatte + Ris().Errori, diverse.size() + errori);

    Clic(f->Command1(0));
    QVERIFY(!f->Finito());
    QVERIFY(!f->Command1(0)->isEnabled());
    QCOMPARE(Diverse(f).size(), livello);
    QVERIFY(MostraLaCoppia(f));
    QCOMPARE(f->ShockwaveFlash1()->frameCorrente(), 2); // not reloaded
}

void TestFormEs3::scansione_data()
{
    coppia::ModiELivelli();
}

// A whole exercise by switch on the outlines of the second house: smoke and
// clouds never differ and choosing them is an error; the button is reached
// only by the finish and the keys and the timer leave it there; selecting it
// starts the next pair with the chimney outlined.
void TestFormEs3::scansione()
{
    QFETCH(int, modo);
    QFETCH(int, livello);
    Programma::Stato().Imp.ModoScansione = qint16(modo);
    FormEs3 *f = Apri();
    if (Automatica(modo))
        f->Timer1()->setInterval(30);
    f->mnuLiv(livello)->trigger();
    QCOMPARE(f->PosizioneScansione, 1);
    QCOMPARE(ContorniEvidenziati(f, Seconda), QList<int>{1});
    const QList<int> diverse = Diverse(f);
    QCOMPARE(diverse.size(), livello);
    QVERIFY(!diverse.contains(7) && !diverse.contains(8));

    QList<int> visti;
    for (int i = 0; i < 10; ++i) {
        Passo(f, modo);
        visti << f->PosizioneScansione;
        QCOMPARE(ContorniEvidenziati(f, Seconda), QList<int>{f->PosizioneScansione});
    }
    if (!Automatica(modo))
        QCOMPARE(visti, (QList<int>{2, 3, 4, 5, 6, 7, 8, 1, 2, 3}));
    QVERIFY(!visti.contains(Pulsante));

    const CoppiaLodrine prima = f->Coppia();
    for (int parte : {7, 8}) {
        VaiA(f, modo, parte);
        Scegli(f, modo);
        QCOMPARE(f->PosizioneScansione, parte);
    }
    QCOMPARE(Ris().Errori, 2);
    QCOMPARE(f->Coppia().Case, prima.Case);

    for (int k = 0; k < diverse.size(); ++k) {
        const int p = diverse[k];
        VaiA(f, modo, p);
        Scegli(f, modo);
        QCOMPARE(Ris().Esatte, k + 1);
        QCOMPARE(f->Coppia().Case[Seconda][p], prima.Case[Prima][p]);
        QCOMPARE(f->Coppia().Case[Prima], prima.Case[Prima]);
        QVERIFY(MostraLaCoppia(f));
        QCOMPARE(ContorniEvidenziati(f, Seconda), QList<int>{p});
    }
    QVERIFY(f->Finito());
    QCOMPARE(f->PosizioneScansione, Pulsante);
    QCOMPARE(f->Command1(0)->BackColor(), Evidenziato());
    QVERIFY(!f->Command1(0)->isEnabled());
    QCOMPARE(ContorniEvidenziati(f, Seconda), QList<int>{diverse.last()});
    if (Automatica(modo)) {
        QTest::qWait(200);
    } else {
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up})
            ambiente::Tasto(Tasti(f, modo), k);
    }
    QCOMPARE(f->PosizioneScansione, Pulsante);
    QCOMPARE(ContorniEvidenziati(f, Seconda), QList<int>{diverse.last()});

    Scegli(f, modo);
    QVERIFY(!f->Finito());
    QCOMPARE(f->PosizioneScansione, 1);
    QCOMPARE(ContorniEvidenziati(f, Seconda), QList<int>{1});
    QCOMPARE(f->Command1(0)->BackColor(),
             ColoreVB::InQColor(Programma::Stato().Imp.ColorePulsanti));
    QCOMPARE(Diverse(f).size(), livello);
    QVERIFY(MostraLaCoppia(f));
    QCOMPARE(f->ShockwaveFlash2()->frameCorrente(), 0);
}

void TestFormEs3::scansione_clicSulleCaseNonFannoNulla()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    FormEs3 *f = Apri();
    f->mnuLiv(4)->trigger();
    const CoppiaLodrine prima = f->Coppia();
    for (int p : Diverse(f)) {
        QVERIFY(ClicParte(f, Prima, p));
        QVERIFY(ClicParte(f, Seconda, p));
    }
    QCOMPARE(Ris().Esatte + Ris().Errori, 0);
    QCOMPARE(f->Coppia().Case, prima.Case);
    QCOMPARE(Suoni::UltimoSuono(), QString());
}

void TestFormEs3::comandoSenzaParte_errore_data()
{
    QTest::addColumn<QString>("comando");
    QTest::newRow("0") << u"0"_s;
    QTest::newRow("9") << u"9"_s;
    QTest::newRow("-1") << u"-1"_s;
    QTest::newRow("99999") << u"99999"_s;
    QTest::newRow("parola") << u"tetto"_s;
    QTest::newRow("vuoto") << QString();
}

// A click message that names no part is a wrong answer, on either house.
void TestFormEs3::comandoSenzaParte_errore()
{
    QFETCH(QString, comando);
    FormEs3 *f = Apri();
    const CoppiaLodrine prima = f->Coppia();
    emit f->ShockwaveFlash1()->FSCommand(comando, QString());
    emit f->ShockwaveFlash2()->FSCommand(comando, u"x"_s);
    QCOMPARE(Ris().Errori, 2);
    QCOMPARE(Ris().Esatte, 0);
    QCOMPARE(f->Coppia().Case, prima.Case);
    QVERIFY(!f->Finito());
    // A message with the number of the differing part, however written, is right.
    emit f->ShockwaveFlash2()->FSCommand(u" %1.2"_s.arg(Diverse(f).first()), QString());
    QCOMPARE(Ris().Esatte, 1);
    QVERIFY(f->Finito());
}

void TestFormEs3::istruzioni_data()
{
    QTest::addColumn<int>("modo");
    QTest::newRow("mouse") << int(Impostazioni::ModoMouse);
    QTest::newRow("manuale") << int(Impostazioni::ModoScansioneManuale);
    QTest::newRow("automatica") << int(Impostazioni::ModoScansioneAutomatica);
    QTest::newRow("tastiera") << int(Impostazioni::ModoTastiera);
}

void TestFormEs3::istruzioni()
{
    QFETCH(int, modo);
    Programma::Stato().Imp.ModoScansione = qint16(modo);
    FormEs3 *f = Apri();
    QWidget *pannello = f->PannelloIstruzioni();
    QVERIFY(!pannello->isVisible());
    Clic(f->Command1(1));
    QVERIFY(pannello->isVisible());
    QCOMPARE(pannello->parentWidget()->children().last(), pannello);
    f->mnuLiv(3)->trigger();
    QVERIFY(pannello->isVisible());
    QTest::mouseClick(f->Label1(), Qt::LeftButton, {}, f->Label1()->rect().center());
    QVERIFY(!pannello->isVisible());
    Clic(f->Command1(1));
    QVERIFY(pannello->isVisible());
    QTest::mouseClick(f->Label1(), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(!pannello->isVisible());
    QCOMPARE(Ris().Esatte + Ris().Errori, 0);
}

AMBIENTE_MAIN(TestFormEs3)
#include "tst_formes3.moc"
