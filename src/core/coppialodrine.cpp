/*
 * Draws a pair of houses that differ in a chosen number of parts, and judges where the pupil
 * points. ImpostaColori must run first: it fills Case, ParteCambiata and the private difference
 * count that Rispondi, DaTrovare and Finito read. Each right answer clears one ParteCambiata entry
 * and raises DifferenzeTrovate. ParteDaComando turns a click message into the part number that
 * Rispondi takes.
 */
#include "coppialodrine.h"

#include "casuale.h"
#include "partilodrina.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

void CoppiaLodrine::ImpostaColori(int Livello, bool fumoENuvoleMostrati)
{
    Lodrina &prima = Case[PrimaCasa];
    Lodrina &seconda = Case[SecondaCasa];
    prima = Lodrina::Casuale();
    if (fumoENuvoleMostrati) {
        prima[PartiLodrina::Fumo] = 1;
        prima[PartiLodrina::Nuvole] = 1;
    }
    // Clearing both the change flags and the found count here keeps the draw below and Finito tied
    // to this pair alone.
    ParteCambiata.fill(0);
    seconda = prima;
    DifferenzeTrovate = 0;

    // scelta bounds both the part draw and the clamp. With smoke and clouds shown, only parts 1..6
    // may change, so Livello 8 becomes 6. Without the clamp, the do-while below could never find
    // an unchanged part and would not end.
    const int scelta = fumoENuvoleMostrati ? PartiLodrina::Colorate : PartiLodrina::Numero;
    differenze = std::clamp(Livello, 0, scelta);
    for (int k = 0; k < differenze; ++k) {
        int parte = 0;
        do {
            parte = Casuale::Da1A(scelta);
        } while (ParteCambiata[std::size_t(parte)] == 1);
        ParteCambiata[std::size_t(parte)] = 1;
        seconda[parte] = PartiLodrina::Colorata(parte) ? Lodrina::AltraRiga(prima[parte])
                                                       : AltraMoneta(prima[parte]);
    }
}

// A coin drawn again as long as it equals the given one.
int CoppiaLodrine::AltraMoneta(int moneta)
{
    int altra = Lodrina::Moneta();
    while (altra == moneta)
        altra = Lodrina::Moneta();
    return altra;
}

CoppiaLodrine::Esito CoppiaLodrine::Rispondi(int parte, int casaRiparata)
{
    if (parte < 1 || parte > PartiLodrina::Numero || ParteCambiata[std::size_t(parte)] != 1)
        return Esito::Sbagliata;
    // Any casaRiparata other than PrimaCasa repairs the second house, and 1 - riparata then names
    // the other house (0 to 1, 1 to 0).
    const int riparata = casaRiparata == PrimaCasa ? PrimaCasa : SecondaCasa;
    Case[std::size_t(riparata)][parte] = Case[std::size_t(1 - riparata)][parte];
    ParteCambiata[std::size_t(parte)] = 0;
    ++DifferenzeTrovate;
    return Esito::Giusta;
}

int CoppiaLodrine::DaTrovare() const
{
    return int(std::count(ParteCambiata.begin(), ParteCambiata.end(), 1));
}

int CoppiaLodrine::ParteDaComando(const QString &comando)
{
    static const QRegularExpression numero(
        QStringLiteral(R"(^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))"));
    const QRegularExpressionMatch m = numero.match(comando);
    if (!m.hasMatch())
        return 0;
    // "2.5 x" captures 2.5, which the default rounding mode takes to 2. "1e9" is finite but above
    // 32767, so it gives -1. A text that starts with a letter fails the match and gives 0.
    const double valore = std::nearbyint(m.captured(1).toDouble());
    if (!std::isfinite(valore) || std::abs(valore) > 32767)
        return -1;
    return int(valore);
}
