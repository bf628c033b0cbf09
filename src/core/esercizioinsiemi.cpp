/*
 * Builds the rule of the sets exercise and the houses judged against it. NuovaRegola drives a
 * round: it empties both sets and has ScriviFrase draw the two conditions and word them into
 * Frase. It then applies the letter case and calls ImpostaColori for the first house. Each Componi
 * method writes one clause into Proposizione, which its ScriviFrase method appends to Frase.
 * Rispondi files each rightly judged house into InsiemeSi or InsiemeNo and calls ImpostaColori
 * again under the same conditions, until one set holds PostiInsieme houses.
 */
#include "esercizioinsiemi.h"

#include "casuale.h"
#include "lingua.h"
#include "partilodrina.h"
#include "programma.h"
#include "scritturafrasi.h"

using namespace Qt::StringLiterals;

namespace {

// Stems used here: 0 the blank, 1..5 parts 2..6, 6/7 smoke shown/hidden
// (levels 3, 4), 10/11 the same (levels 1, 2), 12/13 clouds shown/hidden,
// 14 "and", 20 part 1, 31 and 34 the closings of level 4, 32 "or", 33 "if".
const QString &Testi(int k)
{
    return Programma::Stato().Testi[std::size_t(k)];
}

// The integer part of random × n, modulo m.
int Resto(int n, int m)
{
    // For example, Resto(150, 3) with Rnd returning 0.5 gives int(75) % 3 = 0.
    return int(Casuale::Rnd() * n) % m;
}

} // namespace

int EsercizioInsiemi::ValoreCasuale(int parte)
{
    return PartiLodrina::Colorata(parte) ? Lodrina::RigaCasuale() : Lodrina::Moneta();
}

// A part's colour name in the gender and number of the part's noun.
QString EsercizioInsiemi::Colore(int parte, int valore) const
{
    return Programma::Stato().Imp.Colori(valore, PartiLodrina::ColonnaColore(parte));
}

bool EsercizioInsiemi::NuovaRegola(int Livello, const QString &TipoScrittura)
{
    // The level is checked before anything is reset, so an out-of-range level leaves the sets, the
    // rule and the house as they were.
    if (Livello < 1 || Livello > LivelloMassimo)
        return false;
    NumeroSi = 0;
    NumeroNo = 0;
    ScriviFrase(Livello);
    // Only the exact text "maiuscolo" selects capitals. The full stop is added after the letter
    // case has been applied.
    Frase = ScritturaFrasi::Applica(Frase, TipoScrittura == u"maiuscolo"_s) + u'.';
    return ImpostaColori(Livello);
}

// ---- the rule ----------------------------------------------------------------

void EsercizioInsiemi::ScriviFrase(int Livello)
{
    switch (Livello) {
    case 1:
        ScriviFrase1();
        break;
    case 2:
        ScriviFrase2();
        break;
    case 3:
        ScriviFrase3();
        break;
    case 4:
        ScriviFrase4();
        break;
    default:
        break;
    }
}

void EsercizioInsiemi::PrimaCondizione()
{
    PartePrima = Lodrina::ParteCasuale();
    ValorePrimo = ValoreCasuale(PartePrima);
}

// The second condition, part and value drawn again together until the part
// differs from the first one's.
void EsercizioInsiemi::SecondaCondizione()
{
    // Part and value are redrawn together on each pass, so the value always fits the part finally
    // kept. PartePrima must already be drawn, since it is compared here.
    do {
        ParteSeconda = Lodrina::ParteCasuale();
        ValoreSecondo = ValoreCasuale(ParteSeconda);
    } while (ParteSeconda == PartePrima);
}

void EsercizioInsiemi::ScriviFrase1()
{
    PrimaCondizione();
    ComponiFrasePositiva1();
    Frase = Proposizione;
}

void EsercizioInsiemi::ScriviFrase2()
{
    // Level 2 reuses level 1's sentence as its beginning and appends the "and" clause after it.
    ScriviFrase1();
    SecondaCondizione();
    ComponiFrasePositiva2();
    Frase += Proposizione;
}

