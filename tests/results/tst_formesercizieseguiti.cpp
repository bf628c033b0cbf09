// The results-log window driven as a teacher would: the rows of a run of
// exercises in the grid, saving to and opening from the user's own folder,
// cancelled dialogs, damaged files and leaving for the menu.

#include "ambienteregistro.h"
#include "fileregistro.h"
#include "grigliaflex.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLocale>

#include <QElapsedTimer>

#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using ambiente::Mondo;

namespace {

// Text of the window's label with that object name. The tests read Label1 for the user, Label2 for
// the dated title and Label3 for the note.
QString testo(const FormEserciziEseguiti *f, const char *nome)
{
    return f->findChild<QLabel *>(QString::fromLatin1(nome))->text();
}

GrigliaFlex *griglia(const FormEserciziEseguiti *f)
{
    return f->findChild<GrigliaFlex *>(u"MSFlexGrid1"_s);
}

// The assertions that follow rely on the action's work being finished when trigger returns.
void scegli(FormEserciziEseguiti *f, const char *voce)
{
    f->findChild<QAction *>(QString::fromLatin1(voce))->trigger();
}

// The GrigliaFlex::Colonne cells of row r, collected so that a whole row can be compared as one
// list of five strings.
QStringList riga(const GrigliaFlex *g, int r)
{
    QStringList celle;
    for (int c = 0; c < GrigliaFlex::Colonne; ++c)
        celle << g->Testo(r, c);
    return celle;
}

// Returns an empty array when the file cannot be opened, so a missing file differs from any
// non-empty expectation.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only if the file opened and every byte was written.
bool scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

// Two exercises as the menu and the exercise frame write them: the first moves
// up a level, the second is left at once.
void giocaDueEsercizi()
{
    Risultati &ris = Programma::Stato().Ris;
    ris.AvviaEsercizio(Testo(u"0065"_s));
    ris.Esatte = 7;
    ris.Errori = 0;
    // Level 1 with 7 right and 0 wrong, then level 2 with 3 and 5. The grid later shows these as
    // rows 1 and 2, then a row 3 with only its number, then the second exercise at row 4 and a
    // numbered row 5.
    ris.ScriviRigaRisultati(1);
    ris.Esatte = 3;
    ris.Errori = 5;
    ris.ScriviRigaRisultati(2);
    // The counts are zeroed so the second exercise's row reads 0 and 0.
    ris.Esatte = 0;
    ris.Errori = 0;
    ris.AvviaEsercizio(Testo(u"0067"_s));
    ris.ScriviRigaRisultati(1);
}

} // namespace

class TestFormEserciziEseguiti : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void attivazione_righeDellaCorsa();
    void attivazione_colonneLarghezzeEAllineamenti();
    void salva_eRiapri_stessaGriglia();
    void salva_nessunEsercizio_quattroRighe();
    void salva_sostituisceUnRegistroPrecedente();
    void nomeConVirgola_siRiapre();
    void dialogoAnnullato_nienteENessunMessaggio();
    void ogniUtente_laSuaCartella();
    void apri_fileDanneggiato_messaggio0077_data();
    void apri_fileDanneggiato_messaggio0077();
    void apri_nonFileNormale_messaggio0077_data();
    void apri_nonFileNormale_messaggio0077();
    void salva_percorsoNonScrivibile_messaggio0078();
    void esci_tornaAlMenu();
    void tabellaPiena_laNotaLoDice();

  private:
    std::unique_ptr<Mondo> mondo;
};

void TestFormEserciziEseguiti::init()
{
    mondo = std::make_unique<Mondo>();
}

void TestFormEserciziEseguiti::cleanup()
{
    mondo.reset();
}

