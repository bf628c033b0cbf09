// Start-up time: from starting the process to the start window's first frame
// on screen, for the real program and for a bare Qt program that shows one
// full-screen window, measured side by side in one run under the same X
// server.
//
// Both programs are real, separate processes: bin/velmorandi beside this
// benchmark, and a bare program compiled by this benchmark from a dozen lines
// against Qt Widgets only. The moment of the first frame is the first
// "Flushing" report of Qt's own widget painting log (qt.widgets.painting),
// switched on for both through QT_LOGGING_RULES; the time is taken here, from
// just before the process is started to the arrival of that line. The real
// program runs with a prepared data home (folders and font in place, as on
// every start after the first) so no message box comes first.
//
// Needs an X server: run it under xvfb-run -a -s "-screen 0 1920x1080x24"
// (it restarts itself that way when DISPLAY is not set).

#include "misure.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int Giri = 15;
constexpr double Limite = 1.5;

const char *const sorgenteNudo = R"(#include <QApplication>
#include <QScreen>
#include <QWidget>
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setGeometry(QGuiApplication::primaryScreen()->geometry());
    finestra.show();
    return app.exec();
}
)";

bool esegui(const QString &programma, const QStringList &argomenti, QString *uscita)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programma, argomenti);
    if (!p.waitForFinished(300000))
        return false;
    *uscita = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Compiles the bare program; the path of the executable, or "" on failure.
QString compilaNudo(const QString &cartella)
{
    const QString sorgente = cartella + u"/nudo.cpp"_s;
    QFile f(sorgente);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(sorgenteNudo);
    f.close();
    QString opzioni;
    if (!esegui(u"pkg-config"_s, {u"--cflags"_s, u"--libs"_s, u"Qt6Widgets"_s}, &opzioni)) {
        std::fprintf(stderr, "pkg-config Qt6Widgets failed: %s\n", qPrintable(opzioni));
        return {};
    }
    const QString eseguibile = cartella + u"/nudo"_s;
    QStringList argomenti = {u"-O2"_s, u"-std=c++20"_s, u"-fPIC"_s, sorgente, u"-o"_s, eseguibile};
    argomenti += opzioni.simplified().split(u' ', Qt::SkipEmptyParts);
    QString uscita;
    if (!esegui(u"c++"_s, argomenti, &uscita)) {
        std::fprintf(stderr, "compiling the bare program failed:\n%s\n", qPrintable(uscita));
        return {};
    }
    return eseguibile;
}

// A data home as the program finds it after its first start.
void preparaDatiUtente(const QString &dati)
{
    QDir().mkpath(dati + u"/ImpostazioniProgrammiOndri/velmorandi/dati"_s);
    QDir().mkpath(dati + u"/fonts"_s);
    QFile::copy(QStringLiteral(VELMORANDI_DATA_DIR "/lerka1.ttf"), dati + u"/fonts/lerka1.ttf"_s);
}

// Milliseconds from the start of the process to its first flushed frame;
// a negative value when no frame came within 20 s.
double primoFotogramma(const QString &programma, const QProcessEnvironment &ambiente)
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.setReadChannel(QProcess::StandardError);
    QByteArray letto;
    QElapsedTimer orologio;
    orologio.start();
    p.start(programma, {});
    double ms = -1;
    while (orologio.elapsed() < 20000 && p.waitForReadyRead(20000)) {
        letto += p.readAllStandardError();
        if (letto.contains("Flushing QRegion")) {
            ms = orologio.nsecsElapsed() / 1e6;
            break;
        }
    }
    if (ms < 0)
        std::fprintf(stderr, "%s: no frame; it said:\n%s\n", qPrintable(programma),
                     letto.right(2000).constData());
    // Closed the way a window system closes a program, then a short pause so
    // the X server has let go of the client before the next one connects.
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
    QThread::msleep(300);
    return ms;
}

double mediana(QList<double> valori)
{
    std::sort(valori.begin(), valori.end());
    const qsizetype n = valori.size();
    return n % 2 ? valori[n / 2] : (valori[n / 2 - 1] + valori[n / 2]) / 2;
}

int riavviaSottoXvfb(int argc, char *argv[])
{
    const QString xvfb = QStandardPaths::findExecutable(u"xvfb-run"_s);
    if (xvfb.isEmpty()) {
        std::fprintf(stderr, "No X server (DISPLAY) and no xvfb-run.\n");
        return 1;
    }
    QStringList argomenti = {u"-a"_s, u"-s"_s, u"-screen 0 1920x1080x24"_s,
                             QCoreApplication::applicationFilePath()};
    for (int i = 1; i < argc; ++i)
        argomenti << QString::fromLocal8Bit(argv[i]);
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(xvfb, argomenti);
    p.waitForFinished(-1);
    return p.exitCode();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication applicazione(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return riavviaSottoXvfb(argc, argv);

    const QString velmorandi = QCoreApplication::applicationDirPath() + u"/velmorandi"_s;
    if (!QFile::exists(velmorandi)) {
        std::fprintf(stderr, "%s is missing: build the program first.\n", qPrintable(velmorandi));
        return 1;
    }
    QTemporaryDir lavoro;
    const QString nudo = compilaNudo(lavoro.path());
    if (nudo.isEmpty())
        return 1;
    preparaDatiUtente(lavoro.path() + u"/dati"_s);
    QDir().mkpath(lavoro.path() + u"/run"_s);
    QFile::setPermissions(lavoro.path() + u"/run"_s,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"QT_LOGGING_RULES"_s, u"qt.widgets.painting=true"_s);
    ambiente.insert(u"XDG_DATA_HOME"_s, lavoro.path() + u"/dati"_s);
    ambiente.insert(u"XDG_RUNTIME_DIR"_s, lavoro.path() + u"/run"_s);
    ambiente.remove(u"QT_QPA_PLATFORM"_s);

    // One start of each first, so both find their files in the page cache.
    primoFotogramma(velmorandi, ambiente);
    primoFotogramma(nudo, ambiente);

    banco::StampaCarico("at the start");
    QList<double> tempiProgramma;
    QList<double> tempiNudo;
    for (int giro = 0; giro < Giri; ++giro) {
        const double p = primoFotogramma(velmorandi, ambiente);
        const double n = primoFotogramma(nudo, ambiente);
        if (p < 0 || n < 0) {
            std::fprintf(stderr, "no first frame seen (round %d)\n", giro + 1);
            return 1;
        }
        tempiProgramma << p;
        tempiNudo << n;
    }
    const double mProgramma = mediana(tempiProgramma);
    const double mNudo = mediana(tempiNudo);
    const double rapporto = mProgramma / mNudo;
    std::printf("start-up to the first frame, median of %d starts each (min-max):\n", Giri);
    std::printf("  velmorandi (start window)     %7.1f ms  (%.1f-%.1f)\n", mProgramma,
                *std::min_element(tempiProgramma.begin(), tempiProgramma.end()),
                *std::max_element(tempiProgramma.begin(), tempiProgramma.end()));
    std::printf("  bare Qt full-screen window    %7.1f ms  (%.1f-%.1f)\n", mNudo,
                *std::min_element(tempiNudo.begin(), tempiNudo.end()),
                *std::max_element(tempiNudo.begin(), tempiNudo.end()));
    banco::StampaCarico("at the end");
    std::printf("  ratio %.2f (limit %.1f): %s\n", rapporto, Limite,
                rapporto <= Limite ? "within the limit" : "OVER THE LIMIT");
    return rapporto <= Limite ? 0 : 2;
}
