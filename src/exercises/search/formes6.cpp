#include "formes6.h"

#include "famigliaesercizi.h"
#include "suoni.h"

using namespace Qt::StringLiterals;

FormEs6::FormEs6()
    : FormGriglia(*FamigliaEsercizi::Scheda(u"FormEs6"_s), u"Trova gli intrusi"_s,
                  u"Elimina le lodrine che non possiedono tutte le caratteristiche"_s)
{
}

FormEs6::~FormEs6() = default;

QString FormEs6::ChiaveSenzaNuvole() const
{
    return u"0104"_s;
}

void FormEs6::Genera()
{
    eliminate = 0;
    FormGriglia::Genera();
}

// Every click on the model is an error, also once it is the only house left.
void FormEs6::ShockwaveFlash1_FSCommand(int Index)
{
    if (Index == LodrinaGiusta())
        ContaErrore();
    else if (CasaMostrata(Index))
        Elimina(Index);
}

// The highlight stays on the emptied cell until it moves; selecting it
// again does nothing.
void FormEs6::SelezionaCasa()
{
    if (LodrinaCorrente() == LodrinaGiusta())
        ContaErrore();
    else if (CasaMostrata(LodrinaCorrente()))
        Elimina(LodrinaCorrente());
}

void FormEs6::Elimina(int k)
{
    ContaEsatta();
    NascondiCasa(k);
    ++eliminate;
    Suoni::SuonoSi();
    if (eliminate == NumeroLodrine() - 1)
        Risolto();
}
