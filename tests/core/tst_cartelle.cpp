// The settings folders, the readme rewritten at every folder creation, and
// the case-insensitive lookups of the file system layer.

#include "cartelle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reads the whole file; a file that cannot be opened reads as an empty array.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates an empty file, or empties an existing one; true when it could be opened for writing.
bool tocca(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly);
}

} // namespace

class TestCartelle : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void primoAvvio_treCartelleInOrdine();
    void leggimi_riscrittoAOgniCartella_data();
    void leggimi_riscrittoAOgniCartella();
    void secondoAvvio_nienteCarattere();
    void cartellaProgrammaCancellata_carattereDiNuovo();
    void cartellaEsiste_data();
    void cartellaEsiste();
    void creaCartella_esistenteOSenzaGenitore_errore();
    void datiNonScrivibili_erroreSenzaCrash_data();
    void datiNonScrivibili_erroreSenzaCrash();
    void trovaSenzaMaiuscole();
    void elenca_senzaRiguardoMaiuscole();

  private:
    QTemporaryDir *casa = nullptr;
};

void TestCartelle::init()
{
    casa = new QTemporaryDir;
    QVERIFY(casa->isValid());
    // The first root is where the shared folder goes (casa + "/ImpostazioniProgrammiOndri/", as
    // checked below).
    Cartelle::impostaRadici(casa->path(), casa->path() + u"/app"_s);
}

void TestCartelle::cleanup()
{
    delete casa;
    casa = nullptr;
    // The roots are reset to empty strings so that no later test reaches the deleted temporary
    // folder.
    Cartelle::impostaRadici(QString(), QString());
}

void TestCartelle::primoAvvio_treCartelleInOrdine()
{
    QStringList visto;
    int chiamate = 0;
    // The callback records which folders and files exist at the moment it runs, so the test can
    // tell where in the sequence it is called.
    auto carattere = [&] {
        ++chiamate;
        // Right after the program's own folder: the shared one and the
        // readme exist, the data folder does not yet.
        if (Cartelle::CartellaEsiste(Cartelle::CartellaComune()))
            visto << u"comune"_s;
        if (Cartelle::CartellaEsiste(Cartelle::CartellaImpostazioni()))
            visto << u"impostazioni"_s;
        if (Cartelle::CartellaEsiste(Cartelle::CartellaDati()))
            visto << u"dati"_s;
        if (QFile::exists(Cartelle::FileLeggimi()))
            visto << u"leggimi"_s;
    };
    QString errore;
    QVERIFY2(Cartelle::PreparaCartelle(carattere, &errore), qPrintable(errore));
    QCOMPARE(chiamate, 1);
    // The callback runs after the shared folder, the settings folder and the readme exist, but
    // before the data folder is made.
    QCOMPARE(visto, (QStringList{u"comune"_s, u"impostazioni"_s, u"leggimi"_s}));
    QCOMPARE(Cartelle::CartellaComune(), casa->path() + u"/ImpostazioniProgrammiOndri/"_s);
    QCOMPARE(Cartelle::CartellaImpostazioni(), Cartelle::CartellaComune() + u"velmorandi/"_s);
    QCOMPARE(Cartelle::CartellaDati(), Cartelle::CartellaImpostazioni() + u"dati/"_s);
    QVERIFY(QFileInfo(Cartelle::CartellaDati()).isDir());
    // Written during start-up: lines 2 and 4 are empty.
    const QList<QByteArray> righe = leggi(Cartelle::FileLeggimi()).split('\n');
    // Five lines, each ended by CR LF: splitting on LF gives five pieces plus an empty one after
    // the last line.
    QCOMPARE(righe.size(), 6);
    QCOMPARE(righe[1], QByteArray("\r"));
    QCOMPARE(righe[3], QByteArray("\r"));
}

void TestCartelle::leggimi_riscrittoAOgniCartella_data()
{
    QTest::addColumn<QString>("separatore");
    QTest::newRow("start-up: empty lines") << QString();
    QTest::newRow("later: one blank") << u" "_s;
}

