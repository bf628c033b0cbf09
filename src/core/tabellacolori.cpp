/*
 * Fills the default colours and their gendered names for rows 0 to 4 of the house colour table.
 */
#include "tabellacolori.h"

using namespace Qt::StringLiterals;

void TabellaColori::ImpostaNomiColori()
{
    static const std::array<std::array<QString, Colonne>, 5> predefiniti = {{
        {u"FFFFCC"_s, u"sfondo"_s, u"sfondo"_s, u"sfondo"_s, u"sfondo"_s},
        {u"00FF00"_s, u"verde"_s, u"verdi"_s, u"verde"_s, u"verdi"_s},
        {u"FF0000"_s, u"rosso"_s, u"rossi"_s, u"rossa"_s, u"rosse"_s},
        {u"0000FF"_s, u"blu"_s, u"blu"_s, u"blu"_s, u"blu"_s},
        {u"FFFF00"_s, u"giallo"_s, u"gialli"_s, u"gialla"_s, u"gialle"_s},
    }};
    // Only rows 0 to 4 are written; row 5 keeps whatever it already holds.
    for (int i = 0; i < 5; ++i)
        celle[i] = predefiniti[i];
}
