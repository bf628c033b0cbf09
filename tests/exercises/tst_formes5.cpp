/*
 * Tests for the "Insiemi" exercise window, FormEs5, driven through its accessors and simulated
 * clicks and keys. Before each test, init resets the shared program state. A test then sets the
 * scanning mode, lettering, level or automatic levels in Programma::Stato() and opens a fresh form
 * with Apri. It answers until the rule is finished and checks the results counters, status bar
 * panels, last sound, results rows and what the two sets show. The helpers Giusta and
 * InsiemiMostrati work out the expected answer and the expected sets from the exercise's own data,
 * so the form's stored answer is compared against an independent computation.
 */
#include "ambienteesercizi.h"
#include "barrastato.h"
#include "casellatasti.h"
#include "cursoreattesa.h"
#include "formes5.h"
#include "lineaesercizio.h"

#include <QApplication>
#include <QMenu>
#include <QtTest>

using namespace Qt::StringLiterals;
using ambiente::Clic;
using ambiente::Evidenziati;
using ambiente::Riga;

// "Insiemi" driven for real: the rule and the house, the two sets filled by
// right answers, the end of an exercise, by mouse and in the three scanning
// modes, with levels and results rows.
class TestFormEs5 : public QObject {
    Q_OBJECT

  private slots:
    // initTestCase runs once before all tests. init runs before each test function and before each
    // data row, so every test starts from what ambiente::Azzera(12) leaves, not from the previous
    // test's results.
    void initTestCase() { ambiente::Prepara(); }
    void init() { ambiente::Azzera(12); }
    // Runs once after the last test, so windows opened by earlier tests stay loaded until then.
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void attivazione_regolaCasaEInsiemiVuoti();
    void mouse_partitaFinoAllaFine_data();
    void mouse_partitaFinoAllaFine();
    void mouse_sbagliataTieneLaCasa();
    void clicInScansione_nonFannoNulla();
    void scansioneManuale_partitaEFine();
    void tastiera_data();
    void tastiera();
    void scansioneAutomatica_partitaEFine();
    void livelliAutomatici_cambianoTraUnaRegolaELAltra();
    void menuLivelli_nuovaRegolaEInsiemiVuoti();
    void lettere_data();
    void lettere();
    void altraLingua_apertureLetteQuandoSiScriveLaRegola();
    void modaleChiusa_ricominciaALivello1();

  private:
    // Every test opens the form through this helper, and the first test checks that the pointer is
    // not null.
    static FormEs5 *Apri() { return ambiente::Apri<FormEs5>(u"FormEs5"_s, u"0070"_s); }

    // The right answer judged from the rule's conditions and the house shown.
    static int Giusta(const FormEs5 *f)
    {
        // A reference into the form, so the values read below are those of the house currently
        // shown.
        const EsercizioInsiemi &es = f->Esercizio();
        const bool c1 = es.Casa[es.PartePrima] == es.ValorePrimo;
        const bool c2 = es.Casa[es.ParteSeconda] == es.ValoreSecondo;
        // Level 1 and any level outside 2 to 4 judge by the first condition alone. Level 2 needs
        // both, level 3 either, and level 4 exactly one. For example, at level 4 with c1 and c2
        // both true, dentro is false and the answer is 1.
        bool dentro = c1;
        switch (f->Livello()) {
        case 2:
            dentro = c1 && c2;
            break;
        case 3:
            dentro = c1 || c2;
            break;
        case 4:
            dentro = c1 != c2;
            break;
        default:
            break;
        }
        // Index 0 is the "Sì" button and 1 is "No", matching the texts checked in
        // attivazione_regolaCasaEInsiemiVuoti.
        return dentro ? 0 : 1;
    }

