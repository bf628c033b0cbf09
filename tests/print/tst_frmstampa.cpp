// The print dialog driven offscreen: its opening, the rules of its number
// boxes and spin buttons, keeping the proportions, centring, "0 / 0",
// "M a x", the out-of-sheet signal and its blink, the printer settings kept
// or restored, and the calls it refuses before it opens.

#include "ambientestampa.h"
#include "anteprimastampa.h"
#include "casellanumero.h"
#include "updown.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace ambiente;

// Each test drives frmStampa through ConDialogo on a fresh Mondo built in init and destroyed in
// cleanup, so printer state, recorded messages and loaded windows from one test never reach the
// next.
class TestFrmStampa : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void apertura_comeLaChiamata_data();
    void apertura_comeLaChiamata();
    void caselle_regole_data();
    void caselle_regole();
    void incolla_rifiutato();
    void spin_fuoriFoglio_lampeggia();
    void centro_disabilitaMargini();
    void origine_margini0();
    void massimo_foglioIntero_data();
    void massimo_foglioIntero();
    void chiudi_ripristinaCopieEImpostazioni();
    void chiusuraFinestra_comeChiudi();
    void proprieta_orizzontaleOk_annulla_data();
    void proprieta_orizzontaleOk_annulla();
    void proprieta_riaperte_mostranoLaCarta_data();
    void proprieta_riaperte_mostranoLaCarta();
    void rifiutatoPrimaDiAprire_data();
    void rifiutatoPrimaDiAprire();
    void doppioClicNome_salvaAnteprima();
    void riattivaIlChiamante();

  private:
    std::unique_ptr<Mondo> mondo;
};

void TestFrmStampa::init()
{
    // If this guard ends the test, no Mondo is built and cleanup's reset has nothing to destroy.
    RICHIEDE_CUPS();
    mondo = std::make_unique<Mondo>();
    // Every test hands this window to StampaFPB as the thing to print, so it must have been shown
    // through GestoreFinestre before anything else runs.
    QVERIFY(mondo->finestra);
}

void TestFrmStampa::cleanup()
{
    // Resetting runs ~Mondo, which removes the message recorder and the printer-settings hook,
    // unloads every window and processes pending events.
    mondo.reset();
}

void TestFrmStampa::apertura_comeLaChiamata_data()
{
    // orientamento is passed straight to StampaFPB; the rows pair 2 with a sheet wider than tall
    // and 1 with one taller than wide, which the fgW > fgH check turns into a comparison.
    QTest::addColumn<int>("orientamento");
    QTest::addColumn<bool>("orizzontale");
    QTest::newRow("landscape") << 2 << true;
    QTest::newRow("portrait") << 1 << false;
}

// Everything is read inside the action, because ConDialogo presses Chiudi as soon as the action
// returns and the dialog's widgets are then gone.
void TestFrmStampa::apertura_comeLaChiamata()
{
    QFETCH(int, orientamento);
    QFETCH(bool, orizzontale);
    QStringList testi;
    QString titolo;
    int fgW = 0, fgH = 0;
    // fuori starts true and proporzioni false, so that if the action never ran these checks would
    // fail alongside the mostrato one.
    bool proporzioni = false, fuori = true;
    float rapporto = 0;
    QRect rettangolo;
    const bool mostrato = ConDialogo(
        [&] { frmStampa::StampaFPB(mondo->finestra, 10, 10, 100, 100, orientamento, QString()); },
        [&](frmStampa *d) {
            for (const char *n : {"txtPrX", "txtPrY", "txtPrW", "txtPrH", "txtNCopies"})
                testi << Controllo<QLineEdit>(d, QString::fromLatin1(n))->text();
            titolo = d->windowTitle();
            fgW = Controllo<QLabel>(d, u"lblFgW"_s)->text().toInt();
            fgH = Controllo<QLabel>(d, u"lblFgH"_s)->text().toInt();
            proporzioni = Controllo<QCheckBox>(d, u"chkProporzioni"_s)->isChecked();
            // The out-of-sheet label should be hidden here because the 100 x 100 area at 10,10
            // lies inside the sheet.
            fuori = Controllo<QLabel>(d, u"lblFuoriFoglio"_s)->isVisible();
            rapporto = d->Rapporto();
            rettangolo = d->picPreview()->Rettangolo();
        });
    QVERIFY(mostrato);
    QCOMPARE(testi, (QStringList{u"10"_s, u"10"_s, u"100"_s, u"100"_s, u"1"_s}));
    QCOMPARE(titolo, u"  Stampa lodrina "_s);
    // The sheet sides come from the dialog's labels; comparing them tests the orientation without
    // fixing a paper size.
    QVERIFY2((fgW > fgH) == orizzontale, qPrintable(u"%1 x %2"_s.arg(fgW).arg(fgH)));
    QVERIFY(fgW > 100 && fgH > 100);
    QVERIFY(proporzioni);
    QCOMPARE(rapporto, 1.0f);
    QVERIFY(!fuori);
    // A 100 x 100 area with ratio 1.0 must give a square preview rectangle, and the width check
    // makes sure it is drawn larger than a few pixels.
    QVERIFY(rettangolo.width() > 10 && rettangolo.width() == rettangolo.height());
}

