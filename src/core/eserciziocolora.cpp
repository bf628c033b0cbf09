#include "eserciziocolora.h"

#include "casuale.h"
#include "lodrina.h"
#include "partilodrina.h"
#include "programma.h"

using namespace Qt::StringLiterals;

namespace {

enum Tipo { Positiva, Negativa, AlCaso };

const QString Fatta = u"fatta"_s;
const QString FineRiga = u"\r\n"_s;

const QString &Testi(int k)
{
    return Programma::Stato().Testi[std::size_t(k)];
}

const QString &NomeColore(int riga, int colonna)
{
    return Programma::Stato().Imp.Colori(riga, colonna);
}

int ParteCasuale()
{
    return Casuale::Da1A(EsercizioColora::Parti);
}

int ProssimoColore(int colore)
{
    return colore + 1 == 5 ? 1 : colore + 1;
}

} // namespace

void EsercizioColora::Genera(int livello, bool scansioneAttiva, bool maiuscoloAttivo)
{
    Livello = livello;
    scansione = scansioneAttiva;
    maiuscolo = maiuscoloAttivo;
    VerificaAbilitata = true;
    AvantiAbilitato = false;
    AvantiEvidenziato = false;
    Finito = false;
    Contorno = 0;
    Testo.clear();
    FrasiFatte = 0;
    ColoreCorrente = 0;
    ColoreDato.fill(0);
    ImpostaColori();
    ScriviFrase();
}

// The house itself is painted grey by the window; only smoke and clouds are drawn.
void EsercizioColora::ImpostaColori()
{
    ColoreFrase[PartiLodrina::Fumo] = Lodrina::Moneta();
    ColoreFrase[PartiLodrina::Nuvole] = Lodrina::Moneta();
}

void EsercizioColora::ScriviFrase()
{
    switch (Livello) {
    case 1:
    case 4:
        ScriviFrasi(Positiva);
        break;
    case 2:
    case 5:
        ScriviFrasi(Negativa);
        break;
    case 3:
    case 6:
        ScriviFrasi(AlCaso);
        break;
    default:
        return;
    }
    if (Livello <= 3)
        PresentaFrasi();
    else
        PresentaFraseUnica();
}

// One sentence per part, in part order; for a sentence of either kind the
// coin comes before the colour.
void EsercizioColora::ScriviFrasi(int tipo)
{
    for (int i = 1; i <= Parti; ++i) {
        int kind = tipo;
        if (kind == AlCaso)
            kind = Lodrina::Moneta() == 0 ? Positiva : Negativa;
        ColoreFrase[i] = Lodrina::RigaCasuale();
        ParteCorrente = i;
        auto &validi = ColoriValidi[std::size_t(i)];
        const bool negativa = kind == Negativa;
        validi.fill(negativa);
        validi[0] = true;
        validi[std::size_t(ColoreFrase[i])] = !negativa;
        negativa ? ComponiFraseNegativa() : ComponiFrasePositiva();
        QString frase = Frase + u'.';
        if (maiuscolo)
            frase = frase.toUpper();
        Frasi[std::size_t(i)] = {frase, QString()};
    }
}

void EsercizioColora::ComponiFrasePositiva()
{
    Frase.clear();
    if (PartiLodrina::Colorata(ParteCorrente))
        Frase = Testi(PartiLodrina::StemPositivo(ParteCorrente)) +
                NomeColore(ColoreFrase[ParteCorrente], PartiLodrina::ColonnaColore(ParteCorrente));
}

void EsercizioColora::ComponiFraseNegativa()
{
    Frase.clear();
    if (PartiLodrina::Colorata(ParteCorrente))
        Frase = Testi(PartiLodrina::StemNegativo(ParteCorrente)) +
                NomeColore(ColoreFrase[ParteCorrente], PartiLodrina::ColonnaColore(ParteCorrente));
}

bool EsercizioColora::Presentata(int parte) const
{
    return Frasi[std::size_t(parte)][1] == Fatta;
}

// Levels 1 to 3: the next sentence alone, or the finished exercise with the
// six sentences in part order.
void EsercizioColora::PresentaFrasi()
{
    if (FrasiFatte != Parti) {
        do {
            ParteCorrente = ParteCasuale();
        } while (Presentata(ParteCorrente));
        Testo = Frasi[std::size_t(ParteCorrente)][0];
        Frasi[std::size_t(ParteCorrente)][1] = Fatta;
        if (scansione)
            Contorno = ParteCorrente;
        return;
    }
    Testo.clear();
    for (int i = 1; i <= Parti; ++i)
        Testo += Frasi[std::size_t(i)][0] + FineRiga;
    VerificaAbilitata = false;
    AvantiAbilitato = true;
    Conclude();
}

// Levels 4 to 6: the six sentences in a random order, one a line.
void EsercizioColora::PresentaFraseUnica()
{
    Testo.clear();
    FrasiFatte = 0;
    while (FrasiFatte < Parti) {
        do {
            ParteCorrente = ParteCasuale();
        } while (Presentata(ParteCorrente));
        Testo += Frasi[std::size_t(ParteCorrente)][0] + FineRiga;
        ++FrasiFatte;
        Frasi[std::size_t(ParteCorrente)][1] = Fatta;
    }
    FrasiFatte = 0;
    if (!scansione)
        return;
    for (int i = 1; i <= Parti; ++i)
        Frasi[std::size_t(i)][1].clear();
    PresentaUnaPerVolta();
}

