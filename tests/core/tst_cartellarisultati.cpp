// Each user's own results folder inside the results folder: found whatever
// the case of its name, created on first use with the readme rewritten, and
// never outside the results folder.

#include "cartellarisultati.h"
#include "cartelle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCartellaRisultati : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void prepara_creaLaCartellaDellUtenteEIlLeggimi();
    void prepara_ogniUtenteLaSua();
    void percorso_cartellaEsistenteConAltreMaiuscole();
    void prepara_nomeNonValido_erroreENienteFuori_data();
    void prepara_nomeNonValido_erroreENienteFuori();
    void prepara_senzaCartellaDati_errore();

  private:
    // Created fresh in init and deleted in cleanup, so every test starts from an empty tree; both
    // roots given to Cartelle::impostaRadici lie inside it.
    QTemporaryDir *casa = nullptr;
};

void TestCartellaRisultati::init()
{
    casa = new QTemporaryDir;
    QVERIFY(casa->isValid());
    // The second root is a subfolder of the first, and nothing outside the temporary folder is
    // touched.
    Cartelle::impostaRadici(casa->path(), casa->path() + u"/app"_s);
    QString errore;
    // An empty callback is enough here: the tests below only need the data folder to exist before
    // they run.
    QVERIFY2(Cartelle::PreparaCartelle({}, &errore), qPrintable(errore));
}

void TestCartellaRisultati::cleanup()
{
    // Deleting the QTemporaryDir removes the folder and everything the test wrote in it.
    delete casa;
    casa = nullptr;
}

void TestCartellaRisultati::prepara_creaLaCartellaDellUtenteEIlLeggimi()
{
    const QString attesa = Cartelle::CartellaDati() + u"Mario/"_s;
    // Percorso only works out the path, with a trailing slash; the folder does not exist until
    // Prepara makes it.
    QCOMPARE(CartellaRisultati::Percorso(u"Mario"_s), attesa);
    QVERIFY(!QFileInfo::exists(attesa));

    // The readme is removed first, so finding it afterwards shows that Prepara wrote it anew.
    QFile::remove(Cartelle::FileLeggimi());
    QString percorso;
    QString errore;
    QVERIFY2(CartellaRisultati::Prepara(u"Mario"_s, u" "_s, &percorso, &errore),
             qPrintable(errore));
    QCOMPARE(percorso, attesa);
    QVERIFY(QFileInfo(attesa).isDir());
    QFile leggimi(Cartelle::FileLeggimi());
    QVERIFY(leggimi.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = leggimi.readAll().split('\n');
    QCOMPARE(righe.value(1), QByteArray(" \r"));
    QCOMPARE(righe.value(3), QByteArray(" \r"));

    // A second time the folder is simply there.
    QVERIFY(CartellaRisultati::Prepara(u"Mario"_s, u" "_s, &percorso, &errore));
}

void TestCartellaRisultati::prepara_ogniUtenteLaSua()
{
    QString mario;
    QString anna;
    QString errore;
    QVERIFY(CartellaRisultati::Prepara(u"Mario"_s, u" "_s, &mario, &errore));
    // A comma, a space and a non-ASCII letter are kept verbatim in the folder name.
    QVERIFY(CartellaRisultati::Prepara(u"Anna, 2ª B"_s, u" "_s, &anna, &errore));
    QVERIFY(mario != anna);
    // Sorted by name, so "Anna, 2ª B" comes before "Mario"; exactly two folders show that the two
    // users never share one.
    QCOMPARE(
        QDir(Cartelle::CartellaDati()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
        (QStringList{u"Anna, 2ª B"_s, u"Mario"_s}));
}

void TestCartellaRisultati::percorso_cartellaEsistenteConAltreMaiuscole()
{
    // A folder already in upper case is found by a lower-case name, and Prepara with yet another
    // case reuses it instead of making a second.
    QVERIFY(QDir(Cartelle::CartellaDati()).mkdir(u"MARIO"_s));
    QCOMPARE(CartellaRisultati::Percorso(u"mario"_s), Cartelle::CartellaDati() + u"MARIO/"_s);
    QString percorso;
    QString errore;
    QVERIFY(CartellaRisultati::Prepara(u"Mario"_s, u" "_s, &percorso, &errore));
    QCOMPARE(QDir(Cartelle::CartellaDati()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{u"MARIO"_s});
}

void TestCartellaRisultati::prepara_nomeNonValido_erroreENienteFuori_data()
{
    QTest::addColumn<QString>("nome");
    QTest::newRow("vuoto") << QString();
    QTest::newRow("cartella superiore") << u".."_s;
    QTest::newRow("barra") << u"../fuori"_s;
    QTest::newRow("percorso assoluto") << u"/tmp/fuori"_s;
}

void TestCartellaRisultati::prepara_nomeNonValido_erroreENienteFuori()
{
    QFETCH(QString, nome);
    // A listing taken before the call; comparing it afterwards shows that a refused name creates
    // or removes nothing in the settings folder.
    const QStringList prima = QDir(Cartelle::CartellaImpostazioni()).entryList();
    QCOMPARE(CartellaRisultati::Percorso(nome), QString());
    QString percorso;
    QString errore;
    QVERIFY(!CartellaRisultati::Prepara(nome, u" "_s, &percorso, &errore));
    QVERIFY(!errore.isEmpty());
    QVERIFY(percorso.isEmpty());
    QCOMPARE(QDir(Cartelle::CartellaImpostazioni()).entryList(), prima);
    QVERIFY(QDir(Cartelle::CartellaDati()).isEmpty());
}

void TestCartellaRisultati::prepara_senzaCartellaDati_errore()
{
    // With the data folder gone, Prepara fails and does not create it again.
    QVERIFY(QDir(Cartelle::CartellaDati()).removeRecursively());
    QString percorso;
    QString errore;
    QVERIFY(!CartellaRisultati::Prepara(u"Mario"_s, u" "_s, &percorso, &errore));
    QVERIFY(!errore.isEmpty());
    QVERIFY(!QFileInfo::exists(Cartelle::CartellaDati()));
}

QTEST_GUILESS_MAIN(TestCartellaRisultati)
#include "tst_cartellarisultati.moc"
