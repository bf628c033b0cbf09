/*
 * Maps each house part 1 to 8 to its movie clip name, its two sentence-stem indices and its
 * colour-table column, all from one constant table indexed by part − 1. Each lookup goes through
 * scheda, which turns a number outside 1..8 into a null pointer, so the public methods answer ""
 * or 0 for such numbers. Smoke and clouds have clips but zero stems and column.
 */
#include "partilodrina.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// One row per part: clip name, positive and negative stem index, colour-table column (0 when the
// part takes no colour).
struct Scheda {
    const char16_t *clip;
    int positivo;
    int negativo;
    int colonna;
};

// The negative stems of the windows and the door stand in crossed order
// among the texts (25 the windows, 24 the door).
constexpr std::array<Scheda, PartiLodrina::Numero> schede = {{
    {u"comignolo", 20, 21, 1},
    {u"tetto", 1, 22, 1},
    {u"pareti", 2, 23, 4},
    {u"finestre", 3, 25, 4},
    {u"porta", 4, 24, 3},
    {u"gradino", 5, 26, 1},
    {u"fumo", 0, 0, 0},
    {u"nuvole", 0, 0, 0},
}};

const Scheda *scheda(int parte)
{
    // The only guard against out-of-range parts; every public lookup relies on it before indexing.
    if (parte < 1 || parte > PartiLodrina::Numero)
        return nullptr;
    return &schede[std::size_t(parte - 1)];
}

} // namespace

QString PartiLodrina::Clip(int parte)
{
    const Scheda *s = scheda(parte);
    return s ? QString::fromUtf16(s->clip) : QString();
}

QString PartiLodrina::ClipInterno(int parte)
{
    // Parts 7 and 8 have no fill, so only the coloured parts get ".interno".
    return Colorata(parte) ? Clip(parte) + u".interno"_s : QString();
}

QString PartiLodrina::ClipContorno(int parte)
{
    const QString clip = Clip(parte);
    // An empty name stays empty so an invalid part never yields a bare ".contorno".
    return clip.isEmpty() ? clip : clip + u".contorno"_s;
}

int PartiLodrina::StemPositivo(int parte)
{
    const Scheda *s = scheda(parte);
    return s ? s->positivo : 0;
}

int PartiLodrina::StemNegativo(int parte)
{
    const Scheda *s = scheda(parte);
    return s ? s->negativo : 0;
}

int PartiLodrina::ColonnaColore(int parte)
{
    const Scheda *s = scheda(parte);
    return s ? s->colonna : 0;
}
