/*
 * Tests for the "Trova gli intrusi" window, FormEs6. The form shows a grid of houses per level,
 * and the one house with every feature must be kept while the others are removed. Before each
 * test, init resets the shared state. A test then sets the scanning mode, pointer or lettering in
 * Programma::Stato() and opens the form with Apri or ApriAlLivello. Clicks and keys are sent
 * through the helpers of the griglia namespace. The tests check the results counters via Ris(),
 * which houses are shown, where the highlight frame Shape1 sits, and what happens once only the
 * model remains.
 */
#include "ambientegriglia.h"
#include "barrastato.h"
#include "formes6.h"

#include <QLabel>
#include <QMenu>
#include <QTextEdit>
#include <QtTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace griglia;

// "Trova gli intrusi" driven for real: the grid of every level, removing the
// intruders by mouse and by switch, the highlight's moves in the three
// scanning modes, the new exercise and the houses kept on their cells.
class TestFormEs6 : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ambiente::Prepara(); }
    // Runs before each test and each data row, so the counters start from what ambiente::Azzera(7)
    // leaves.
    void init() { ambiente::Azzera(7); }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void attivazione_mouse();
    void griglia_data();
    void griglia();
    void mouse_eliminaGliIntrusi_data();
    void mouse_eliminaGliIntrusi();
    void mouse_puntatoreDiSistema_frame0();
    void clicInScansione_tastiInMouse_nonFannoNulla();
    void scansioneManuale_eliminaERicomincia();
    void tastiera_data();
    void tastiera();
    void tastiera_colonnaSenzaCase_data();
    void tastiera_colonnaSenzaCase();
    void scansioneAutomatica_passiESpazio();
    void scansioneAutomatica_risoltoFermaIlTimer();
    void livelliAutomatici_salgonoDopoDiciottoEsatte();
    void ridimensiona_caseRestanoSulleCelle_data();
    void ridimensiona_caseRestanoSulleCelle();
    void descrizione_maiuscolo();
    void nuovoEsercizio_caseDipinteUnaVolta();

  private:
    // Every test opens the form through this helper or ApriAlLivello.
    static FormEs6 *Apri() { return ambiente::Apri<FormEs6>(u"FormEs6"_s, u"0071"_s); }
    // The form opens at level 1, so other levels are reached with mnuLiv_Click. A null form is
    // passed back unchanged.
    static FormEs6 *ApriAlLivello(int livello)
    {
        FormEs6 *f = Apri();
        if (f && livello != 1)
            f->mnuLiv_Click(livello);
        return f;
    }
    // A read-only shortcut to the shared results.
    static const Risultati &Ris() { return Programma::Stato().Ris; }
    // The highlight moved with Space onto house k.
    static void SpazioFinoA(FormEs6 *f, int k)
    {
        // At most 24 presses. If house k is never reached, for instance because it was removed,
        // the QCOMPARE below fails.
        for (int i = 0; i < 24 && f->LodrinaCorrente() != k; ++i)
            Tasto(f, Qt::Key_Space);
        QCOMPARE(f->LodrinaCorrente(), k);
    }
};

