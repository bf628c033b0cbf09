// Printing for real through CUPS: a picture and a window printed from the
// print dialog onto the cups-pdf queue "PDF", the pages read back (pages per
// copy, landscape or portrait, where the picture lands and how large it is,
// in millimetres), the three answers of the out-of-sheet question, a stopped
// queue and a queue that refuses jobs, and the quick print.
//
// Needs the print system that tools/test.sh prepares; without it the tests
// fail, unless VELMORANDI_NO_CUPS=1 says this machine has none.

#include "ambientestampa.h"
#include "stampaveloce.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace ambiente;

namespace {

// The sheet of the cups-pdf queues, which print to its edges: the whole
// paper, in millimetres, as it stands on a page of that orientation.
QRectF Foglio(const QPageSize &carta, int orientamento)
{
    QSizeF lati = carta.size(QPageSize::Millimeter);
    if (orientamento == 2)
        lati.transpose();
    return QRectF(QPointF(0, 0), lati);
}

// Where a rectangle drawn at atteso on a landscape page shows on the sheet
// cups-pdf wrote: as drawn on a landscape sheet; on a portrait sheet, the
// page turned as a printer turns it, its top edge up the sheet's left side.
QRectF SulFoglio(const QRectF &atteso, const ambiente::Pagine &p, int orientamento)
{
    if (orientamento != 2 || p.larghezza > p.altezza)
        return atteso;
    return QRectF(atteso.top(), p.altezza - atteso.right(), atteso.height(), atteso.width());
}

QString Confronto(const QRectF &visto, const QRectF &atteso)
{
    return u"seen (%1, %2, %3 x %4) mm, expected (%5, %6, %7 x %8) mm"_s.arg(visto.x())
        .arg(visto.y())
        .arg(visto.width())
        .arg(visto.height())
        .arg(atteso.x())
        .arg(atteso.y())
        .arg(atteso.width())
        .arg(atteso.height());
}

bool Vicini(const QRectF &a, const QRectF &b, double tolleranza = 0.5)
{
    return std::abs(a.left() - b.left()) <= tolleranza &&
           std::abs(a.top() - b.top()) <= tolleranza &&
           std::abs(a.right() - b.right()) <= tolleranza &&
           std::abs(a.bottom() - b.bottom()) <= tolleranza;
}

// The user's default printer for as long as it lives, set as the user sets
// it (lpoptions -d): the environment's PRINTER is not taken where the user's
// own settings name the queue. "PDF" is the default again afterwards.
class Predefinita final {
  public:
    explicit Predefinita(const QString &coda) { Esegui(u"lpoptions"_s, {u"-d"_s, coda}); }
    ~Predefinita() { Esegui(u"lpoptions"_s, {u"-d"_s, u"PDF"_s}); }
    Q_DISABLE_COPY_MOVE(Predefinita)
};

// Nothing of that title reaches the PDF folder within a few seconds.
bool NienteStampato(const QString &titolo)
{
    QTest::qWait(3000);
    return PdfDi(titolo).isEmpty();
}

} // namespace

class TestStampaCups : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void figura_postoEMisura_data();
    void figura_postoEMisura();
    void finestra_orizzontale_unaPaginaPerCopia();
    void fuoriFoglio_treRisposte_data();
    void fuoriFoglio_treRisposte();
    void copieScritte_data();
    void copieScritte();
    void codeInutilizzabili_messaggio_data();
    void codeInutilizzabili_messaggio();
    void stampaVeloce_finestraInUnaPagina_data();
    void stampaVeloce_finestraInUnaPagina();
    void stampaVeloce_stampanteInutilizzabile_messaggio_data();
    void stampaVeloce_stampanteInutilizzabile_messaggio();

  private:
    // Prints the picture box of the test window through the dialog with
    // these values; scelta runs in the dialog before "Stampa".
    void StampaFigura(const QString &titolo, GeometriaStampa::Area area, int orientamento,
                      const std::function<void(frmStampa *)> &scelta = {});
    std::unique_ptr<Mondo> mondo;
    QTemporaryDir raster;
};

void TestStampaCups::init()
{
    RICHIEDE_CUPS();
    mondo = std::make_unique<Mondo>();
    QVERIFY(mondo->finestra);
}

void TestStampaCups::cleanup()
{
    mondo.reset();
}

void TestStampaCups::StampaFigura(const QString &titolo, GeometriaStampa::Area a, int orientamento,
                                  const std::function<void(frmStampa *)> &scelta)
{
    ConDialogo(
        [&] {
            frmStampa::StampaFPB(mondo->finestra->figura, a.x, a.y, a.w, a.h, orientamento, titolo);
        },
        [&](frmStampa *d) {
            if (scelta)
                scelta(d);
            Controllo<QPushButton>(d, u"cmdStampa"_s)->click();
        });
}