void TestCartelle::leggimi_riscrittoAOgniCartella()
{
    QFETCH(QString, separatore);
    // A null error pointer is accepted.
    QVERIFY(Cartelle::PreparaCartelle({}, nullptr));
    const QString leggimi = Cartelle::FileLeggimi();
    QCOMPARE(leggimi, Cartelle::CartellaComune() + u"leggimi.txt"_s);

    // Every folder creation rewrites it whole, whatever was there.
    QVERIFY(QFile::remove(leggimi));
    QVERIFY(Cartelle::CreaCartella(Cartelle::CartellaDati() + u"Anna"_s, separatore, nullptr));
    const QByteArray byte = leggi(leggimi);
    // Five lines, every one ended by CR LF.
    QCOMPARE(byte.count("\r\n"), 5);
    // Five "\r\n" pairs and five LF in all means no LF stands alone.
    QCOMPARE(byte.count('\n'), 5);
    // chopped(2) drops the final CR LF, so the split gives exactly five lines, and the last one
    // carries no CR.
    const QList<QByteArray> righe = byte.chopped(2).split('\n');
    // The separator is written one byte per character.
    const QByteArray atteso = separatore.toLatin1() + '\r';
    QCOMPARE(righe[1], atteso);
    QCOMPARE(righe[3], atteso);
    QVERIFY(!righe[0].trimmed().isEmpty());
    // Compared byte for byte: the single non-ASCII byte in this literal shows that the text is not
    // written as UTF-8.
    QCOMPARE(righe[2], QByteArray("Se qualche programma presenta problemi di funzionamento pu\xF2 "
                                  "essere utile cancellare il file *.ini relativo al programma "
                                  "in quata cartella.\r"));
    QCOMPARE(righe[4], QByteArray("Non cancellare questo file."));
}

void TestCartelle::secondoAvvio_nienteCarattere()
{
    QVERIFY(Cartelle::PreparaCartelle({}, nullptr));
    QVERIFY(QFile::remove(Cartelle::FileLeggimi()));
    int chiamate = 0;
    // The folders already exist, so the callback is not called and no folder is made; because of
    // that the removed readme stays missing.
    QVERIFY(Cartelle::PreparaCartelle([&] { ++chiamate; }, nullptr));
    QCOMPARE(chiamate, 0);
    QVERIFY(!QFile::exists(Cartelle::FileLeggimi())); // no folder made, readme untouched
}

void TestCartelle::cartellaProgrammaCancellata_carattereDiNuovo()
{
    QVERIFY(Cartelle::PreparaCartelle({}, nullptr));
    // Removing the settings folder takes the data folder with it; the next preparation then counts
    // as a first start again.
    QVERIFY(QDir(Cartelle::CartellaImpostazioni()).removeRecursively());
    int chiamate = 0;
    QVERIFY(Cartelle::PreparaCartelle([&] { ++chiamate; }, nullptr));
    QCOMPARE(chiamate, 1);
    QVERIFY(Cartelle::CartellaEsiste(Cartelle::CartellaDati()));
}

void TestCartelle::cartellaEsiste_data()
{
    QTest::addColumn<QString>("relativo"); // "-" means the empty path
    QTest::addColumn<bool>("esiste");
    QTest::newRow("empty path") << u"-"_s << false;
    QTest::newRow("empty folder with slash") << u"vuota/"_s << true;
    QTest::newRow("empty folder without slash") << u"vuota"_s << true;
    QTest::newRow("missing folder") << u"manca/"_s << false;
    QTest::newRow("a file") << u"file.txt"_s << false;
    QTest::newRow("below a file") << u"file.txt/sotto/"_s << false;
}

void TestCartelle::cartellaEsiste()
{
    QFETCH(QString, relativo);
    QFETCH(bool, esiste);
    // Each row gets the same setup: an empty folder and a file, side by side in the temporary
    // folder.
    QVERIFY(QDir(casa->path()).mkdir(u"vuota"_s));
    QVERIFY(tocca(casa->path() + u"/file.txt"_s));
    const QString percorso = relativo == u"-"_s ? QString() : casa->path() + u'/' + relativo;
    QCOMPARE(Cartelle::CartellaEsiste(percorso), esiste);
}