void TestFormEserciziEseguiti::attivazione_righeDellaCorsa()
{
    giocaDueEsercizi();
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    const GrigliaFlex *g = griglia(f);
    QCOMPARE(testo(f, "Label1"), u"Mario"_s);
    QCOMPARE(testo(f, "Label2"),
             u"Esercizi eseguiti il "_s +
                 QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    // No rows were dropped from the run, so the note label stays empty.
    QCOMPARE(testo(f, "Label3"), QString());
    QCOMPARE(f->findChild<QAction *>(u"mnuSalva"_s)->text(), u"Salva il registro"_s);

    // Six rows: the header plus rows 1 to 5 from giocaDueEsercizi. Only the first row of each
    // exercise repeats its name.
    QCOMPARE(g->Rows(), 6);
    QCOMPARE(riga(g, 0), (QStringList{QString(), u"Esercizio"_s, u"Livello: "_s, u"Esatte: "_s,
                                      u"Errori: "_s}));
    QCOMPARE(riga(g, 1), (QStringList{u"1"_s, u"Vero o falso"_s, u"1"_s, u"7"_s, u"0"_s}));
    QCOMPARE(riga(g, 2), (QStringList{u"2"_s, QString(), u"2"_s, u"3"_s, u"5"_s}));
    QCOMPARE(riga(g, 3), (QStringList{u"3"_s, QString(), QString(), QString(), QString()}));
    QCOMPARE(riga(g, 4), (QStringList{u"4"_s, u"Uguali - 1°"_s, u"1"_s, u"0"_s, u"0"_s}));
    QCOMPARE(riga(g, 5), (QStringList{u"5"_s, QString(), QString(), QString(), QString()}));
    // A picture of the window, for a person to look at.
    QVERIFY(f->grab().save(QStringLiteral(VELMORANDI_TEST_OUTPUT "/formesercizieseguiti.png")));

    // Another exercise played meanwhile shows at the next activation.
    Risultati &ris = Programma::Stato().Ris;
    ris.AvviaEsercizio(Testo(u"0070"_s));
    ris.ScriviRigaRisultati(1);
    // Activation reloads the grid from the run. One more exercise adds rows 6 and 7, so the count
    // goes from 6 to 8.
    GestoreFinestre::Attiva(f);
    QCOMPARE(g->Rows(), 8);
    QCOMPARE(riga(g, 6), (QStringList{u"6"_s, u"Insiemi"_s, u"1"_s, u"0"_s, u"0"_s}));
}

void TestFormEserciziEseguiti::attivazione_colonneLarghezzeEAllineamenti()
{
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    // Processing events first lets the window reach its laid-out size before the widths are
    // measured.
    QCoreApplication::processEvents();
    const GrigliaFlex *g = griglia(f);
    // Widths are counted in 24ths of the grid width: 1 + 10 + 4 + 4 + 4 = 23 units, using integer
    // division. Example: a 480-pixel grid gives u = 20 and a name column 200 wide.
    const int u = g->width() / 24;
    QVERIFY(u > 0);
    QCOMPARE(g->Larghezza(0), u);
    QCOMPARE(g->Larghezza(1), 10 * u);
    QCOMPARE(g->Larghezza(2), 4 * u);
    QCOMPARE(g->Larghezza(3), 4 * u);
    QCOMPARE(g->Larghezza(4), 4 * u);
    // The alignment codes GrigliaFlex reports for each column. The header items are checked on
    // their own: the first is centred and the fourth left-aligned.
    const std::array<int, 5> codici{3, 3, 3, 0, 0};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(g->Allineamento(c), codici[c]);
    QCOMPARE(g->horizontalHeaderItem(0)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignTop));
    QCOMPARE(g->horizontalHeaderItem(3)->textAlignment(), int(Qt::AlignLeft | Qt::AlignTop));

    // The columns follow the grid when the window changes size.
    f->resize(f->width() / 2, f->height());
    QCoreApplication::processEvents();
    // After the window is halved, the name column is measured again against the grid's new width.
    QCOMPARE(g->Larghezza(1), 10 * (g->width() / 24));
}

