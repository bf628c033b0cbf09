// The program ended by the system (logout, shutdown, a terminal's hang-up or
// Ctrl+C): it ends normally, saves nothing, and leaves no lock behind for
// the next start to clear.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

class TestFineDalSistema : public QObject {
    Q_OBJECT

  private slots:
    void segnale_data();
    void segnale();
};

void TestFineDalSistema::segnale_data()
{
    QTest::addColumn<int>("segnale");
    QTest::addColumn<int>("attesa"); // from the lock taken to the signal, ms
    QTest::newRow("SIGTERM") << int(SIGTERM) << 300;
    QTest::newRow("SIGHUP") << int(SIGHUP) << 300;
    QTest::newRow("SIGINT") << int(SIGINT) << 300;
    // Still starting: the request must not be lost before the event loop runs.
    QTest::newRow("SIGTERM during the start-up") << int(SIGTERM) << 0;
}

void TestFineDalSistema::segnale()
{
    QFETCH(int, segnale);
    QFETCH(int, attesa);
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    // A data home as after the first start, so no message comes first.
    const QString dati = cartella.path() + u"/dati"_s;
    const QString impostazioni = dati + u"/ImpostazioniProgrammiOndri/velmorandi/"_s;
    QVERIFY(QDir().mkpath(impostazioni + u"dati"_s));
    QVERIFY(QDir().mkpath(dati + u"/fonts"_s));
    QVERIFY(QFile::copy(QStringLiteral(VELMORANDI_DATA_DIR "/lerka1.ttf"),
                        dati + u"/fonts/lerka1.ttf"_s));
    const QString esecuzione = cartella.path() + u"/run"_s;
    QVERIFY(QDir().mkpath(esecuzione));
    QFile::setPermissions(esecuzione, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"XDG_DATA_HOME"_s, dati);
    ambiente.insert(u"XDG_RUNTIME_DIR"_s, esecuzione);
    QProcess programma;
    programma.setProcessEnvironment(ambiente);
    programma.setProcessChannelMode(QProcess::ForwardedChannels);
    programma.start(QCoreApplication::applicationDirPath() + u"/velmorandi"_s, {});
    QVERIFY(programma.waitForStarted());
    const QString blocco = esecuzione + u"/velmorandi.lock"_s;
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(blocco), 20000);
    QTest::qWait(attesa);

    ::kill(pid_t(programma.processId()), segnale);
    QVERIFY(programma.waitForFinished(20000));
    QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programma.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(blocco));
    QVERIFY(QDir(impostazioni).entryList({u"*.ini"_s}, QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestFineDalSistema)
#include "tst_finedalsistema.moc"
