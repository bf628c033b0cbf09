/*
 * Writes the true-or-false sentences about one random house and keeps their truth in
 * RispostaEsatta. A compound sentence joins two clauses on different parts, each built with its
 * own planned truth, and then sets RispostaEsatta back to the whole sentence's truth. Each clause
 * turns the requested truth into words: a coloured part names its own colour row or another one,
 * while smoke and clouds state presence or absence.
 */
#include "esercizioverofalso.h"

#include "partilodrina.h"
#include "programma.h"
#include "scritturafrasi.h"

namespace {

// These values are passed as int; Componi settles AlCaso into one of the other two.
enum Tipo { Positiva, Negativa, AlCaso };

const QString &Testi(int k)
{
    return Programma::Stato().Testi[std::size_t(k)];
}

const QString &NomeColore(int riga, int colonna)
{
    return Programma::Stato().Imp.Colori(riga, colonna);
}

} // namespace

void EsercizioVeroFalso::ImpostaColori()
{
    Casa = Lodrina::Casuale();
}

bool EsercizioVeroFalso::ProssimaFrase(int Livello, bool maiuscolo)
{
    const bool nuovaCasa = ContaFrasi == 0;
    if (nuovaCasa)
        ImpostaColori();
    ContaFrasi = ScritturaFrasi::ProssimoConteggio(ContaFrasi);
    ScriviFrase(Livello);
    Frase = ScritturaFrasi::Applica(Frase, maiuscolo) + u'.';
    return nuovaCasa;
}

void EsercizioVeroFalso::ScriviFrase(int Livello)
{
    switch (Livello) {
    case 1:
        ScriviFraseSemplice(Positiva);
        break;
    case 2:
        ScriviFraseSemplice(Negativa);
        break;
    case 3:
        ScriviFraseSemplice(AlCaso);
        break;
    case 4:
        ScriviFraseDoppia(FrasiDoppie[0], Positiva, Positiva);
        break;
    case 5:
        ScriviFraseDoppia(FrasiDoppie[1], Negativa, Negativa);
        break;
    case 6:
        ScriviFraseDoppia(FrasiDoppie[2], AlCaso, AlCaso);
        break;
    default:
        break;
    }
}

void EsercizioVeroFalso::ScriviFraseSemplice(int tipo)
{
    // Drawn before the clause is built, because Componi reads it to decide whether the clause
    // comes out true or false.
    RispostaEsatta = Lodrina::Moneta();
    ParteFrase = Lodrina::ParteCasuale();
    Componi(tipo);
    Frase = Proposizione;
}

// The whole sentence is true only when both clauses are; a false one has its
// first, its second or both clauses false, each a third of the time.
void EsercizioVeroFalso::ScriviFraseDoppia(FraseDoppia &d, int tipoPrima, int tipoSeconda)
{
    RispostaEsatta = Lodrina::Moneta();
    d.RispostaDoppia = RispostaEsatta;
    d.PartePrima = Lodrina::ParteCasuale();
    do {
        d.ParteSeconda = Lodrina::ParteCasuale();
    } while (d.ParteSeconda == d.PartePrima);
    if (d.RispostaDoppia == 1) {
        d.RispostaPrima = Lodrina::Moneta();
        d.RispostaSeconda = Lodrina::Moneta();
        // Both clauses true would make the sentence true, so that outcome is redrawn; the other
        // three of the four coin outcomes stay equally likely.
        while (d.RispostaPrima + d.RispostaSeconda == 0) {
            d.RispostaPrima = Lodrina::Moneta();
            d.RispostaSeconda = Lodrina::Moneta();
        }
    } else {
        d.RispostaPrima = 0;
        d.RispostaSeconda = 0;
    }
    // Componi reads ParteFrase and RispostaEsatta, so each clause gets its own part and truth just
    // before it is built.
    ParteFrase = d.PartePrima;
    RispostaEsatta = d.RispostaPrima;
    Componi(tipoPrima);
    Frase = Proposizione;
    ParteFrase = d.ParteSeconda;
    RispostaEsatta = d.RispostaSeconda;
    Componi(tipoSeconda);
    Frase = Frase + Testi(14) + Proposizione;
    // The second clause left its own truth here; the answer is the whole sentence's truth.
    RispostaEsatta = d.RispostaDoppia;
}

void EsercizioVeroFalso::Componi(int tipo)
{
    if (tipo == AlCaso)
        tipo = Lodrina::Moneta() == 1 ? Negativa : Positiva;
    if (tipo == Negativa)
        ComponiFraseNegativa();
    else
        ComponiFrasePositiva();
}

void EsercizioVeroFalso::ComponiFrasePositiva()
{
    Proposizione.clear();
    if (PartiLodrina::Colorata(ParteFrase)) {
        const int propria = Casa[ParteFrase];
        const int riga = RispostaEsatta == 0 ? propria : Lodrina::AltraRiga(propria);
        Proposizione = Testi(PartiLodrina::StemPositivo(ParteFrase)) +
                       NomeColore(riga, PartiLodrina::ColonnaColore(ParteFrase));
    } else {
        Proposizione = Presenza();
    }
}

void EsercizioVeroFalso::ComponiFraseNegativa()
{
    Proposizione.clear();
    if (PartiLodrina::Colorata(ParteFrase)) {
        const int propria = Casa[ParteFrase];
        // A negative clause is true when it denies another colour and false when it denies the
        // house's own colour, the reverse of the positive case.
        const int riga = RispostaEsatta == 0 ? Lodrina::AltraRiga(propria) : propria;
        Proposizione = Testi(PartiLodrina::StemNegativo(ParteFrase)) +
                       NomeColore(riga, PartiLodrina::ColonnaColore(ParteFrase));
    } else {
        Proposizione = Presenza();
    }
}

// Smoke and clouds: the stem that says present or absent, whichever makes
// the clause as true as asked; positive and negative clauses alike.
QString EsercizioVeroFalso::Presenza() const
{
    const bool fumo = ParteFrase == PartiLodrina::Fumo;
    if (!fumo && ParteFrase != PartiLodrina::Nuvole)
        return QString();
    const bool mostrato = Casa[ParteFrase] == 1;
    // Example: smoke shown (1) with a true clause (0) makes direPresente true; smoke absent with a
    // true clause makes it false, so the other stem is used.
    const bool direPresente = mostrato == (RispostaEsatta == 0);
    if (fumo)
        return Testi(direPresente ? 10 : 11);
    return Testi(direPresente ? 16 : 15);
}