// "Either": the part drawn again alone, its value drawn once it differs.
void EsercizioInsiemi::ScriviFrase3()
{
    PrimaCondizione();
    ComponiFrasePositiva1();
    // Levels 3 and 4 put their own opening text, read under their key, before the first clause.
    Frase = Testo(u"0082"_s) + Proposizione;
    do {
        ParteSeconda = Lodrina::ParteCasuale();
    } while (ParteSeconda == PartePrima);
    ValoreSecondo = ValoreCasuale(ParteSeconda);
    ComponiFrasePositiva3();
    Frase += Proposizione;
}

void EsercizioInsiemi::ScriviFrase4()
{
    PrimaCondizione();
    ComponiFrasePositiva1();
    Frase = Testo(u"0083"_s) + Proposizione;
    SecondaCondizione();
    ComponiFrasePositiva4();
    Frase += Proposizione;
}

void EsercizioInsiemi::ComponiFrasePositiva1()
{
    Proposizione.clear();
    // A coloured part takes its positive stem plus the colour name. Smoke takes stem 10 or 11 and
    // clouds 12 or 13, the first of each pair when the value is 1. Any other part leaves the
    // clause empty.
    if (PartiLodrina::Colorata(PartePrima))
        Proposizione =
            Testi(PartiLodrina::StemPositivo(PartePrima)) + Colore(PartePrima, ValorePrimo);
    else if (PartePrima == PartiLodrina::Fumo)
        Proposizione = Testi(ValorePrimo == 1 ? 10 : 11);
    else if (PartePrima == PartiLodrina::Nuvole)
        Proposizione = Testi(ValorePrimo == 1 ? 12 : 13);
}

// "And": the second condition's own stems for the coloured parts.
void EsercizioInsiemi::ComponiFrasePositiva2()
{
    Proposizione.clear();
    const bool mostrato = ValoreSecondo == 1;
    if (PartiLodrina::Colorata(ParteSeconda))
        Proposizione = Testi(14) + Testo(u"%1"_s.arg(83 + ParteSeconda, 4, 10, QChar(u'0'))) +
                       Colore(ParteSeconda, ValoreSecondo);
    else if (ParteSeconda == PartiLodrina::Fumo)
        Proposizione = Testi(14) + Testi(mostrato ? 10 : 11);
    else if (ParteSeconda == PartiLodrina::Nuvole)
        Proposizione = Testi(14) + Testi(mostrato ? 12 : 13);
}

// "Or if".
void EsercizioInsiemi::ComponiFrasePositiva3()
{
    Proposizione.clear();
    const QString inizio = Testi(32) + Testi(33);
    const bool mostrato = ValoreSecondo == 1;
    // Comignolo is tested before the other coloured parts, so it takes the text under "0090"
    // instead of an indexed stem. Another coloured part p uses stem p - 1, so part 3 gives
    // Testi(2).
    if (ParteSeconda == PartiLodrina::Comignolo)
        Proposizione = inizio + Testo(u"0090"_s) + Colore(ParteSeconda, ValoreSecondo);
    else if (PartiLodrina::Colorata(ParteSeconda))
        Proposizione = inizio + Testi(ParteSeconda - 1) + Colore(ParteSeconda, ValoreSecondo);
    else if (ParteSeconda == PartiLodrina::Fumo)
        Proposizione = inizio + Testi(mostrato ? 6 : 7);
    else if (ParteSeconda == PartiLodrina::Nuvole)
        Proposizione = inizio + (mostrato ? Testi(12) : Testo(u"0091"_s));
}

