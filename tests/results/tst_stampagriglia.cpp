// Printing the results log: the pages drawn through Qt's own PDF output, and
// the real print system: the default CUPS printer "PDF" (cups-pdf), a stopped
// queue, a queue refusing jobs and a printer that does not exist.
//
// The CUPS cases need the print system that tools/test.sh prepares; without
// it they fail, unless VELMORANDI_NO_CUPS=1 says this machine has none.

#include "ambienteregistro.h"
#include "codeprova.h"
#include "fileregistro.h"
#include "grigliaflex.h"
#include "stampagriglia.h"

#include <QAction>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

#include <memory>

using namespace Qt::StringLiterals;
using ambiente::Mondo;

namespace {

using codeprova::CartellaPdf;
using codeprova::Esegui;
using codeprova::InfoPdf;
using codeprova::Pagine;

// A landscape printout: pages wider than high, or turned on the paper (a
// landscape page on a portrait sheet, as a printer puts it), where the words
// run upwards and a word's box is higher than wide.
bool orizzontale(const QString &pdf, const QString &parola)
{
    // A page wider than high settles it at once. Otherwise the word boxes on page 1 from pdftotext
    // -bbox are searched.
    const Pagine info = InfoPdf(pdf);
    if (info.larghezza > info.altezza)
        return true;
    const QString riquadri =
        Esegui(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
    // parola goes into the pattern unescaped, so it must contain no regular-expression characters.
    const QRegularExpression parolaRe(
        u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
        "yMax=\"([\\d.]+)\">%1</word>"_s.arg(parola));
    const auto m = parolaRe.match(riquadri);
    // A word not found on page 1 counts as not landscape.
    if (!m.hasMatch())
        return false;
    // A word running upwards has a box higher than wide. Example: xMin 100, xMax 110, yMin 200,
    // yMax 260 is 10 wide and 60 high, so the result is true.
    const double larga = m.captured(3).toDouble() - m.captured(1).toDouble();
    const double alta = m.captured(4).toDouble() - m.captured(2).toDouble();
    return alta > larga;
}

QString testoPdf(const QString &pdf, int pagina = 0)
{
    // -layout keeps a row's cells on one text line, so patterns such as "1 Vero o falso 1 0 0" can
    // match. A page of 0 means every page; any other value limits -f and -l to that page.
    QStringList argomenti{u"-layout"_s};
    if (pagina > 0)
        argomenti << u"-f"_s << QString::number(pagina) << u"-l"_s << QString::number(pagina);
    argomenti << pdf << u"-"_s;
    return Esegui(u"pdftotext"_s, argomenti);
}

// A full table: 500 rows of exercises played one after another.
void riempiTabella()
{
    Risultati &ris = Programma::Stato().Ris;
    int n = 0;
    // The loop stops two rows short of UltimaRiga, and the last exercise fills those two. Example:
    // n = 5 writes Insiemi with 5 right and 0 wrong at level 2.
    while (ris.RigaRisultati() < Risultati::UltimaRiga - 2) {
        ris.AvviaEsercizio(n % 2 ? u"Insiemi"_s : u"Vero o falso"_s);
        ris.Esatte = n % 13;
        ris.Errori = n % 5;
        ris.ScriviRigaRisultati(1 + n % 4);
        ++n;
    }
    // The counts are zeroed so the last exercise reads 3, 0, 0, which the printing test looks for
    // at row 499.
    ris.Esatte = 0;
    ris.Errori = 0;
    ris.AvviaEsercizio(u"Uguale - diverso"_s);
    ris.ScriviRigaRisultati(3);
}

// The PDF that cups-pdf wrote after dopo and whose text holds segno; waits for
// it at most a minute and a half.
QString aspettaPdf(const QDateTime &dopo, const QString &segno)
{
    QElapsedTimer tempo;
    tempo.start();
    while (tempo.elapsed() < 90000) {
        QDirIterator it(CartellaPdf(), {u"*.pdf"_s}, QDir::Files);
        while (it.hasNext()) {
            it.next();
            // Files older than one second before dopo are skipped as earlier jobs.
            if (it.fileInfo().lastModified() < dopo.addSecs(-1))
                continue;
            // A PDF that has no pages yet, or lacks the mark, is tried again on the next round.
            if (InfoPdf(it.filePath()).pagine > 0 && testoPdf(it.filePath()).contains(segno))
                return it.filePath();
        }
        // qWait keeps events running between the 250 ms rounds.
        QTest::qWait(250);
    }
    return QString();
}

} // namespace

class TestStampaGriglia : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void disegna_tabellaPienaSuPiuPagineOrizzontali();
    void disegna_soloIntestazione_unaPagina();
    void disegna_testoLungoAccorciato();
    void stampa_stampantePredefinita_unLavoroPdf();
    void stampa_cartaDellaCoda_data();
    void stampa_cartaDellaCoda();
    void stampa_rispostaNo_nienteStampato();
    void stampa_stampanteInutilizzabile_messaggioChiaro_data();
    void stampa_stampanteInutilizzabile_messaggioChiaro();

