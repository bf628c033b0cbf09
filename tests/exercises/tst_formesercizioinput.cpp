#include "ambienteesercizi.h"
#include "casellatasti.h"
#include "cursoreattesa.h"
#include "famigliaesercizi.h"
#include "formesercizio.h"

#include <QMenu>
#include <QtTest>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using ambiente::Evidenziati;

namespace {

// A grid exercise reduced to what the frame sees of it: a number of houses
// that changes from one exercise to the next, the button that moves on as the
// last scanning item, and a record of every step with the state it acted on.
// Genera leaves the scanning position where it was and processes pending
// events half-way, as the exercises that load their movies there do.
class GrigliaProva final : public FormEsercizio {
    Q_OBJECT

  public:
    GrigliaProva() : FormEsercizio(*FamigliaEsercizi::Scheda(u"FormEs6"_s), 14400, 7650)
    {
        setWindowTitle(u"Trova gli intrusi"_s);
        CreaPulsante(0, 9000, 600, 3000, 1200)->setText(u"Avanti"_s);
        CreaTesto(120, 5000, 8000, 1500);
        for (int i = 0; i < 12; ++i)
            CreaFilmato(u"ShockwaveFlash1"_s, 120 + 700 * i, 2000, 600, 600, i);
    }

    struct Passo {
        QString tipo;
        int posizione;
        int esercizio; // the exercise it acted on
        bool occupato;
        bool dentroVoci;
    };
    QList<Passo> passi;
    int esercizi = 0;  // exercises laid out
    int case_ = 12;    // houses of the exercise shown
    int prossime = 12; // houses of the next exercise
    bool cursoreDurante = false;
    std::function<void()> durante; // runs once, in the middle of the next lay-out
    bool lancia = false;           // the next lay-out fails half-way

    QList<Passo> Durante() const
    {
        QList<Passo> d;
        for (const Passo &p : passi) {
            if (p.occupato)
                d << p;
        }
        return d;
    }

    using FormEsercizio::SegnaFinito;

  protected:
    void ApriFileLodrine() override {}
    void Genera() override
    {
        cursoreDurante = CursoreAttesa::Attivo();
        case_ = prossime;
        if (durante)
            std::exchange(durante, nullptr)();
        if (std::exchange(lancia, false))
            throw std::runtime_error("lay-out failed");
        QCoreApplication::processEvents();
        ++esercizi;
    }
    int VociScansione() const override { return case_ + 1; }
    void PassoAvanti() override { Segna(u"avanti"_s, +1); }
    void PassoIndietro() override { Segna(u"indietro"_s, -1); }
    void PassoFreccia(int KeyCode) override
    {
        if (KeyCode == 40 || KeyCode == 38)
            Segna(u"riga"_s, KeyCode == 40 ? 4 : -4);
        else
            FormEsercizio::PassoFreccia(KeyCode);
    }
    // A house chosen solves the exercise; chosen once more, a new one starts.
    void Seleziona() override
    {
        Segna(u"seleziona"_s, 0);
        if (Finito())
            GeneraEsercizio();
        else
            SegnaFinito();
    }
    void Command1_Click(int Index) override { Segna(u"clic%1"_s.arg(Index), 0); }

  private:
    void Segna(const QString &tipo, int passo)
    {
        PosizioneScansione = PosizioneDopo(passo);
        passi << Passo{tipo, PosizioneScansione, esercizi, Occupato(),
                       PosizioneScansione >= 0 && PosizioneScansione < VociScansione()};
    }
};

GrigliaProva *ApriGriglia()
{
    return ambiente::Apri<GrigliaProva>(u"FormEs6"_s, u"0071"_s);
}

void ImpostaModo(int modo)
{
    Programma::Stato().Imp.ModoScansione = qint16(modo);
}

} // namespace

