#pragma once

// The colour rows of "Colora la lodrina" that a part's sentence accepts or
// refuses, as the tests of its rules and of its window pick them.

#include "eserciziocolora.h"

#include <cstddef>

namespace righecolora {

// The first colour row (1 to 4) that the sentence of the part accepts, when
// accettata, or refuses; 0 when there is none.
inline int PrimaRiga(const EsercizioColora &es, int parte, bool accettata)
{
    for (int j = 1; j <= 4; ++j) {
        if (es.ColoriValidi[std::size_t(parte)][std::size_t(j)] == accettata)
            return j;
    }
    return 0;
}

inline int RigaGiusta(const EsercizioColora &es, int parte)
{
    return PrimaRiga(es, parte, true);
}

inline int RigaSbagliata(const EsercizioColora &es, int parte)
{
    return PrimaRiga(es, parte, false);
}

} // namespace righecolora