void TestFormEs6::attivazione_mouse()
{
    FormEs6 *f = Apri();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), u"Trova gli intrusi"_s);
    QCOMPARE(f->Istruzioni()->text(),
             u"Elimina le lodrine che non possiedono tutte le caratteristiche"_s);
    QCOMPARE(f->Livello(), 1);
    // Level 1 has two houses, and the highlight and the button are unused until the exercise is
    // solved.
    QCOMPARE(f->NumeroLodrine(), 2);
    QCOMPARE(Mostrate(f), (QList<int>{0, 1}));
    QVERIFY(!f->Shape1()->isVisible());
    QVERIFY(!f->Command1(0)->isEnabled());
    QVERIFY(!f->Finito());
    QVERIFY(!f->Timer1()->isActive());
    // In mouse mode no grid cell of any level 1 to 5 is visible.
    for (int livello = 1; livello <= 5; ++livello) {
        for (int k = 0; k < GrigliaCase::NumeroLodrine(livello); ++k)
            QVERIFY(!f->Cella(livello, k)->isVisible());
    }
    for (int k = 0; k < 2; ++k) {
        QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(k), f->Modello().Case[k]));
        // Mouse mode with the custom pointer shows frame 1. In scanning mode, or with the system
        // pointer, the tests below expect frame 0.
        QCOMPARE(f->ShockwaveFlash1(k)->frameCorrente(), 1);
    }
    // The text box shows the description with each CRLF turned into LF.
    QCOMPARE(f->Text1()->toPlainText(), QString(f->Descrizione()).replace(u"\r\n"_s, u"\n"_s));
    // The description always has eight lines, each ending in a full stop.
    QCOMPARE(f->Descrizione().count(u".\r\n"_s), 8);
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 1"_s);
    // The frame colour comes from the highlight colour in the settings.
    QCOMPARE(f->Shape1()->BorderColor(),
             ColoreVB::InQColor(Programma::Stato().Imp.ColoreEvidenziato));
}

// Each level lays its houses on its own cells; the houses beyond stay hidden
// whatever grid came before.
void TestFormEs6::griglia_data()
{
    QTest::addColumn<int>("prima");
    QTest::addColumn<int>("livello");
    // Two earlier grids times five levels give ten rows. Going from level 5 down checks that the
    // houses of the bigger grid are hidden again.
    for (int prima : {1, 5}) {
        for (int livello = 1; livello <= 5; ++livello)
            QTest::addRow("%d after %d", livello, prima) << prima << livello;
    }
}

void TestFormEs6::griglia()
{
    QFETCH(int, prima);
    QFETCH(int, livello);
    FormEs6 *f = ApriAlLivello(prima);
    f->mnuLiv_Click(livello);
    const int n = GrigliaCase::NumeroLodrine(livello);
    QCOMPARE(f->NumeroLodrine(), n);
    QCOMPARE(Mostrate(f), Tutte(n));
    QVERIFY(CaseSulleCelle(f, livello));
    QCOMPARE(f->Modello().Case.size(), n);
    for (int k = 0; k < n; ++k)
        QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(k), f->Modello().Case[k]));
    // The highlight frame is one pixel wider than a house.
    QCOMPARE(f->Shape1()->width(), f->ShockwaveFlash1(0)->width() + 1);
}

void TestFormEs6::mouse_eliminaGliIntrusi_data()
{
    QTest::addColumn<int>("livello");
    for (int livello = 1; livello <= 5; ++livello)
        QTest::addRow("level %d", livello) << livello;
}

