/*
 * Shared answer logic for the windows whose pupil answers with buttons 0 and 1 and moves on with
 * Avanti (2). Mouse clicks and switch selections both compare the chosen index with
 * PulsanteGiusto, count the answer in the shared Risultati, play a sound and refresh the panels.
 * Every right answer goes through Premi::ContaEsatta. When it reports a reward, MostraPremio puts
 * the reward movie in the first house and sets premioMostrato, so Prossimo reloads the house movie
 * before the next sentence. The scanning over the three buttons is built on first use.
 */
#include "formconpremio.h"

#include "cartelle.h"
#include "cursoreattesa.h"
#include "filmatolodrina.h"
#include "lodrina.h"
#include "pitturalodrina.h"
#include "premi.h"
#include "programma.h"
#include "pulsanteesercizio.h"
#include "suoni.h"

#include <QCoreApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

FormConPremio::FormConPremio(const SchedaEsercizio &scheda, int larghezzaTwips, int altezzaTwips)
    : FormEsercizio(scheda, larghezzaTwips, altezzaTwips),
      premi(Premi::DellaFinestra(scheda.Finestra))
{
}

FormConPremio::~FormConPremio() = default;

void FormConPremio::ImpostaFilmati(const QList<FilmatoLodrina *> &f)
{
    filmati = f;
}

ScansionePulsanti &FormConPremio::Scansione()
{
    // Built lazily rather than in the constructor, because the derived constructors create the
    // three buttons only after this base has been constructed.
    if (!scansione)
        scansione.emplace(QList<PulsanteEsercizio *>{Command1(0), Command1(1), Command1(2)}, Avanti,
                          PosizioneScansione);
    return *scansione;
}

void FormConPremio::ApriFileLodrine()
{
    const QString casa = Cartelle::TrovaSenzaMaiuscole(Cartelle::CartellaApplicazione() + u"swf/"_s,
                                                       u"Lodrine1.svg"_s);
    for (FilmatoLodrina *f : std::as_const(filmati)) {
        f->setMovie(casa);
        f->GotoFrame(0);
    }
    QCoreApplication::processEvents();
    // Reloading the house removes any reward, so the flag is cleared here; Prossimo reads it to
    // decide whether a reload is needed.
    premioMostrato = false;
}

// The next exercise; after the reward the house movie comes back first.
void FormConPremio::Prossimo()
{
    if (!premioMostrato) {
        GeneraEsercizio();
        return;
    }
    // ApriFileLodrine runs before GeneraEsercizio, so the new sentence comes with the house movie
    // back in place of the reward.
    DisegnaDopo(filmati, [this] {
        ApriFileLodrine();
        GeneraEsercizio();
    });
}

void FormConPremio::MostraPremio()
{
    // The reward replaced the first house, so the sentence count is reset to ask for a new house
    // with the next sentence.
    AzzeraContaFrasi();
    if (Label1())
        Label1()->clear();
    // With no movies given through ImpostaFilmati nothing is shown, yet premioMostrato is still
    // set.
    if (!filmati.isEmpty())
        filmati.first()->setMovie(Premi::FilmatoPremio());
    premioMostrato = true;
}

void FormConPremio::Dipingi(const QList<const Lodrina *> &case_)
{
    const CursoreAttesa attesa;
    // Houses and players are paired by index; extra entries on either list are ignored.
    for (int i = 0; i < case_.size() && i < filmati.size(); ++i)
        PitturaLodrina::Dipingi(filmati[i], *case_[i]);
}

void FormConPremio::AbilitaRisposte()
{
    Command1(0)->setEnabled(true);
    Command1(1)->setEnabled(true);
    Command1(Avanti)->setEnabled(false);
}

void FormConPremio::ContaPremio()
{
    if (premi.ContaEsatta())
        MostraPremio();
}

void FormConPremio::Command1_Click(int Index)
{
    if (!ModoMouse())
        return; // the scanning modes answer through the key boxes
    Risultati &ris = Programma::Stato().Ris;
    if (Index == Avanti) {
        Prossimo();
        return;
    }
    // A wrong click leaves both answer buttons enabled, and each retry adds one more error.
    if (Index != PulsanteGiusto()) {
        Suoni::SuonoNo();
        ++ris.Errori;
        AggiornaPannelli(2);
        return; // the pupil may try again
    }
    ++ris.Esatte;
    SegnaFinito();
    MostraCompletamento(Index);
    // The reward is counted once per right answer: here, before the right sound, or after the
    // answer buttons are disabled, as the derived window chooses.
    if (PremioPrimaDelSuono())
        ContaPremio();
    AggiornaPannelli(1);
    Suoni::SuonoSi();
    Command1(0)->setEnabled(false);
    Command1(1)->setEnabled(false);
    if (!PremioPrimaDelSuono())
        ContaPremio();
    Command1(Avanti)->setEnabled(true);
}

void FormConPremio::PassoAvanti()
{
    Scansione().PassoAvanti();
}

void FormConPremio::PassoIndietro()
{
    Scansione().PassoIndietro();
}

// The highlighted button is chosen; its enabled state does not matter.
void FormConPremio::Seleziona()
{
    Risultati &ris = Programma::Stato().Ris;
    // Choosing Avanti restarts the scanning before the next sentence.
    if (PosizioneScansione == Avanti) {
        Scansione().Ricomincia();
        Prossimo();
    } else if (PosizioneScansione == PulsanteGiusto()) {
        ++ris.Esatte;
        SegnaFinito();
        ContaPremio();
        AggiornaPannelli(1);
        Suoni::SuonoSi();
        Scansione().Evidenzia(Avanti);
    } else {
        Suoni::SuonoNo();
        ++ris.Errori;
        AggiornaPannelli(2);
    }
}