void TestStampaCups::figura_postoEMisura_data()
{
    QTest::addColumn<int>("orientamento");
    QTest::addColumn<QPageSize>("carta"); // chosen in the printer's settings dialog
    QTest::newRow("portrait, the queue's own paper") << 1 << QPageSize();
    QTest::newRow("A5 portrait") << 1 << QPageSize(QPageSize::A5);
    QTest::newRow("A5 landscape") << 2 << QPageSize(QPageSize::A5);
}

// The picture comes out on the paper kept for the run, not on the queue's
// default (A4), at its margins from the corner of that sheet's printable area.
void TestStampaCups::figura_postoEMisura()
{
    QFETCH(int, orientamento);
    QFETCH(QPageSize, carta);
    const QString titolo = Titolo(u"Figura%1%2"_s.arg(carta.isValid() ? carta.key() : u"Coda"_s,
                                                      orientamento == 2 ? u"O"_s : u"V"_s));
    const QPageSize foglio = carta.isValid() ? carta : QPageSize(QPageSize::A4);
    QSize mostrato;
    StampaFigura(titolo, {10, 10, 100, 100}, orientamento, [&](frmStampa *d) {
        if (carta.isValid())
            QVERIFY(ConProprieta(d, [&](QPageSetupDialog *p) { ScegliCarta(p, carta); }));
        mostrato = d->Foglio();
    });
    // The sheet the dialog shows is the printable area: the whole paper here.
    QCOMPARE(mostrato, Foglio(foglio, orientamento).size().toSize());
    QVERIFY2(mondo->messaggi.isEmpty(), qPrintable(mondo->Testi().join(u'\n')));
    QVERIFY(!Dialogo());
    QCOMPARE(mondo->finestra->attivazioni, 2);
    const QStringList pdf = AspettaPdf(titolo, 1);
    QCOMPARE(pdf.size(), 1);
    const Pagine p = InfoPdf(pdf[0]);
    QCOMPARE(p.pagine, 1);
    const QString misure = u"%1 x %2 mm"_s.arg(p.larghezza).arg(p.altezza);
    QVERIFY2(SuCarta(p, foglio), qPrintable(misure));
    if (orientamento == 1)
        QVERIFY2(p.larghezza < p.altezza, qPrintable(misure));
    // 10 mm from the edges of what the queue prints: the paper's.
    const QRectF atteso = SulFoglio(QRectF(10, 10, 100, 100), p, orientamento);
    const QRectF visto = Limiti(Raster(pdf[0], raster.path()));
    QVERIFY2(Vicini(visto, atteso), qPrintable(Confronto(visto, atteso)));
    TogliPdf(titolo);
}

void TestStampaCups::finestra_orizzontale_unaPaginaPerCopia()
{
    const QString titolo = Titolo(u"Finestra"_s);
    ConDialogo([&] { frmStampa::StampaFPB(mondo->finestra, 20, 15, 120, 90, 2, titolo); },
               [&](frmStampa *d) {
                   QLineEdit *copie = Controllo<QLineEdit>(d, u"txtNCopies"_s);
                   copie->selectAll();
                   QTest::keyClicks(copie, u"3"_s);
                   Controllo<QPushButton>(d, u"cmdStampa"_s)->click();
               });
    QVERIFY2(mondo->messaggi.isEmpty(), qPrintable(mondo->Testi().join(u'\n')));
    const QStringList pdf = AspettaPdf(titolo, 3);
    QCOMPARE(pdf.size(), 3);
    const QRectF atteso(20, 15, 120, 90);
    for (const QString &f : pdf) {
        const Pagine p = InfoPdf(f);
        QCOMPARE(p.pagine, 1);
        const QRectF visto = Limiti(Raster(f, raster.path()));
        const QRectF dove = SulFoglio(atteso, p, 2);
        QVERIFY2(Vicini(visto, dove), qPrintable(Confronto(visto, dove)));
    }
    QCOMPARE(StatoStampa::Dati().NumCopie, 3);
    TogliPdf(titolo);
}

void TestStampaCups::fuoriFoglio_treRisposte_data()
{
    QTest::addColumn<int>("risposta");
    QTest::newRow("Yes: made smaller to fit") << int(QMessageBox::Yes);
    QTest::newRow("No: printed as set") << int(QMessageBox::No);
    QTest::newRow("Cancel: nothing, the dialog stays") << int(QMessageBox::Cancel);
}

