#include "formes7.h"

#include "famigliaesercizi.h"
#include "suoni.h"

using namespace Qt::StringLiterals;

FormEs7::FormEs7()
    : FormGriglia(*FamigliaEsercizi::Scheda(u"FormEs7"_s), u"Indovina chi?"_s,
                  u"Trova la lodrina che possiede tutte le caratteristiche"_s)
{
}

FormEs7::~FormEs7() = default;

QString FormEs7::ChiaveSenzaNuvole() const
{
    return u"0081"_s;
}

// Once the model is found the clicks are ignored; every house stays shown.
void FormEs7::ShockwaveFlash1_FSCommand(int Index)
{
    if (Finito())
        return;
    if (Index != LodrinaGiusta()) {
        ContaErrore();
        return;
    }
    ContaEsatta();
    Suoni::SuonoSi();
    Risolto();
}

// The model found with a switch: it alone stays shown.
void FormEs7::SelezionaCasa()
{
    if (LodrinaCorrente() != LodrinaGiusta()) {
        ContaErrore();
        return;
    }
    ContaEsatta();
    for (int k = 0; k < NumeroLodrine(); ++k) {
        if (k != LodrinaCorrente())
            NascondiCasa(k);
    }
    Suoni::SuonoSi();
    Risolto();
}