  private:
    QString DisegnaPdf(const StampaGriglia::Contenuto &contenuto, const QString &nome);

    std::unique_ptr<Mondo> mondo;
};

void TestStampaGriglia::init()
{
    mondo = std::make_unique<Mondo>();
}

void TestStampaGriglia::cleanup()
{
    mondo.reset();
}

QString TestStampaGriglia::DisegnaPdf(const StampaGriglia::Contenuto &contenuto,
                                      const QString &nome)
{
    const QString pdf = QStringLiteral(VELMORANDI_TEST_OUTPUT) + u'/' + nome;
    // The old PDF is removed first, so a failed drawing cannot leave an earlier file behind for
    // the checks to pass on.
    QFile::remove(pdf);
    // A high-resolution A4 landscape PDF written by Qt itself, with no print system involved. The
    // error text is dropped and an empty path signals failure.
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(pdf);
    stampante.setPageSize(QPageSize(QPageSize::A4));
    stampante.setPageOrientation(QPageLayout::Landscape);
    QString errore;
    if (!StampaGriglia::Disegna(&stampante, contenuto, &errore))
        return QString();
    return pdf;
}

void TestStampaGriglia::disegna_tabellaPienaSuPiuPagineOrizzontali()
{
    riempiTabella();
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    StampaGriglia::Contenuto c = f->ContenutoStampa();
    c.nota = u"Nota in fondo"_s;
    // 501 rows: the header plus the 500 rows from riempiTabella.
    QCOMPARE(c.righe.size(), 501);
    const QString pdf = DisegnaPdf(c, u"registro-pieno.pdf"_s);
    QVERIFY(!pdf.isEmpty());

    const Pagine info = InfoPdf(pdf);
    // 15 to 30 pages for 501 rows, which means about 17 to 33 rows per page.
    QVERIFY2(info.pagine >= 15 && info.pagine <= 30, qPrintable(QString::number(info.pagine)));
    QVERIFY(info.larghezza > info.altezza);

    const QString prima = testoPdf(pdf, 1);
    QVERIFY(prima.contains(u"Mario"_s));
    QVERIFY(prima.contains(c.titolo));
    QVERIFY(prima.contains(u"Esercizio"_s) && prima.contains(u"Livello:"_s) &&
            prima.contains(u"Esatte:"_s) && prima.contains(u"Errori:"_s));
    QVERIFY(prima.contains(QRegularExpression(u"\\b1\\s+Vero o falso\\s+1\\s+0\\s+0\\b"_s)));

    // Every row once, in order, the header row again at the top of each page.
    QString tutto;
    for (int p = 1; p <= info.pagine; ++p) {
        const QString pagina = testoPdf(pdf, p);
        // Every page but the last must repeat the header. The last page only has to if it shows
        // the header at all, since it may hold only the note.
        if (p < info.pagine || pagina.contains(u"Esercizio"_s))
            QVERIFY2(pagina.contains(u"Livello:"_s), qPrintable(u"page %1"_s.arg(p)));
        tutto += pagina;
    }
    // Each row number is looked for at the start of a line, after the place where the previous one
    // was found. This checks the order over all pages together, and \b keeps 1 from matching 10.
    int cercaDa = 0;
    for (int r = 1; r < c.righe.size(); ++r) {
        const QRegularExpression riga(u"^\\s*%1\\b"_s.arg(r), QRegularExpression::MultilineOption);
        const auto trovata = riga.match(tutto, cercaDa);
        QVERIFY2(trovata.hasMatch(), qPrintable(u"row %1"_s.arg(r)));
        cercaDa = int(trovata.capturedEnd());
    }
    QVERIFY(testoPdf(pdf, info.pagine).contains(u"Nota in fondo"_s));
}

