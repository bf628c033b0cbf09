// Every file the program writes, saved through its real windows onto a small
// file system that refuses the save: full, read-only, a folder where the file
// should be, a quota used up. What was on the disk stays byte for byte, the
// window says the save failed, and once the cause is gone the next save
// writes the whole file.

#include "supportoprova.h"

#include "../print/ambientestampa.h"

#include "ansi.h"
#include "anteprimastampa.h"
#include "avvio.h"
#include "cartelle.h"
#include "clsresize.h"
#include "dialoghicomuni.h"
#include "fileini.h"
#include "fileregistro.h"
#include "finestra.h"
#include "formesercizieseguiti.h"
#include "formmenu.h"
#include "frmstampa.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "messaggi.h"
#include "programma.h"
#include "vocemenu.h"

#include <QAction>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QPrinterInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// File lists the saved files under test and Guasto the ways a save is refused; the data table
// crosses them into 5 × 4 = 20 rows.
enum class File { Impostazioni, Registro, Lingua, Leggimi, Anteprima };
enum class Guasto { DiscoPieno, SoloLettura, Cartella, Quota };

// LangSetting.ini as written before the test; apri checks that the file still holds exactly this.
const QByteArray VecchiaLingua = "[Language]\r\nCurrentLanguage=Italiano\r\n";

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    // A missing or unreadable file reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    // True only when every byte was written and flushed, so a short write on a full medium gives
    // false.
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size() && f.flush();
}

// Every file under radice with its bytes, the filler left out.
QMap<QString, QByteArray> istantanea(const QString &radice, const QString &escluso)
{
    QMap<QString, QByteArray> file;
    // Hidden files are included; keys are paths relative to radice, so two snapshots of the same
    // medium compare key by key.
    QDirIterator it(radice, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        // The filler is left out because Riempi and Libera change it regardless of the save.
        if (percorso != escluso)
            file.insert(percorso.mid(radice.size()), leggi(percorso));
    }
    return file;
}

QString differenze(const QMap<QString, QByteArray> &prima, const QMap<QString, QByteArray> &dopo)
{
    QStringList d;
    // Reports files that went away, files whose bytes changed (with both sizes), and files that
    // appeared; an empty result means nothing changed, and the text serves as the QVERIFY2
    // message.
    for (auto it = prima.cbegin(); it != prima.cend(); ++it) {
        if (!dopo.contains(it.key()))
            d << it.key() + u" is gone"_s;
        else if (dopo.value(it.key()) != it.value())
            d << u"%1 changed from %2 to %3 bytes"_s.arg(it.key())
                     .arg(it.value().size())
                     .arg(dopo.value(it.key()).size());
    }
    for (auto it = dopo.cbegin(); it != dopo.cend(); ++it) {
        if (!prima.contains(it.key()))
            d << it.key() + u" appeared"_s;
    }
    return d.join(u"; "_s);
}

QByteArray linguaItaliana()
{
    // The test language file supplies the strings the windows look up, so messages such as
    // MESSAGGIO 0078 can be matched in the data table.
    return Ansi::Codifica(u"[Strings]\r\n0004=\"Esatte:\"\r\n0005=\"Errori:\"\r\n"
                          "0105=\"Livello:\"\r\n0041=\"Testo 41\"\r\n0065=\"Vero o falso\"\r\n"
                          "0074=\"Esercizi eseguiti il \"\r\n0075=\"Esercizio\"\r\n"
                          "0076=\"Registro\"\r\n0077=\"MESSAGGIO 0077\"\r\n"
                          "0078=\"MESSAGGIO 0078: il registro non è stato salvato\"\r\n"_s);
}

// The program as it runs from a folder on the test's medium: its language
// files, the settings folders with the default user's file, and the current
// folder. Messages and the file dialog are answered by the test.
class Mondo {
  public:
    SupportoProva supporto; // first in, last out: unmounted after the rest

    ~Mondo()
    {
        // Windows are closed and their deferred deletions run before the global state is reset;
        // the current folder goes back to the one in use when Mondo was made.
        GestoreFinestre::ScaricaTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clsResize::Rilascia();
        Messaggi::ImpostaRisponditore({});
        DialoghiComuni::ImpostaRisponditore({});
        Avvio::ImpostaFine({});
        QDir::setCurrent(cartellaDiPrima);
        Cartelle::impostaRadici(QString(), QString());
        Programma::Stato().Azzera();
        Avvio::Azzera();
        Lingua::Azzera();
        FileIni::SvuotaMemoria();
    }