    // Counts the visible places of the Sì set (ShockwaveFlash2) when si is true, else of the No
    // set (ShockwaveFlash3). Each bool adds 0 or 1, so the result lies between 0 and PostiInsieme.
    static int Mostrate(const FormEs5 *f, bool si)
    {
        int n = 0;
        for (int i = 0; i < EsercizioInsiemi::PostiInsieme; ++i)
            n += (si ? f->ShockwaveFlash2(i) : f->ShockwaveFlash3(i))->isVisible();
        return n;
    }

    // The sets show exactly the houses placed, in order.
    static bool InsiemiMostrati(const FormEs5 *f)
    {
        const EsercizioInsiemi &es = f->Esercizio();
        // Places fill from index 0 without gaps: place i must be visible exactly when i is below
        // the set's count.
        for (int i = 0; i < EsercizioInsiemi::PostiInsieme; ++i) {
            const FilmatoLodrina *si = f->ShockwaveFlash2(i);
            const FilmatoLodrina *no = f->ShockwaveFlash3(i);
            if (si->isVisible() != (i < es.NumeroSi) || no->isVisible() != (i < es.NumeroNo))
                return false;
            // A visible place must also show the house stored at the same index of InsiemeSi or
            // InsiemeNo.
            if (i < es.NumeroSi && !ambiente::MostraCasa(si, es.InsiemeSi[std::size_t(i)]))
                return false;
            if (i < es.NumeroNo && !ambiente::MostraCasa(no, es.InsiemeNo[std::size_t(i)]))
                return false;
        }
        return true;
    }

    // Answers by switch: steps to the right answer, then selects.
    static void RispondiConTasti(FormEs5 *f, Qt::Key passo, Qt::Key scelta)
    {
        // One step is enough because during a rule the highlight alternates between buttons 0 and
        // 1 only. Call this only while the rule is not finished, when button 2 cannot hold the
        // highlight.
        CasellaTasti *tasti = f->PictureScansioneManuale();
        if (f->PulsanteCorrente() != Giusta(f))
            ambiente::Tasto(tasti, passo);
        ambiente::Tasto(tasti, scelta);
    }
};

// Checks the state right after opening: level 1, the rule and house shown, both sets empty, and
// the button that moves on disabled.
void TestFormEs5::attivazione_regolaCasaEInsiemiVuoti()
{
    FormEs5 *f = Apri();
    QVERIFY(f);
    const EsercizioInsiemi &es = f->Esercizio();
    QCOMPARE(f->windowTitle(), u"Insiemi"_s);
    QCOMPARE(f->Livello(), 1);
    // Panel 3 of the status bar carries the level.
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 1"_s);
    QCOMPARE(f->Command1(0)->text(), u"Sì"_s);
    QCOMPARE(f->Command1(1)->text(), u"No"_s);
    QVERIFY(f->Command1(0)->isEnabled() && f->Command1(1)->isEnabled());
    // Button 2 moves on to a new rule and stays disabled until the exercise ends.
    QVERIFY(!f->Command1(2)->isEnabled());
    QVERIFY(!f->Finito());
    QCOMPARE(f->Label1()->text(), es.Frase);
    QVERIFY(es.Frase.endsWith(u'.'));
    QVERIFY(f->ShockwaveFlash1()->isVisible());
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), es.Casa));
    // The answer stored by the exercise agrees with the one computed from its rule.
    QCOMPARE(es.RispostaEsatta, Giusta(f));
    for (int i = 0; i < EsercizioInsiemi::PostiInsieme; ++i) {
        QVERIFY(ambiente::FilmatoCasa(f->ShockwaveFlash2(i)));
        QVERIFY(ambiente::FilmatoCasa(f->ShockwaveFlash3(i)));
        // Each place of the Sì set carries its own position in its "Index" property.
        QCOMPARE(f->ShockwaveFlash2(i)->property("Index").toInt(), i);
    }
    QCOMPARE(Mostrate(f, true) + Mostrate(f, false), 0);
    // The outlines of the two sets and the lines to their buttons.
    for (int i = 0; i < 8; ++i) {
        QVERIFY(f->Line1(i));
        QVERIFY(f->Line1(i)->isVisible());
    }
    // Line1 has exactly eight members: index 8 returns null.
    QVERIFY(!f->Line1(8));
    QVERIFY(f->Line2()->isVisible() && f->Line3()->isVisible());
    // The level menu has entries up to 4 and none at 5.
    QVERIFY(f->mnuLiv(4) && !f->mnuLiv(5));
}

