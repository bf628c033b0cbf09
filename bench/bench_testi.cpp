// Time to put the language texts on a window of 300 controls (150 labels and
// 150 buttons, all members of control arrays), with a language file just
// under 64000 bytes (profile rules) and with one of 1 MB (line scan, the
// window's keys spread through the file).
//
// For each file: applications with nothing parsed in memory (cold; the very
// first one is shown apart, as it also pays for the process warming up),
// applications with the file unchanged (warm), and applications with the
// file touched before each one, so every application must read it again.
// Each is measured on the hidden window (as when a window loads) and on the
// shown window (as when the language is switched), alternating two files of
// different texts so every application really changes every control.
// Limit: 20 ms per application, judged on the 90th percentile of 40 runs;
// median and maximum are printed as well.

#include "applicatesti.h"
#include "cartelle.h"
#include "fileini.h"
#include "finestra.h"
#include "lingua.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int Coppie = 150; // labels and buttons
constexpr double Limite = 20.0;

class FinestraGrande final : public Finestra {
  public:
    FinestraGrande() : Finestra(u"FormBench"_s, 15000, 11250)
    {
        setWindowTitle(u"Bench"_s);
        for (int i = 0; i < Coppie; ++i) {
            const int x = 150 + (i % 10) * 1450;
            const int y = 150 + (i / 10) * 700;
            Crea<QLabel>(u"Label1"_s, x, y, 1400, 300, i)->setText(u"L"_s);
            Crea<QPushButton>(u"Command1"_s, x, y + 320, 1400, 350, i)->setText(u"C"_s);
        }
    }

    QString primoTesto() const { return static_cast<QLabel *>(Controlli().first().data())->text(); }
};

// The window's keys, one control after another.
QList<QByteArray> chiaviFinestra(const QByteArray &variante)
{
    QList<QByteArray> righe;
    righe << "FormBench.Caption=\"Finestra " + variante + "\"";
    for (int i = 0; i < Coppie; ++i) {
        const QByteArray n = QByteArray::number(i);
        righe << "Label1(" + n + ").Caption=\"Etichetta " + variante + " " + n + "\""
              << "Label1(" + n + ").ToolTipText=\"Spiega " + variante + " " + n + "\""
              << "Command1(" + n + ").Caption=\"Pulsante " + variante + " " + n + "\""
              << "Command1(" + n + ").ToolTipText=\"Premi " + variante + " " + n + "\""
              << "Command1(" + n + ").Tag=\"tag " + variante + " " + n + "\"";
    }
    return righe;
}

// Keys of other windows, never a prefix of the window's keys.
QByteArray riempitivo(int n)
{
    return "Altro" + QByteArray::number(n) + "(" + QByteArray::number(n % 7) +
           ").Caption=\"testo di un'altra finestra numero " + QByteArray::number(n) + "\"\r\n";
}

// Just under 64000 bytes: the window's section, then other sections.
QByteArray filePiccolo(const QByteArray &variante)
{
    QByteArray byte = "[Strings]\r\n0001=\"uno\"\r\n[FormBench]\r\n";
    for (const QByteArray &r : chiaviFinestra(variante))
        byte += r + "\r\n";
    byte += "[FormAltra]\r\n";
    for (int n = 0;; ++n) {
        const QByteArray r = riempitivo(n);
        if (byte.size() + r.size() > 63990)
            break;
        byte += r;
    }
    return byte;
}

// About 1 MB, the window's keys spread evenly among other windows' keys.
QByteArray fileGrande(const QByteArray &variante)
{
    const QList<QByteArray> chiavi = chiaviFinestra(variante);
    const int dimensione = 1024 * 1024;
    const int passo = dimensione / int(chiavi.size());
    QByteArray byte = "[Strings]\r\n0001=\"uno\"\r\n";
    int n = 0;
    for (const QByteArray &r : chiavi) {
        const int fine = int(byte.size()) + passo;
        byte += "[Sezione" + QByteArray::number(n) + "]\r\n";
        while (byte.size() < fine - 80)
            byte += riempitivo(n++);
        byte += r + "\r\n";
    }
    return byte;
}

bool scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

// A new modification time, as an editor saving the file would leave.
void tocca(const QString &percorso)
{
    static QDateTime ora = QDateTime::currentDateTime().addSecs(-3600);
    ora = ora.addSecs(1);
    QFile f(percorso);
    if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(ora, QFileDevice::FileModificationTime))
        std::fprintf(stderr, "cannot touch %s\n", qPrintable(percorso));
}

double applica(FinestraGrande &f, const QString &lingua)
{
    Lingua::ImpostaLinguaCorrente(lingua);
    QElapsedTimer t;
    t.start();
    ApplicaTesti::MLSApplicaTesti(&f);
    return double(t.nsecsElapsed()) / 1e6;
}

