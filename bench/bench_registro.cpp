// Speed of the results log:
// - opening the window (load, show, activation) with a full table of 500 rows;
// - saving a 500-row log and opening it again, in the file layer and through
//   the window (file read, grid filled).
// Each is timed 30 times; the limit holds the median (the slowest is printed
// to be read), and the run exits with 2 when any median is over its limit.
// The first window of the process is printed apart, held to no limit.
// Run it as it is: without a display it draws offscreen.

#include "ansi.h"
#include "cartelle.h"
#include "dialoghicomuni.h"
#include "fileregistro.h"
#include "formesercizieseguiti.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "messaggi.h"
#include "misure.h"
#include "programma.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Ripetizioni = 30;

void riporta(banco::Limiti &limiti, const char *cosa, const std::vector<double> &tempi,
             double limite)
{
    std::vector<double> ordinati = tempi;
    const double mediana = banco::Percentile(ordinati, 0.5);
    std::printf("%-52s median %7.2f ms   max %7.2f ms   %s\n", cosa, mediana,
                banco::Percentile(ordinati, 1), limiti.Limite(mediana, limite).constData());
}

std::vector<double> misura(const std::function<void()> &prima, const std::function<void()> &passo)
{
    std::vector<double> tempi;
    for (int i = 0; i < Ripetizioni; ++i) {
        prima();
        QElapsedTimer t;
        t.start();
        passo();
        tempi.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return tempi;
}

void preparaMondo(const QTemporaryDir &casa)
{
    const QString lingue = casa.path() + u"/app/lngLodrine/"_s;
    QDir().mkpath(lingue);
    Ansi::ScriviByte(lingue + u"Italiano.lng"_s,
                     "[Strings]\r\n0004=\"Esatte:\"\r\n0005=\"Errori:\"\r\n0105=\"Livello:\"\r\n"
                     "0074=\"Esercizi eseguiti il \"\r\n0075=\"Esercizio\"\r\n"
                     "0076=\"Esercizio (registro salvato)\"\r\n",
                     nullptr);
    Ansi::ScriviByte(lingue + u"LangSetting.ini"_s,
                     "[Language]\r\nCurrentLanguage=\"Italiano\"\r\n", nullptr);
    Cartelle::impostaRadici(casa.path(), casa.path() + u"/app"_s);
    Cartelle::PreparaCartelle({}, nullptr);
    Programma &stato = Programma::Stato();
    stato.NomeUtente = u"Mario"_s;
    stato.CaricaTesti();
    stato.CaricaEtichette();
    // A full table: one exercise after another, two levels each.
    int n = 0;
    while (stato.Ris.RigaRisultati() < Risultati::UltimaRiga) {
        stato.Ris.AvviaEsercizio(n % 2 ? u"Trova gli intrusi"_s : u"Vero o falso"_s);
        stato.Ris.Esatte = n % 17;
        stato.Ris.Errori = n % 5;
        stato.Ris.ScriviRigaRisultati(1);
        if (stato.Ris.RigaRisultati() < Risultati::UltimaRiga)
            stato.Ris.ScriviRigaRisultati(2);
        ++n;
    }
    Messaggi::ImpostaRisponditore(
        [](const Messaggi::Richiesta &, QString *) { return QMessageBox::Ok; });
    GestoreFinestre::Registra(u"FormEserciziEseguiti"_s, [] { return new FormEserciziEseguiti; });
}

void scarica()
{
    GestoreFinestre::ScaricaTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir casa;
    preparaMondo(casa);
    std::printf("results table: %d rows\n", Programma::Stato().Ris.RigaRisultati());

    banco::Limiti limiti;
    const auto mostra = [] {
        GestoreFinestre::Mostra(u"FormEserciziEseguiti"_s);
        QCoreApplication::processEvents();
    };
    // The first window of the process also loads fonts and style: shown apart.
    QElapsedTimer primo;
    primo.start();
    mostra();
    std::printf("%-52s %7.2f ms\n", "first window of the process (cold start), 500 rows",
                double(primo.nsecsElapsed()) / 1e6);
    riporta(limiti, "open the window, 500 rows (load+show+activate)", misura(scarica, mostra), 50);
    auto *finestra =
        qobject_cast<FormEserciziEseguiti *>(GestoreFinestre::Mostra(u"FormEserciziEseguiti"_s));
    riporta(limiti, "activate again, 500 rows",
            misura([] {}, [finestra] { GestoreFinestre::Attiva(finestra); }), 50);

    const Registro registro = finestra->Contenuto();
    const QString file = casa.path() + u"/registro.rpt"_s;
    riporta(limiti, "save a 500-row log (file layer)",
            misura([] {}, [&] { FileRegistro::Salva(file, registro, nullptr); }), 20);
    FileRegistro::Lettura lettura;
    riporta(limiti, "open a 500-row log (file layer)",
            misura([] {}, [&] { FileRegistro::Apri(file, &lettura, nullptr); }), 20);

    DialoghiComuni::ImpostaRisponditore(
        [&](const DialoghiComuni::Richiesta &, DialoghiComuni::Risposta *r) {
            r->percorso = file;
            return true;
        });
    QAction *salva = finestra->findChild<QAction *>(u"mnuSalva"_s);
    QAction *apri = finestra->findChild<QAction *>(u"mnuApri"_s);
    riporta(limiti, "save a 500-row log (window menu)",
            misura([] {}, [salva] { salva->trigger(); }), 20);
    riporta(limiti, "open a 500-row log (window menu, grid filled)",
            misura([] {}, [apri] { apri->trigger(); }), 20);
    std::printf("file size: %lld bytes\n", static_cast<long long>(QFileInfo(file).size()));
    scarica();
    return limiti.Esito();
}