void TestFormEserciziEseguiti::salva_eRiapri_stessaGriglia()
{
    giocaDueEsercizi();
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    const QString file = mondo->CartellaUtente(u"Mario"_s) + u"lunedi.rpt"_s;
    mondo->risposteFile = {file};
    scegli(f, "mnuSalva");
    // A successful save shows no message box.
    QVERIFY(mondo->messaggi.isEmpty());
    QCOMPARE(mondo->scelte.size(), 1);
    const auto &salva = mondo->scelte[0];
    QCOMPARE(salva.tipo, DialoghiComuni::Richiesta::SalvaFile);
    // The dialog belongs to the window itself, proposes no file name and starts in the current
    // user's folder.
    QCOMPARE(salva.proprietario, f);
    QCOMPARE(salva.titolo, u"Salva"_s);
    QCOMPARE(salva.nomeFile, QString());
    QCOMPARE(salva.cartella, mondo->CartellaUtente(u"Mario"_s));
    QCOMPARE(salva.estensione, u"rpt"_s);
    QCOMPARE(salva.filtri, QStringList{u"*.rpt (*.rpt)"_s});

    const Registro mostrato = f->Contenuto();
    // The file holds exactly FileRegistro::Scrivi of what the window shows. Its first two CRLF
    // lines are the user name and the dated title.
    QCOMPARE(leggi(file), FileRegistro::Scrivi(mostrato));
    QVERIFY(leggi(file).startsWith("Mario\r\nEsercizi eseguiti il "));

    // A new run: the grid changes; opening the log brings the saved rows back.
    Programma::Stato().Ris.Svuota();
    GestoreFinestre::Attiva(f);
    // With the run emptied, only the header row is left after activation.
    QCOMPARE(griglia(f)->Rows(), 1);
    mondo->risposteFile = {file};
    scegli(f, "mnuApri");
    QVERIFY(mondo->messaggi.isEmpty());
    QCOMPARE(mondo->scelte.last().tipo, DialoghiComuni::Richiesta::ApriFile);
    QCOMPARE(mondo->scelte.last().filtri, QStringList{u"*.rpt (*.rpt)"_s});
    QCOMPARE(mondo->scelte.last().titolo, u"Apri"_s);
    QCOMPARE(mondo->scelte.last().cartella, mondo->CartellaUtente(u"Mario"_s));
    const GrigliaFlex *g = griglia(f);
    QCOMPARE(g->Rows(), 6);
    // Opening restores the same content that was shown when saving. Only the header's name cell
    // changes, to the key 0076 text that marks a saved log.
    QCOMPARE(f->Contenuto(), mostrato);
    QCOMPARE(g->Testo(0, 1), u"Esercizio (registro salvato)"_s);
    QCOMPARE(riga(g, 4), (QStringList{u"4"_s, u"Uguali - 1°"_s, u"1"_s, u"0"_s, u"0"_s}));

    // Leaving the log on screen until the next activation, which shows the run again.
    GestoreFinestre::Attiva(f);
    // Activation drops the opened log and shows the run again, now empty, under the plain header.
    QCOMPARE(griglia(f)->Rows(), 1);
    QCOMPARE(griglia(f)->Testo(0, 1), u"Esercizio"_s);
}

void TestFormEserciziEseguiti::salva_nessunEsercizio_quattroRighe()
{
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    QCOMPARE(griglia(f)->Rows(), 1);
    const QString file = mondo->CartellaUtente(u"Mario"_s) + u"vuoto.rpt"_s;
    mondo->risposteFile = {file};
    scegli(f, "mnuSalva");
    // An empty log is four CRLF lines: the user, the title, the grid's row count padded with
    // spaces (here 1, the header alone) and an empty line.
    const QByteArray atteso = "Mario\r\n" + Ansi::Codifica(testo(f, "Label2")) + "\r\n 1 \r\n\r\n";
    QCOMPARE(leggi(file), atteso);
    QCOMPARE(leggi(file).count("\r\n"), 4);
}

void TestFormEserciziEseguiti::salva_sostituisceUnRegistroPrecedente()
{
    const QString file = mondo->CartellaUtente(u"Mario"_s) + u"vecchio.rpt"_s;
    QVERIFY(QDir().mkpath(mondo->CartellaUtente(u"Mario"_s)));
    // The old file is 20000 bytes, larger than the new log. The full-content comparison shows it
    // was cut to the new length, and the listing, hidden files included, shows no extra file was
    // left beside it.
    QVERIFY(scrivi(file, QByteArray(20000, 'v')));
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    mondo->risposteFile = {file};
    scegli(f, "mnuSalva");
    QCOMPARE(leggi(file), FileRegistro::Scrivi(f->Contenuto()));
    QCOMPARE(QDir(mondo->CartellaUtente(u"Mario"_s)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"vecchio.rpt"_s});
}