void TestStampaCups::fuoriFoglio_treRisposte()
{
    QFETCH(int, risposta);
    const QString titolo = Titolo(u"Fuori%1"_s.arg(risposta));
    mondo->risposte << QMessageBox::StandardButton(risposta);
    bool aperto = false, scrittaNascosta = false;
    StampaFigura(titolo, {10, 10, 250, 100}, 1, [&](frmStampa *d) {
        QObject::connect(
            Controllo<QPushButton>(d, u"cmdStampa"_s), &QPushButton::clicked, d, [&, d] {
                aperto = Dialogo() == d;
                scrittaNascosta = !Controllo<QLabel>(d, u"lblStampaInCorso"_s)->isVisible();
            });
    });
    QCOMPARE(mondo->messaggi.size(), 1);
    const Messaggi::Richiesta &domanda = mondo->messaggi[0];
    QCOMPARE(domanda.titolo, Testo(u"0097"_s));
    QCOMPARE(domanda.testo, Testo(u"0093"_s) + u"\n"_s + Testo(u"0094"_s) + u"\n"_s +
                                Testo(u"0095"_s) + u"\n\n"_s + Testo(u"0096"_s));
    QCOMPARE(domanda.icona, QMessageBox::Question);
    QCOMPARE(domanda.pulsanti, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (risposta == QMessageBox::Cancel) {
        QVERIFY(aperto);
        QVERIFY(scrittaNascosta);
        QVERIFY(NienteStampato(titolo));
        return;
    }
    QVERIFY(!aperto);
    const QStringList pdf = AspettaPdf(titolo, 1);
    QCOMPARE(pdf.size(), 1);
    // The whole A4 sheet is printable: Yes scales the area, margins included,
    // to its 210 mm; No runs off its right edge.
    const QRectF atteso =
        risposta == QMessageBox::Yes ? QRectF(8, 8, 202, 81) : QRectF(10, 10, 200, 100);
    const QRectF visto = Limiti(Raster(pdf[0], raster.path()));
    QVERIFY2(Vicini(visto, atteso), qPrintable(Confronto(visto, atteso)));
    TogliPdf(titolo);
}

void TestStampaCups::copieScritte_data()
{
    QTest::addColumn<int>("tasto"); // typed over the whole box
    QTest::addColumn<int>("stampate");
    QTest::newRow("0: nothing printed") << int(Qt::Key_0) << 0;
    QTest::newRow("emptied: one copy, as an emptied size box is 1") << int(Qt::Key_Backspace) << 1;
}

// What the copies box holds when "Stampa" is pressed; the dialog closes.
void TestStampaCups::copieScritte()
{
    QFETCH(int, tasto);
    QFETCH(int, stampate);
    const QString titolo = Titolo(u"Copie%1"_s.arg(stampate));
    StampaFigura(titolo, {10, 10, 100, 100}, 1, [&](frmStampa *d) {
        QLineEdit *copie = Controllo<QLineEdit>(d, u"txtNCopies"_s);
        copie->selectAll();
        QTest::keyClick(copie, Qt::Key(tasto));
    });
    QVERIFY(!Dialogo());
    QVERIFY2(mondo->messaggi.isEmpty(), qPrintable(mondo->Testi().join(u'\n')));
    QCOMPARE(StatoStampa::Dati().NumCopie, stampate);
    if (stampate == 0) {
        QVERIFY(NienteStampato(titolo));
        return;
    }
    QCOMPARE(AspettaPdf(titolo, stampate).size(), stampate);
    TogliPdf(titolo);
}

void TestStampaCups::codeInutilizzabili_messaggio_data()
{
    QTest::addColumn<QString>("coda");
    QTest::addColumn<QString>("inizio");
    QTest::newRow("stopped queue")
        << u"VelmorandiFerma"_s << u"La stampante VelmorandiFerma è ferma"_s;
    QTest::newRow("queue refusing jobs")
        << u"VelmorandiRifiuta"_s
        << u"Il PictureBox non viene stampato.\nR1 =  1\nR2 =  1\nR3 =  1\nR4 =  0\n\n"_s;
}

void TestStampaCups::codeInutilizzabili_messaggio()
{
    QFETCH(QString, coda);
    QFETCH(QString, inizio);
    const QString titolo = Titolo(u"Coda"_s);
    StampaFigura(titolo, {10, 10, 100, 100}, 1, [&](frmStampa *d) {
        auto *elenco = Controllo<QComboBox>(d, u"cboPrinterNames"_s);
        elenco->setCurrentIndex(elenco->findText(coda));
    });
    QCOMPARE(mondo->messaggi.size(), 1);
    const Messaggi::Richiesta &m = mondo->messaggi[0];
    QVERIFY2(m.testo.startsWith(inizio), qPrintable(m.testo));
    QVERIFY2(m.testo.size() > inizio.size() + 3, qPrintable(m.testo)); // the reason follows
    QCOMPARE(m.titolo, u" Errore in frmStampaFPB/Print_PictureBox"_s);
    QCOMPARE(m.icona, QMessageBox::Critical);
    QVERIFY(!Dialogo());
    // The printer chosen is the one of the next opening.
    QCOMPARE(StatoStampa::Dati().StampanteCorrente, coda);
    const QString lavori = Esegui(u"lpstat"_s, {u"-o"_s, coda});
    QVERIFY2(lavori.trimmed().isEmpty(), qPrintable(lavori));
}

void TestStampaCups::stampaVeloce_finestraInUnaPagina_data()
{
    QTest::addColumn<QString>("coda");
    QTest::addColumn<QPageSize>("carta");
    QTest::newRow("A4, the default printer's") << u"PDF"_s << QPageSize(QPageSize::A4);
    for (const auto &[coda, carta] : codeprova::CodeCartaPropria())
        QTest::newRow(qPrintable(carta.name() + u", the queue's or the user's"_s)) << coda << carta;
}

// On the paper the queue or the user chose, said to the print system as the
// job's paper. The window, 800 x 600 pixels, is printed from the sheet's
// corner at the screen's 96 pixels to the inch (211.7 mm wide, narrower than
// Letter), made smaller in proportion where the sheet is narrower (A4, A5).
void TestStampaCups::stampaVeloce_finestraInUnaPagina()
{
    QFETCH(QString, coda);
    QFETCH(QPageSize, carta);
    const QString titolo = Titolo(u"Veloce"_s + coda);
    mondo->finestra->setWindowTitle(titolo);
    bool stampato = false;
    {
        const Predefinita predefinita(coda);
        QCOMPARE(QPrinterInfo::defaultPrinterName(), coda);
        stampato = StampaVeloce::Stampa(mondo->finestra);
    }
    QVERIFY2(mondo->messaggi.isEmpty(), qPrintable(mondo->Testi().join(u'\n')));
    QVERIFY(stampato);
    QCOMPARE(mondo->finestra->attivazioni, 1);
    const QStringList pdf = AspettaPdf(titolo, 1);
    QCOMPARE(pdf.size(), 1);
    const Pagine p = InfoPdf(pdf[0]);
    QCOMPARE(p.pagine, 1);
    QVERIFY2(SuCarta(p, carta), qPrintable(u"%1 x %2 mm"_s.arg(p.larghezza).arg(p.altezza)));
    QCOMPARE(codeprova::MediaDelLavoro(coda, titolo), carta.key());
    const double larghezza = std::min(carta.size(QPageSize::Millimeter).width(), 800 * 25.4 / 96);
    const QRectF atteso(0, 0, larghezza, larghezza * 600 / 800);
    const QRectF visto = Limiti(Raster(pdf[0], raster.path()));
    QVERIFY2(Vicini(visto, atteso, 1.0), qPrintable(Confronto(visto, atteso)));
    TogliPdf(titolo);
}

void TestStampaCups::stampaVeloce_stampanteInutilizzabile_messaggio_data()
{
    QTest::addColumn<QString>("coda");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("stopped")
        << u"VelmorandiFerma"_s
        << u"La stampante VelmorandiFerma è ferma: non è stato stampato niente. "
           "Controlla la stampante e riprova."_s;
    QTest::newRow("refusing jobs")
        << u"VelmorandiRifiuta"_s
        << u"La stampante VelmorandiRifiuta non ha accettato la stampa ("_s;
    QTest::newRow("none") << u"VelmorandiInesistente"_s
                          << u"Non è installata nessuna stampante predefinita: la finestra non "
                             "è stata stampata."_s;
}

// The default printer as the user's own CUPS setting names it.
void TestStampaCups::stampaVeloce_stampanteInutilizzabile_messaggio()
{
    QFETCH(QString, coda);
    QFETCH(QString, messaggio);
    qputenv("PRINTER", coda.toUtf8());
    qputenv("LPDEST", coda.toUtf8());
    const QString predefinita = QPrinterInfo::defaultPrinterName();
    const bool stampato = StampaVeloce::Stampa(mondo->finestra);
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    if (coda != u"VelmorandiInesistente"_s)
        QCOMPARE(predefinita, coda);
    QVERIFY(!stampato);
    QCOMPARE(mondo->messaggi.size(), 1);
    QVERIFY2(mondo->messaggi[0].testo.startsWith(messaggio), qPrintable(mondo->messaggi[0].testo));
    QCOMPARE(mondo->messaggi[0].icona, QMessageBox::Warning);
    QCOMPARE(mondo->finestra->attivazioni, 1);
    const QString lavori = Esegui(u"lpstat"_s, {u"-o"_s, coda});
    QVERIFY2(lavori.trimmed().isEmpty(), qPrintable(lavori));
}

QTEST_MAIN(TestStampaCups)
#include "tst_stampacups.moc"
