// Speed of printing a window:
// - opening the print dialog with its preview, printer queries to CUPS
//   included (from the menu's call to the dialog shown and active), beside
//   the CUPS queries alone;
// - repainting the preview after a spin step of the width (the height
//   follows), beside a repaint with nothing changed;
// - capturing the 1920 x 1080 window of "Vero o falso" once warm, as a
//   24-bit picture, beside the bare capture.
// Each is timed 30 times; the limit holds the median (the other figures are
// printed to be read), and the run exits with 2 when any median is over its
// limit. The lines beside them ("reference", the 24-bit conversion) are held
// to no limit.
// Needs the CUPS printer "PDF" (tools/test.sh). Run it under a 1920x1080
// screen, e.g. xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_stampa.

#include "anteprimastampa.h"
#include "cartelle.h"
#include "casuale.h"
#include "finestra.h"
#include "formes1.h"
#include "frmstampa.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "messaggi.h"
#include "misure.h"
#include "motorestampa.h"
#include "programma.h"
#include "stampante.h"
#include "statostampa.h"
#include "updown.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Ripetizioni = 30;

// The figures of tempi; with limiti, the median held to limite.
void riporta(const char *cosa, const std::vector<double> &tempi, banco::Limiti *limiti = nullptr,
             double limite = 0)
{
    std::vector<double> o = tempi;
    std::printf("%-52s median %6.2f  p90 %6.2f  min %6.2f  max %6.2f ms (first %6.2f)", cosa,
                banco::Percentile(o, 0.5), banco::Percentile(o, 0.9), banco::Percentile(o, 0),
                banco::Percentile(o, 1), tempi.front());
    if (limiti)
        std::printf("   %s", limiti->Limite(banco::Percentile(o, 0.5), limite).constData());
    std::printf("\n");
}

std::vector<double> misura(const std::function<void()> &passo)
{
    std::vector<double> tempi;
    for (int i = 0; i < Ripetizioni; ++i) {
        QElapsedTimer t;
        t.start();
        passo();
        tempi.push_back(banco::Ms(t));
    }
    return tempi;
}

// The time from the call to the dialog shown and active, then closed.
double ApriDialogo(Finestra *finestra)
{
    QElapsedTimer t;
    double tempo = -1;
    QTimer attesa;
    attesa.setInterval(0);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        auto *d = qobject_cast<frmStampa *>(GestoreFinestre::Caricata(frmStampa::NomeFinestra));
        if (!d || !d->isVisible())
            return;
        tempo = double(t.nsecsElapsed()) / 1e6;
        attesa.stop();
        d->cmdChiudi_Click();
    });
    attesa.start();
    t.start();
    frmStampa::StampaFPB(finestra, 10, 10, 100, 100, 2, QString());
    attesa.stop();
    banco::Elabora(); // the closed dialog deleted
    return tempo;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir casa;
    banco::PreparaProgramma(casa.path());
    Programma &stato = Programma::Stato();
    Messaggi::ImpostaRisponditore([](const Messaggi::Richiesta &r, QString *) {
        std::fprintf(stderr, "message: %s\n", qPrintable(r.testo));
        return QMessageBox::Ok;
    });
    if (QPrinterInfo::defaultPrinterName().isEmpty()) {
        std::fprintf(stderr, "no default printer: run tools/test.sh's print set-up first\n");
        return 1;
    }
    // "Vero o falso" full screen, with its house movie, text and buttons.
    GestoreFinestre::Registra(u"FormEs1"_s, [] { return new FormEs1; });
    stato.Ris.AvviaEsercizio(Testo(u"0065"_s));
    Finestra *finestra = GestoreFinestre::Mostra(u"FormEs1"_s);
    finestra->setGeometry(0, 0, 1920, 1080);
    QCoreApplication::processEvents();

    const QImage prova = MotoreStampa::Legge_Form(finestra, nullptr);
    std::printf("Print dialog and capture, %d runs each; window captured %d x %d, %d bits\n",
                Ripetizioni, prova.width(), prova.height(), prova.depth());
    // Warm: the first captures and the first dialog of a process are slow.
    for (int i = 0; i < 3; ++i) {
        MotoreStampa::Legge_Form(finestra, nullptr);
        ApriDialogo(finestra);
    }
    banco::Limiti limiti;
    riporta("capture 1920x1080 window (Legge_Form)",
            misura([&] { MotoreStampa::Legge_Form(finestra, nullptr); }), &limiti, 20);
    riporta("  reference: bare grab()", misura([&] { finestra->grab(); }));
    riporta("  then, once a print starts: 24-bit conversion",
            misura([&] { MotoreStampa::Stampabile(prova); }));

    std::vector<double> aperture;
    for (int i = 0; i < Ripetizioni; ++i)
        aperture.push_back(ApriDialogo(finestra));
    riporta("open print dialog with preview (CUPS queries included)", aperture, &limiti, 300);
    riporta("  reference: CUPS queries alone (list, page layout)", misura([] {
                DevMode dm;
                QString nome;
                Stampante::OpenDocPrinter(nome, dm, nullptr);
                Stampante::Elenco();
                Stampante::DimensioniFoglio(Stampante::Pagina(nome, dm));
            }));

    std::vector<double> passi, fermi;
    QTimer attesa;
    attesa.setInterval(0);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        auto *d = qobject_cast<frmStampa *>(GestoreFinestre::Caricata(frmStampa::NomeFinestra));
        if (!d || !d->isVisible())
            return;
        attesa.stop();
        // The dialog's own first paint is not part of a step.
        QCoreApplication::processEvents();
        auto *spin = d->findChild<UpDown *>(u"updPrW"_s);
        int verso = 1;
        passi = misura([&] {
            spin->Passo(verso);
            verso = -verso;
            d->picPreview()->repaint();
        });
        fermi = misura([&] { d->picPreview()->repaint(); });
        d->cmdChiudi_Click();
    });
    attesa.start();
    frmStampa::StampaFPB(finestra, 10, 10, 100, 100, 2, QString());
    riporta("preview repaint after a width spin step", passi, &limiti, 16);
    riporta("  reference: preview repaint, nothing changed", fermi);
    GestoreFinestre::ScaricaTutte();
    return limiti.Esito();
}
