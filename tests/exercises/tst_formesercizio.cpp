/*
 * Each exercise card from FamigliaEsercizi is registered with GestoreFinestre as an
 * EsercizioProva, so opening any exercise window by name gives a window that records which
 * exercise procedures the shared frame calls, along with the level panel and timer state at that
 * moment. The test slots open windows through Apri, which starts the exercise in the results
 * before showing the window. They then check the activation order, hidden movies on load,
 * instruction text, hover highlighting and the level thresholds. init resets the environment
 * before every row, and cleanupTestCase unloads every window.
 */
#include "ambienteesercizi.h"
#include "barrastato.h"
#include "casellatasti.h"
#include "famigliaesercizi.h"
#include "formesercizio.h"
#include "riquadro.h"

#include <QMenu>
#include <QTextEdit>
#include <QtTest>

using namespace Qt::StringLiterals;
using ambiente::Evidenziati;

namespace {

// An exercise window made of nothing but the frame and the controls its card
// names, recording what the frame calls into it: how each of the eight
// windows will stand on the frame.
class EsercizioProva final : public FormEsercizio {
  public:
    // Builds only the controls the card names, in the frame's units: buttons stack 1500 apart, so
    // button 2's top is 600 + 1500 * 2 = 3600, and each button's caption is its index.
    explicit EsercizioProva(const SchedaEsercizio &s) : FormEsercizio(s, 14400, 7650)
    {
        setWindowTitle(s.Finestra);
        for (int i = 0; i < s.NumeroPulsanti; ++i)
            CreaPulsante(i, 9000, 600 + 1500 * i, 3000, 1200)->setText(QString::number(i));
        if (s.RiquadriParti) {
            // The strip holds eight label and shape pairs that share the names Image1 and Shape1,
            // told apart by index i and spaced 720 apart; mouse tracking lets a label receive move
            // events with no button held.
            auto *striscia = Crea<QWidget>(u"Picture1"_s, 120, 3000, 10335, 615);
            for (int i = 0; i < 8; ++i) {
                Crea<QLabel>(u"Image1"_s, 120 + 720 * i, 0, 615, 615, i, striscia)
                    ->setMouseTracking(true);
                Crea<Riquadro>(u"Shape1"_s, 120 + 720 * i, 0, 615, 615, i, striscia);
            }
        }
        if (s.RiquadroSingolo)
            Crea<Riquadro>(u"Shape1"_s, 120, 120, 1500, 1500);
        CreaTesto(120, 5000, 8000, 1500);
        // One movie per index in each group, 300 apart; caricamento_nascondeLeCase expects every
        // one of them hidden once the window has loaded.
        for (const SchedaEsercizio::Gruppo &g : s.NascostiAlCaricamento) {
            for (int i = 0; i < g.numero; ++i)
                CreaFilmato(g.nome, 120 + 300 * i, 2000, 280, 280, i);
        }
    }

    void ApriFileLodrine() override { Registra(u"ApriFileLodrine"_s); }
    void Genera() override
    {
        // The level changes before the call is recorded, so soglie reads the new level right after
        // GeneraEsercizio returns.
        if (Imp().LivelloAutomatico)
            CambiaLivello();
        Registra(u"GeneraEsercizio"_s);
    }
    void TrovaColoreScansione() override { Registra(u"TrovaColoreScansione"_s); }

    // What was called, with the state the frame had set up by then.
    struct Chiamata {
        QString nome;
        QString pannello3;
        bool timerAttivo;
    };
    QList<Chiamata> chiamate;
    QStringList Nomi() const
    {
        QStringList n;
        for (const Chiamata &c : chiamate)
            n << c.nome;
        return n;
    }

    using FormEsercizio::Form_MouseMove;

  private:
    void Registra(const QString &nome)
    {
        // Takes a snapshot at the moment of the call; attivazione uses it to check that the frame
        // had already written the level panel and started or left off the timer before calling
        // into the exercise.
        chiamate << Chiamata{nome, StatusBar1()->Pannello(3), Timer1()->isActive()};
    }
};

EsercizioProva *Apri(const QString &finestra)
{
    Programma::Stato().Ris.AvviaEsercizio(finestra);
    // The cast holds only because initTestCase registers an EsercizioProva factory for every
    // card's window name.
    return static_cast<EsercizioProva *>(GestoreFinestre::Mostra(finestra));
}

QList<Riquadro *> Riquadri(const EsercizioProva *f)
{
    return f->findChildren<Riquadro *>(u"Shape1"_s);
}

} // namespace

class TestFormEsercizio : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        ambiente::Prepara();
        for (const SchedaEsercizio &s : FamigliaEsercizi::Schede())
            GestoreFinestre::Registra(s.Finestra, [&s] { return new EsercizioProva(s); });
    }
    void init() { ambiente::Azzera(); }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void attivazione_data();
    void attivazione();
    void caricamento_nascondeLeCase_data();
    void caricamento_nascondeLeCase();
    void istruzioni_data();
    void istruzioni();
    void passaggio_data();
    void passaggio();
    void soglie_data();
    void soglie();
};