    void Prepara()
    {
        const QString radice = supporto.Radice();
        const QString lingue = radice + u"/programma/lngLodrine/"_s;
        // Layout on the medium: programma/lngLodrine for the language files, corrente as the
        // current folder, and casa as the home root.
        QVERIFY(QDir().mkpath(lingue) && QDir().mkpath(Corrente()) &&
                QDir().mkpath(radice + u"/casa"_s));
        QVERIFY(scrivi(lingue + u"Italiano.lng"_s, linguaItaliana()));
        QVERIFY(scrivi(lingue + u"English.lng"_s, "[Strings]\r\n0065=\"True or false\"\r\n"));
        QVERIFY(scrivi(lingue + u"LangSetting.ini"_s, VecchiaLingua));
        // Both roots point at the medium, so every file the program writes lands where the fault
        // applies.
        Cartelle::impostaRadici(radice + u"/casa"_s, radice + u"/programma"_s);
        Lingua::Azzera();
        FileIni::SvuotaMemoria();
        Programma::Stato().Azzera();
        Avvio::Azzera();
        QVERIFY(Cartelle::PreparaCartelle({}, nullptr));
        Avvio::CaricaUtentePredefinito();
        Avvio::CaricaTesti();
        // The settings file is written now, so it exists before any fault is set up.
        QVERIFY(Programma::Stato().SalvaImpostazioni(nullptr));
        QVERIFY(QDir::setCurrent(Corrente()));
        // Each message is recorded as "title | text" and answered with Ok; a refused save must
        // leave exactly one.
        Messaggi::ImpostaRisponditore([this](const Messaggi::Richiesta &r, QString *) {
            messaggi << r.titolo + u" | "_s + r.testo;
            return QMessageBox::Ok;
        });
        // Every file dialog returns rispostaDialogo, which salva sets before the save.
        DialoghiComuni::ImpostaRisponditore(
            [this](const DialoghiComuni::Richiesta &, DialoghiComuni::Risposta *risposta) {
                risposta->percorso = rispostaDialogo;
                return true;
            });
        Avvio::ImpostaFine([] {});
        Avvio::RegistraFinestre();
        GestoreFinestre::Registra(u"FormEserciziEseguiti"_s,
                                  [] { return new FormEserciziEseguiti; });
    }

    QString Corrente() const { return supporto.Radice() + u"/corrente"_s; }
    // The default user's results log inside the data folder.
    QString Registro() const { return Cartelle::CartellaDati() + u"_predefinito/registro.rpt"_s; }

    QStringList messaggi;
    QString rispostaDialogo;
    QString cartellaDiPrima = QDir::currentPath();
};

} // namespace

class TestSalvataggi : public QObject {
    Q_OBJECT

  private slots:
    // The reason is kept rather than skipping here, so that each data row reports its own skip.
    void initTestCase() { motivoSalto = SupportoProva::EntraInSpazioPrivato(); }

    void salvataggioRifiutato_data();
    void salvataggioRifiutato();

  private:
    // The window and the state as they stand before the save; the bytes that
    // a save must write.
    void apri(File file, QByteArray *atteso);
    void salva(File file, bool rimediato);
    QStringList bersagli(File file) const;
    void guasta(Guasto guasto, const QStringList &bersagli);
    void rimedia(Guasto guasto, const QStringList &bersagli);

    QString motivoSalto;
    std::unique_ptr<Mondo> mondo;
    FormMenu *menu = nullptr;
    FormEserciziEseguiti *registro = nullptr;
    Finestra *daStampare = nullptr;
    QImage anteprimaVista; // the preview as the print dialog showed it
};

void TestSalvataggi::salvataggioRifiutato_data()
{
    QTest::addColumn<File>("file");
    QTest::addColumn<Guasto>("guasto");
    QTest::addColumn<QString>("messaggio"); // part of the message expected

    const QList<std::tuple<const char *, File, QString>> files = {
        {"settings", File::Impostazioni, u"non sono state salvate"_s},
        {"results log", File::Registro, u"MESSAGGIO 0078"_s},
        {"language choice", File::Lingua, u"non è stata registrata"_s},
        {"readme", File::Leggimi, u"MESSAGGIO 0078"_s},
        {"preview picture", File::Anteprima,
         u" Errore in frmStampaFPB/Label1_DblClick | L'immagine dell'anteprima non è stata "
         "salvata."_s},
    };
    const QList<std::pair<const char *, Guasto>> guasti = {
        {"full disk", Guasto::DiscoPieno},
        {"read-only folder", Guasto::SoloLettura},
        {"name is a folder", Guasto::Cartella},
        {"quota", Guasto::Quota},
    };
    for (const auto &[nomeFile, file, messaggio] : files) {
        for (const auto &[nomeGuasto, guasto] : guasti)
            QTest::addRow("%s, %s", nomeFile, nomeGuasto) << file << guasto << messaggio;
    }
}

