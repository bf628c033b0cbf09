/*
 * Draws the grid of houses with one model, and writes the model's description from the program's
 * sentence stems. ImpostaColori fills Case, LodrinaGiusta and ColoreParte. ScriviFrase then reads
 * only ColoreParte: it calls ComponiFrasePositiva once per part and passes each sentence through
 * ScritturaFrasi for its letter case.
 */
#include "descrizionemodello.h"

#include "casuale.h"
#include "lingua.h"
#include "partilodrina.h"
#include "programma.h"
#include "scritturafrasi.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Sentence stems for smoke shown and hidden, and for clouds shown.
constexpr int FumoPresente = 6;    // key "0012"
constexpr int FumoAssente = 7;     // key "0013"
constexpr int NuvolePresenti = 12; // key "0018"

const QString &Testi(int k)
{
    return Programma::Stato().Testi[std::size_t(k)];
}

} // namespace

void DescrizioneModello::ImpostaColori(int NumeroLodrine)
{
    // At least one house is drawn, so LodrinaGiusta stays within 0..n-1 even when NumeroLodrine is
    // zero or negative.
    const int n = std::max(1, NumeroLodrine);
    LodrinaGiusta = Casuale::Da1A(n) - 1;
    Case.clear();
    for (int k = 0; k < n; ++k)
        Case << Lodrina::Casuale();
    ColoreParte = Case[LodrinaGiusta];
    for (int k = 0; k < n; ++k) {
        // The model is skipped. Any other house equal to it is redrawn, and the loop keeps going
        // until that house differs, so each house leaves this loop different from the model.
        while (k != LodrinaGiusta && Case[k] == ColoreParte)
            Case[k] = Lodrina::Casuale();
    }
}

QString DescrizioneModello::ScriviFrase(bool maiuscolo, const QString &chiaveSenzaNuvole) const
{
    QString testo;
    // Indexed by part number, with entry 0 unused. A part already written is drawn again, so no
    // part gets two sentences, and the loop stops after PartiLodrina::Numero sentences.
    std::array<bool, PartiLodrina::Numero + 1> FraseUsata{};
    for (int FrasiScritte = 0; FrasiScritte < PartiLodrina::Numero; ++FrasiScritte) {
        int ParteFrase = Lodrina::ParteCasuale();
        while (FraseUsata[std::size_t(ParteFrase)])
            ParteFrase = Lodrina::ParteCasuale();
        const QString Frase = ComponiFrasePositiva(ParteFrase, chiaveSenzaNuvole);
        testo += ScritturaFrasi::Applica(Frase, maiuscolo) + u".\r\n"_s;
        FraseUsata[std::size_t(ParteFrase)] = true;
    }
    return testo;
}

QString DescrizioneModello::ComponiFrasePositiva(int ParteFrase,
                                                 const QString &chiaveSenzaNuvole) const
{
    if (PartiLodrina::Colorata(ParteFrase)) {
        const int c = ColoreParte[ParteFrase];
        return Testi(PartiLodrina::StemPositivo(ParteFrase)) +
               Programma::Stato().Imp.Colori(c, PartiLodrina::ColonnaColore(ParteFrase));
    }
    if (ParteFrase == PartiLodrina::Fumo)
        return Testi(ColoreParte[ParteFrase] == 1 ? FumoPresente : FumoAssente);
    if (ParteFrase == PartiLodrina::Nuvole)
        return ColoreParte[ParteFrase] == 1 ? Testi(NuvolePresenti)
                                            : Lingua::Testo(chiaveSenzaNuvole);
    // A part that is neither coloured, smoke nor clouds yields an empty sentence.
    return QString();
}