void TestFrmStampa::caselle_regole_data()
{
    QTest::addColumn<QString>("casella");
    QTest::addColumn<QString>("tasti"); // typed into the emptied box
    QTest::addColumn<bool>("proporzioni");
    QTest::addColumn<QStringList>("attesi"); // X, Y, W, H, copies
    // The keys arrive one at a time over the selection, so the width goes 2, 25, 250, 2500 and is
    // then held at 2000; with proportions kept and ratio 1.0 the height follows it.
    QTest::newRow("width above 2000 held at 2000")
        << u"txtPrW"_s << u"2500"_s << true
        << QStringList{u"10"_s, u"10"_s, u"2000"_s, u"2000"_s, u"1"_s};
    // With proportions off, only the emptied width changes, to 1, and the height stays 100.
    QTest::newRow("width emptied becomes 1")
        << u"txtPrW"_s << QString() << false
        << QStringList{u"10"_s, u"10"_s, u"1"_s, u"100"_s, u"1"_s};
    QTest::newRow("height emptied becomes 1")
        << u"txtPrH"_s << QString() << false
        << QStringList{u"10"_s, u"10"_s, u"100"_s, u"1"_s, u"1"_s};
    QTest::newRow("width 150 sets height 150")
        << u"txtPrW"_s << u"150"_s << true
        << QStringList{u"10"_s, u"10"_s, u"150"_s, u"150"_s, u"1"_s};
    QTest::newRow("height 60 sets width 60")
        << u"txtPrH"_s << u"60"_s << true
        << QStringList{u"10"_s, u"10"_s, u"60"_s, u"60"_s, u"1"_s};
    QTest::newRow("proportions off: height stays")
        << u"txtPrW"_s << u"150"_s << false
        << QStringList{u"10"_s, u"10"_s, u"150"_s, u"100"_s, u"1"_s};
    // The area's X is whatever GeometriaStampa::NumeroCasella makes of the empty text, which
    // caselle_regole compares instead of a fixed number.
    QTest::newRow("margin emptied stays empty")
        << u"txtPrX"_s << QString() << true
        << QStringList{QString(), u"10"_s, u"100"_s, u"100"_s, u"1"_s};
    // Of "a-5 x" only the digit survives, so Y becomes 5 rather than -5.
    QTest::newRow("letters, minus and blanks discarded")
        << u"txtPrY"_s << u"a-5 x"_s << true
        << QStringList{u"10"_s, u"5"_s, u"100"_s, u"100"_s, u"1"_s};
    QTest::newRow("copies beyond the spin range held at 100")
        << u"txtNCopies"_s << u"5000"_s << true
        << QStringList{u"10"_s, u"10"_s, u"100"_s, u"100"_s, u"100"_s};
    QTest::newRow("0 copies allowed") << u"txtNCopies"_s << u"0"_s << true
                                      << QStringList{u"10"_s, u"10"_s, u"100"_s, u"100"_s, u"0"_s};
}