void TestSalvataggi::salvataggioRifiutato()
{
    QFETCH(File, file);
    QFETCH(Guasto, guasto);
    QFETCH(QString, messaggio);
    if (!motivoSalto.isEmpty())
        QSKIP(qPrintable(motivoSalto));
    if (file == File::Anteprima && QPrinterInfo::defaultPrinter().isNull())
        QSKIP("the print dialog needs a default printer");

    mondo = std::make_unique<Mondo>();
    // The guard resets mondo on every way out, including QSKIP and a failed check, which return
    // from this function, so the medium is always unmounted.
    const auto smonta = qScopeGuard([this] { mondo.reset(); });
    const QString motivo = mondo->supporto.Monta(
        guasto == Guasto::Quota ? SupportoProva::BtrfsConQuota : SupportoProva::Tmpfs);
    if (!motivo.isEmpty())
        QSKIP(qPrintable(motivo));
    mondo->Prepara();
    // A failed QVERIFY inside Prepara only returns from Prepara, so the failure is checked here.
    if (QTest::currentTestFailed())
        return;
    QByteArray atteso;
    // The window is opened and the expected bytes are taken while the medium still accepts writes.
    apri(file, &atteso);
    const QStringList dove = bersagli(file);
    if (!QTest::currentTestFailed())
        guasta(guasto, dove);
    if (QTest::currentTestFailed())
        return;
    const QString radice = mondo->supporto.Radice();
    const QString riempitivo = mondo->supporto.Riempitivo();
    // The snapshot is taken after the fault, so the filler's absence and the folders made by the
    // Cartella fault belong to the baseline.
    const auto prima = istantanea(radice, riempitivo);

    // The refused save must change no file and show exactly one message containing the expected
    // text.
    salva(file, false);
    const QString cambiato = differenze(prima, istantanea(radice, riempitivo));
    QVERIFY2(cambiato.isEmpty(), qPrintable(cambiato));
    QCOMPARE(mondo->messaggi.size(), 1);
    QVERIFY2(mondo->messaggi.first().contains(messaggio), qPrintable(mondo->messaggi.first()));

    rimedia(guasto, dove);
    mondo->messaggi.clear();
    // Once the cause is removed, the save must show no message and write the whole expected
    // content.
    salva(file, true);
    QCOMPARE(mondo->messaggi, QStringList());
    if (file == File::Anteprima) {
        const QImage salvata(dove.first());
        QVERIFY(!anteprimaVista.isNull());
        // Both pictures are turned into RGB32, so the comparison is by pixels whatever format the
        // file was saved in.
        QCOMPARE(salvata.convertToFormat(QImage::Format_RGB32),
                 anteprimaVista.convertToFormat(QImage::Format_RGB32));
    } else {
        QCOMPARE(leggi(dove.first()), atteso);
    }
}

void TestSalvataggi::apri(File file, QByteArray *atteso)
{
    Programma &stato = Programma::Stato();
    switch (file) {
    case File::Impostazioni:
        menu = qobject_cast<FormMenu *>(GestoreFinestre::Mostra(FormMenu::NomeFinestra));
        // Choices made in this run, not yet in the file.
        stato.Imp.SuoniAttivi = !stato.Imp.SuoniAttivi;
        stato.Imp.VelocitaScansione = 7;
        *atteso = stato.Imp.TestoFile();
        break;
    case File::Registro:
        QVERIFY(QDir().mkpath(QFileInfo(mondo->Registro()).absolutePath()));
        // This old log content is what a refused save must leave untouched.
        QVERIFY(scrivi(mondo->Registro(), "vecchio\r\nregistro\r\n 1 \r\n\r\n"));
        stato.Ris.AvviaEsercizio(Testo(u"0065"_s));
        stato.Ris.Esatte = 7;
        stato.Ris.ScriviRigaRisultati(1);
        registro = qobject_cast<FormEserciziEseguiti *>(
            GestoreFinestre::Mostra(u"FormEserciziEseguiti"_s));
        *atteso = FileRegistro::Scrivi(registro->Contenuto());
        break;
    case File::Leggimi: {
        registro = qobject_cast<FormEserciziEseguiti *>(
            GestoreFinestre::Mostra(u"FormEserciziEseguiti"_s));
        // The readme made at start-up has empty separator lines; a folder
        // made later writes them as one blank.
        QStringList righe = Ansi::Righe(leggi(Cartelle::FileLeggimi()));
        QCOMPARE(righe.size(), 5);
        QCOMPARE(righe[1], QString());
        righe[1] = righe[3] = u" "_s;
        *atteso = Ansi::Codifica(righe.join(u"\r\n"_s) + u"\r\n"_s);
        break;
    }
    case File::Lingua:
        menu = qobject_cast<FormMenu *>(GestoreFinestre::Mostra(FormMenu::NomeFinestra));
        // Confirms the language file starts as written; after the save it must name English.
        QCOMPARE(leggi(bersagli(file).first()), VecchiaLingua);
        *atteso = "[Language]\r\nCurrentLanguage=English\r\n";
        break;
    case File::Anteprima:
        GestoreFinestre::Registra(u"FinestraProva"_s, [] { return new ambiente::FinestraProva; });
        daStampare = GestoreFinestre::Mostra(u"FinestraProva"_s);
        // An old preview file is placed in the current folder; the refused save must leave it as
        // it is.
        QVERIFY(scrivi(mondo->Corrente() + u"/PicPrev.bmp"_s, "vecchia anteprima"));
        break;
    }
}