void TestCartelle::creaCartella_esistenteOSenzaGenitore_errore()
{
    QVERIFY(Cartelle::PreparaCartelle({}, nullptr));
    QString errore;
    // Creating a folder that already exists fails and fills in the error.
    QVERIFY(!Cartelle::CreaCartella(Cartelle::CartellaDati(), QString(), &errore));
    QVERIFY(!errore.isEmpty());
    errore.clear();
    // A folder whose parent is missing fails too, and the parent is not created along the way.
    QVERIFY(!Cartelle::CreaCartella(Cartelle::CartellaDati() + u"a/b/"_s, QString(), &errore));
    QVERIFY(!errore.isEmpty());
    QVERIFY(!QFileInfo::exists(Cartelle::CartellaDati() + u"a"_s));
}

void TestCartelle::datiNonScrivibili_erroreSenzaCrash_data()
{
    QTest::addColumn<QString>("radice");
    // Three ways to make the shared folder impossible to create: the root is a file, the root lies
    // below a file, or the shared folder's name is taken by a file.
    QTest::newRow("data home is a file") << u"file"_s;
    QTest::newRow("data home below a file") << u"file/sotto"_s;
    QTest::newRow("shared folder name taken by a file") << u"conflitto"_s;
}

void TestCartelle::datiNonScrivibili_erroreSenzaCrash()
{
    QFETCH(QString, radice);
    QVERIFY(tocca(casa->path() + u"/file"_s));
    QVERIFY(QDir(casa->path()).mkdir(u"conflitto"_s));
    QVERIFY(tocca(casa->path() + u"/conflitto/ImpostazioniProgrammiOndri"_s));
    // The second root is empty, so only the shared folder's location decides the outcome.
    Cartelle::impostaRadici(casa->path() + u'/' + radice, QString());
    QString errore;
    int chiamate = 0;
    QVERIFY(!Cartelle::PreparaCartelle([&] { ++chiamate; }, &errore));
    QVERIFY(!errore.isEmpty());
    // The callback is never reached when the folders cannot be prepared.
    QCOMPARE(chiamate, 0);
}

void TestCartelle::trovaSenzaMaiuscole()
{
    const QString base = casa->path() + u'/';
    QVERIFY(tocca(base + u"_predefinito.ini"_s));
    // A file that exists is returned under its real case; a name with no match is appended to the
    // folder exactly as given.
    QCOMPARE(Cartelle::TrovaSenzaMaiuscole(casa->path(), u"_PREDEFINITO.INI"_s),
             base + u"_predefinito.ini"_s);
    QCOMPARE(Cartelle::TrovaSenzaMaiuscole(casa->path(), u"altro.INI"_s), base + u"altro.INI"_s);
    QVERIFY(Cartelle::FileEsiste(base + u"_Predefinito.INI"_s));
    QVERIFY(!Cartelle::FileEsiste(base + u"altro.ini"_s));
    // An empty path is never an existing file.
    QVERIFY(!Cartelle::FileEsiste(QString()));
}

void TestCartelle::elenca_senzaRiguardoMaiuscole()
{
    const QString base = casa->path() + u'/';
    for (const QString &nome : {u"b.WAV"_s, u"a.wav"_s, u"c.wav.txt"_s, u".nascosto.wav"_s})
        QVERIFY(tocca(base + nome));
    QVERIFY(QDir(base).mkdir(u"cartella.wav"_s));
    // Every entry whose name ends in ".wav" in any case is listed, hidden files and folders
    // included, but "c.wav.txt" is not; the list comes back sorted, so ".nascosto.wav" is first.
    QCOMPARE(Cartelle::Elenca(base, u".wav"_s),
             (QStringList{u".nascosto.wav"_s, u"a.wav"_s, u"b.WAV"_s, u"cartella.wav"_s}));
    // A folder that does not exist gives an empty list, not an error.
    QVERIFY(Cartelle::Elenca(base + u"manca"_s, u".wav"_s).isEmpty());
}

QTEST_GUILESS_MAIN(TestCartelle)
#include "tst_cartelle.moc"