// One dialog per row: the row's box is emptied, refilled, and then the five texts, the dialog's
// area and the shared copy count are read back.
void TestFrmStampa::caselle_regole()
{
    QFETCH(QString, casella);
    QFETCH(QString, tasti);
    QFETCH(bool, proporzioni);
    QFETCH(QStringList, attesi);
    QStringList testi;
    GeometriaStampa::Area area;
    int copie = -1;
    ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, 10, 10, 100, 100, 1, u"x"_s); },
               [&](frmStampa *d) {
                   auto *chk = Controllo<QCheckBox>(d, u"chkProporzioni"_s);
                   // click() rather than setChecked(), so whatever the dialog connects to the
                   // click runs as it would for a user.
                   if (chk->isChecked() != proporzioni)
                       chk->click();
                   auto *box = Controllo<CasellaNumero>(d, casella);
                   box->setFocus();
                   // With the whole text selected, the first typed key or the Backspace replaces
                   // it, so the box starts from the row's keys alone.
                   box->selectAll();
                   if (tasti.isEmpty())
                       QTest::keyClick(box, Qt::Key_Backspace);
                   else
                       QTest::keyClicks(box, tasti); // over the selected text
                   for (const char *n : {"txtPrX", "txtPrY", "txtPrW", "txtPrH", "txtNCopies"})
                       testi << Controllo<QLineEdit>(d, QString::fromLatin1(n))->text();
                   area = d->AreaStampa();
                   // Read while the dialog is open: closing it with Chiudi restores NumCopie to
                   // its value from before opening, as chiudi_ripristinaCopieEImpostazioni checks.
                   copie = StatoStampa::Dati().NumCopie;
               });
    QCOMPARE(copie, attesi[4].toInt());
    QCOMPARE(testi, attesi);
    // X goes through NumeroCasella because attesi[0] can be empty, which toInt alone could not
    // match.
    QCOMPARE(area.x, GeometriaStampa::NumeroCasella(attesi[0]));
    QCOMPARE(area.y, attesi[1].toInt());
    QCOMPARE(area.w, attesi[2].toInt());
    QCOMPARE(area.h, attesi[3].toInt());
}

// Both paste shortcuts are tried on a selected width box; the text still being 100 shows that
// neither Ctrl+V nor Shift+Insert put the clipboard's 777 in.
void TestFrmStampa::incolla_rifiutato()
{
    QString dopo;
    ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, 10, 10, 100, 100, 1, u"x"_s); },
               [&](frmStampa *d) {
                   QGuiApplication::clipboard()->setText(u"777"_s);
                   auto *box = Controllo<CasellaNumero>(d, u"txtPrW"_s);
                   box->setFocus();
                   box->selectAll();
                   QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                   QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
                   dopo = box->text();
               });
    QCOMPARE(dopo, u"100"_s);
}

// The area opens with X at 0, so one step down on updPrX gives -1, off the sheet, and one step
// back up returns to 0.
void TestFrmStampa::spin_fuoriFoglio_lampeggia()
{
    QStringList passi;
    ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, 0, 10, 100, 100, 1, u"x"_s); },
               [&](frmStampa *d) {
                   auto *fuori = Controllo<QLabel>(d, u"lblFuoriFoglio"_s);
                   auto *timer = d->findChild<QTimer *>(u"Timer1"_s);
                   const auto stato = [&] {
                       return u"%1 %2 %3"_s.arg(Controllo<QLineEdit>(d, u"txtPrX"_s)->text())
                           .arg(fuori->isVisible())
                           .arg(timer->isActive());
                   };
                   Controllo<UpDown>(d, u"updPrX"_s)->Passo(-1);
                   passi << stato();
                   const QColor primo = fuori->palette().color(QPalette::Window);
                   // The blink handler is called directly instead of waiting for the timer, so the
                   // colour after each tick is known: red, then the button face, then red again.
                   d->Timer1_Timer();
                   const QColor secondo = fuori->palette().color(QPalette::Window);
                   d->Timer1_Timer();
                   const QColor terzo = fuori->palette().color(QPalette::Window);
                   passi << primo.name() + u" "_s + secondo.name() + u" "_s + terzo.name();
                   passi << QString::number(timer->interval());
                   Controllo<UpDown>(d, u"updPrX"_s)->Passo(1);
                   passi << stato();
               });
    // faccia is the application palette's button colour, which the out-of-sheet label takes on the
    // blink's second phase; the expected "-1 1 1" means text -1, label shown and timer running,
    // and "0 0 0" means both stopped.
    const QString faccia = QGuiApplication::palette().color(QPalette::Button).name();
    QCOMPARE(passi,
             (QStringList{u"-1 1 1"_s, u"#ff0000 %1 #ff0000"_s.arg(faccia), u"500"_s, u"0 0 0"_s}));
}