// The save as the window makes it. The settings are saved at every
// activation of the menu while the user's file is there; with a folder in its
// place the file is gone, and the next save is the one at the program's end.
void TestSalvataggi::salva(File file, bool rimediato)
{
    switch (file) {
    case File::Impostazioni:
        if (rimediato)
            QTest::mouseClick(menu->Command1(8), Qt::LeftButton);
        else
            GestoreFinestre::Attiva(menu);
        break;
    case File::Registro:
    case File::Leggimi:
        // Both cases go through the log window's save, with the dialog answering the default
        // user's log path.
        mondo->rispostaDialogo = mondo->Registro();
        registro->findChild<QAction *>(u"mnuSalva"_s)->trigger();
        break;
    case File::Lingua:
        // Triggers the language menu action whose data is "English".
        for (QAction *voce : menu->mnuLanguage()) {
            if (voce->data().toString() == u"English"_s)
                voce->trigger();
        }
        break;
    case File::Anteprima: {
        anteprimaVista = QImage();
        // ConDialogo runs StampaFPB; while the print dialog is open, the second function grabs the
        // preview as shown and double-clicks Label1, which saves PicPrev.bmp.
        const bool mostrato = ambiente::ConDialogo(
            [this] { frmStampa::StampaFPB(daStampare, 10, 10, 100, 100, 1, u"anteprima"_s); },
            [this](frmStampa *d) {
                anteprimaVista = d->picPreview()->grab().toImage();
                QTest::mouseDClick(d->findChild<QLabel *>(u"Label1"_s), Qt::LeftButton);
            });
        QVERIFY2(mostrato, "the print dialog was not shown");
        break;
    }
    }
}

// Where the save lands, then every other place it may go instead.
QStringList TestSalvataggi::bersagli(File file) const
{
    switch (file) {
    case File::Impostazioni:
        return {Programma::Stato().PercorsoImpostazioni};
    case File::Registro:
        return {mondo->Registro()};
    case File::Leggimi:
        return {Cartelle::FileLeggimi()};
    case File::Lingua:
        // The language choice has two targets, the program's language folder first and then the
        // user's; the Cartella fault turns both into folders.
        return {Cartelle::CartellaLingue() + u"LangSetting.ini"_s,
                Cartelle::CartellaLinguaUtente() + u"LangSetting.ini"_s};
    case File::Anteprima:
        return {mondo->Corrente() + u"/PicPrev.bmp"_s};
    }
    return {};
}

void TestSalvataggi::guasta(Guasto guasto, const QStringList &dove)
{
    switch (guasto) {
    case Guasto::DiscoPieno:
        // Riempi must stop with ENOSPC on tmpfs, or EDQUOT under the btrfs quota; any other result
        // means the fault did not take.
        QCOMPARE(mondo->supporto.Riempi(), ENOSPC);
        break;
    case Guasto::Quota:
        QCOMPARE(mondo->supporto.Riempi(), EDQUOT);
        break;
    case Guasto::SoloLettura:
        QVERIFY(mondo->supporto.SoloLettura(true));
        break;
    case Guasto::Cartella:
        // Something in each folder, so that a folder taken away shows.
        for (const QString &percorso : dove) {
            // Each target file is replaced by a folder holding dentro.txt, so a save that removed
            // the folder would show up in the snapshot as "is gone".
            QFile::remove(percorso);
            QVERIFY(QDir().mkpath(percorso));
            QVERIFY(scrivi(percorso + u"/dentro.txt"_s, "dentro"));
        }
        break;
    }
}

void TestSalvataggi::rimedia(Guasto guasto, const QStringList &dove)
{
    switch (guasto) {
    case Guasto::DiscoPieno:
    case Guasto::Quota:
        // Removing the filler gives the space back, for a full disk and for a quota alike.
        QVERIFY(mondo->supporto.Libera());
        break;
    case Guasto::SoloLettura:
        QVERIFY(mondo->supporto.SoloLettura(false));
        break;
    case Guasto::Cartella:
        for (const QString &percorso : dove)
            QVERIFY(QDir(percorso).removeRecursively());
        break;
    }
}

QTEST_MAIN(TestSalvataggi)
#include "tst_salvataggi.moc"