void TestFormEsercizio::attivazione_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<int>("modo");
    for (const SchedaEsercizio &s : FamigliaEsercizi::Schede()) {
        // Each card is tried without scanning (mode 0) and in mode 2, where the test expects the
        // timer to run and the automatic scanning box to be visible.
        for (int modo : {0, 2}) {
            QTest::addRow("%s modo %d", qPrintable(s.Finestra), modo) << s.Finestra << modo;
        }
    }
}

// Every window's activation: the steps its card asks for, in their order,
// and the exercise's procedures called last.
void TestFormEsercizio::attivazione()
{
    QFETCH(QString, finestra);
    QFETCH(int, modo);
    const SchedaEsercizio &s = *FamigliaEsercizi::Scheda(finestra);
    Impostazioni &imp = Programma::Stato().Imp;
    imp.ModoScansione = qint16(modo);
    imp.VelocitaScansione = 3;
    // The 0x00BBGGRR value 0x0000FF00 is the colour that the shapes' borders are expected to show
    // as QColor(0, 255, 0).
    imp.ColoreEvidenziato = 0x0000FF00; // green
    const bool scansione = modo != 0;

    EsercizioProva *f = Apri(finestra);
    QVERIFY(f);
    QStringList attesi;
    // Expected order: the scanning colour lookup, only when scanning and the card asks for it,
    // then file opening, unless the card does that inside Genera, then the exercise itself, always
    // last.
    if (scansione && s.TrovaColoreScansione)
        attesi << u"TrovaColoreScansione"_s;
    if (!s.ApriFileNellaGenera)
        attesi << u"ApriFileLodrine"_s;
    attesi << u"GeneraEsercizio"_s;
    QCOMPARE(f->Nomi(), attesi);
    for (const auto &c : std::as_const(f->chiamate)) {
        // The colour lookup is left out of these checks, so the level panel and timer state are
        // only checked for the calls that come after it.
        if (c.nome != u"TrovaColoreScansione"_s) {
            QCOMPARE(c.pannello3, u"Livello: 1"_s);
            QCOMPARE(c.timerAttivo, scansione);
        }
    }
    QCOMPARE(f->Timer1()->isActive(), scansione);
    // Scanning speed 3 is expected to give a 750 ms tick.
    if (scansione)
        QCOMPARE(f->Timer1()->interval(), 750);
    QCOMPARE(f->PictureScansioneAutomatica()->isVisible(), scansione);
    QVERIFY(!f->PictureScansioneManuale()->isVisible());
    QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: 0"_s);
    QCOMPARE(f->StatusBar1()->height(), Finestra::Pixel(500));
    QCOMPARE(f->NumeroPulsanti(), s.NumeroPulsanti);
    // The level menu has exactly LivelloMassimo entries: the last one exists and the one after it
    // does not.
    QVERIFY(f->mnuLiv(s.LivelloMassimo) && !f->mnuLiv(s.LivelloMassimo + 1));
    QCOMPARE(f->mnuLivelli()->title(), s.VoceMenu == 0 ? u"&Livelli"_s : u"Livelli"_s);
    QCOMPARE(f->Label1() != nullptr, s.ControlloTesto == SchedaEsercizio::Testo::Label1);

    QList<int> evidenziati;
    if (scansione && s.EvidenziaPrimo)
        evidenziati << 0;
    QCOMPARE(Evidenziati(f), evidenziati);
    for (int i = 0; i < s.NumeroPulsanti; ++i) {
        // Under scanning, only the first PulsantiScansione buttons keep the plain arrow cursor;
        // without scanning, none of them has it.
        const bool standard = scansione && i < s.PulsantiScansione;
        QCOMPARE(f->Command1(i)->cursor().shape() == Qt::ArrowCursor, standard);
    }
    for (Riquadro *r : Riquadri(f)) {
        QVERIFY(!r->isVisible());
        QCOMPARE(r->BorderColor(), QColor(0, 0xFF, 0));
    }
    // Eight shapes when the card has a strip of parts, one when it has a single shape, otherwise
    // none.
    QCOMPARE(Riquadri(f).size(), s.RiquadriParti ? 8 : s.RiquadroSingolo ? 1 : 0);
    if (s.StrisciaSopraBarra) {
        QCoreApplication::processEvents(); // nothing pending puts it back
        auto *striscia = f->findChild<QWidget *>(u"Picture1"_s);
        // QRect::bottom is inclusive, hence the + 1: the strip must end 20 units, converted to
        // pixels, above the bottom of the area.
        QCOMPARE(striscia->geometry().bottom() + 1, f->Area()->height() - Finestra::Pixel(20));
    }
}

void TestFormEsercizio::caricamento_nascondeLeCase_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<int>("nascosti");
    QTest::newRow("FormEs5") << u"FormEs5"_s << 20;
    QTest::newRow("FormEs6") << u"FormEs6"_s << 12;
    QTest::newRow("FormEs7") << u"FormEs7"_s << 12;
    QTest::newRow("FormEs1") << u"FormEs1"_s << 0;
}