// Every intruder removed is a right answer; the model is an error, also
// once it is alone; the button then starts the next exercise.
void TestFormEs6::mouse_eliminaGliIntrusi()
{
    QFETCH(int, livello);
    FormEs6 *f = ApriAlLivello(livello);
    const int n = f->NumeroLodrine();
    const int giusta = f->LodrinaGiusta();
    // Clicking the model counts an error, plays the "no" sound and leaves the house shown.
    ClicCasa(f, giusta);
    QCOMPARE(Ris().Errori, 1);
    QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: 1"_s);
    QVERIFY(Suoni::UltimoSuono().contains(u"suoni/no/"_s));
    QVERIFY(f->CasaMostrata(giusta));
    int esatte = 0;
    for (int k = 0; k < n; ++k) {
        if (k == giusta)
            continue;
        // Until the last intruder goes, the frame is hidden and the button disabled.
        QVERIFY(!f->Shape1()->isVisible());
        QVERIFY(!f->Command1(0)->isEnabled());
        ClicCasa(f, k);
        ++esatte;
        QCOMPARE(Ris().Esatte, esatte);
        QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: %1"_s.arg(esatte));
        QCOMPARE(f->LodrineEliminate(), esatte);
        QVERIFY(!f->CasaMostrata(k));
        QVERIFY(Suoni::UltimoSuono().contains(u"suoni/si/"_s));
    }
    // Only the model is left. The exercise is solved, the frame sits on the model, and the button
    // is enabled but not highlighted in mouse mode.
    QCOMPARE(Mostrate(f), QList<int>{giusta});
    QVERIFY(f->Finito());
    QVERIFY(RiquadroSu(f, giusta));
    QVERIFY(f->Command1(0)->isEnabled());
    QVERIFY(!PulsanteEvidenziato(f));
    // The model stays an error even when alone: two more clicks make three errors, with n - 1
    // right answers.
    ClicCasa(f, giusta);
    ClicCasa(f, giusta);
    QCOMPARE(Ris().Errori, 3);
    QCOMPARE(Ris().Esatte, n - 1);

    const QString descrizione = f->Descrizione();
    // The button shows all n houses again, clears the removed count and words a new description.
    ambiente::Clic(f->Command1(0));
    QVERIFY(!f->Finito());
    QCOMPARE(Mostrate(f), Tutte(n));
    QVERIFY(!f->Command1(0)->isEnabled());
    QVERIFY(!f->Shape1()->isVisible());
    QCOMPARE(f->LodrineEliminate(), 0);
    QVERIFY(f->Descrizione() != descrizione);
    for (int k = 0; k < n; ++k)
        QVERIFY(ambiente::FilmatoCasa(f->ShockwaveFlash1(k)));
}

void TestFormEs6::mouse_puntatoreDiSistema_frame0()
{
    // With the system pointer, each of the six level 3 houses shows frame 0.
    Programma::Stato().Imp.DisabilitaMousePersonalizzato = true;
    FormEs6 *f = ApriAlLivello(3);
    for (int k = 0; k < 6; ++k)
        QCOMPARE(f->ShockwaveFlash1(k)->frameCorrente(), 0);
}

void TestFormEs6::clicInScansione_tastiInMouse_nonFannoNulla()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    FormEs6 *f = ApriAlLivello(2);
    QCOMPARE(f->ShockwaveFlash1(0)->frameCorrente(), 0);
    // In manual scanning, clicks on the four houses neither remove anything nor count a result.
    for (int k = 0; k < 4; ++k)
        ClicCasa(f, k);
    QCOMPARE(Ris().Esatte + Ris().Errori, 0);
    QCOMPARE(Mostrate(f), Tutte(4));

    // Back in mouse mode and activated again, the form shows houses 0 and 1 only. The keys move no
    // frame and count nothing.
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoMouse;
    GestoreFinestre::Attiva(f);
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Right, Qt::Key_Down})
        Tasto(f, k);
    QCOMPARE(Ris().Esatte + Ris().Errori, 0);
    QCOMPARE(Mostrate(f), (QList<int>{0, 1}));
    QVERIFY(!f->Shape1()->isVisible());
}

