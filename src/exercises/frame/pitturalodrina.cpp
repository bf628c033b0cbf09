/*
 * Paints a house into its movie from the settings' colour table, each part's value choosing the
 * row read; a null movie is left as it is.
 */
#include "pitturalodrina.h"

#include "filmatolodrina.h"
#include "lodrina.h"
#include "partilodrina.h"
#include "programma.h"

using namespace Qt::StringLiterals;

void PitturaLodrina::Dipingi(FilmatoLodrina *filmato, const Lodrina &lodrina)
{
    if (!filmato)
        return;
    const TabellaColori &colori = Programma::Stato().Imp.Colori;
    filmato->setBGColor(colori(0, 0));
    for (int i = 1; i <= PartiLodrina::Colorate; ++i) {
        filmato->SetVariable(u"QualeOggetto"_s, PartiLodrina::ClipInterno(i));
        filmato->SetVariable(u"TestoColore.QualeColore"_s, colori(lodrina[i], 0));
    }
    // Smoke and clouds show only when their value is exactly 1; any other value hides them.
    for (int i : {int(PartiLodrina::Fumo), int(PartiLodrina::Nuvole)}) {
        filmato->TSetProperty(PartiLodrina::Clip(i), FilmatoLodrina::ProprietaVisibilita,
                              lodrina[i] == 1 ? u"1"_s : u"0"_s);
    }
}