struct Misura {
    double mediana = 0;
    double p90 = 0;
    double massimo = 0;
};

Misura riassumi(QList<double> tempi)
{
    std::sort(tempi.begin(), tempi.end());
    return {tempi[tempi.size() / 2], tempi[(tempi.size() * 9) / 10], tempi.last()};
}

// One line of figures; the verdict goes by the 90th percentile, so that a
// moment the host gives to other processes does not decide it.
bool riporta(const char *caso, const Misura &m, bool giudica = true)
{
    const bool ok = m.p90 <= Limite;
    std::printf("  %-44s median %6.2f  p90 %6.2f  max %6.2f ms  %s\n", caso, m.mediana, m.p90,
                m.massimo,
                !giudica ? ""
                : ok     ? "ok"
                         : "OVER 20 ms");
    return ok || !giudica;
}

bool misuraFile(FinestraGrande &f, const QString &cartella, const char *nome,
                QByteArray (*genera)(const QByteArray &))
{
    const QString a = QString::fromLatin1(nome) + u"A"_s;
    const QString b = QString::fromLatin1(nome) + u"B"_s;
    const QString fa = cartella + a + u".lng"_s;
    const QString fb = cartella + b + u".lng"_s;
    const QByteArray byteA = genera("A");
    if (!scrivi(fa, byteA) || !scrivi(fb, genera("B")))
        return false;
    std::printf("%s language file: %lld bytes (%s)\n", nome, qlonglong(byteA.size()),
                byteA.size() > FileIni::LimiteProfilo ? "line scan" : "profile rules");

    const int giri = 40;
    bool ok = true;
    FileIni::SvuotaMemoria();
    const double primo = applica(f, a);
    if (f.primoTesto() != u"Etichetta A 0"_s || f.windowTitle() != u"Finestra A"_s) {
        std::printf("  wrong texts applied: %s\n", qPrintable(f.primoTesto()));
        return false;
    }
    riporta("cold: very first application (one sample)", {primo, primo, primo}, false);
    QList<double> freddi;
    for (int i = 0; i < giri; ++i) {
        FileIni::SvuotaMemoria();
        freddi << applica(f, i % 2 ? a : b);
    }
    ok &= riporta("cold: nothing in memory before each one", riassumi(freddi));

    // Reading and parsing the file alone, for one lookup.
    QList<double> letture;
    for (int i = 0; i < giri; ++i) {
        tocca(fa);
        QElapsedTimer t;
        t.start();
        FileIni::MLSLeggiIni(fa, u"FormBench"_s, u"FormBench.Caption"_s);
        letture << double(t.nsecsElapsed()) / 1e6;
    }
    riporta("  of which: reading and parsing the file", riassumi(letture), false);

    QList<double> caldi;
    QList<double> toccati;
    for (int i = 0; i < giri; ++i)
        caldi << applica(f, i % 2 ? a : b);
    for (int i = 0; i < giri; ++i) {
        const QString lingua = i % 2 ? a : b;
        tocca(i % 2 ? fa : fb);
        toccati << applica(f, lingua);
    }
    ok &= riporta("warm: file unchanged", riassumi(caldi));
    ok &= riporta("touched before every application (re-read)", riassumi(toccati));

    // Rewritten with other texts: the next application shows them.
    if (!scrivi(fa, genera("Z")))
        return false;
    tocca(fa);
    applica(f, a);
    if (f.primoTesto() != u"Etichetta Z 0"_s) {
        std::printf("  a rewritten file was not read again\n");
        return false;
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    if (!cartella.isValid())
        return 2;
    Cartelle::impostaRadici(cartella.path() + u"/casa"_s, cartella.path() + u"/app"_s);
    const QString lingue = Cartelle::CartellaLingue();
    QDir().mkpath(lingue);

    FinestraGrande f;
    std::printf("MLSApplicaTesti on a window of %lld controls, limit %.0f ms per application\n\n",
                qlonglong(f.Controlli().size()), Limite);
    bool ok = true;
    for (const bool mostrata : {false, true}) {
        if (mostrata) {
            f.show();
            QCoreApplication::processEvents();
        }
        std::printf("== window %s\n",
                    mostrata ? "shown (language switch)" : "hidden (window load)");
        ok &= misuraFile(f, lingue, "Small", filePiccolo);
        ok &= misuraFile(f, lingue, "Large", fileGrande);
        std::printf("\n");
    }
    std::printf("%s\n", ok ? "all within the limit" : "SOME CASES OVER THE LIMIT");
    return ok ? 0 : 1;
}