// Ticking chkCentro must disable X, Y, their spin buttons and Origine; a width of 50 with
// proportions kept then gives a 50 x 50 area centred on each side of the sheet by
// GeometriaStampa::Centra.
void TestFrmStampa::centro_disabilitaMargini()
{
    QList<bool> abilitati;
    GeometriaStampa::Area area;
    QSize foglio;
    ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, 10, 10, 100, 100, 1, u"x"_s); },
               [&](frmStampa *d) {
                   Controllo<QCheckBox>(d, u"chkCentro"_s)->click();
                   for (const char *n : {"txtPrX", "txtPrY", "updPrX", "updPrY", "cmdOrigine"})
                       abilitati << Controllo<QWidget>(d, QString::fromLatin1(n))->isEnabled();
                   auto *w = Controllo<CasellaNumero>(d, u"txtPrW"_s);
                   w->selectAll();
                   QTest::keyClicks(w, u"50"_s);
                   area = d->AreaStampa();
                   foglio = d->Foglio();
               });
    QCOMPARE(abilitati, QList<bool>(5, false));
    QCOMPARE(area.w, 50);
    QCOMPARE(area.h, 50);
    QCOMPARE(area.x, GeometriaStampa::Centra(foglio.width(), 50));
    QCOMPARE(area.y, GeometriaStampa::Centra(foglio.height(), 50));
}

// Origine moves both margins from 30 and 40 to 0 and leaves the 100 x 100 size alone.
void TestFrmStampa::origine_margini0()
{
    GeometriaStampa::Area area;
    ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, 30, 40, 100, 100, 1, u"x"_s); },
               [&](frmStampa *d) {
                   Controllo<QPushButton>(d, u"cmdOrigine"_s)->click();
                   area = d->AreaStampa();
               });
    QCOMPARE(area, (GeometriaStampa::Area{0, 0, 100, 100}));
}

// With proportions kept, Max makes a square as wide as the sheet and keeps the top margin only if
// the square still fits below it; on a 210 x 297 sheet the square is 210, so y 10 stays and y 150
// becomes 297 - 210 = 87.
void TestFrmStampa::massimo_foglioIntero_data()
{
    QTest::addColumn<bool>("proporzioni");
    QTest::addColumn<int>("y");
    QTest::newRow("kept ratio, top margin fits") << true << 10;
    QTest::newRow("kept ratio, top margin moved up") << true << 150;
    QTest::newRow("ratio not kept") << false << 10;
}

void TestFrmStampa::massimo_foglioIntero()
{
    QFETCH(bool, proporzioni);
    QFETCH(int, y);
    GeometriaStampa::Area area;
    QSize f;
    bool fuori = true;
    ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, 10, y, 100, 100, 1, u"x"_s); },
               [&](frmStampa *d) {
                   if (!proporzioni)
                       Controllo<QCheckBox>(d, u"chkProporzioni"_s)->click();
                   Controllo<QPushButton>(d, u"cmdMax"_s)->click();
                   area = d->AreaStampa();
                   f = d->Foglio();
                   fuori = Controllo<QLabel>(d, u"lblFuoriFoglio"_s)->isVisible();
               });
    // The expected area assumes the width is the shorter side, so portrait is checked first.
    QVERIFY(f.width() < f.height());
    const GeometriaStampa::Area attesa =
        proporzioni
            ? GeometriaStampa::Area{0, std::min(y, f.height() - f.width()), f.width(), f.width()}
            : GeometriaStampa::Area{0, 0, f.width(), f.height()};
    QCOMPARE(area, attesa);
    QVERIFY(!fuori);
}