void TestFormEsercizio::caricamento_nascondeLeCase()
{
    QFETCH(QString, finestra);
    QFETCH(int, nascosti);
    EsercizioProva *f = Apri(finestra);
    const auto filmati = f->findChildren<FilmatoLodrina *>();
    QCOMPARE(filmati.size(), nascosti);
    for (FilmatoLodrina *m : filmati)
        QVERIFY(m->isHidden());
    for (int i = 0; i < f->NumeroPulsanti(); ++i)
        QVERIFY(f->Command1(i)->isVisible());
}

void TestFormEsercizio::istruzioni_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("maiuscolo");
    QTest::addColumn<QString>("chiave");
    // The instruction key depends on the window and the mode: FormEs3 uses a different key under
    // manual scanning (mode 1) than with the mouse.
    QTest::newRow("Uguali 1 mouse") << u"FormEs8"_s << 0 << false << u"0073"_s;
    QTest::newRow("Uguali 1 tastiera") << u"FormEs8"_s << 3 << false << u"0073"_s;
    QTest::newRow("Uguali 2 mouse") << u"FormEs3"_s << 0 << false << u"0101"_s;
    QTest::newRow("Uguali 2 manuale") << u"FormEs3"_s << 1 << false << u"0102"_s;
    QTest::newRow("Uguali 2 maiuscolo") << u"FormEs3"_s << 0 << true << u"0101"_s;
}

void TestFormEsercizio::istruzioni()
{
    QFETCH(QString, finestra);
    QFETCH(int, modo);
    QFETCH(bool, maiuscolo);
    QFETCH(QString, chiave);
    Programma::Stato().Imp.ModoScansione = qint16(modo);
    if (maiuscolo)
        Programma::Stato().Imp.TipoScrittura = u"maiuscolo"_s;
    EsercizioProva *f = Apri(finestra);
    const QString testo = Testo(chiave);
    QVERIFY(!testo.isEmpty());
    // The upper-case writing setting changes only the letter case of the same instruction text.
    QCOMPARE(f->Label1()->text(), maiuscolo ? testo.toUpper() : testo);
}

void TestFormEsercizio::passaggio_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::newRow("A: Insiemi") << u"FormEs5"_s;
    QTest::newRow("B: Colora la lodrina") << u"FormEs4"_s;
    QTest::newRow("B: Uguali 1, riquadri") << u"FormEs8"_s;
}

// Both hover variants highlight the hovered button and leave the others
// plain; the text and the background make all plain.
void TestFormEsercizio::passaggio()
{
    QFETCH(QString, finestra);
    EsercizioProva *f = Apri(finestra);
    // Hover events arrive through the event loop, so QTRY waits until exactly the hovered button
    // is the only highlighted one.
    for (int i = f->NumeroPulsanti() - 1; i >= 0; --i) {
        QTest::mouseMove(f->Command1(i), f->Command1(i)->rect().center());
        QTRY_COMPARE(Evidenziati(f), QList<int>{i});
    }
    QTest::mouseMove(f->ControlloTesto(), f->ControlloTesto()->rect().center());
    QTRY_COMPARE(Evidenziati(f), QList<int>{});
    // Only windows with the eight-shape strip are checked here: a shape left shown must be hidden
    // by a mouse move over the frame.
    if (Riquadri(f).size() == 8) {
        Riquadri(f)[3]->show();
        f->Form_MouseMove();
        QVERIFY(Riquadri(f)[3]->isHidden());
    }
}

void TestFormEsercizio::soglie_data()
{
    QTest::addColumn<QString>("finestra");
    for (const SchedaEsercizio &s : FamigliaEsercizi::Schede())
        QTest::newRow(qPrintable(s.Finestra)) << s.Finestra;
}

// Each window moves up at its own threshold, down after five errors.
void TestFormEsercizio::soglie()
{
    QFETCH(QString, finestra);
    const SchedaEsercizio &s = *FamigliaEsercizi::Scheda(finestra);
    Programma::Stato().Imp.LivelloAutomatico = true;
    EsercizioProva *f = Apri(finestra);
    Risultati &ris = Programma::Stato().Ris;
    // With Esatte one short of the card's promotion threshold, the level stays at 1; at the
    // threshold it rises to 2. Setting Errori to the demotion threshold then brings it back to 1.
    ris.Esatte = s.SogliaPromozione - 1;
    f->GeneraEsercizio();
    QCOMPARE(f->Livello(), 1);
    ris.Esatte = s.SogliaPromozione;
    f->GeneraEsercizio();
    QCOMPARE(f->Livello(), 2);
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 2"_s);
    ris.Errori = s.SogliaRetrocessione;
    f->GeneraEsercizio();
    QCOMPARE(f->Livello(), 1);
    // The level changes are also written to the environment's record, whose row 2 must read as
    // given.
    QCOMPARE(ambiente::Riga(2), (QStringList{u""_s, u"2"_s, u"0"_s, u"5"_s}));
}

AMBIENTE_MAIN(TestFormEsercizio)
#include "tst_formesercizio.moc"
