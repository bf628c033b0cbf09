#pragma once

// Sentence stems for the exercise tests, as the program holds them after
// start-up (the blanks already added), and a reader that takes a built
// sentence apart again to judge it against a house on its own.

#include "lodrina.h"
#include "programma.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace frasiprova {

using namespace Qt::StringLiterals;

inline void CaricaTesti()
{
    auto &t = Programma::Stato().Testi;
    t.fill(QString());
    t[0] = u" "_s;
    const QHash<int, QString> stem = {
        {1, u"il tetto è "_s},
        {2, u"le pareti sono "_s},
        {3, u"le finestre sono "_s},
        {4, u"la porta è "_s},
        {5, u"il gradino è "_s},
        {8, u"uguale"_s},
        {9, u"diverso"_s},
        {10, u"c'è il fumo"_s},
        {11, u"non c'è il fumo"_s},
        {14, u" e "_s},
        {15, u"non ci sono le nuvole"_s},
        {16, u"ci sono le nuvole"_s},
        {17, u"uguali"_s},
        {18, u"diverse"_s},
        {19, u"diversa"_s},
        {20, u"il comignolo è "_s},
        {21, u"il comignolo non è "_s},
        {22, u"il tetto non è "_s},
        {23, u"le pareti non sono "_s},
        {24, u"la porta non è "_s},
        {25, u"le finestre non sono "_s},
        {26, u"il gradino non è "_s},
        {27, u"il fumo non è "_s},
        {28, u"il fumo è "_s},
        {29, u"il cielo non è "_s},
        {30, u"il cielo è "_s},
    };
    for (auto it = stem.cbegin(); it != stem.cend(); ++it)
        t[std::size_t(it.key())] = it.value();
    Programma::Stato().Imp.Colori.ImpostaNomiColori();
}

// One clause read back: its part, whether it was worded negatively (parts 1
// to 6 only) and whether it is true of the house.
struct Clausola {
    int parte = 0;
    bool negativa = false;
    bool vera = false;
};

inline std::optional<Clausola> LeggiClausola(const QString &testo, const Lodrina &casa)
{
    const auto &t = Programma::Stato().Testi;
    const auto &colori = Programma::Stato().Imp.Colori;
    if (testo == t[10] || testo == t[11])
        return Clausola{7, false, (testo == t[10]) == (casa[7] == 1)};
    if (testo == t[16] || testo == t[15])
        return Clausola{8, false, (testo == t[16]) == (casa[8] == 1)};
    // stem index, part, negative, colour-name column
    const int stem[12][4] = {{20, 1, 0, 1}, {1, 2, 0, 1},  {2, 3, 0, 4},  {3, 4, 0, 4},
                             {4, 5, 0, 3},  {5, 6, 0, 1},  {21, 1, 1, 1}, {22, 2, 1, 1},
                             {23, 3, 1, 4}, {25, 4, 1, 4}, {24, 5, 1, 3}, {26, 6, 1, 1}};
    for (const auto &s : stem) {
        const QString &inizio = t[std::size_t(s[0])];
        if (!testo.startsWith(inizio))
            continue;
        const QString nome = testo.mid(inizio.size());
        for (int riga = 1; riga <= 4; ++riga) {
            if (colori(riga, s[3]) == nome) {
                const bool propria = casa[s[1]] == riga;
                return Clausola{s[1], s[2] == 1, s[2] == 1 ? !propria : propria};
            }
        }
    }
    return std::nullopt;
}

// The clauses of a sentence joined by the connective.
inline QList<std::optional<Clausola>> LeggiFrase(const QString &frase, const Lodrina &casa)
{
    QList<std::optional<Clausola>> clausole;
    for (const QString &parte : frase.split(Programma::Stato().Testi[14]))
        clausole << LeggiClausola(parte, casa);
    return clausole;
}

} // namespace frasiprova