void TestFormEserciziEseguiti::nomeConVirgola_siRiapre()
{
    Programma::Stato().NomeUtente = u"Rossi, Mario"_s;
    giocaDueEsercizi();
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    const QString file = mondo->CartellaUtente(u"Rossi, Mario"_s) + u"registro.rpt"_s;
    // The same path answers both the save and the open, so the user name with its comma has to
    // survive the round trip.
    mondo->risposteFile = {file, file};
    scegli(f, "mnuSalva");
    const Registro salvato = f->Contenuto();
    scegli(f, "mnuApri");
    QVERIFY(mondo->messaggi.isEmpty());
    QCOMPARE(testo(f, "Label1"), u"Rossi, Mario"_s);
    QCOMPARE(f->Contenuto(), salvato);
}

void TestFormEserciziEseguiti::dialogoAnnullato_nienteENessunMessaggio()
{
    giocaDueEsercizi();
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    const Registro prima = f->Contenuto();
    // risposteFile is empty, so both dialogs are cancelled. Neither action may show a message,
    // change the grid or header, or write a file.
    scegli(f, "mnuSalva");
    scegli(f, "mnuApri");
    QCOMPARE(mondo->scelte.size(), 2);
    QVERIFY(mondo->messaggi.isEmpty());
    QCOMPARE(f->Contenuto(), prima);
    QCOMPARE(griglia(f)->Testo(0, 1), u"Esercizio"_s);
    QVERIFY(QDir(mondo->CartellaUtente(u"Mario"_s)).isEmpty());
}

void TestFormEserciziEseguiti::ogniUtente_laSuaCartella()
{
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    mondo->risposteFile = {mondo->CartellaUtente(u"Mario"_s) + u"m.rpt"_s};
    scegli(f, "mnuSalva");
    // The user name is read again at each action, so the next dialog must start in Anna's folder
    // rather than Mario's.
    Programma::Stato().NomeUtente = u"Anna"_s;
    QVERIFY(!QFileInfo::exists(mondo->CartellaUtente(u"Anna"_s)));
    scegli(f, "mnuApri"); // cancelled: the folder is made all the same
    QCOMPARE(mondo->scelte.last().cartella, mondo->CartellaUtente(u"Anna"_s));
    QVERIFY(QFileInfo(mondo->CartellaUtente(u"Anna"_s)).isDir());
    QVERIFY(QDir(mondo->CartellaUtente(u"Anna"_s)).isEmpty());
    // Mario's saved log stays in his own folder.
    QCOMPARE(QDir(mondo->CartellaUtente(u"Mario"_s)).entryList(QDir::Files),
             QStringList{u"m.rpt"_s});
}

void TestFormEserciziEseguiti::apri_nonFileNormale_messaggio0077_data()
{
    QTest::addColumn<QString>("tipo");
    // The pipe and the folder are made inside the user's folder under the log's name; the device
    // row uses /dev/zero as the path itself.
    QTest::newRow("named pipe") << u"fifo"_s;
    QTest::newRow("device") << u"/dev/zero"_s;
    QTest::newRow("folder") << u"cartella"_s;
}