// The frame holds the user's input back while an exercise is laid out and
// hands it on afterwards; the finished state and the scanning position start
// afresh with every exercise; the hourglass never outlives a lay-out.
class TestFormEsercizioInput : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        ambiente::Prepara();
        GestoreFinestre::Registra(u"FormEs6"_s, [] { return new GrigliaProva; });
    }
    void init() { ambiente::Azzera(); }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void tasti_trattenutiDuranteLaDisposizione_data();
    void tasti_trattenutiDuranteLaDisposizione();
    void clic_trattenutiDuranteLaDisposizione();
    void timer_nessunPassoDuranteLaDisposizione();
    void menuLivelli_tastoTrattenuto();
    void attivazione_trattieneIlTasto();
    void posizione_restaFraLeVociDiOra();
    void posizione_tenutaPrimaDiOgniPasso();
    void finito_azzeratoDaOgniNuovoEsercizio_data();
    void finito_azzeratoDaOgniNuovoEsercizio();
    void veroOFalso_livelloDopoRispostaRiparteDalPrimo();
    void clessidra_soloDuranteLaDisposizione();
    void clessidra_tornaAncheSeLaDisposizioneFallisce();
    void clessidra_diUnaFinestra();
    void clessidra_guardieAnnidate();
    void filmatoMancante_nessunCambioDelGioco();

  private:
    // Six sentences of "Vero o falso" answered rightly by mouse: what was
    // asked, about which house, and the counters afterwards.
    static QStringList PartitaVeroOFalso(bool *filmatoCaricato);
};

void TestFormEsercizioInput::tasti_trattenutiDuranteLaDisposizione_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("passo");
    QTest::addColumn<int>("posizione");
    QTest::newRow("manuale Spazio") << 1 << int(Qt::Key_Space) << u"avanti"_s << 1;
    QTest::newRow("manuale Invio") << 1 << int(Qt::Key_Return) << u"seleziona"_s << 0;
    QTest::newRow("automatica Spazio") << 2 << int(Qt::Key_Space) << u"seleziona"_s << 0;
    QTest::newRow("tastiera Giu") << 3 << int(Qt::Key_Down) << u"riga"_s << 1;
    QTest::newRow("tastiera Destra") << 3 << int(Qt::Key_Right) << u"avanti"_s << 1;
    QTest::newRow("tastiera Sinistra") << 3 << int(Qt::Key_Left) << u"indietro"_s << 2;
}

// From 12 houses with the highlight on the last one to a grid of 2: a key
// pressed during the lay-out acts afterwards, on the new grid, from its first
// house.
void TestFormEsercizioInput::tasti_trattenutiDuranteLaDisposizione()
{
    QFETCH(int, modo);
    QFETCH(int, tasto);
    QFETCH(QString, passo);
    QFETCH(int, posizione);
    ImpostaModo(modo);
    Programma::Stato().Imp.VelocitaScansione = 20; // no tick during the test
    GrigliaProva *f = ApriGriglia();
    QVERIFY(f);
    f->PosizioneScansione = 11;
    f->prossime = 2;
    auto *casella = modo == 2 ? f->PictureScansioneAutomatica() : f->PictureScansioneManuale();
    f->durante = [casella, tasto] { QTest::keyClick(casella, Qt::Key(tasto)); };
    const int prima = f->esercizi;
    f->GeneraEsercizio();
    QCOMPARE(f->esercizi, prima + 1);
    QVERIFY(f->passi.isEmpty());
    QTRY_COMPARE(f->passi.size(), 1);
    const GrigliaProva::Passo &p = f->passi.first();
    QCOMPARE(p.tipo, passo);
    QVERIFY(!p.occupato);
    QCOMPARE(p.esercizio, f->esercizi); // the new exercise
    QCOMPARE(p.posizione, posizione);
    QVERIFY(p.dentroVoci);
}

void TestFormEsercizioInput::clic_trattenutiDuranteLaDisposizione()
{
    GrigliaProva *f = ApriGriglia();
    f->durante = [f] {
        ambiente::Clic(f->Command1(0));
        ambiente::Clic(f->Command1(0));
    };
    f->GeneraEsercizio();
    QVERIFY(f->passi.isEmpty());
    QTRY_COMPARE(f->passi.size(), 2);
    QCOMPARE(f->passi[0].tipo, u"clic0"_s);
    QCOMPARE(f->passi[1].tipo, u"clic0"_s);
    QVERIFY(f->Durante().isEmpty());
    QCOMPARE(f->passi[1].esercizio, f->esercizi);
}