// "Or", then the closing that excludes both.
void EsercizioInsiemi::ComponiFrasePositiva4()
{
    Proposizione.clear();
    const bool mostrato = ValoreSecondo == 1;
    const QString virgola = u", "_s;
    // As at level 3, Comignolo comes first. Every coloured case ends with the blank stem and
    // closing 31. For smoke and clouds the closing depends on the value: 31 after smoke shown, 34
    // after smoke hidden and after either clouds form.
    if (ParteSeconda == PartiLodrina::Comignolo)
        Proposizione = Testi(32) + Testo(u"0092"_s) + Colore(ParteSeconda, ValoreSecondo) +
                       virgola + Testi(0) + Testi(31);
    else if (PartiLodrina::Colorata(ParteSeconda))
        Proposizione = Testi(32) + Testi(ParteSeconda - 1) + Colore(ParteSeconda, ValoreSecondo) +
                       virgola + Testi(0) + Testi(31);
    else if (ParteSeconda == PartiLodrina::Fumo)
        Proposizione = Testi(32) +
                       (mostrato ? Testi(6) + virgola + Testi(31) : Testi(7) + virgola + Testi(34));
    else if (ParteSeconda == PartiLodrina::Nuvole)
        Proposizione = Testi(32) + Testi(mostrato ? 12 : 13) + virgola + Testi(34);
}

// ---- the houses ----------------------------------------------------------------

// Both conditions' parts drawn again until neither condition holds.
void EsercizioInsiemi::NessunaVera()
{
    // Each pass redraws only the two condition parts and leaves the house's other parts as drawn.
    // A house may need several passes.
    while (PrimaVera(Casa) || SecondaVera(Casa)) {
        Ridisegna(PartePrima);
        Ridisegna(ParteSeconda);
    }
}

bool EsercizioInsiemi::ImpostaColori(int Livello)
{
    if (Livello < 1 || Livello > LivelloMassimo)
        return false;
    // The draw first decides whether the house will belong (0) or not (1), and the house is then
    // shaped to agree with that choice.
    RispostaEsatta = Resto(100, 2);
    Casa = Lodrina::Casuale();
    const bool appartiene = RispostaEsatta == 0;
    switch (Livello) {
    case 1:
        if (appartiene)
            ImpostaPrima();
        else
            while (PrimaVera(Casa))
                Ridisegna(PartePrima);
        break;
    case 2:
        if (appartiene) {
            ImpostaPrima();
            ImpostaSeconda();
        } else {
            // Redrawing continues only while both conditions hold. A house meeting exactly one of
            // them is accepted as outside the level-2 set.
            while (PrimaVera(Casa) && SecondaVera(Casa)) {
                Ridisegna(PartePrima);
                Ridisegna(ParteSeconda);
            }
        }
        break;
    case 3:
        // Levels 3 and 4 start from a house where neither condition holds, then force the chosen
        // conditions true.
        NessunaVera();
        if (appartiene) {
            // k lies in 0..2. A value of 0 sets only the second condition, 1 only the first, and 2
            // both, so a belonging house meets at least one.
            const int k = Resto(150, 3);
            if (k != 0)
                ImpostaPrima();
            if (k != 1)
                ImpostaSeconda();
        }
        break;
    default: {
        NessunaVera();
        // A belonging house gets exactly one condition, the first when k is 1. A non-belonging
        // house gets both when k is 1 and neither when k is 0, so in either case "exactly one"
        // fails.
        const int k = Resto(100, 2);
        if (appartiene) {
            k == 1 ? ImpostaPrima() : ImpostaSeconda();
        } else if (k == 1) {
            ImpostaPrima();
            ImpostaSeconda();
        }
        break;
    }
    }
    return true;
}

// ---- the answers ---------------------------------------------------------------

EsercizioInsiemi::Esito EsercizioInsiemi::Rispondi(int risposta, int Livello)
{
    // Once a set is full, every answer is ignored before it is compared, so neither set can take
    // more than PostiInsieme houses.
    if (Finito())
        return Esito::Ignorata;
    if (risposta != RispostaEsatta)
        return Esito::Sbagliata;
    // The post-increment stores the house at the current count, then counts it. Finito is checked
    // after the store, so the tenth house ends the exercise without drawing another.
    if (RispostaEsatta == 1)
        InsiemeNo[std::size_t(NumeroNo++)] = Casa;
    else
        InsiemeSi[std::size_t(NumeroSi++)] = Casa;
    if (Finito())
        return Esito::Ultima;
    // The conditions stay as drawn, and Livello only chooses how the next house is shaped, so it
    // should be the level NuovaRegola was given.
    ImpostaColori(Livello);
    return Esito::Giusta;
}
