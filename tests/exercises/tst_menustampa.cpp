// The print menu of the exercise windows, driven for real: its items and
// keys in every window there is, the quick print that leaves the exercise as
// it is, the print dialog on a landscape or a portrait sheet and the picker
// of pictures to colour, after which the exercise starts again.

#include "ambienteesercizi.h"
#include "barrastato.h"
#include "casellafigura.h"
#include "casellatasti.h"
#include "famigliaesercizi.h"
#include "form1.h"
#include "frmstampa.h"
#include "messaggi.h"
#include "statostampa.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The exercise windows of the family that this build has.
FormEsercizio *ApriScheda(const SchedaEsercizio &s)
{
    // Starts the results under the card's name before showing its window; a window that is not a
    // FormEsercizio comes back as null, which the callers take as a window not yet in the build.
    Programma::Stato().Ris.AvviaEsercizio(Testo(s.ChiaveNome));
    return qobject_cast<FormEsercizio *>(GestoreFinestre::Mostra(s.Finestra));
}

// Plays a little: level 3, and a right answer and an error on the counters.
void Gioca(FormEsercizio *f)
{
    // The level goes through its menu action, as a pupil would pick it, while the counters are
    // written directly; AggiornaPannelli is needed so the status bar shows them, which
    // Ricominciato later reads back.
    f->mnuLiv(3)->trigger();
    Programma::Stato().Ris.Esatte = 2;
    Programma::Stato().Ris.Errori = 1;
    f->AggiornaPannelli();
}

// True only when the level, both counters and the status bar's fourth panel all show a fresh
// start, so a restart that resets the state but not the panel still fails.
bool Ricominciato(const FormEsercizio *f)
{
    return f->Livello() == 1 && Programma::Stato().Ris.Esatte == 0 &&
           Programma::Stato().Ris.Errori == 0 && f->StatusBar1()->Pannello(3) == u"Livello: 1"_s;
}

// Runs azione on the modal window nome as soon as it is shown, while apri
// waits for it to close.
void Quando(const QString &nome, const std::function<void(Finestra *)> &azione,
            const std::function<void()> &apri)
{
    // The window opened by apri is modal, so apri does not return until it closes; the timer fires
    // inside that nested event loop, every 5 ms, until the window is loaded and visible.
    QTimer attesa;
    attesa.setInterval(5);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        Finestra *w = GestoreFinestre::Caricata(nome);
        if (!w || !w->isVisible())
            return;
        // Stopped before azione so it runs once even if azione itself spins the event loop; if
        // azione left the window loaded, it is unloaded so apri can return.
        attesa.stop();
        azione(w);
        if (Finestra *ancora = GestoreFinestre::Caricata(nome))
            GestoreFinestre::Scarica(ancora);
    });
    attesa.start();
    apri();
    // Stops the polling when apri returned without the window ever being shown.
    attesa.stop();
}

bool CupsPronto()
{
    // The dialog and quick print need a real default printer; only its name is checked, not that
    // it works.
    return QPrinterInfo::defaultPrinterName() == u"PDF"_s;
}

} // namespace

// Every slot starts from init, which resets the program, the print state and the message answerer,
// and cleanup removes the answerer again.
class TestMenuStampa : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ambiente::Prepara(); }
    void init();
    void cleanup();
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void voci_data();
    void voci();
    void conOpzioni_dialogoERicomincia_data();
    void conOpzioni_dialogoERicomincia();
    void figuraDaColorare_raccoglitoreERicomincia_data();
    void figuraDaColorare_raccoglitoreERicomincia();
    void veloce_stampaSenzaRicominciare();
    void ogniModo_tastiDelMenu_data();
    void ogniModo_tastiDelMenu();

  private:
    static void Righe();
    // Every message the program asked to show during one test row, in order; a print path that
    // ends with this list empty raised no message.
    QList<Messaggi::Richiesta> messaggi;
};

void TestMenuStampa::init()
{
    ambiente::Azzera();
    // A default print state, so a sheet orientation or field values set by an earlier row do not
    // carry into the next.
    StatoStampa::Dati() = StatoStampa();
    messaggi.clear();
    // Each message is recorded and answered with Ok at once, so no message box waits for a click
    // during the test.
    Messaggi::ImpostaRisponditore([this](const Messaggi::Richiesta &r, QString *) {
        messaggi << r;
        return QMessageBox::Ok;
    });
}

void TestMenuStampa::cleanup()
{
    Messaggi::ImpostaRisponditore({});
}

void TestMenuStampa::Righe()
{
    QTest::addColumn<int>("voce");
    // One row per card, named after its window and carrying its menu item number; voci and the
    // picture picker test share these rows.
    for (const SchedaEsercizio &s : FamigliaEsercizi::Schede())
        QTest::newRow(qPrintable(s.Finestra)) << s.VoceMenu;
}