// The first opening, in portrait, only records the printer settings; the second asks for landscape
// and must show 2 copies from the shared state.
void TestFrmStampa::chiudi_ripristinaCopieEImpostazioni()
{
    StatoStampa::Dati().NumCopie = 2;
    ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, 10, 10, 100, 100, 1, u"x"_s); },
               [&](frmStampa *) {});
    const DevMode prima = StatoStampa::Dati().DevModeStampante;
    QCOMPARE(prima.orientamento, 1);
    QString copie;
    ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, 10, 10, 100, 100, 2, u"x"_s); },
               [&](frmStampa *d) {
                   copie = Controllo<QLineEdit>(d, u"txtNCopies"_s)->text();
                   // Typing without selecting changes the copy count, which Chiudi must then
                   // discard along with the landscape setting.
                   QTest::keyClicks(Controllo<QLineEdit>(d, u"txtNCopies"_s), u"7"_s);
                   QCOMPARE(StatoStampa::Dati().DevModeStampante.orientamento, 2);
                   d->cmdChiudi_Click();
               });
    QCOMPARE(copie, u"2"_s);
    QCOMPARE(StatoStampa::Dati().NumCopie, 2);
    QCOMPARE(StatoStampa::Dati().DevModeStampante, prima);
    // The current printer stays the cups-pdf queue named PDF after the restore.
    QCOMPARE(StatoStampa::Dati().StampanteCorrente, u"PDF"_s);
}

// Closing the window with close() must act as Chiudi: it is accepted, the dialog is unloaded, and
// both the 3 copies and the portrait orientation come back.
void TestFrmStampa::chiusuraFinestra_comeChiudi()
{
    StatoStampa::Dati().NumCopie = 3;
    bool chiusa = false;
    ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, 10, 10, 100, 100, 2, u"x"_s); },
               [&](frmStampa *d) {
                   QTest::keyClicks(Controllo<QLineEdit>(d, u"txtNCopies"_s), u"9"_s);
                   chiusa = d->close();
               });
    QVERIFY(chiusa);
    QVERIFY(!Dialogo());
    QCOMPARE(StatoStampa::Dati().NumCopie, 3);
    QCOMPARE(StatoStampa::Dati().DevModeStampante.orientamento, 1);
}

void TestFrmStampa::proprieta_orizzontaleOk_annulla_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK keeps the landscape sheet, its margins and copies") << true;
    QTest::newRow("Cancel leaves the sheet") << false;
}

void TestFrmStampa::proprieta_orizzontaleOk_annulla()
{
    QFETCH(bool, ok);
    // The hook stands in for the printer's settings dialog: it turns the page to landscape, sets
    // 20 mm margins and 4 copies, and its return value says whether the user pressed OK.
    Stampante::ImpostaProprieta([ok](QPrinter *p) {
        p->setPageOrientation(QPageLayout::Landscape);
        p->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        p->setCopyCount(4);
        return ok;
    });
    QSize prima, dopo;
    QString copie;
    ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, 10, 10, 100, 100, 1, u"x"_s); },
               [&](frmStampa *d) {
                   prima = d->Foglio();
                   Controllo<QPushButton>(d, u"cmdProprieta"_s)->click();
                   dopo = d->Foglio();
                   copie = Controllo<QLineEdit>(d, u"txtNCopies"_s)->text();
                   // Inside the dialog, the 4 copies show in txtNCopies while the stored settings
                   // keep a copy count of 1.
                   QCOMPARE(StatoStampa::Dati().DevModeStampante.copie, 1);
                   QCOMPARE(Controllo<QLabel>(d, u"lblFgW"_s)->text().toInt(), dopo.width());
               });
    QVERIFY(prima.width() < prima.height());
    // A4 landscape less 20 mm on every side.
    QCOMPARE(dopo, ok ? QSize(297 - 40, 210 - 40) : prima);
    QCOMPARE(copie, ok ? u"4"_s : u"1"_s);
}