// Space moves, Enter removes the house under the highlight; the emptied cell
// keeps the highlight until it moves, and the next move skips it. Once
// solved, Space leaves the highlight on the button and Enter starts again.
void TestFormEs6::scansioneManuale_eliminaERicomincia()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    FormEs6 *f = ApriAlLivello(3);
    QVERIFY(f->PictureScansioneManuale()->isVisible());
    // The timer runs in manual scanning too.
    QVERIFY(f->Timer1()->isActive());
    QCOMPARE(f->LodrinaCorrente(), 0);
    QVERIFY(RiquadroSu(f, 0));
    Tasto(f, Qt::Key_Space);
    QVERIFY(RiquadroSu(f, 1));
    const int giusta = f->LodrinaGiusta();
    SpazioFinoA(f, giusta);
    // Return on the model is an error, and the model stays.
    Tasto(f, Qt::Key_Return);
    QCOMPARE(Ris().Errori, 1);
    QVERIFY(f->CasaMostrata(giusta));

    const int primo = Intruso(f);
    SpazioFinoA(f, primo);
    Tasto(f, Qt::Key_Return);
    QCOMPARE(Ris().Esatte, 1);
    QVERIFY(!f->CasaMostrata(primo));
    // The emptied cell keeps the frame until the next move.
    QVERIFY(RiquadroSu(f, primo));
    Tasto(f, Qt::Key_Return); // the emptied cell: nothing
    QCOMPARE(Ris().Esatte + Ris().Errori, 2);
    Tasto(f, Qt::Key_Space);
    // The next step moves on one index and wraps after the sixth house: primo 5 goes to 0.
    QCOMPARE(f->LodrinaCorrente(), primo + 1 == 6 ? 0 : primo + 1);
    // Twelve steps, two rounds of six cells, land only on houses still shown.
    for (int passo = 0; passo < 12; ++passo) {
        Tasto(f, Qt::Key_Space);
        QVERIFY(f->CasaMostrata(f->LodrinaCorrente()));
    }
    for (int k = 0; k < 6; ++k) {
        if (k == giusta || !f->CasaMostrata(k))
            continue;
        SpazioFinoA(f, k);
        QVERIFY(!f->Finito());
        // Until the last intruder goes, the button is not highlighted.
        QVERIFY(!PulsanteEvidenziato(f));
        Tasto(f, Qt::Key_Return);
    }
    // Six houses minus the model give five right answers.
    QCOMPARE(Ris().Esatte, 5);
    QVERIFY(f->Finito());
    QVERIFY(PulsanteEvidenziato(f));
    // In scanning mode the button stays disabled even when solved. The highlight on it is what
    // Return acts on.
    QVERIFY(!f->Command1(0)->isEnabled());
    QVERIFY(RiquadroSu(f, giusta));
    const int ferma = f->LodrinaCorrente();
    // Once solved, Space does not move the highlight.
    Tasto(f, Qt::Key_Space);
    QCOMPARE(f->LodrinaCorrente(), ferma);
    QVERIFY(RiquadroSu(f, giusta));
    Tasto(f, Qt::Key_Return);
    QVERIFY(!f->Finito());
    QVERIFY(!PulsanteEvidenziato(f));
    QCOMPARE(Mostrate(f), Tutte(6));
    QCOMPARE(f->LodrinaCorrente(), 0);
    QVERIFY(RiquadroSu(f, 0));
    // Five right answers and one error: the empty cell and the restart added nothing.
    QCOMPARE(Ris().Esatte + Ris().Errori, 6);
}

// Arrow keys in keyboard mode: Right and Left one house, Down and Up one row
// of the grid in the same column, wrapping; nothing at level 1.
void TestFormEs6::tastiera_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<QList<int>>("tasti");
    QTest::addColumn<QList<int>>("posizioni");
    const int R = Qt::Key_Right, L = Qt::Key_Left, D = Qt::Key_Down, U = Qt::Key_Up;
    QTest::newRow("1") << 1 << QList<int>{D, U, R, R, L, D} << QList<int>{0, 0, 1, 0, 1, 1};
    // Level 2 is two houses per row. Down from 0 reaches 2, Down again wraps to 0, Up goes to 2,
    // Right to 3, Down wraps to 1, Left to 0, and Left wraps to 3. At level 1 only Right and Left
    // move.
    QTest::newRow("2") << 2 << QList<int>{D, D, U, R, D, L, L} << QList<int>{2, 0, 2, 3, 1, 0, 3};
    QTest::newRow("3") << 3 << QList<int>{U, D, L, D, D} << QList<int>{3, 0, 5, 2, 5};
    QTest::newRow("4") << 4 << QList<int>{D, D, R, D, U, U, L} << QList<int>{3, 6, 7, 1, 7, 4, 3};
    QTest::newRow("5") << 5 << QList<int>{U, U, L, D, R, R} << QList<int>{8, 4, 3, 7, 8, 9};
}