// Automatic scanning: ticks that fall inside a lay-out step nothing, so the
// new exercise starts on its first item.
void TestFormEsercizioInput::timer_nessunPassoDuranteLaDisposizione()
{
    ImpostaModo(Impostazioni::ModoScansioneAutomatica);
    GrigliaProva *f = ApriGriglia();
    f->PosizioneScansione = 7;
    f->prossime = 4;
    f->durante = [f] {
        f->Timer1()->setInterval(2);
        QTest::qWait(40);
        QVERIFY(f->Occupato());
        QVERIFY(f->Timer1()->isActive());
    };
    f->GeneraEsercizio();
    QCOMPARE(f->PosizioneScansione, 0);
    QVERIFY(f->Durante().isEmpty());
    QVERIFY(f->passi.isEmpty());
    QTRY_VERIFY(!f->passi.isEmpty()); // the timer steps again afterwards
    f->Timer1()->stop();
    for (const GrigliaProva::Passo &p : std::as_const(f->passi))
        QVERIFY(p.dentroVoci && !p.occupato);
}

// F2 during a lay-out chooses level 2 once the lay-out is over.
void TestFormEsercizioInput::menuLivelli_tastoTrattenuto()
{
    GrigliaProva *f = ApriGriglia();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    f->durante = [f] { QTest::keyClick(f, Qt::Key_F2); };
    const int prima = f->esercizi;
    f->GeneraEsercizio();
    QCOMPARE(f->Livello(), 1);
    QCOMPARE(f->esercizi, prima + 1);
    QTRY_COMPARE(f->Livello(), 2);
    QCOMPARE(f->esercizi, prima + 2);
    QVERIFY(f->mnuLiv(2)->isChecked());
}

// The activation after a modal window lays out a new exercise: a key pressed
// meanwhile steps on the new one.
void TestFormEsercizioInput::attivazione_trattieneIlTasto()
{
    ImpostaModo(Impostazioni::ModoScansioneManuale);
    GrigliaProva *f = ApriGriglia();
    QVERIFY(!f->Occupato());
    f->PosizioneScansione = 9;
    f->prossime = 3;
    f->durante = [f] { QTest::keyClick(f->PictureScansioneManuale(), Qt::Key_Space); };
    GestoreFinestre::Attiva(f);
    QVERIFY(f->passi.isEmpty());
    QTRY_COMPARE(f->passi.size(), 1);
    QVERIFY(!f->passi.first().occupato);
    QCOMPARE(f->passi.first().posizione, 1);
}

// After every new exercise the position lies among the items shown now.
void TestFormEsercizioInput::posizione_restaFraLeVociDiOra()
{
    ImpostaModo(Impostazioni::ModoTastiera);
    GrigliaProva *f = ApriGriglia();
    for (int voci : {12, 9, 2, 6, 4}) {
        f->PosizioneScansione = 12;
        f->prossime = voci;
        f->GeneraEsercizio();
        QVERIFY2(f->PosizioneScansione >= 0 && f->PosizioneScansione <= voci,
                 qPrintable(QString::number(f->PosizioneScansione)));
    }
    f->PosizioneScansione = 3;
    f->prossime = 6;
    f->GeneraEsercizio();
    QCOMPARE(f->PosizioneScansione, 3); // a position that exists stays
}

// A position left outside the items (a grid that shrank without a new
// exercise) goes back to the first item before a key steps from it.
void TestFormEsercizioInput::posizione_tenutaPrimaDiOgniPasso()
{
    ImpostaModo(Impostazioni::ModoTastiera);
    GrigliaProva *f = ApriGriglia();
    f->PosizioneScansione = 40;
    QTest::keyClick(f->PictureScansioneManuale(), Qt::Key_Right);
    QCOMPARE(f->passi.size(), 1);
    QCOMPARE(f->passi.first().posizione, 1);
    f->PosizioneScansione = -3;
    QTest::keyClick(f->PictureScansioneManuale(), Qt::Key_Return);
    QCOMPARE(f->passi.last().posizione, 0);
}