void TestMenuStampa::voci_data()
{
    Righe();
}

void TestMenuStampa::voci()
{
    QFETCH(int, voce);
    const SchedaEsercizio &s = *FamigliaEsercizi::PerVoce(voce);
    FormEsercizio *f = ApriScheda(s);
    if (!f)
        QSKIP("this window is not in the build yet");
    QStringList barra;
    for (QAction *a : f->menuBar()->actions())
        barra << a->text();
    // Three top-level menus, the print menu being the second.
    QCOMPARE(barra.size(), 3);
    QCOMPARE(barra[1], u"&Stampa"_s);
    QMenu *mnuSt = f->findChild<QMenu *>(u"mnuSt"_s);
    QVERIFY(mnuSt);
    QStringList voci;
    for (QAction *a : mnuSt->actions())
        voci << a->objectName() + u" "_s + a->text() + u" "_s + a->shortcut().toString();
    // The card with menu item 0 names its picture item mnuCol, every other card mnuPag; the middle
    // entry has no object name and no shortcut, hence the spaces around its text.
    const QString figura = voce == 0 ? u"mnuCol"_s : u"mnuPag"_s;
    QCOMPARE(voci, (QStringList{u"mnuStEserc veloce Ctrl+S"_s, u" con opzioni "_s,
                                figura + u" figura da colorare Ctrl+P"_s}));
    QMenu *opzioni = f->findChild<QMenu *>(u"mnuStPg"_s);
    QVERIFY(opzioni);
    QStringList sotto;
    for (QAction *a : opzioni->actions())
        sotto << a->objectName() + u" "_s + a->text() + u" "_s + a->shortcut().toString();
    QCOMPARE(sotto, (QStringList{u"mnuStOr foglio orizzontale Ctrl+O"_s,
                                 u"mnuStVer foglio verticale Ctrl+V"_s}));
}

void TestMenuStampa::conOpzioni_dialogoERicomincia_data()
{
    QTest::addColumn<int>("voce");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<bool>("orizzontale");
    for (const SchedaEsercizio &s : FamigliaEsercizi::Schede()) {
        // Two rows per card: Ctrl+O must open the dialog on a landscape sheet, Ctrl+V on a
        // portrait one.
        QTest::addRow("%s Ctrl+O", qPrintable(s.Finestra)) << s.VoceMenu << int(Qt::Key_O) << true;
        QTest::addRow("%s Ctrl+V", qPrintable(s.Finestra)) << s.VoceMenu << int(Qt::Key_V) << false;
    }
}

void TestMenuStampa::conOpzioni_dialogoERicomincia()
{
    QFETCH(int, voce);
    QFETCH(int, tasto);
    QFETCH(bool, orizzontale);
    if (!CupsPronto())
        QSKIP("no cups-pdf default printer \"PDF\" (tools/test.sh prepares it)");
    FormEsercizio *f = ApriScheda(*FamigliaEsercizi::PerVoce(voce));
    if (!f)
        QSKIP("this window is not in the build yet");
    Gioca(f);
    const int riga = Programma::Stato().Ris.RigaRisultati();
    QStringList visto;
    Quando(
        frmStampa::NomeFinestra,
        [&](Finestra *w) {
            auto *d = qobject_cast<frmStampa *>(w);
            const QSize foglio = d->Foglio();
            // The orientation is recorded as "1" for landscape (wider than high) and "0" for
            // portrait, to match QString::number(orizzontale).
            visto << d->windowTitle() << QString::number(foglio.width() > foglio.height());
            for (const char *n : {"txtPrX", "txtPrY", "txtPrW", "txtPrH"})
                visto << d->findChild<QLineEdit *>(QString::fromLatin1(n))->text();
            // Must still be "0": the exercise is not restarted while the dialog is open, only once
            // it closes, as checked after Quando returns.
            visto << QString::number(Ricominciato(f)); // not yet
            d->cmdChiudi_Click();
        },
        [&] {
            QTest::keyClick(f->PictureScansioneManuale(), Qt::Key(tasto), Qt::ControlModifier);
        });
    QCOMPARE(visto, (QStringList{u"  Stampa lodrina "_s, QString::number(orizzontale), u"10"_s,
                                 u"10"_s, u"100"_s, u"100"_s, u"0"_s}));
    QVERIFY(Ricominciato(f));
    // Restarting after printing starts no new results row.
    QCOMPARE(Programma::Stato().Ris.RigaRisultati(), riga);
    QVERIFY(messaggi.isEmpty());
}

void TestMenuStampa::figuraDaColorare_raccoglitoreERicomincia_data()
{
    Righe();
}