void TestFrmStampa::proprieta_riaperte_mostranoLaCarta_data()
{
    QTest::addColumn<int>("orientamento");
    QTest::addColumn<QPageSize>("carta");
    // Each row lists what the settings dialog shows at each of its three openings: name, then
    // width x height in millimetres as the page stands.
    QTest::addColumn<QStringList>("mostrate"); // the first opening, then the next two
    const QPageSize a5(QPageSize::A5);
    QTest::newRow("A5 portrait") << 1 << a5
                                 << QStringList{u"A4 210 x 297"_s, u"A5 148 x 210"_s,
                                                u"A5 148 x 210"_s};
    QTest::newRow("A5 landscape") << 2 << a5
                                  << QStringList{u"A4 297 x 210"_s, u"A5 210 x 148"_s,
                                                 u"A5 210 x 148"_s};
    // Letter has the same size as ANSI A, and the dialog names it US Letter, rounded from 215.9 x
    // 279.4 mm to 216 x 279.
    QTest::newRow("Letter, of one size with ANSI A")
        << 1 << QPageSize(QPageSize::Letter)
        << QStringList{u"A4 210 x 297"_s, u"US Letter 216 x 279"_s, u"US Letter 216 x 279"_s};
    // A size matching no named paper is picked through the list entry without data, with its sides
    // typed in, and shows as Custom.
    QTest::newRow("a paper of its own size")
        << 1 << QPageSize(QSizeF(100, 150), QPageSize::Millimeter)
        << QStringList{u"A4 210 x 297"_s, u"Custom 100 x 150"_s, u"Custom 100 x 150"_s};
}

// The printer's own settings dialog, opened three times: the paper chosen
// and kept the first time is what it shows the next times (OK, then Cancel),
// and the print dialog's sheet is that paper, turned as the call asked.
void TestFrmStampa::proprieta_riaperte_mostranoLaCarta()
{
    QFETCH(int, orientamento);
    QFETCH(QPageSize, carta);
    QFETCH(QStringList, mostrate);
    QStringList viste;
    QSize foglio;
    QString etichette;
    bool tenuta = false;
    ConDialogo(
        [&] { frmStampa::StampaFPB(mondo->finestra, 10, 10, 100, 100, orientamento, u"x"_s); },
        [&](frmStampa *d) {
            const auto guarda = [&](QPageSetupDialog *p) { viste << CartaMostrata(p); };
            // First opening: record what is shown, pick the row's paper, press OK.
            QVERIFY(ConProprieta(d, [&](QPageSetupDialog *p) {
                guarda(p);
                ScegliCarta(p, carta);
            }));
            // The second opening is accepted without changes and the third is cancelled; both must
            // still show the paper picked the first time.
            QVERIFY(ConProprieta(d, guarda));
            QVERIFY(ConProprieta(d, guarda, false));
            tenuta = StatoStampa::Dati().DevModeStampante.carta.isEquivalentTo(carta);
            foglio = d->Foglio();
            etichette = Controllo<QLabel>(d, u"lblFgW"_s)->text() + u" x "_s +
                        Controllo<QLabel>(d, u"lblFgH"_s)->text();
        });
    QCOMPARE(viste, mostrate);
    QVERIFY(tenuta);
    // The printable area of that paper, turned: the whole paper on the
    // cups-pdf queue, which prints to the edges.
    QSizeF lati = carta.size(QPageSize::Millimeter);
    // Landscape swaps the sides: A5's 148 x 210 mm becomes 210 x 148.
    if (orientamento == 2)
        lati.transpose();
    // The sheet is compared in whole millimetres, so Letter's 215.9 x 279.4 becomes 216 x 279.
    const QSize atteso(int(std::lround(lati.width())), int(std::lround(lati.height())));
    QCOMPARE(foglio, atteso);
    QCOMPARE(etichette, u"%1 x %2"_s.arg(atteso.width()).arg(atteso.height()));
}

void TestFrmStampa::rifiutatoPrimaDiAprire_data()
{
    // messaggio is the recorded title and text joined by " | ", as Mondo::Testi builds them.
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("height 0") << u"altezza0"_s
                              << u" Errore in frmStampaFPB/StampaFPB | Parametri errati."_s;
    QTest::newRow("no height") << u"senzaAltezza"_s
                               << u" Errore in frmStampaFPB/StampaFPB | Parametri errati."_s;
    QTest::newRow("width 0") << u"larghezza0"_s
                             << u" Errore in frmStampaFPB/StampaFPB | Parametri errati."_s;
    QTest::newRow("a label") << u"etichetta"_s
                             << u" Errore in frmStampaFPB/StampaFPB | Stampa di Etichetta\n\n"
                                "L' oggetto da stampare\ne' di tipo errato."_s;
    QTest::newRow("nothing") << u"niente"_s
                             << u" Errore in frmStampaFPB/StampaFPB | L' oggetto da stampare\n"
                                "e' di tipo errato."_s;
    // An unreadable picture is refused from Print_PictureBox, not from StampaFPB, and with its own
    // wording.
    QTest::newRow("a picture that cannot be read")
        << u"figuraVuota"_s
        << u" Errore in frmStampaFPB/Print_PictureBox | Formato grafico sconosciuto.\n\n"
           "Non è possibile stampare questo disegno."_s;
}