void TestStampaGriglia::disegna_soloIntestazione_unaPagina()
{
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    const QString pdf = DisegnaPdf(f->ContenutoStampa(), u"registro-vuoto.pdf"_s);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(InfoPdf(pdf).pagine, 1);
    const QString testo = testoPdf(pdf);
    QVERIFY(testo.contains(u"Esercizio"_s));
    QVERIFY(testo.contains(u"Errori:"_s));
}

void TestStampaGriglia::disegna_testoLungoAccorciato()
{
    Risultati &ris = Programma::Stato().Ris;
    // A name over 400 characters long, so its end cannot fit in the name column.
    ris.AvviaEsercizio(u"Inizio"_s + QString(400, u'x') + u"FINE"_s);
    ris.ScriviRigaRisultati(1);
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    const QString pdf = DisegnaPdf(f->ContenutoStampa(), u"registro-lungo.pdf"_s);
    QVERIFY(!pdf.isEmpty());
    const QString testo = testoPdf(pdf);
    QVERIFY(testo.contains(u"Inizioxxxx"_s));
    QVERIFY(!testo.contains(u"FINE"_s));
    // The level after the cut name is still there, in its own column.
    QVERIFY(testo.contains(QRegularExpression(u"x\\s+1\\s+0\\s+0"_s)));
}

