// Speed and memory of the house movie player:
// - painting one clip (the two SetVariable calls, and with the repaint):
//   limit 50 us;
// - loading the house movie into a player (the file is read once per run):
//   limit 1000 us;
// - a full repaint of a 1920x1080 window with 22 houses (1 large, 21 small):
//   limit 8 ms;
// - the memory each house on screen adds: limit 1024 KB.
// Each figure is the mean of many calls (of the 22 houses for the memory);
// the limit holds that mean. The run exits with 2 when any is over its limit.
// The lines that follow a held figure ("  ...": the first read of the movie
// in a process, a clip drawn on screen, the same window drawn into an image)
// and the window's repaint machinery alone are printed to be read beside it,
// held to no limit: a clip is painted by the two SetVariable calls, and the
// window repaints it later, as it repaints anything.
// Run it as it is: without a display it draws offscreen.

#include "documentofilmato.h"
#include "filmatolodrina.h"
#include "lettorefilmato.h"
#include "misure.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString casa = QStringLiteral(VELMORANDI_DATA_DIR "/swf/Lodrine1.svg");
const QStringList colori = {u"00FF00"_s, u"FF0000"_s, u"0000FF"_s, u"FFFF00"_s};
const QStringList interni = {u"comignolo.interno"_s, u"tetto.interno"_s, u"pareti.interno"_s,
                             u"finestre.interno"_s,  u"porta.interno"_s, u"gradino.interno"_s};

// The line of a figure held to limite: the mean of many calls.
void riporta(banco::Limiti &limiti, const char *cosa, double valore, const char *unita,
             double limite)
{
    std::printf("%-58s %10.2f %s   %s\n", cosa, valore, unita,
                limiti.Limite(valore, limite, unita, "the mean").constData());
}

// The line of a figure read beside a held one.
void mostra(const char *cosa, double valore, const char *unita)
{
    std::printf("%-58s %10.2f %s\n", cosa, valore, unita);
}

void dipingi(FilmatoLodrina &f, const QString &clip, const QString &colore)
{
    f.SetVariable(u"QualeOggetto"_s, clip);
    f.SetVariable(u"TestoColore.QualeColore"_s, colore);
}

// A house as the exercises paint it.
void preparaCasa(FilmatoLodrina &f, int seme)
{
    f.setMovie(casa);
    f.setBGColor(u"FFFFCC"_s);
    for (int p = 0; p < 6; ++p)
        dipingi(f, interni[p], colori[(seme + p) % 4]);
    f.TSetProperty(u"fumo"_s, 7, seme % 2 ? u"1"_s : u"0"_s);
    f.TSetProperty(u"nuvole"_s, 7, seme % 3 ? u"1"_s : u"0"_s);
}

qint64 memoriaResidente()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> campi = statm.readAll().split(' ');
    return campi.size() > 1 ? campi[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

qint64 memoriaAllocata()
{
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

void misuraCaricamento(banco::Limiti &limiti)
{
    QElapsedTimer t;
    t.start();
    QString errore;
    if (!DocumentoFilmato::Carica(casa, &errore)) {
        std::printf("the house movie %s cannot be read: %s\n", qPrintable(casa),
                    qPrintable(errore));
        std::exit(1);
    }
    mostra("first house movie read, cold process (once per run)", t.nsecsElapsed() / 1e3, "us");
    QFile file(casa);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray dati = file.readAll();
        const int letture = 50;
        t.start();
        for (int i = 0; i < letture; ++i)
            LettoreFilmato::Leggi(dati, &errore);
        mostra("  ... reading the same drawing again, warm", t.nsecsElapsed() / 1e3 / letture,
               "us");
    }

    FilmatoLodrina f;
    f.resize(300, 345);
    const int volte = 2000;
    t.start();
    for (int i = 0; i < volte; ++i)
        f.setMovie(casa);
    riporta(limiti, "loading the house movie into a player", t.nsecsElapsed() / 1e3 / volte, "us",
            1000);
}

void misuraClip(banco::Limiti &limiti)
{
    QWidget finestra;
    finestra.resize(1920, 1080);
    auto *grande = new FilmatoLodrina(&finestra);
    grande->setGeometry(40, 60, 700, 805);
    auto *piccola = new FilmatoLodrina(&finestra);
    piccola->setGeometry(800, 60, 150, 172);
    auto *riquadro = new QWidget(&finestra); // plain, for the cost of the repaint machinery
    riquadro->setGeometry(1000, 60, 700, 805);
    riquadro->setAutoFillBackground(true);
    preparaCasa(*grande, 0);
    preparaCasa(*piccola, 1);
    finestra.show();
    if (!QTest::qWaitForWindowExposed(&finestra))
        std::printf("the window was not shown\n");
    QApplication::processEvents();

    const int volte = 5000;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < volte; ++i)
        dipingi(*grande, interni[i % 6], colori[i % 4]);
    riporta(limiti, "painting one clip (QualeOggetto + QualeColore)",
            t.nsecsElapsed() / 1e3 / volte, "us", 50);

    for (FilmatoLodrina *f : {grande, piccola}) {
        const int giri = 600;
        t.start();
        for (int i = 0; i < giri; ++i) {
            dipingi(*f, interni[i % 6], colori[i % 4]);
            QApplication::processEvents(); // the clip's region drawn on the window
        }
        mostra(f == grande ? "  ... and drawn on screen, large house 700x805"
                           : "  ... and drawn on screen, small house 150x172",
               t.nsecsElapsed() / 1e3 / giri, "us");
    }
    const int giri = 600;
    t.start();
    for (int i = 0; i < giri; ++i) {
        riquadro->update(200, 300, 200, 150);
        QApplication::processEvents();
    }
    std::printf("%-58s %10.2f us\n", "  (the window's repaint machinery alone, a 200x150 area)",
                t.nsecsElapsed() / 1e3 / giri);
    const int contorni = 600;
    t.start();
    for (int i = 0; i < contorni; ++i) {
        dipingi(*grande, u"tetto.contorno"_s, i % 2 ? u"FF8000"_s : u"000000"_s);
        QApplication::processEvents();
    }
    mostra("  ... an outline highlighted and drawn, large house", t.nsecsElapsed() / 1e3 / contorni,
           "us");
}