void TestMenuStampa::figuraDaColorare_raccoglitoreERicomincia()
{
    QFETCH(int, voce);
    FormEsercizio *f = ApriScheda(*FamigliaEsercizi::PerVoce(voce));
    if (!f)
        QSKIP("this window is not in the build yet");
    Gioca(f);
    int figure = 0;
    bool ancoraInGioco = false;
    Quando(
        Form1::NomeFinestra,
        [&](Finestra *w) {
            auto *picker = qobject_cast<Form1 *>(w);
            for (int i = 0; i < Form1::Figure; ++i)
                figure += picker->Picture1(i)->Picture().isNull() ? 0 : 1;
            // The level picked in Gioca must still stand while the picker is open: the restart
            // comes only after it closes.
            ancoraInGioco = f->Livello() == 3;
            picker->findChild<QAction *>(u"mnuEsci"_s)->trigger();
        },
        [&] { QTest::keyClick(f->PictureScansioneManuale(), Qt::Key_P, Qt::ControlModifier); });
    QCOMPARE(figure, Form1::Figure);
    QVERIFY(ancoraInGioco);
    QVERIFY(Ricominciato(f));
    QVERIFY(!GestoreFinestre::Caricata(Form1::NomeFinestra));
}

void TestMenuStampa::veloce_stampaSenzaRicominciare()
{
    if (!CupsPronto())
        QSKIP("no cups-pdf default printer \"PDF\" (tools/test.sh prepares it)");
    FormEsercizio *f = ApriScheda(*FamigliaEsercizi::PerVoce(0));
    QVERIFY(f);
    Gioca(f);
    // The process id makes the title unique to this run, so the search below finds only this
    // print's file and not one left by an earlier run.
    const QString titolo = u"VelmorandiVeloce%1"_s.arg(QCoreApplication::applicationPid());
    f->setWindowTitle(titolo);
    QTest::keyClick(f->PictureScansioneManuale(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(messaggi.isEmpty(), qPrintable(messaggi.value(0).testo));
    QCOMPARE(f->Livello(), 3);
    QCOMPARE(Programma::Stato().Ris.Esatte, 2);
    QCOMPARE(Programma::Stato().Ris.Errori, 1);
    QString pdf;
    QElapsedTimer tempo;
    tempo.start();
    // The PDF is written outside this process, so its folder is polled every 250 ms, for at most
    // 90 seconds.
    while (pdf.isEmpty() && tempo.elapsed() < 90000) {
        QDirIterator it(QDir::homePath() + u"/PDF"_s, {titolo + u"*.pdf"_s}, QDir::Files);
        if (it.hasNext())
            pdf = it.next();
        else
            QTest::qWait(250);
    }
    QVERIFY2(!pdf.isEmpty(), "no PDF from the quick print");
    // Removed so the test leaves no file behind.
    QFile::remove(pdf);
}

void TestMenuStampa::ogniModo_tastiDelMenu_data()
{
    QTest::addColumn<int>("modo");
    QTest::newRow("mouse") << int(Impostazioni::ModoMouse);
    QTest::newRow("manual scanning") << int(Impostazioni::ModoScansioneManuale);
    QTest::newRow("automatic scanning") << int(Impostazioni::ModoScansioneAutomatica);
    QTest::newRow("arrow keys") << int(Impostazioni::ModoTastiera);
}

// The menu's keys are not part of the scanning: they work in every mode,
// from the key box that has the keys.
void TestMenuStampa::ogniModo_tastiDelMenu()
{
    QFETCH(int, modo);
    if (!CupsPronto())
        QSKIP("no cups-pdf default printer \"PDF\" (tools/test.sh prepares it)");
    Programma::Stato().Imp.ModoScansione = qint16(modo);
    FormEsercizio *f = ApriScheda(*FamigliaEsercizi::PerVoce(1));
    QVERIFY(f);
    // In automatic scanning the keys reach the automatic key box; in every other mode, the mouse
    // and arrow keys included, they reach the manual one.
    CasellaTasti *tasti = modo == Impostazioni::ModoScansioneAutomatica
                              ? f->PictureScansioneAutomatica()
                              : f->PictureScansioneManuale();
    bool dialogo = false, figure = false;
    Quando(
        frmStampa::NomeFinestra, [&](Finestra *) { dialogo = true; },
        [&] { QTest::keyClick(tasti, Qt::Key_V, Qt::ControlModifier); });
    // The window the dialog was opened from gets the keys back: the screen
    // window it stands in is active again.
    QTRY_COMPARE(QApplication::activeWindow(), f->window());
    Quando(
        Form1::NomeFinestra, [&](Finestra *) { figure = true; },
        [&] { QTest::keyClick(tasti, Qt::Key_P, Qt::ControlModifier); });
    QVERIFY(dialogo);
    QVERIFY(figure);
    // Neither the menu keys nor the windows they opened recorded an answer.
    QCOMPARE(Programma::Stato().Ris.Esatte + Programma::Stato().Ris.Errori, 0);
}

AMBIENTE_MAIN(TestMenuStampa)
#include "tst_menustampa.moc"
