// The services the windows call: right and wrong answer sounds, opening
// documents, the program's font and the lock against a second copy.

#include "caratteri.h"
#include "cartelle.h"
#include "casuale.h"
#include "documenti.h"
#include "fileini.h"
#include "istanzasingola.h"
#include "lingua.h"
#include "messaggi.h"
#include "ondaprova.h"
#include "programma.h"
#include "suoni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Writes the bytes to a new file. It returns true only when the file opens and every byte is
// written, so a short write fails the QVERIFY around the call.
bool scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

// Collects the paths that reach the opener installed in init. init empties it first, so one test's
// openings never show up in the next.
QStringList aperti;
// Stands in for Documenti's opener. It records the path and reports success, so a test can see
// whether ApriDocumento got as far as opening without starting any outside program.
bool registraApertura(const QString &percorso)
{
    aperti << percorso;
    return true;
}

} // namespace

class TestFinestreServizi : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void suoni_spenti_nessunaRichiesta();
    void suoni_treFile_ognunoUnTerzo();
    void suoni_cartellaVuotaOMancante_chiedeIlPrimo();
    void documenti();
    void carattere_installatoUnaVolta();
    void carattere_giaPresente_nienteMessaggio();
    void carattere_sorgenteMancante_silenzio();
    void istanzaSingola();

  private:
    // Created in init and deleted in cleanup, so every test starts from empty "casa" and "app"
    // folders.
    QTemporaryDir *cartella = nullptr;
    QString app;
    QList<Messaggi::Richiesta> messaggi;
};

// The roots are set before the folders are made under them. Lingua, the FileIni memory, the
// program state and the last sound are reset because they are shared by the whole process and
// would otherwise carry over from the previous test.
void TestFinestreServizi::init()
{
    cartella = new QTemporaryDir;
    QVERIFY(cartella->isValid());
    app = cartella->path() + u"/app/"_s;
    Cartelle::impostaRadici(cartella->path() + u"/casa"_s, app);
    QVERIFY(QDir().mkpath(app + u"lngLodrine"_s));
    QVERIFY(QDir().mkpath(cartella->path() + u"/casa"_s));
    Lingua::Azzera();
    FileIni::SvuotaMemoria();
    Programma::Stato().Azzera();
    Suoni::AzzeraUltimoSuono();
    messaggi.clear();
    // Every message request is recorded and answered with Ok, so no dialog waits for a click and
    // the test can check title, buttons and text.
    Messaggi::ImpostaRisponditore([this](const Messaggi::Richiesta &r, QString *) {
        messaggi << r;
        return QMessageBox::Ok;
    });
    aperti.clear();
    Documenti::ImpostaApertura(registraApertura);
}

void TestFinestreServizi::cleanup()
{
    // The responder that captures this object is taken away before the object's folder and state
    // are cleared.
    Messaggi::ImpostaRisponditore({});
    delete cartella;
    cartella = nullptr;
    Cartelle::impostaRadici(QString(), QString());
    Programma::Stato().Azzera();
    Lingua::Azzera();
}

void TestFinestreServizi::suoni_spenti_nessunaRichiesta()
{
    QVERIFY(QDir().mkpath(app + u"suoni/si"_s));
    QVERIFY(scrivi(app + u"suoni/si/1.wav"_s, ondaprova::OndaSilenziosa()));
    // With sounds off, neither call records a path. Once sounds are back on, the very next SuonoSi
    // picks the only file, 1.wav.
    Programma::Stato().Imp.SuoniAttivi = false;
    Suoni::SuonoSi();
    Suoni::SuonoNo();
    QCOMPARE(Suoni::UltimoSuono(), QString());
    Programma::Stato().Imp.SuoniAttivi = true;
    Suoni::SuonoSi();
    QCOMPARE(Suoni::UltimoSuono(), app + u"suoni/si/1.wav"_s);
}

void TestFinestreServizi::suoni_treFile_ognunoUnTerzo()
{
    QVERIFY(QDir().mkpath(app + u"suoni/si"_s));
    for (int k = 1; k <= 3; ++k)
        QVERIFY(scrivi(app + u"suoni/si/%1.wav"_s.arg(k), ondaprova::OndaSilenziosa()));
    // A file that is not a .wav must not be counted. ContaSuoni still gives 3 with leggimi.txt
    // present, and it is never picked.
    QVERIFY(scrivi(app + u"suoni/si/leggimi.txt"_s, "non un suono"));
    QCOMPARE(Suoni::ContaSuoni(app + u"suoni/si"_s), 3);
    // A fixed seed makes the 900 picks the same on every run.
    Casuale::Inizializza(2024);
    QHash<QString, int> conti;
    const int prove = 900;
    for (int i = 0; i < prove; ++i) {
        Suoni::SuonoSi();
        ++conti[Suoni::UltimoSuono()];
    }
    QCOMPARE(conti.size(), 3);
    for (int k = 1; k <= 3; ++k) {
        const int n = conti.value(app + u"suoni/si/%1.wav"_s.arg(k));
        // 900 picks over 3 files give 300 each on average. With the tolerance of 60, counts from
        // 241 to 359 pass.
        QVERIFY2(std::abs(n - prove / 3) < 60, qPrintable(u"%1.wav: %2"_s.arg(k).arg(n)));
    }
}