void TestFormEsercizioInput::finito_azzeratoDaOgniNuovoEsercizio_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("coloriUguali");
    for (int modo : {0, 1, 2, 3}) {
        for (bool uguali : {false, true})
            QTest::addRow("modo %d%s", modo, uguali ? " colori uguali" : "") << modo << uguali;
    }
}

// Solved, then a level from the menu, a new exercise or a new activation:
// the new exercise is open, whatever the colours, and a choice answers it
// instead of moving on.
void TestFormEsercizioInput::finito_azzeratoDaOgniNuovoEsercizio()
{
    QFETCH(int, modo);
    QFETCH(bool, coloriUguali);
    ImpostaModo(modo);
    Impostazioni &imp = Programma::Stato().Imp;
    imp.VelocitaScansione = 20;
    imp.ColoreEvidenziato = 0x0000FF00;
    if (coloriUguali)
        imp.ColorePulsanti = imp.ColoreEvidenziato;
    GrigliaProva *f = ApriGriglia();
    const std::function<void()> nuovi[] = {[f] { f->mnuLiv_Click(3); },
                                           [f] { f->GeneraEsercizio(); },
                                           [f] { GestoreFinestre::Attiva(f); }};
    for (const auto &nuovo : nuovi) {
        f->SegnaFinito();
        f->Command1(0)->setBackColor(ColoreVB::InQColor(imp.ColoreEvidenziato));
        QVERIFY(f->Finito());
        nuovo();
        QVERIFY(!f->Finito());
        QCOMPARE(f->Command1(0)->BackColor(), ColoreVB::InQColor(imp.ColorePulsanti));
        if (modo != 0) {
            const int esercizio = f->esercizi;
            QTest::keyClick(modo == 2 ? f->PictureScansioneAutomatica()
                                      : f->PictureScansioneManuale(),
                            Qt::Key_Return);
            if (modo == 2)
                QTest::keyClick(f->PictureScansioneAutomatica(), Qt::Key_Space);
            QVERIFY(f->Finito());
            QCOMPARE(f->esercizi, esercizio); // answered, not moved on
        }
    }
}

// "Vero o falso" by switch: after a right answer the highlight stands on the
// button that moves on; a level chosen then opens an open sentence with the
// highlight on the first button.
void TestFormEsercizioInput::veroOFalso_livelloDopoRispostaRiparteDalPrimo()
{
    ImpostaModo(Impostazioni::ModoScansioneManuale);
    FormEs1 *f = ambiente::Apri<FormEs1>(u"FormEs1"_s, u"0065"_s);
    CasellaTasti *tasti = f->PictureScansioneManuale();
    if (f->PulsanteGiusto() == 1)
        ambiente::Tasto(tasti, Qt::Key_Space);
    ambiente::Tasto(tasti, Qt::Key_Return);
    QVERIFY(f->Finito());
    QCOMPARE(f->PulsanteCorrente(), 2);
    f->mnuLiv_Click(2);
    QVERIFY(!f->Finito());
    QCOMPARE(f->PulsanteCorrente(), 0);
    QCOMPARE(Evidenziati(f), QList<int>{0});
    ambiente::Tasto(tasti, Qt::Key_Space);
    QCOMPARE(f->PulsanteCorrente(), 1);
}

void TestFormEsercizioInput::clessidra_soloDuranteLaDisposizione()
{
    GrigliaProva *f = ApriGriglia();
    QVERIFY(f->cursoreDurante);
    f->cursoreDurante = false;
    f->GeneraEsercizio();
    QVERIFY(f->cursoreDurante);
    QVERIFY(!CursoreAttesa::Attivo());
    QVERIFY(!QGuiApplication::overrideCursor());
}