void TestFormEs5::mouse_partitaFinoAllaFine_data()
{
    QTest::addColumn<int>("livello");
    // One row per level, 1 to 4.
    for (int l = 1; l <= 4; ++l)
        QTest::addRow("livello %d", l) << l;
}

// Every right answer moves the house into its set and brings a new one for
// the same rule; the tenth house of a set ends the exercise: the house goes,
// only the button that moves on can be pressed, and it starts a new rule
// with empty sets.
void TestFormEs5::mouse_partitaFinoAllaFine()
{
    QFETCH(int, livello);
    FormEs5 *f = Apri();
    f->mnuLiv(livello)->trigger();
    QCOMPARE(f->Livello(), livello);
    const EsercizioInsiemi &es = f->Esercizio();
    const QString regola = f->Label1()->text();
    int esatte = 0;
    // One set reaching ten ends the rule, so at most 9 + 9 = 18 houses can be placed before the
    // last answer. The bound 19 only stops a loop that would never end.
    while (!f->Finito()) {
        QVERIFY(esatte < 19);
        const int giusta = Giusta(f);
        QCOMPARE(es.RispostaEsatta, giusta);
        QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), es.Casa));
        Clic(f->Command1(giusta));
        ++esatte;
        QVERIFY(Suoni::UltimoSuono().contains(u"suoni/si/"_s));
        QCOMPARE(Programma::Stato().Ris.Esatte, esatte);
        QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: %1"_s.arg(esatte));
        QCOMPARE(es.NumeroSi + es.NumeroNo, esatte);
        QVERIFY(InsiemiMostrati(f));
        // Within one rule the wording never changes; only the house does.
        QCOMPARE(f->Label1()->text(), regola);
    }
    QVERIFY(esatte >= 10);
    // The end comes exactly when the larger set holds ten houses.
    QCOMPARE(std::max(es.NumeroSi, es.NumeroNo), 10);
    QVERIFY(!f->ShockwaveFlash1()->isVisible());
    QVERIFY(!f->Command1(0)->isEnabled() && !f->Command1(1)->isEnabled());
    QVERIFY(f->Command1(2)->isEnabled());
    // The disabled answers place no eleventh house.
    Clic(f->Command1(0));
    Clic(f->Command1(1));
    // Neither a right answer nor an error was counted, so the disabled buttons changed no result.
    QCOMPARE(Programma::Stato().Ris.Esatte + Programma::Stato().Ris.Errori, esatte);
    QCOMPARE(es.NumeroSi + es.NumeroNo, esatte);

    // Moving on keeps the level but empties both sets and words a new rule.
    Clic(f->Command1(2));
    QVERIFY(!f->Finito());
    QCOMPARE(es.NumeroSi + es.NumeroNo, 0);
    QCOMPARE(Mostrate(f, true) + Mostrate(f, false), 0);
    QVERIFY(f->ShockwaveFlash1()->isVisible());
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), es.Casa));
    QVERIFY(f->Command1(0)->isEnabled() && !f->Command1(2)->isEnabled());
    QCOMPARE(f->Label1()->text(), es.Frase);
    QCOMPARE(f->Livello(), livello);
}

