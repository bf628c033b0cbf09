/*
 * Builds the "Vero o falso" window on FormConPremio and fills each new sentence from
 * EsercizioVeroFalso.
 */
#include "formes1.h"

#include "cartelle.h"
#include "famigliaesercizi.h"
#include "filmatolodrina.h"
#include "programma.h"
#include "pulsanteesercizio.h"

#include <QLabel>

using namespace Qt::StringLiterals;

// Design size 14400 x 7650 twips: the house on the left, the sentence and
// the three buttons on the right.
FormEs1::FormEs1() : FormConPremio(*FamigliaEsercizi::Scheda(u"FormEs1"_s), 14400, 7650)
{
    setWindowTitle(u"Vero o falso"_s);
    ImpostaSfondo(QColor(0xE3, 0xF2, 0xFD));
    casa = CreaFilmato(u"ShockwaveFlash1"_s, 300, 225, 6900, 7200);
    CreaTesto(7650, 450, 6450, 3000);
    CreaPulsante(0, 7650, 3900, 3075, 1500)->setText(u"Vero"_s);
    CreaPulsante(1, 11025, 3900, 3075, 1500)->setText(u"Falso"_s);
    PulsanteEsercizio *avanti = CreaPulsante(2, 9300, 5850, 3450, 1500);
    avanti->setPicture(Cartelle::CartellaApplicazione() + u"immagini/avanti.svg"_s);
    ImpostaFilmati({casa});
}

FormEs1::~FormEs1() = default;

void FormEs1::Genera()
{
    if (Imp().LivelloAutomatico)
        CambiaLivello();
    // ProssimaFrase reports whether a new house is due; only then is it repainted, so one house
    // stays across several sentences.
    const bool nuovaCasa = es.ProssimaFrase(Livello(), Imp().MaiuscoloAttivo());
    if (nuovaCasa)
        Dipingi({&es.Casa});
    // Both answers become available again and Avanti is disabled until a right answer.
    AbilitaRisposte();
    Label1()->setText(es.Frase);
}