// 1 large house and 21 small ones on a full-screen window.
std::vector<FilmatoLodrina *> riempi(QWidget &finestra)
{
    std::vector<FilmatoLodrina *> case_;
    auto *grande = new FilmatoLodrina(&finestra);
    grande->setGeometry(40, 100, 700, 805);
    case_.push_back(grande);
    for (int i = 0; i < 21; ++i) {
        auto *piccola = new FilmatoLodrina(&finestra);
        piccola->setGeometry(780 + (i % 7) * 160, 100 + (i / 7) * 300, 150, 172);
        case_.push_back(piccola);
    }
    for (size_t i = 0; i < case_.size(); ++i) {
        preparaCasa(*case_[i], int(i));
        case_[i]->show();
    }
    return case_;
}

void misuraFinestra(banco::Limiti &limiti)
{
    QWidget finestra;
    finestra.setGeometry(0, 0, 1920, 1080);
    const qint64 residenteVuota0 = memoriaResidente();
    finestra.show();
    if (!QTest::qWaitForWindowExposed(&finestra))
        std::printf("the window was not shown\n");
    finestra.repaint();
    QApplication::processEvents();
    const qint64 residenteVuota = memoriaResidente();
    const qint64 allocataVuota = memoriaAllocata();

    const std::vector<FilmatoLodrina *> case_ = riempi(finestra);
    finestra.repaint();
    QApplication::processEvents();

    const qint64 residente = memoriaResidente();
    const qint64 allocata = memoriaAllocata();

    // Everything on the window dirty, then painted as on screen.
    const int volte = 200;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < volte; ++i) {
        finestra.update();
        for (FilmatoLodrina *f : case_)
            f->update();
        QApplication::processEvents();
    }
    riporta(limiti, "full repaint, 1920x1080 window with 22 houses", t.nsecsElapsed() / 1e6 / volte,
            "ms", 8);

    QImage immagine(finestra.size(), QImage::Format_ARGB32_Premultiplied);
    t.start();
    for (int i = 0; i < volte / 4; ++i)
        finestra.render(&immagine);
    mostra("  ... the same window drawn into an image", t.nsecsElapsed() / 1e6 / (volte / 4), "ms");

    const double n = double(case_.size());
    riporta(limiti, "memory per house on screen (heap)", (allocata - allocataVuota) / n / 1024.0,
            "KB", 1024);
    riporta(limiti, "memory per house on screen (resident)",
            std::max<qint64>(0, residente - residenteVuota) / n / 1024.0, "KB", 1024);
    std::printf("(resident before the window %.1f MB, with the empty window %.1f MB, with 22 "
                "houses %.1f MB)\n",
                residenteVuota0 / 1048576.0, residenteVuota / 1048576.0, residente / 1048576.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("House movie player (%s)\n", qPrintable(QGuiApplication::platformName()));
    banco::Limiti limiti;
    misuraCaricamento(limiti);
    misuraClip(limiti);
    misuraFinestra(limiti);
    return limiti.Esito();
}