void TestFormEs6::tastiera()
{
    QFETCH(int, livello);
    QFETCH(QList<int>, tasti);
    QFETCH(QList<int>, posizioni);
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoTastiera;
    FormEs6 *f = ApriAlLivello(livello);
    QCOMPARE(f->LodrinaCorrente(), 0);
    QList<int> viste;
    for (int tasto : tasti) {
        Tasto(f, Qt::Key(tasto));
        viste << f->LodrinaCorrente();
        // After every key the frame sits on the current house.
        QVERIFY(RiquadroSu(f, f->LodrinaCorrente()));
    }
    QCOMPARE(viste, posizioni);
    // Moving the highlight never counts a result.
    QCOMPARE(Ris().Esatte + Ris().Errori, 0);
}

// The houses of a column all removed and the highlight on the last of them:
// Down and Up look once round the column and go on to the next house shown.
void TestFormEs6::tastiera_colonnaSenzaCase_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("tasto");
    // Down and Up for levels 2 to 5: eight rows.
    for (int livello = 2; livello <= 5; ++livello) {
        QTest::addRow("level %d, Down", livello) << livello << int(Qt::Key_Down);
        QTest::addRow("level %d, Up", livello) << livello << int(Qt::Key_Up);
    }
}

void TestFormEs6::tastiera_colonnaSenzaCase()
{
    QFETCH(int, livello);
    QFETCH(int, tasto);
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoTastiera;
    FormEs6 *f = ApriAlLivello(livello);
    const int colonne = GrigliaCase::Colonne(livello);
    const int n = f->NumeroLodrine();
    int colonna = 0;
    // LodrinaGiusta % colonne is the model's column, so this picks the first column without the
    // model. At level 2 with the model at 0, column 1 is chosen.
    while (colonna == f->LodrinaGiusta() % colonne)
        ++colonna;
    // Right moves along the first row to that column.
    for (int i = 0; i < colonna; ++i)
        Tasto(f, Qt::Key_Right);
    // Walks down the column, removing each house with Return, so the whole column ends empty.
    for (int riga = 0; riga < GrigliaCase::Righe(livello); ++riga) {
        QCOMPARE(f->LodrinaCorrente(), colonna + riga * colonne);
        Tasto(f, Qt::Key_Return);
        QVERIFY(!f->CasaMostrata(f->LodrinaCorrente()));
        if (riga + 1 < GrigliaCase::Righe(livello))
            Tasto(f, Qt::Key_Down);
    }
    const int ultima = f->LodrinaCorrente();
    // The expected stop is the first house still shown after the last one removed, scanning
    // forward and wrapping past n - 1 to 0.
    int attesa = ultima;
    do
        attesa = attesa + 1 == n ? 0 : attesa + 1;
    while (!f->CasaMostrata(attesa));
    Tasto(f, Qt::Key(tasto));
    QCOMPARE(f->LodrinaCorrente(), attesa);
    QVERIFY(RiquadroSu(f, attesa));
}

// The timer steps the highlight over the houses shown; Space held pauses it,
// released it selects.
void TestFormEs6::scansioneAutomatica_passiESpazio()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneAutomatica;
    FormEs6 *f = ApriAlLivello(2);
    CasellaTasti *tasti = f->PictureScansioneAutomatica();
    QVERIFY(tasti->isVisible());
    QCOMPARE(f->LodrinaCorrente(), 0);
    // A 40 ms interval keeps the timed waits short.
    f->Timer1()->setInterval(40);
    const int intruso = Intruso(f);
    QTRY_COMPARE_WITH_TIMEOUT(f->LodrinaCorrente(), intruso, 3000);
    // Pressing Space stops the timer, and 200 ms later the highlight has not moved. The release
    // removes the intruder and restarts the timer.
    QTest::keyPress(tasti, Qt::Key_Space);
    QVERIFY(!f->Timer1()->isActive());
    QTest::qWait(200);
    QCOMPARE(f->LodrinaCorrente(), intruso);
    QTest::keyRelease(tasti, Qt::Key_Space);
    QVERIFY(f->Timer1()->isActive());
    QCOMPARE(Ris().Esatte, 1);
    QVERIFY(!f->CasaMostrata(intruso));
    QList<int> viste;
    // The next six ticks land only on houses shown, never on the removed intruder.
    for (int i = 0; i < 6; ++i) {
        const int prima = f->LodrinaCorrente();
        QTRY_VERIFY_WITH_TIMEOUT(f->LodrinaCorrente() != prima, 2000);
        viste << f->LodrinaCorrente();
        QVERIFY(f->CasaMostrata(f->LodrinaCorrente()));
    }
    QVERIFY(!viste.contains(intruso));
}

