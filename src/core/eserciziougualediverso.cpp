/*
 * Builds the rounds of the same-or-different exercise. ImpostaColori draws a pair of houses and
 * records, for each part, whether it differs and whether it has been asked about. ProssimaFrase
 * then picks a part not yet asked about and writes a positive or negative sentence stem from the
 * parole table, along with the two answer captions. PulsanteGiusto derives the right caption from
 * the recorded difference and the sentence's polarity.
 */
#include "eserciziougualediverso.h"

#include "casuale.h"
#include "partilodrina.h"
#include "programma.h"
#include "scritturafrasi.h"

namespace {

struct Parole {
    int positivo; // stem, index of the sentence stems
    int negativo;
    int uguale;  // the "same" word
    int diverso; // the "different" word in the part's gender and number
};

// Parts 1 to 8. 8 and 17 are "same" in the singular and the plural; 9, 19 and
// 18 "different" masculine singular, feminine singular and feminine plural.
constexpr std::array<Parole, PartiLodrina::Numero> parole = {{
    {20, 21, 8, 9},
    {1, 22, 8, 9},
    {2, 23, 17, 18},
    {3, 25, 17, 18},
    {4, 24, 8, 19},
    {5, 26, 8, 9},
    {28, 27, 8, 9},
    {30, 29, 8, 9},
}};

const QString &Testi(int k)
{
    return Programma::Stato().Testi[std::size_t(k)];
}

} // namespace

void EsercizioUgualeDiverso::ImpostaColori()
{
    // Parts are numbered from 1, so index 0 of ParteDiversa is never written here.
    for (int i = 1; i <= PartiLodrina::Numero; ++i) {
        const bool colorata = PartiLodrina::Colorata(i);
        ParteDiversa[i][0] = Lodrina::Moneta();
        ParteDiversa[i][1] = 0;
        // A coloured part takes a colour row; any other part takes a 0/1 value, which 1 - primo
        // inverts when the part must differ between the houses.
        const int primo = colorata ? Lodrina::RigaCasuale() : Lodrina::Moneta();
        int secondo = primo;
        if (ParteDiversa[i][0] == 1)
            secondo = colorata ? Lodrina::AltraRiga(primo) : 1 - primo;
        Case[0][i] = primo;
        Case[1][i] = secondo;
    }
}

bool EsercizioUgualeDiverso::ProssimaFrase(int Livello, bool maiuscolo)
{
    // The asked flags are cleared only by ImpostaColori, so it must run before the first sentence
    // of each pair.
    const bool nuovaCoppia = ContaFrasi == 0;
    if (nuovaCoppia)
        ImpostaColori();
    ContaFrasi = ScritturaFrasi::ProssimoConteggio(ContaFrasi);
    ScriviFrase(Livello);
    Frase = ScritturaFrasi::Applica(Frase, maiuscolo);
    if (maiuscolo) {
        CaptionUguale = CaptionUguale.toUpper();
        CaptionDiverso = CaptionDiverso.toUpper();
    }
    return nuovaCoppia;
}

void EsercizioUgualeDiverso::ScriviFrase(int Livello)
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
    default:
        break;
    }
}

void EsercizioUgualeDiverso::ScriviFrase1()
{
    ScegliParte(false);
    ComponiFrasePositiva();
    Frase = Proposizione;
}

void EsercizioUgualeDiverso::ScriviFrase2()
{
    ScegliParte(true);
    ComponiFraseNegativa();
    Frase = Proposizione;
}

void EsercizioUgualeDiverso::ScriviFrase3()
{
    // Odd draws give a negative sentence and even draws a positive one.
    const int estratto = Casuale::Da1A(10) - 1;
    if (estratto % 2 == 1)
        ScriviFrase2();
    else
        ScriviFrase1();
}

// A part not yet asked about for this pair; one always exists, since a pair
// serves four sentences and a house has eight parts.
void EsercizioUgualeDiverso::ScegliParte(bool negativa)
{
    do {
        ParteFrase = Lodrina::ParteCasuale();
    } while (ParteDiversa[ParteFrase][1] == 1);
    ParteDiversa[ParteFrase][1] = 1;
    FraseNegativa = negativa;
}

void EsercizioUgualeDiverso::ComponiFrasePositiva()
{
    // Parts are 1-based while the table is 0-based, hence ParteFrase - 1; an out-of-range part
    // leaves the texts as they were.
    if (ParteFrase >= 1 && ParteFrase <= PartiLodrina::Numero)
        Componi(parole[std::size_t(ParteFrase - 1)].positivo);
}

void EsercizioUgualeDiverso::ComponiFraseNegativa()
{
    if (ParteFrase >= 1 && ParteFrase <= PartiLodrina::Numero)
        Componi(parole[std::size_t(ParteFrase - 1)].negativo);
}

void EsercizioUgualeDiverso::Componi(int stem)
{
    const Parole &p = parole[std::size_t(ParteFrase - 1)];
    Proposizione = Testi(stem);
    CaptionUguale = Testi(p.uguale);
    CaptionDiverso = Testi(p.diverso);
}

int EsercizioUgualeDiverso::PulsanteGiusto() const
{
    if (ParteFrase < 1 || ParteFrase > PartiLodrina::Numero)
        return 0;
    const int diversa = ParteDiversa[ParteFrase][0];
    // A negative sentence flips the expected word: for a part that differs (1), a positive
    // sentence wants 1 (different) and a negative one wants 0 (same).
    return FraseNegativa ? 1 - diversa : diversa;
}
