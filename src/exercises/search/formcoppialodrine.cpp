#include "formcoppialodrine.h"

#include "cartelle.h"
#include "colorevb.h"
#include "filmatolodrina.h"
#include "pitturalodrina.h"
#include "programma.h"
#include "pulsanteesercizio.h"
#include "suoni.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

FormCoppiaLodrine::FormCoppiaLodrine(const SchedaEsercizio &scheda, int larghezzaTwips,
                                     int altezzaTwips)
    : FormEsercizio(scheda, larghezzaTwips, altezzaTwips)
{
}

FormCoppiaLodrine::~FormCoppiaLodrine() = default;

void FormCoppiaLodrine::ImpostaControlli(FilmatoLodrina *prima, FilmatoLodrina *seconda,
                                         QWidget *istruzioni)
{
    case_[0] = prima;
    case_[1] = seconda;
    pannello = istruzioni;
    pannello->hide();
}

// Both houses load the house movie; a new exercise only repaints them.
void FormCoppiaLodrine::ApriFileLodrine()
{
    const QString casa = Cartelle::TrovaSenzaMaiuscole(Cartelle::CartellaApplicazione() + u"swf/"_s,
                                                       u"Lodrine1.svg"_s);
    for (FilmatoLodrina *f : case_)
        f->setMovie(casa);
    if (const int frame = FrameFilmati(); frame >= 0) {
        for (FilmatoLodrina *f : case_)
            f->GotoFrame(frame);
    }
    QCoreApplication::processEvents();
}

void FormCoppiaLodrine::TrovaColoreScansione()
{
    coloreScansione = ColoreVB::TrovaColoreScansione(Imp().ColoreEvidenziato);
}

// A new pair: the level may change first (automatic levels), then both houses
// are drawn and painted and the scanning starts on the first part.
void FormCoppiaLodrine::Genera()
{
    Command1(PulsanteAvanti)->setEnabled(false);
    if (Imp().LivelloAutomatico)
        CambiaLivello();
    coppia.ImpostaColori(Livello(), FumoENuvoleMostrati());
    ColoraPrimoLodrina();
    ColoraSecondoLodrina();
    PosizioneScansione = PrimaPosizione();
    if (!ModoMouse())
        ColoraSelezionato();
}

void FormCoppiaLodrine::ColoraPrimoLodrina()
{
    PitturaLodrina::Dipingi(case_[0], coppia.Case[CoppiaLodrine::PrimaCasa]);
}

void FormCoppiaLodrine::ColoraSecondoLodrina()
{
    PitturaLodrina::Dipingi(case_[1], coppia.Case[CoppiaLodrine::SecondaCasa]);
}

bool FormCoppiaLodrine::RisposteDelMouse() const
{
    return ModoMouse() && !Command1(PulsanteAvanti)->isEnabled();
}

void FormCoppiaLodrine::Rispondi(int parte, int casa, bool conMouse)
{
    Risultati &ris = Programma::Stato().Ris;
    if (coppia.Rispondi(parte, casa) == CoppiaLodrine::Esito::Sbagliata) {
        Suoni::SuonoNo();
        ++ris.Errori;
        AggiornaPannelli(2);
        return;
    }
    if (casa == CoppiaLodrine::PrimaCasa)
        ColoraPrimoLodrina();
    else
        ColoraSecondoLodrina();
    ++ris.Esatte;
    AggiornaPannelli(1);
    if (coppia.Finito()) {
        SegnaFinito();
        if (conMouse) {
            Command1(PulsanteAvanti)->setEnabled(true);
        } else {
            Command1(PulsanteAvanti)->setBackColor(ColoreEvidenziato());
            PosizioneScansione = PosizionePulsante();
        }
    }
    Suoni::SuonoSi();
}

// The new-exercise button can only be clicked once enabled by a mouse finish;
// the instructions button answers in every input mode.
void FormCoppiaLodrine::Command1_Click(int Index)
{
    if (Index == PulsanteAvanti) {
        GeneraEsercizio();
    } else if (Index == PulsanteIstruzioni) {
        pannello->raise();
        pannello->show();
    }
}

void FormCoppiaLodrine::Label1_Click()
{
    pannello->hide();
}

// Stepping wraps over the parts and never reaches the button: only the
// scanning finish puts the position there, and it stays until selected.
void FormCoppiaLodrine::PassoAvanti()
{
    if (PosizioneScansione == PosizionePulsante())
        return;
    ++PosizioneScansione;
    if (PosizioneScansione == PosizionePulsante())
        PosizioneScansione = PrimaPosizione();
    ColoraSelezionato();
}

void FormCoppiaLodrine::PassoIndietro()
{
    if (PosizioneScansione == PosizionePulsante())
        return;
    --PosizioneScansione;
    if (PosizioneScansione < PrimaPosizione())
        PosizioneScansione = PosizionePulsante() - 1;
    ColoraSelezionato();
}

void FormCoppiaLodrine::Seleziona()
{
    if (PosizioneScansione == PosizionePulsante()) {
        Command1(PulsanteAvanti)->setBackColor(ColorePulsanti());
        GeneraEsercizio();
        return;
    }
    const int parte = PosizioneScansione - PrimaPosizione() + 1;
    Rispondi(parte, CoppiaLodrine::SecondaCasa, false);
}