// Once solved, the ticks move nothing and the next Space starts anew.
void TestFormEs6::scansioneAutomatica_risoltoFermaIlTimer()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneAutomatica;
    FormEs6 *f = Apri();
    CasellaTasti *tasti = f->PictureScansioneAutomatica();
    f->Timer1()->setInterval(40);
    // Level 1 has two houses, so the intruder is the other index.
    const int intruso = 1 - f->LodrinaGiusta();
    QTRY_COMPARE_WITH_TIMEOUT(f->LodrinaCorrente(), intruso, 3000);
    QTest::keyPress(tasti, Qt::Key_Space);
    QTest::keyRelease(tasti, Qt::Key_Space);
    // One removal solves level 1, and the frame moves onto the model.
    QVERIFY(f->Finito());
    QVERIFY(PulsanteEvidenziato(f));
    QVERIFY(RiquadroSu(f, f->LodrinaGiusta()));
    // After 250 ms of ticks the current index still names the removed intruder, and the frame
    // stays on the model.
    QTest::qWait(250);
    QCOMPARE(f->LodrinaCorrente(), intruso);
    QVERIFY(RiquadroSu(f, f->LodrinaGiusta()));
    // Space on the solved exercise starts a new one with houses 0 and 1 and counts no result.
    QTest::keyPress(tasti, Qt::Key_Space);
    QTest::keyRelease(tasti, Qt::Key_Space);
    QVERIFY(!f->Finito());
    QCOMPARE(Mostrate(f), (QList<int>{0, 1}));
    QCOMPARE(Ris().Esatte + Ris().Errori, 1);
}

// Automatic levels: a new exercise after eighteen right answers comes at
// level 2, with its own grid, and the level's results row is written.
void TestFormEs6::livelliAutomatici_salgonoDopoDiciottoEsatte()
{
    Programma::Stato().Imp.LivelloAutomatico = true;
    FormEs6 *f = Apri();
    QVERIFY(!f->mnuLivelli()->isEnabled());
    // Eighteen level 1 exercises, each solved with one right answer. The next one comes at level 2
    // with four houses.
    for (int esercizio = 0; esercizio < 18; ++esercizio) {
        QCOMPARE(f->NumeroLodrine(), 2);
        ClicCasa(f, 1 - f->LodrinaGiusta());
        QVERIFY(f->Finito());
        ambiente::Clic(f->Command1(0));
    }
    QCOMPARE(f->Livello(), 2);
    QCOMPARE(f->NumeroLodrine(), 4);
    QVERIFY(CaseSulleCelle(f, 2));
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 2"_s);
    QCOMPARE(ambiente::Riga(1).first(), u"Trova gli intrusi"_s);
    // Row 1 starts with the exercise title, and its second field is filled.
    QVERIFY(!ambiente::Riga(1)[1].isEmpty());
}