void TestFormEs5::mouse_sbagliataTieneLaCasa()
{
    FormEs5 *f = Apri();
    const EsercizioInsiemi &es = f->Esercizio();
    const Lodrina casa = es.Casa;
    const int giusta = Giusta(f);
    // 1 - giusta is the other answer button, so this is always the wrong one.
    Clic(f->Command1(1 - giusta));
    QVERIFY(Suoni::UltimoSuono().contains(u"suoni/no/"_s));
    Clic(f->Command1(1 - giusta));
    QCOMPARE(Programma::Stato().Ris.Errori, 2);
    QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: 2"_s);
    // A wrong answer leaves the same house in place.
    QCOMPARE(es.Casa, casa);
    QCOMPARE(es.NumeroSi + es.NumeroNo, 0);
    QCOMPARE(Mostrate(f, true) + Mostrate(f, false), 0);
    Clic(f->Command1(giusta));
    QCOMPARE(Programma::Stato().Ris.Esatte, 1);
    // The right house lands in place 0 of the Sì set when the answer was 0, otherwise of the No
    // set.
    const FilmatoLodrina *posto = giusta == 0 ? f->ShockwaveFlash2(0) : f->ShockwaveFlash3(0);
    QVERIFY(posto->isVisible());
    QVERIFY(ambiente::MostraCasa(posto, casa));
    QCOMPARE(Mostrate(f, giusta == 0), 1);
    QCOMPARE(Mostrate(f, giusta != 0), 0);
    // The hourglass of the painting is gone again.
    QVERIFY(f->cursor().shape() != Qt::WaitCursor);
    // No wait cursor is left active once painting is over.
    QVERIFY(!CursoreAttesa::Attivo());
}

void TestFormEs5::clicInScansione_nonFannoNulla()
{
    // The mode is set before Apri. In manual scanning, clicks on any of the three buttons count
    // nothing, play no sound and keep the house.
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    FormEs5 *f = Apri();
    const Lodrina casa = f->Esercizio().Casa;
    for (int i = 0; i < 3; ++i)
        Clic(f->Command1(i));
    QCOMPARE(Programma::Stato().Ris.Esatte + Programma::Stato().Ris.Errori, 0);
    QCOMPARE(f->Esercizio().Casa, casa);
    QCOMPARE(Suoni::UltimoSuono(), QString());
}

// Space steps between the two answers, never onto the button that moves
// on; Enter answers. At the end the highlight rests on that button, the
// answer buttons stay enabled, no step moves it, and Enter starts a new rule
// with the highlight on the first button.
void TestFormEs5::scansioneManuale_partitaEFine()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    FormEs5 *f = Apri();
    CasellaTasti *tasti = f->PictureScansioneManuale();
    QVERIFY(tasti->isVisible());
    QCOMPARE(f->PulsanteCorrente(), 0);
    QCOMPARE(Evidenziati(f), QList<int>{0});
    ambiente::Tasto(tasti, Qt::Key_Space);
    QCOMPARE(Evidenziati(f), QList<int>{1});
    ambiente::Tasto(tasti, Qt::Key_Space);
    QCOMPARE(Evidenziati(f), QList<int>{0});

    // A wrong answer: an error, the highlight stays.
    if (Giusta(f) == 0)
        ambiente::Tasto(tasti, Qt::Key_Space);
    const int sbagliata = f->PulsanteCorrente();
    // Return answers the highlighted button: one error, and the highlight does not move.
    ambiente::Tasto(tasti, Qt::Key_Return);
    QCOMPARE(Programma::Stato().Ris.Errori, 1);
    QCOMPARE(Evidenziati(f), QList<int>{sbagliata});

    const EsercizioInsiemi &es = f->Esercizio();
    while (!f->Finito()) {
        // Same bound as in the mouse test, counted on the houses placed.
        QVERIFY(es.NumeroSi + es.NumeroNo < 19);
        RispondiConTasti(f, Qt::Key_Space, Qt::Key_Return);
        QVERIFY(InsiemiMostrati(f));
        // While the rule is unfinished, stepping never reaches button 2.
        if (!f->Finito())
            QVERIFY(f->PulsanteCorrente() != 2);
    }
    QCOMPARE(std::max(es.NumeroSi, es.NumeroNo), 10);
    QCOMPARE(f->PulsanteCorrente(), 2);
    QCOMPARE(Evidenziati(f), QList<int>{2});
    QVERIFY(!f->ShockwaveFlash1()->isVisible());
    // Unlike mouse mode, the answer buttons stay enabled at the end and button 2 stays disabled.
    // The highlight alone marks it.
    QVERIFY(f->Command1(0)->isEnabled() && f->Command1(1)->isEnabled());
    QVERIFY(!f->Command1(2)->isEnabled());
    const int esatte = Programma::Stato().Ris.Esatte;
    for (int i = 0; i < 3; ++i)
        ambiente::Tasto(tasti, Qt::Key_Space);
    QTest::qWait(250); // timer steps only keep the focus
    QCOMPARE(Evidenziati(f), QList<int>{2});
    QCOMPARE(Programma::Stato().Ris.Esatte, esatte);

    // Return on button 2 starts a new rule, moves the highlight back to 0 and adds no right
    // answer.
    ambiente::Tasto(tasti, Qt::Key_Return);
    QVERIFY(!f->Finito());
    QCOMPARE(Evidenziati(f), QList<int>{0});
    QCOMPARE(es.NumeroSi + es.NumeroNo, 0);
    QCOMPARE(Mostrate(f, true) + Mostrate(f, false), 0);
    QVERIFY(f->ShockwaveFlash1()->isVisible());
    QCOMPARE(Programma::Stato().Ris.Esatte, esatte);
}