// Levels 4 to 6 by switch: the next part drawn and outlined; its sentence is
// found among the six already shown.
void EsercizioColora::PresentaUnaPerVolta()
{
    if (FrasiFatte != Parti) {
        do {
            ParteCorrente = ParteCasuale();
        } while (Presentata(ParteCorrente));
        Frasi[std::size_t(ParteCorrente)][1] = Fatta;
        if (scansione)
            Contorno = ParteCorrente;
        return;
    }
    Conclude();
}

// The end of an exercise; by switch the highlight goes to the new-exercise button.
void EsercizioColora::Conclude()
{
    Finito = true;
    Contorno = 0;
    if (scansione) {
        AvantiEvidenziato = true;
        ColoreCorrente = Concluso;
    }
}

bool EsercizioColora::Aperta(int parte) const
{
    return PartiLodrina::Colorata(parte) && ColoriValidi[std::size_t(parte)][0];
}

bool EsercizioColora::Giusta(int parte) const
{
    if (!PartiLodrina::Colorata(parte))
        return false;
    const int colore = ColoreDato[std::size_t(parte)];
    return colore >= 1 && colore <= 4 && ColoriValidi[std::size_t(parte)][std::size_t(colore)];
}

// The cycle is the house's, not the part's: a click on a locked part moves it on too.
int EsercizioColora::ClicParte(int n)
{
    if (!PartiLodrina::Colorata(n))
        return 0;
    ColoreCorrente = ProssimoColore(ColoreCorrente);
    if (!Aperta(n))
        return 0;
    ColoreDato[std::size_t(n)] = ColoreCorrente;
    return n;
}

EsercizioColora::Esito EsercizioColora::Verifica()
{
    if (Finito || !VerificaAbilitata)
        return {};
    if (Livello >= 1 && Livello <= 3)
        return VerificaFrase();
    if (Livello >= 4 && Livello <= LivelloMassimo)
        return VerificaCasa();
    return {};
}

// Levels 1 to 3: the current sentence only.
EsercizioColora::Esito EsercizioColora::VerificaFrase()
{
    Esito esito;
    if (!GiudicaParte(ParteCorrente, esito))
        return esito;
    PresentaFrasi();
    esito.Finito = Finito;
    return esito;
}

// Part p judged alone: nothing for a part without colour, one error for a
// wrong colour, one right answer for the right one (its colour then spent).
// True when the colour was right.
bool EsercizioColora::GiudicaParte(int p, Esito &esito)
{
    if (!PartiLodrina::Colorata(p) || ColoreDato[std::size_t(p)] == 0)
        return false;
    if (!Giusta(p)) {
        esito.Errori = 1;
        esito.suono = Suono::No;
        return false;
    }
    esito.Esatte = 1;
    esito.suono = Suono::Si;
    ColoriValidi[std::size_t(p)][0] = false;
    ++FrasiFatte;
    return true;
}

// Levels 4 to 6: the whole house, part by part; a grey part ends the check
// without a sound, every wrong part is one error, a right house six right
// answers with one sound.
EsercizioColora::Esito EsercizioColora::VerificaCasa()
{
    Esito esito;
    FrasiFatte = 0;
    for (int i = 1; i <= Parti; ++i) {
        if (ColoreDato[std::size_t(i)] == 0) {
            FrasiFatte = 0;
            return esito;
        }
        if (Giusta(i)) {
            ColoriValidi[std::size_t(i)][0] = false;
            ++FrasiFatte;
        } else {
            ++esito.Errori;
        }
    }
    if (FrasiFatte == Parti) {
        esito.suono = Suono::Si;
        esito.Esatte = Parti;
        VerificaAbilitata = false;
        AvantiAbilitato = true;
        Finito = true;
        esito.Finito = true;
    } else {
        esito.suono = Suono::No;
        FrasiFatte = 0;
    }
    return esito;
}

int EsercizioColora::PassoColore()
{
    if (ColoreCorrente == Concluso)
        return 0;
    ColoreCorrente = ProssimoColore(ColoreCorrente);
    if (!Aperta(ParteCorrente))
        return 0;
    ColoreDato[std::size_t(ParteCorrente)] = ColoreCorrente;
    return ParteCorrente;
}

// Every level is judged part by part by switch.
EsercizioColora::Esito EsercizioColora::Seleziona()
{
    Esito esito;
    if (ColoreCorrente == Concluso) {
        AvantiEvidenziato = false;
        esito.NuovoEsercizio = true;
        return esito;
    }
    if (!GiudicaParte(ParteCorrente, esito))
        return esito;
    DeColoraContorno();
    if (Livello >= 4)
        PresentaUnaPerVolta();
    else
        PresentaFrasi();
    esito.Finito = Finito;
    return esito;
}
