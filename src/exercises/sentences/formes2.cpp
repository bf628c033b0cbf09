#include "formes2.h"

#include "cartelle.h"
#include "famigliaesercizi.h"
#include "filmatolodrina.h"
#include "programma.h"
#include "pulsanteesercizio.h"

#include <QLabel>

using namespace Qt::StringLiterals;

// Design size 14400 x 7650 twips: the two houses side by side, under them the
// sentence, the two answer words and the button that moves on.
FormEs2::FormEs2() : FormConPremio(*FamigliaEsercizi::Scheda(u"FormEs2"_s), 14400, 7650)
{
    setWindowTitle(u"Uguale - diverso"_s);
    ImpostaSfondo(QColor(0xE8, 0xF5, 0xE9));
    case_[0] = CreaFilmato(u"ShockwaveFlash1"_s, 300, 150, 6750, 5025);
    case_[1] = CreaFilmato(u"ShockwaveFlash2"_s, 7350, 150, 6750, 5025);
    CreaTesto(300, 5400, 6750, 2025);
    CreaPulsante(0, 7350, 5400, 2250, 2025)->setText(u"Uguali"_s);
    CreaPulsante(1, 9750, 5400, 2250, 2025)->setText(u"Diversi"_s);
    CreaPulsante(2, 12150, 5400, 1950, 2025)
        ->setPicture(Cartelle::CartellaApplicazione() + u"immagini/avanti.svg"_s);
    ImpostaFilmati({case_[0], case_[1]});
}

FormEs2::~FormEs2() = default;

void FormEs2::Genera()
{
    if (Imp().LivelloAutomatico)
        CambiaLivello();
    const bool nuovaCoppia = es.ProssimaFrase(Livello(), Imp().MaiuscoloAttivo());
    if (nuovaCoppia)
        Dipingi({&es.Case[0], &es.Case[1]});
    AbilitaRisposte();
    Command1(0)->setText(es.CaptionUguale);
    Command1(1)->setText(es.CaptionDiverso);
    Label1()->setText(es.Frase);
}

// A right mouse answer shows the completed sentence.
void FormEs2::MostraCompletamento(int Index)
{
    Label1()->setText(Label1()->text() + Programma::Stato().Testi[0] + Command1(Index)->text());
}
