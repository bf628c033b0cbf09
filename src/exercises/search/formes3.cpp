#include "formes3.h"

#include "cartelle.h"
#include "famigliaesercizi.h"
#include "filmatolodrina.h"
#include "impostazioni.h"
#include "pulsanteesercizio.h"

using namespace Qt::StringLiterals;

// Design size 10455 x 7455 twips: the two houses side by side, under them the
// instructions button on the left and the new-exercise button on the right;
// the instructions panel stands over the houses.
FormEs3::FormEs3() : FormCoppiaLodrine(*FamigliaEsercizi::Scheda(u"FormEs3"_s), 10455, 7455)
{
    setWindowTitle(u"Uguali - 2°"_s);
    ImpostaSfondo(QColor(0xE0, 0xF7, 0xFA));
    FilmatoLodrina *prima = CreaFilmato(u"ShockwaveFlash1"_s, 120, 120, 4935, 6495);
    FilmatoLodrina *seconda = CreaFilmato(u"ShockwaveFlash2"_s, 5280, 120, 4935, 6495);
    connect(prima, &FilmatoLodrina::FSCommand, this,
            [this](const QString &c) { ShockwaveFlash_FSCommand(CoppiaLodrine::PrimaCasa, c); });
    connect(seconda, &FilmatoLodrina::FSCommand, this,
            [this](const QString &c) { ShockwaveFlash_FSCommand(CoppiaLodrine::SecondaCasa, c); });
    const QString cartella = Cartelle::CartellaApplicazione() + u"immagini/"_s;
    CreaPulsante(PulsanteIstruzioni, 120, 6720, 975, 615)
        ->setPicture(cartella + u"istruzioni.svg"_s);
    CreaPulsante(PulsanteAvanti, 7440, 6720, 2775, 615)->setPicture(cartella + u"avanti.svg"_s);
    QWidget *istruzioni = CreaContenitore(u"Picture1"_s, -1, 2640, 2640, 3855, 3375);
    CreaTesto(0, 0, 3855, 3375, istruzioni);
    ImpostaControlli(prima, seconda, istruzioni);
}

FormEs3::~FormEs3() = default;

// Frame 0 in the scanning modes; with the mouse, 2 shows the program's own
// pointer over the houses and 3 the system's.
int FormEs3::FrameFilmati() const
{
    if (!ModoMouse())
        return 0;
    return Imp().DisabilitaMousePersonalizzato ? 3 : 2;
}

// A click on a part of either house answers with the mouse while the
// exercise is in progress; the clicked house is the one repaired.
void FormEs3::ShockwaveFlash_FSCommand(int casa, const QString &command)
{
    if (RisposteDelMouse())
        Rispondi(CoppiaLodrine::ParteDaComando(command), casa, true);
}

// Every outline of the second house black, the scanned part's in the
// highlight colour. The first house never shows a highlighted outline.
void FormEs3::ColoraSelezionato()
{
    FilmatoLodrina *casa = ShockwaveFlash2();
    for (int parte = 1; parte <= PartiLodrina::Numero; ++parte) {
        casa->SetVariable(u"QualeOggetto"_s, PartiLodrina::ClipContorno(parte));
        casa->SetVariable(u"TestoColore.QualeColore"_s, u"000000"_s);
    }
    if (PartiLodrina::Numero < PosizioneScansione || PosizioneScansione < 1)
        return;
    casa->SetVariable(u"QualeOggetto"_s, PartiLodrina::ClipContorno(PosizioneScansione));
    casa->SetVariable(u"TestoColore.QualeColore"_s, ColoreScansione());
}
