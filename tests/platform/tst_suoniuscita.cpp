#include "cartelle.h"
#include "ondaprova.h"
#include "programma.h"
#include "suoni.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

using namespace Qt::StringLiterals;

namespace {

const char *const modoFiglio = "--suona-ed-esci";

// A silent 16-bit PCM wave of about a megabyte: long enough to be still
// loading when the program ends right after asking for it.
QByteArray onda()
{
    return ondaprova::OndaSilenziosa(1 << 20, 44100);
}

// The program as a pupil ends it: an answer, its sound asked for, and the
// program closed at once (its event loop ends, as when its last window
// closes).
int suonaEdEsci(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    const QString radice = QString::fromLocal8Bit(argv[2]);
    Cartelle::impostaRadici(radice + u"/casa"_s, radice + u"/app/"_s);
    Programma::Stato().Imp.SuoniAttivi = true;
    for (int i = 0; i < 20; ++i) {
        Suoni::SuonoSi();
        QCoreApplication::processEvents();
        Suoni::SuonoNo();
    }
    QMetaObject::invokeMethod(&applicazione, &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}

} // namespace

class TestSuoniUscita : public QObject {
    Q_OBJECT

  private slots:
    // Ending the program while a sound is still being read never leaves it
    // hanging, and leaves nothing reading it once the application object has
    // gone (Qt says so on the error channel when a thread starts its event
    // loop then, and the program may crash on its way out).
    void uscitaMentreSiCaricaUnSuono()
    {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        const QString app = cartella.path() + u"/app/"_s;
        for (const QString &sotto : {u"suoni/si/"_s, u"suoni/no/"_s}) {
            QVERIFY(QDir().mkpath(app + sotto));
            for (int k = 1; k <= 2; ++k) {
                QFile f(app + sotto + QString::number(k) + u".wav"_s);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(onda());
            }
        }
        QVERIFY(QDir().mkpath(cartella.path() + u"/casa"_s));
        // Four at a time, so that each runs on a busy machine.
        for (int giro = 0; giro < 10; ++giro) {
            std::array<QProcess, 4> figli;
            for (QProcess &figlio : figli) {
                figlio.setProcessChannelMode(QProcess::SeparateChannels);
                figlio.start(QCoreApplication::applicationFilePath(),
                             {QString::fromLatin1(modoFiglio), cartella.path()});
                QVERIFY(figlio.waitForStarted());
            }
            for (QProcess &figlio : figli) {
                if (!figlio.waitForFinished(20000)) {
                    for (QProcess &f : figli)
                        f.kill();
                    QFAIL("a run did not end: it hung on its sound");
                }
                const QString errori = QString::fromLocal8Bit(figlio.readAllStandardError());
                QVERIFY2(!errori.contains(u"without QApplication"_s), qPrintable(errori));
                QCOMPARE(figlio.exitStatus(), QProcess::NormalExit);
                QCOMPARE(figlio.exitCode(), 0);
            }
        }
    }
};

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], modoFiglio) == 0)
        return suonaEdEsci(argc, argv);
    QApplication applicazione(argc, argv);
    TestSuoniUscita prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_suoniuscita.moc"