void TestStampaGriglia::stampa_stampantePredefinita_unLavoroPdf()
{
    RICHIEDE_CUPS();
    // The process id in the user name marks this job's PDF among any others in the cups-pdf
    // folder.
    const QString segno = u"Prova%1"_s.arg(QCoreApplication::applicationPid());
    Programma::Stato().NomeUtente = segno;
    riempiTabella();
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    const QDateTime inizio = QDateTime::currentDateTime();
    f->findChild<QAction *>(u"mnuStampa"_s)->trigger();

    // The default answer is Yes, so the question is followed by the printing notice: two messages
    // and no error.
    QCOMPARE(mondo->messaggi.size(), 2);
    QCOMPARE(mondo->messaggi[0].testo, u"MESSAGGIO 0079: stampo?"_s);
    QCOMPARE(mondo->messaggi[0].icona, QMessageBox::Question);
    QCOMPARE(mondo->messaggi[0].pulsanti, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(mondo->messaggi[1].testo, u"MESSAGGIO 0080: stampo"_s);
    QCOMPARE(mondo->messaggi[1].icona, QMessageBox::Information);

    const QString pdf = aspettaPdf(inizio, segno);
    QVERIFY2(!pdf.isEmpty(), qPrintable(u"no PDF from cups-pdf in "_s + CartellaPdf()));
    const Pagine info = InfoPdf(pdf);
    QVERIFY2(info.pagine >= 15, qPrintable(QString::number(info.pagine)));
    QVERIFY(orizzontale(pdf, u"Esercizio"_s));
    const QString testo = testoPdf(pdf);
    QVERIFY(testo.contains(u"Esercizio"_s));
    // Row 499 is the last exercise written by riempiTabella.
    QVERIFY(testo.contains(QRegularExpression(u"\\b499\\s+Uguale - diverso\\s+3\\s+0\\s+0\\b"_s)));
    QFile::remove(pdf);
}

void TestStampaGriglia::stampa_cartaDellaCoda_data()
{
    QTest::addColumn<QString>("coda");
    QTest::addColumn<QPageSize>("carta");
    // One row for each queue with its own paper, named after the paper.
    for (const auto &[coda, carta] : codeprova::CodeCartaPropria())
        QTest::newRow(qPrintable(carta.name())) << coda << carta;
}

// The log comes out on the paper the queue or the user chose for it, and the
// job says so to the print system; it is not held for A4.
void TestStampaGriglia::stampa_cartaDellaCoda()
{
    RICHIEDE_CUPS();
    QFETCH(QString, coda);
    QFETCH(QPageSize, carta);
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    // The same title, set on the window, is used to find this job's PDF and the media the job
    // asked for.
    const QString titolo = codeprova::Titolo(u"Registro"_s + coda);
    f->setWindowTitle(titolo);
    f->ImpostaStampante(coda);
    f->findChild<QAction *>(u"mnuStampa"_s)->trigger();
    QCOMPARE(mondo->messaggi.size(), 2); // the question and the notice, no error
    const QStringList pdf = codeprova::AspettaPdf(titolo, 1);
    QCOMPARE(pdf.size(), 1);
    const Pagine p = InfoPdf(pdf[0]);
    QVERIFY2(codeprova::SuCarta(p, carta),
             qPrintable(u"%1 x %2 mm"_s.arg(p.larghezza).arg(p.altezza)));
    // The job told the print system the paper's key, not A4.
    QCOMPARE(codeprova::MediaDelLavoro(coda, titolo), carta.key());
    codeprova::TogliPdf(titolo);
}

void TestStampaGriglia::stampa_rispostaNo_nienteStampato()
{
    // Answering No to a queue that does not exist: the single recorded message shows that no job
    // was started.
    mondo->risposta = QMessageBox::No;
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    f->ImpostaStampante(u"VelmorandiInesistente"_s); // a job would fail loudly
    f->findChild<QAction *>(u"mnuStampa"_s)->trigger();
    QCOMPARE(mondo->messaggi.size(), 1);
    QCOMPARE(mondo->messaggi[0].testo, u"MESSAGGIO 0079: stampo?"_s);
}

void TestStampaGriglia::stampa_stampanteInutilizzabile_messaggioChiaro_data()
{
    QTest::addColumn<QString>("coda");
    QTest::addColumn<QStringList>("messaggi");
    QTest::addColumn<bool>("serveCups");
    // A missing printer and a stopped queue fail before the notice. The refusing queue takes the
    // job first, so notice 0080 comes before its failure.
    QTest::newRow("nessuna stampante")
        << u"VelmorandiInesistente"_s
        << QStringList{u"MESSAGGIO 0079: stampo?"_s, u"NESSUNA STAMPANTE"_s} << false;
    QTest::newRow("stampante ferma")
        << u"VelmorandiFerma"_s
        << QStringList{u"MESSAGGIO 0079: stampo?"_s, u"FERMA VelmorandiFerma"_s} << true;
    QTest::newRow("stampante che rifiuta i lavori")
        << u"VelmorandiRifiuta"_s
        << QStringList{u"MESSAGGIO 0079: stampo?"_s, u"MESSAGGIO 0080: stampo"_s,
                       u"FALLITA VelmorandiRifiuta: "_s}
        << true;
}

void TestStampaGriglia::stampa_stampanteInutilizzabile_messaggioChiaro()
{
    QFETCH(QString, coda);
    QFETCH(QStringList, messaggi);
    QFETCH(bool, serveCups);
    // Only the missing-printer case can run without the print system.
    if (serveCups)
        RICHIEDE_CUPS();

    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    f->ImpostaStampante(coda);
    f->findChild<QAction *>(u"mnuStampa"_s)->trigger();
    QCOMPARE(mondo->messaggi.size(), messaggi.size());
    // Compared by prefix, because the refusal text has the print system's reason after it.
    for (qsizetype i = 0; i < messaggi.size(); ++i)
        QVERIFY2(mondo->messaggi[i].testo.startsWith(messaggi[i]),
                 qPrintable(mondo->messaggi[i].testo));
    QCOMPARE(mondo->messaggi.last().icona, QMessageBox::Critical);
    if (coda == u"VelmorandiRifiuta"_s) // the print system's own reason follows
        QVERIFY(mondo->messaggi.last().testo.size() > messaggi.last().size());

    // The window goes on: a log can still be saved.
    const QString file = mondo->CartellaUtente(u"Mario"_s) + u"dopo.rpt"_s;
    mondo->risposteFile = {file};
    f->findChild<QAction *>(u"mnuSalva"_s)->trigger();
    QVERIFY(QFile::exists(file));
    QVERIFY(f->isVisible());
}

QTEST_MAIN(TestStampaGriglia)
#include "tst_stampagriglia.moc"