void TestFormEs5::tastiera_data()
{
    // The rows come from ambiente::TastieraSuDuePulsanti and supply the "tasti" and "evidenziati"
    // columns fetched below.
    ambiente::TastieraSuDuePulsanti();
}

void TestFormEs5::tastiera()
{
    QFETCH(QList<int>, tasti);
    QFETCH(QList<int>, evidenziati);
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoTastiera;
    FormEs5 *f = Apri();
    CasellaTasti *casella = f->PictureScansioneManuale();
    QCOMPARE(Evidenziati(f), QList<int>{0});
    for (int t : tasti)
        ambiente::Tasto(casella, Qt::Key(t));
    QCOMPARE(Evidenziati(f), evidenziati);
    // In keyboard mode Left steps to the other answer and Enter answers.
    while (!f->Finito())
        RispondiConTasti(f, Qt::Key_Left, Qt::Key_Enter);
    QCOMPARE(Evidenziati(f), QList<int>{2});
    // Once finished, no arrow key moves the highlight off button 2.
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        ambiente::Tasto(casella, k);
    QCOMPARE(Evidenziati(f), QList<int>{2});
    // Return on button 2 starts a new rule with the highlight on button 0.
    ambiente::Tasto(casella, Qt::Key_Return);
    QCOMPARE(Evidenziati(f), QList<int>{0});
    QVERIFY(!f->Finito());
}