// A lay-out that fails half-way leaves no hourglass and no held input.
void TestFormEsercizioInput::clessidra_tornaAncheSeLaDisposizioneFallisce()
{
    ImpostaModo(Impostazioni::ModoScansioneManuale);
    Programma::Stato().Imp.VelocitaScansione = 20;
    GrigliaProva *f = ApriGriglia();
    f->lancia = true;
    f->durante = [f] { QTest::keyClick(f->PictureScansioneManuale(), Qt::Key_Space); };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, f->GeneraEsercizio());
    QVERIFY(!CursoreAttesa::Attivo());
    QVERIFY(!f->Occupato());
    QTRY_COMPARE(f->passi.size(), 1); // the key still arrives
    QCOMPARE(f->passi.first().tipo, u"avanti"_s);
}

void TestFormEsercizioInput::clessidra_diUnaFinestra()
{
    QWidget contenitore;
    QWidget finestra(&contenitore);
    contenitore.setCursor(Qt::CrossCursor);
    {
        const CursoreAttesa attesa(&finestra);
        QCOMPARE(finestra.cursor().shape(), Qt::WaitCursor);
        QVERIFY(!CursoreAttesa::Attivo()); // the window's pointer only
    }
    QVERIFY(!finestra.testAttribute(Qt::WA_SetCursor));
    QCOMPARE(finestra.cursor().shape(), Qt::CrossCursor); // its container's again
    finestra.setCursor(Qt::PointingHandCursor);
    {
        const CursoreAttesa esterna;
        const CursoreAttesa attesa(&finestra);
        QVERIFY(CursoreAttesa::Attivo());
    }
    QCOMPARE(finestra.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!CursoreAttesa::Attivo());
}

// Nested guards keep the hourglass until the outermost ends, and leave the
// program's pointer stack as they found it.
void TestFormEsercizioInput::clessidra_guardieAnnidate()
{
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    {
        const CursoreAttesa esterna;
        {
            const CursoreAttesa interna;
            QVERIFY(CursoreAttesa::Attivo());
        }
        QVERIFY(CursoreAttesa::Attivo());
    }
    QVERIFY(!CursoreAttesa::Attivo());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
}

QStringList TestFormEsercizioInput::PartitaVeroOFalso(bool *filmatoCaricato)
{
    FormEs1 *f = ambiente::Apri<FormEs1>(u"FormEs1"_s, u"0065"_s);
    QStringList partita;
    for (int i = 0; i < 6; ++i) {
        QStringList casa;
        for (int parte = 1; parte <= 8; ++parte)
            casa << QString::number(f->Esercizio().Casa[parte]);
        partita << f->Label1()->text() + u" | "_s + casa.join(u',');
        ambiente::Clic(f->Command1(f->PulsanteGiusto()));
        ambiente::Clic(f->Command1(2));
    }
    const Risultati &ris = Programma::Stato().Ris;
    partita << u"%1 %2 %3"_s.arg(ris.Esatte).arg(ris.Errori).arg(f->Esercizio().ContaFrasi);
    *filmatoCaricato = f->ShockwaveFlash1()->filmatoCaricato();
    return partita;
}

// Without the house movie the game goes exactly as with it: every item is
// drawn whole in core before it is painted.
void TestFormEsercizioInput::filmatoMancante_nessunCambioDelGioco()
{
    bool caricato = false;
    const QStringList conFilmato = PartitaVeroOFalso(&caricato);
    QVERIFY(caricato);

    QTemporaryDir copia;
    const QString origine = QStringLiteral(VELMORANDI_DATA_DIR);
    QVERIFY(ambiente::DatiSenzaFilmato(copia.path()));
    Cartelle::impostaRadici(ambiente::casa()->path(), copia.path());
    ambiente::Azzera();
    const QStringList senzaFilmato = PartitaVeroOFalso(&caricato);
    Cartelle::impostaRadici(ambiente::casa()->path(), origine);
    QVERIFY(!caricato);
    QCOMPARE(senzaFilmato, conFilmato);
}

AMBIENTE_MAIN(TestFormEsercizioInput)
#include "tst_formesercizioinput.moc"