void TestFinestreServizi::suoni_cartellaVuotaOMancante_chiedeIlPrimo()
{
    QVERIFY(QDir().mkpath(app + u"suoni/no"_s));
    // The folder exists but is empty, and SuonoNo still asks for 1.wav. The same happens next for
    // "si", whose folder was never made.
    Suoni::SuonoNo();
    QCOMPARE(Suoni::UltimoSuono(), app + u"suoni/no/1.wav"_s);
    Suoni::SuonoSi(); // no folder at all
    QCOMPARE(Suoni::UltimoSuono(), app + u"suoni/si/1.wav"_s);
}

void TestFinestreServizi::documenti()
{
    const QString manuale = app + u"velmorandi.pdf"_s;
    // The manual does not exist yet. It is recorded as the last document but never reaches the
    // opener, and neither does the folder path after it.
    Documenti::ApriDocumento(nullptr, manuale);
    QCOMPARE(Documenti::UltimoDocumento(), manuale);
    QVERIFY(aperti.isEmpty());
    Documenti::ApriDocumento(nullptr, app); // a folder is no document
    QVERIFY(aperti.isEmpty());
    QVERIFY(scrivi(manuale, "%PDF-1.4\n"));
    Documenti::ApriDocumento(nullptr, manuale);
    // Once the file exists, the opener gets exactly that path, and only once.
    QCOMPARE(aperti, QStringList{manuale});
}

void TestFinestreServizi::carattere_installatoUnaVolta()
{
    // The source font sits in the app folder, and the language files choose Italiano, whose string
    // 0006 is the text expected in the message. The install copies the font under "casa/fonts". It
    // shows one Ok message of four lines: the string, a line of dashes, a third line and a fourth
    // line that starts with a space. A second call shows no new message.
    QVERIFY(scrivi(app + Caratteri::NomeFile, "not really a font"));
    QVERIFY(scrivi(app + u"lngLodrine/LangSetting.ini"_s,
                   "[Language]\r\nCurrentLanguage=Italiano\r\n"));
    QVERIFY(scrivi(app + u"lngLodrine/Italiano.lng"_s,
                   "[Strings]\r\n0006=\"Carattere installato.\"\r\n"));
    Caratteri::InstallaFont();
    QVERIFY(QFile::exists(Caratteri::FileInstallato()));
    QCOMPARE(Caratteri::FileInstallato(), cartella->path() + u"/casa/fonts/lerka1.ttf"_s);
    QCOMPARE(messaggi.size(), 1);
    QCOMPARE(messaggi[0].titolo, u"Velmorandi"_s);
    QCOMPARE(messaggi[0].pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
    const QStringList righe = messaggi[0].testo.split(u'\n');
    QCOMPARE(righe.size(), 4);
    QCOMPARE(righe[0], u"Carattere installato."_s);
    QCOMPARE(righe[1], u" ----------------------- "_s);
    QVERIFY(righe[3].startsWith(u' '));
    Caratteri::InstallaFont();
    QCOMPARE(messaggi.size(), 1);
}

void TestFinestreServizi::carattere_giaPresente_nienteMessaggio()
{
    // An installed font that is already there is kept as it is ("vecchio", not "nuovo"), and no
    // message is shown.
    QVERIFY(scrivi(app + Caratteri::NomeFile, "nuovo"));
    QVERIFY(QDir().mkpath(cartella->path() + u"/casa/fonts"_s));
    QVERIFY(scrivi(Caratteri::FileInstallato(), "vecchio"));
    Caratteri::InstallaFont();
    QVERIFY(messaggi.isEmpty());
    QFile f(Caratteri::FileInstallato());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("vecchio"));
}

void TestFinestreServizi::carattere_sorgenteMancante_silenzio()
{
    // With no source file, nothing is copied, no message is shown and RegistraFont reports
    // failure.
    Caratteri::InstallaFont();
    QVERIFY(messaggi.isEmpty());
    QVERIFY(!QFile::exists(Caratteri::FileInstallato()));
    QVERIFY(!Caratteri::RegistraFont());
}

void TestFinestreServizi::istanzaSingola()
{
    const QString blocco = cartella->path() + u"/velmorandi.lock"_s;
    auto prima = std::make_unique<IstanzaSingola>();
    // The lock holds while prima lives: seconda is refused. Destroying prima removes the file, and
    // terza can then acquire it again.
    QVERIFY(prima->Acquisisci(blocco));
    IstanzaSingola seconda;
    QVERIFY(!seconda.Acquisisci(blocco));
    prima.reset();
    QVERIFY(!QFileInfo::exists(blocco));
    auto terza = std::make_unique<IstanzaSingola>();
    QVERIFY(terza->Acquisisci(blocco));
    terza.reset();

    // A file left by a copy that ended without removing it locks nothing.
    QFile rimasto(blocco);
    QVERIFY(rimasto.open(QIODevice::WriteOnly));
    rimasto.write("4242\nvelmorandi\n");
    rimasto.close();
    IstanzaSingola quarta;
    QVERIFY(quarta.Acquisisci(blocco));
}

QTEST_MAIN(TestFinestreServizi)
#include "tst_finestre_servizi.moc"