// The timer alternates the highlight over the two answers; Space held stops
// it, and its release answers the highlighted button. At the end the timer
// leaves the highlight on the button that moves on.
void TestFormEs5::scansioneAutomatica_partitaEFine()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneAutomatica;
    FormEs5 *f = Apri();
    CasellaTasti *tasti = f->PictureScansioneAutomatica();
    QVERIFY(tasti->isVisible());
    QCOMPARE(Evidenziati(f), QList<int>{0});
    // A 40 ms interval keeps the timed waits short.
    f->Timer1()->setInterval(40);
    QList<int> visti;
    // Four changes from button 0 give 1, 0, 1, 0: the timer never visits button 2 during a rule.
    for (int passo = 0; passo < 4; ++passo) {
        const int prima = f->PulsanteCorrente();
        QTRY_VERIFY_WITH_TIMEOUT(f->PulsanteCorrente() != prima, 2000);
        visti << f->PulsanteCorrente();
    }
    QCOMPARE(visti, (QList<int>{1, 0, 1, 0}));

    const EsercizioInsiemi &es = f->Esercizio();
    while (!f->Finito()) {
        QVERIFY(es.NumeroSi + es.NumeroNo < 19);
        const int giusta = Giusta(f);
        // Waits for the timer to bring the highlight onto the right answer.
        QTRY_COMPARE_WITH_TIMEOUT(f->PulsanteCorrente(), giusta, 2000);
        // Pressing Space stops the timer and freezes the highlight. Only the release answers,
        // adding exactly one right answer.
        QTest::keyPress(tasti, Qt::Key_Space);
        QVERIFY(!f->Timer1()->isActive());
        QCOMPARE(f->PulsanteCorrente(), giusta);
        const int esatte = Programma::Stato().Ris.Esatte;
        QTest::keyRelease(tasti, Qt::Key_Space);
        QCOMPARE(Programma::Stato().Ris.Esatte, esatte + 1);
        QVERIFY(InsiemiMostrati(f));
    }
    QCOMPARE(f->PulsanteCorrente(), 2);
    // After 200 ms of ticks the highlight is still on button 2.
    QTest::qWait(200);
    QCOMPARE(Evidenziati(f), QList<int>{2});
    // A full press and release on button 2 starts a new rule with empty sets and the highlight on
    // button 0.
    QTest::keyPress(tasti, Qt::Key_Space);
    QTest::keyRelease(tasti, Qt::Key_Space);
    QVERIFY(!f->Finito());
    QCOMPARE(es.NumeroSi + es.NumeroNo, 0);
    QCOMPARE(f->PulsanteCorrente(), 0);
}

// With automatic levels the level moves only between rules: twenty right
// answers over two rules bring level 2 with the third rule.
void TestFormEs5::livelliAutomatici_cambianoTraUnaRegolaELAltra()
{
    // With automatic levels the level menu is disabled.
    Programma::Stato().Imp.LivelloAutomatico = true;
    FormEs5 *f = Apri();
    QVERIFY(!f->mnuLivelli()->isEnabled());
    int regole = 0;
    // Each rule takes at least ten right answers. So the loop goes on through two rules and stops
    // at the end of the second, with 20 or more right answers and the level still 1.
    while (Programma::Stato().Ris.Esatte < 20 || !f->Finito()) {
        QCOMPARE(f->Livello(), 1);
        if (f->Finito()) {
            Clic(f->Command1(2));
            ++regole;
        }
        Clic(f->Command1(Giusta(f)));
        // Counts the rules moved past; a third would mean the loop missed the end.
        QVERIFY(regole < 3);
    }
    QCOMPARE(f->Livello(), 1);
    // The results row counter has not moved while the level is unchanged.
    QCOMPARE(Programma::Stato().Ris.RigaRisultati(), 1);
    const int esatte = Programma::Stato().Ris.Esatte;
    // Moving on after the second rule raises the level to 2. Row 1 receives the title, level 1,
    // the right answers and 0 errors.
    Clic(f->Command1(2));
    QCOMPARE(f->Livello(), 2);
    QCOMPARE(Riga(1), (QStringList{u"Insiemi"_s, u"1"_s, QString::number(esatte), u"0"_s}));
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 2"_s);
    // A level 2 rule joins its two conditions with " e ".
    QVERIFY(f->Label1()->text().contains(u" e "_s));
}

void TestFormEs5::menuLivelli_nuovaRegolaEInsiemiVuoti()
{
    FormEs5 *f = Apri();
    // Three right answers and one wrong. Choosing level 3 then writes these counts into results
    // row 1 before the new rule.
    for (int i = 0; i < 3; ++i)
        Clic(f->Command1(Giusta(f)));
    Clic(f->Command1(1 - Giusta(f)));
    f->mnuLiv(3)->trigger();
    QCOMPARE(Riga(1), (QStringList{u"Insiemi"_s, u"1"_s, u"3"_s, u"1"_s}));
    QCOMPARE(f->Livello(), 3);
    QCOMPARE(f->Esercizio().NumeroSi + f->Esercizio().NumeroNo, 0);
    QCOMPARE(Mostrate(f, true) + Mostrate(f, false), 0);
    // Levels 3 and 4 each have their own opening and joining words.
    QVERIFY(f->Label1()->text().startsWith(u"La lodrina sta nell'insieme se "_s));
    QVERIFY(f->Label1()->text().contains(u" oppure se "_s));
    f->mnuLiv(4)->trigger();
    QVERIFY(f->Label1()->text().startsWith(u"È vera una sola cosa: "_s));
    QVERIFY(f->Label1()->text().endsWith(u"ma non tutte e due."_s));
}