// A new size, as a window manager gives it late: the houses stay on the
// scaled cells of their grid, and the highlight on its house.
void TestFormEs6::ridimensiona_caseRestanoSulleCelle_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("modo");
    QTest::newRow("1, mouse") << 1 << int(Impostazioni::ModoMouse);
    QTest::newRow("4, keyboard") << 4 << int(Impostazioni::ModoTastiera);
    QTest::newRow("5, manual") << 5 << int(Impostazioni::ModoScansioneManuale);
}

void TestFormEs6::ridimensiona_caseRestanoSulleCelle()
{
    QFETCH(int, livello);
    QFETCH(int, modo);
    // The data column holds int, while the setting takes qint16.
    Programma::Stato().Imp.ModoScansione = qint16(modo);
    FormEs6 *f = ApriAlLivello(livello);
    // In keyboard mode Down moves the highlight away from house 0 before the resize.
    if (modo == Impostazioni::ModoTastiera)
        Tasto(f, Qt::Key_Down);
    const QRect prima = f->ShockwaveFlash1(1)->geometry();
    // Shrinks the window to 2/3 of its width and 3/4 of its height. processEvents lets the late
    // resize reach the layout before the checks.
    f->resize(f->width() * 2 / 3, f->height() * 3 / 4);
    QCoreApplication::processEvents();
    QVERIFY(f->ShockwaveFlash1(1)->geometry() != prima);
    QVERIFY(CaseSulleCelle(f, livello));
    QCOMPARE(Mostrate(f), Tutte(f->NumeroLodrine()));
    if (modo != Impostazioni::ModoMouse)
        QVERIFY(RiquadroSu(f, f->LodrinaCorrente()));
    QCOMPARE(f->Shape1()->width(), f->ShockwaveFlash1(0)->width() + 1);
    // Full screen brings house 1 back to its original geometry, still on its cell.
    f->SchermoIntero();
    QCoreApplication::processEvents();
    QVERIFY(CaseSulleCelle(f, livello));
    QCOMPARE(f->ShockwaveFlash1(1)->geometry(), prima);
}

void TestFormEs6::descrizione_maiuscolo()
{
    // Uppercase lettering keeps the eight-line layout of the description.
    Programma::Stato().Imp.TipoScrittura = u"maiuscolo"_s;
    FormEs6 *f = Apri();
    QCOMPARE(f->Descrizione(), f->Descrizione().toUpper());
    QCOMPARE(f->Descrizione().count(u".\r\n"_s), 8);
}

// After a solved exercise the houses take the house movie again: each is
// drawn once, in its new colours, not first in the movie's own colours.
void TestFormEs6::nuovoEsercizio_caseDipinteUnaVolta()
{
    // Level 5: every house but the model is removed, solving the exercise.
    FormEs6 *f = ApriAlLivello(5);
    const int n = f->NumeroLodrine();
    for (int k = 0; k < n; ++k) {
        if (k != f->LodrinaGiusta())
            ClicCasa(f, k);
    }
    QVERIFY(f->Finito());
    ambiente::DipingiOra(f); // what the solved exercise left to paint
    // One counter per house. Each ContaEventi adds the Paint events of house k to its counter for
    // as long as it lives, here until the test returns.
    std::vector<int> pitture(std::size_t(n), 0);
    std::vector<std::unique_ptr<ambiente::ContaEventi>> conte;
    for (int k = 0; k < n; ++k)
        conte.push_back(std::make_unique<ambiente::ContaEventi>(
            f->ShockwaveFlash1(k), QEvent::Paint, &pitture[std::size_t(k)]));
    // The new exercise is painted once more. Each house must count exactly one paint.
    ambiente::Clic(f->Command1(0));
    ambiente::DipingiOra(f);
    QCOMPARE(Mostrate(f), Tutte(n));
    for (int k = 0; k < n; ++k)
        QVERIFY2(pitture[std::size_t(k)] == 1,
                 qPrintable(u"house %1 painted %2 times"_s.arg(k).arg(pitture[std::size_t(k)])));
}

AMBIENTE_MAIN(TestFormEs6)
#include "tst_formes6.moc"