void TestFrmStampa::rifiutatoPrimaDiAprire()
{
    QFETCH(QString, caso);
    QFETCH(QString, messaggio);
    // A plain label on the window, named so that its name appears in the expected refusal text.
    QLabel etichetta(mondo->finestra);
    etichetta.setObjectName(u"Etichetta"_s);
    const bool mostrato = ConDialogo(
        [&] {
            auto *f = mondo->finestra;
            if (caso == u"altezza0"_s)
                frmStampa::StampaFPB(f, 10, 10, 100, 0, 1, QString());
            else if (caso == u"senzaAltezza"_s)
                frmStampa::StampaFPB(f, 10, 10, 100);
            else if (caso == u"larghezza0"_s)
                frmStampa::StampaFPB(f, 10, 10, 0, 100, 1, QString());
            else if (caso == u"etichetta"_s)
                frmStampa::StampaFPB(&etichetta, 10, 10, 100, 100, 1, QString());
            else if (caso == u"niente"_s)
                frmStampa::StampaFPB(nullptr, 10, 10, 100, 100, 1, QString());
            else {
                // An empty image in the picture box is what the unreadable-picture row prints.
                f->figura->setPicture(QImage());
                frmStampa::StampaFPB(f->figura, 10, 10, 100, 100, 1, QString());
            }
        },
        [](frmStampa *) {});
    // In every row the dialog must never show, and exactly one message, with the critical icon, is
    // recorded.
    QVERIFY(!mostrato);
    QCOMPARE(mondo->Testi(), QStringList{messaggio});
    QCOMPARE(mondo->messaggi[0].icona, QMessageBox::Critical);
    // Still 1, from Mondo showing the window: a refused call does not activate the caller again,
    // unlike a dialog that opened and closed (riattivaIlChiamante expects 2).
    QCOMPARE(mondo->finestra->attivazioni, 1);
}

void TestFrmStampa::doppioClicNome_salvaAnteprima()
{
    // Double-clicking Label1 saves the preview as PicPrev.bmp in the current folder, so the
    // current folder is switched to a temporary one and restored before reading the file.
    QTemporaryDir cartella;
    const QString prima = QDir::currentPath();
    QDir::setCurrent(cartella.path());
    QRect dove;
    ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, 10, 10, 100, 100, 1, u"x"_s); },
               [&](frmStampa *d) {
                   dove = d->picPreview()->Rettangolo();
                   QTest::mouseDClick(Controllo<QLabel>(d, u"Label1"_s), Qt::LeftButton);
               });
    QDir::setCurrent(prima);
    const QImage salvata(cartella.filePath(u"PicPrev.bmp"_s));
    QVERIFY(!salvata.isNull());
    // The window's blue, away from its black picture box, is in the drawing
    // of the sheet; the sheet around the print area is white.
    const QPoint blu = dove.topLeft() + QPoint(dove.width() * 3 / 4, dove.height() * 3 / 4);
    QCOMPARE(salvata.pixelColor(blu), QColor(40, 90, 200));
    // Three pixels beyond the preview rectangle's bottom-right corner is sheet outside the print
    // area, which must be white.
    QCOMPARE(salvata.pixelColor(dove.right() + 3, dove.bottom() + 3), QColor(Qt::white));
}

void TestFrmStampa::riattivaIlChiamante()
{
    // A landscape call with no name, opened and closed with Chiudi, must activate the window a
    // second time and raise no message.
    ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, 10, 10, 100, 100, 2, QString()); },
               [](frmStampa *) {});
    QCOMPARE(mondo->finestra->attivazioni, 2);
    QVERIFY(mondo->messaggi.isEmpty());
}

QTEST_MAIN(TestFrmStampa)
#include "tst_frmstampa.moc"