// The rule in the user's lettering and font.
void TestFormEs5::lettere_data()
{
    // Three letterings; only corsivo comes with its own font.
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("font");
    QTest::newRow("minuscolo") << u"minuscolo"_s << u"DejaVu Sans"_s;
    QTest::newRow("corsivo") << u"corsivo"_s << u"Lerka1"_s;
    QTest::newRow("maiuscolo") << u"maiuscolo"_s << u"DejaVu Sans"_s;
}

void TestFormEs5::lettere()
{
    QFETCH(QString, tipo);
    QFETCH(QString, font);
    Impostazioni &imp = Programma::Stato().Imp;
    imp.TipoScrittura = tipo;
    imp.NomeFont = font;
    FormEs5 *f = Apri();
    for (int livello = 1; livello <= 4; ++livello) {
        f->mnuLiv(livello)->trigger();
        // chopped(1) drops the final full stop, so only the letters are compared for case.
        const QString frase = f->Label1()->text().chopped(1);
        QVERIFY(f->Label1()->text().endsWith(u'.'));
        if (tipo == u"maiuscolo"_s)
            QCOMPARE(frase, frase.toUpper());
        else
            QCOMPARE(frase, frase.left(1).toUpper() + frase.mid(1).toLower());
        QCOMPARE(f->Label1()->font().family(), font);
    }
}

// The openings of the rules are read from the language file each time a rule
// is worded; the sentence stems keep the language of the program's start.
void TestFormEs5::altraLingua_apertureLetteQuandoSiScriveLaRegola()
{
    FormEs5 *f = Apri();
    // The language changes after the form is open. The next rule worded takes its opening from the
    // new language.
    Lingua::ImpostaLinguaCorrente(u"English"_s);
    f->mnuLiv(3)->trigger();
    QVERIFY(f->Label1()->text().startsWith(u"The house is in the set if "_s));
    // The joining words keep the language the program started with.
    QVERIFY(f->Label1()->text().contains(u" oppure se "_s));
    f->mnuLiv(4)->trigger();
    QVERIFY(f->Label1()->text().startsWith(u"Only one thing is true: "_s));
    QVERIFY(f->Label1()->text().contains(u" oppure "_s));
}

// A modal window opened from the exercise starts it again at level 1 with a
// new rule and empty sets.
void TestFormEs5::modaleChiusa_ricominciaALivello1()
{
    FormEs5 *f = Apri();
    f->mnuLiv(2)->trigger();
    Clic(f->Command1(Giusta(f)));
    Clic(f->Command1(Giusta(f)));
    // The single shot is armed before MostraModale and unloads the modal window after 50 ms. The
    // checks below run once MostraModale has returned.
    QTimer::singleShot(50, [] { GestoreFinestre::Scarica(u"ModaleProva"_s); });
    GestoreFinestre::MostraModale(u"ModaleProva"_s, f);
    // Although level 2 was chosen and two right answers given, the exercise is back at level 1
    // with no right answers.
    QCOMPARE(f->Livello(), 1);
    QCOMPARE(Programma::Stato().Ris.Esatte, 0);
    QCOMPARE(f->Esercizio().NumeroSi + f->Esercizio().NumeroNo, 0);
    QCOMPARE(Mostrate(f, true) + Mostrate(f, false), 0);
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), f->Esercizio().Casa));
    QCOMPARE(f->Label1()->text(), f->Esercizio().Frase);
}

AMBIENTE_MAIN(TestFormEs5)
#include "tst_formes5.moc"