// A results log that is a pipe, a device or a folder: the message of key
// "0077" at once, never a wait for a writer or an endless read.
void TestFormEserciziEseguiti::apri_nonFileNormale_messaggio0077()
{
    QFETCH(QString, tipo);
    giocaDueEsercizi();
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    QVERIFY(QDir().mkpath(mondo->CartellaUtente(u"Mario"_s)));
    QString file = mondo->CartellaUtente(u"Mario"_s) + u"strano.rpt"_s;
    if (tipo == u"fifo"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (tipo == u"cartella"_s)
        QVERIFY(QDir().mkpath(file));
    else
        file = tipo;
    // Should the window wait on the pipe, a writer comes and goes after a
    // while, so the test fails instead of hanging.
    const QByteArray nomePipe = QFile::encodeName(file);
    // Set once the open has returned. The helper checks it every 50 ms for at most 60 rounds,
    // about 3 s.
    std::atomic<bool> finito = false;
    // tipo is copied into the thread, while the pipe name and the flag are borrowed. join() below
    // ends the thread before either goes out of scope.
    std::thread sblocca([&nomePipe, &finito, tipo] {
        for (int i = 0; i < 60 && !finito; ++i)
            ::usleep(50 * 1000);
        // Only a pipe can hold an open for reading. Opening it for writing without blocking
        // releases a reader waiting in open, and when no reader is waiting the open fails and
        // nothing happens.
        if (finito || tipo != u"fifo"_s)
            return;
        const int fd = ::open(nomePipe.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    mondo->risposteFile = {file};
    QElapsedTimer tempo;
    tempo.start();
    scegli(f, "mnuApri");
    const qint64 durata = tempo.elapsed();
    finito = true;
    sblocca.join();
    // Under 2 s shows the window turned the file down by itself, since the helper only touches the
    // pipe after about 3 s.
    QVERIFY2(durata < 2000, qPrintable(QString::number(durata)));
    QCOMPARE(mondo->messaggi.size(), 1);
    QCOMPARE(mondo->messaggi[0].testo, u"MESSAGGIO 0077: non si apre"_s);
    QCOMPARE(mondo->messaggi[0].icona, QMessageBox::Critical);
}

void TestFormEserciziEseguiti::apri_fileDanneggiato_messaggio0077_data()
{
    QTest::addColumn<QByteArray>("byte");
    // A null name means Label1 is not checked.
    QTest::addColumn<QString>("nome"); // Label1 afterwards
    QTest::addColumn<int>("righe");    // grid rows afterwards
    QTest::addColumn<QStringList>("riga1");

    // Row 1 with every cell empty, as expected after most failed reads.
    const QStringList pulita{QString(), QString(), QString(), QString(), QString()};
    // The third line must be the row count. A word there, or a count too big for the table, fails
    // the read while the name line is still shown.
    QTest::newRow("terza riga non è un numero")
        << QByteArray("Luca\r\nTitolo\r\ntre\r\nInsiemi\r\n") << u"Luca"_s << 6 << pulita;
    QTest::newRow("oltre la tabella")
        << QByteArray("Luca\r\nTitolo\r\n 600 \r\n") << u"Luca"_s << 6 << pulita;
    // The count says 4 rows and the file ends after one. The grid keeps 4 rows, with row 1 read as
    // 1, Insiemi, level 2, 3 right, 1 wrong.
    QTest::newRow("finisce presto")
        << QByteArray("Luca\r\nTitolo\r\n 4 \r\nInsiemi\r\n2\r\n3\r\n1\r\n\r\n") << u"Luca"_s << 4
        << QStringList{u"1"_s, u"Insiemi"_s, u"2"_s, u"3"_s, u"1"_s};
    QTest::newRow("spazzatura binaria")
        << QByteArrayLiteral("\x00\xff\x13garbage\x00\r\n\x7f\x80\r\n\x01\x02") << QString() << 6
        << pulita;
    // Two megabytes with no line break: Label1 keeps the current user.
    QTest::newRow("megabyte") << QByteArray(2 * 1024 * 1024, '7') << u"Mario"_s << 6 << pulita;
}

void TestFormEserciziEseguiti::apri_fileDanneggiato_messaggio0077()
{
    QFETCH(QByteArray, byte);
    QFETCH(QString, nome);
    QFETCH(int, righe);
    QFETCH(QStringList, riga1);

    giocaDueEsercizi();
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    const QString file = mondo->CartellaUtente(u"Mario"_s) + u"rotto.rpt"_s;
    QVERIFY(QDir().mkpath(mondo->CartellaUtente(u"Mario"_s)));
    QVERIFY(scrivi(file, byte));
    mondo->risposteFile = {file};
    scegli(f, "mnuApri");

    QCOMPARE(mondo->messaggi.size(), 1);
    QCOMPARE(mondo->messaggi[0].testo, u"MESSAGGIO 0077: non si apre"_s);
    QCOMPARE(mondo->messaggi[0].titolo, u"Velmorandi"_s);
    QCOMPARE(mondo->messaggi[0].icona, QMessageBox::Critical);
    QCOMPARE(mondo->messaggi[0].pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
    if (!nome.isNull())
        QCOMPARE(testo(f, "Label1"), nome);
    const GrigliaFlex *g = griglia(f);
    QCOMPARE(g->Rows(), righe);
    // Even a failed read leaves the header marked as a saved log.
    QCOMPARE(g->Testo(0, 1), u"Esercizio (registro salvato)"_s);
    QCOMPARE(riga(g, 1), riga1);
    QCOMPARE(testo(f, "Label3"), QString());

    // The window goes on working: the current run comes back.
    GestoreFinestre::Attiva(f);
    // Activation brings back the run's first row, 7 right and 0 wrong at level 1.
    QCOMPARE(riga(g, 1), (QStringList{u"1"_s, u"Vero o falso"_s, u"1"_s, u"7"_s, u"0"_s}));
}

void TestFormEserciziEseguiti::salva_percorsoNonScrivibile_messaggio0078()
{
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    // The first path is inside a subfolder that does not exist; the second is the user's folder
    // itself.
    mondo->risposteFile = {mondo->CartellaUtente(u"Mario"_s) + u"manca/registro.rpt"_s,
                           mondo->CartellaUtente(u"Mario"_s)};
    scegli(f, "mnuSalva");
    scegli(f, "mnuSalva"); // a folder's name
    QCOMPARE(mondo->messaggi.size(), 2);
    for (const auto &m : std::as_const(mondo->messaggi)) {
        QCOMPARE(m.testo, u"MESSAGGIO 0078: non si salva"_s);
        QCOMPARE(m.icona, QMessageBox::Critical);
    }

    // A user whose name is no folder name cannot have a folder: the same message.
    mondo->messaggi.clear();
    // ".." cannot be used as a user's folder name, so the save fails before any dialog result is
    // written.
    Programma::Stato().NomeUtente = u".."_s;
    scegli(f, "mnuSalva");
    QCOMPARE(mondo->messaggi.size(), 1);
    QCOMPARE(mondo->messaggi[0].testo, u"MESSAGGIO 0078: non si salva"_s);
}

void TestFormEserciziEseguiti::esci_tornaAlMenu()
{
    // QPointer becomes null when the window is deleted, which is what the last check looks for.
    QPointer<FormEserciziEseguiti> f = mondo->Apri();
    QVERIFY(f);
    scegli(f, "mnuEsci");
    QVERIFY(GestoreFinestre::Caricata(u"FormMenu"_s));
    QVERIFY(GestoreFinestre::Caricata(u"FormMenu"_s)->isVisible());
    QVERIFY(!GestoreFinestre::Caricata(u"FormEserciziEseguiti"_s));
    // The window is only marked for deletion, so the pending deletions are run before the pointer
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.isNull());
}

void TestFormEserciziEseguiti::tabellaPiena_laNotaLoDice()
{
    Risultati &ris = Programma::Stato().Ris;
    for (int k = 0; k < 300; ++k) { // two rows each: the table holds 250
        ris.AvviaEsercizio(Testo(u"0065"_s));
        ris.ScriviRigaRisultati(1);
    }
    // The oldest rows are dropped once the table is full. Label3 reports how many, and the grid
    // shows RigaRisultati + 1 rows, counting the header.
    QVERIFY(ris.RigheScartate() > 0);
    FormEserciziEseguiti *f = mondo->Apri();
    QVERIFY(f);
    QCOMPARE(testo(f, "Label3"),
             u"La tabella era piena: le %1 righe più vecchie sono state tolte."_s.arg(
                 ris.RigheScartate()));
    QCOMPARE(griglia(f)->Rows(), ris.RigaRisultati() + 1);
}

QTEST_MAIN(TestFormEserciziEseguiti)
#include "tst_formesercizieseguiti.moc"
