#pragma once

#include "lodrina.h"

#include <QList>
#include <QString>

// The houses of a grid and the model house described to the pupil
// ("Trova gli intrusi", "Indovina chi?"): every house gets eight features at
// random, one of them is the model, and the description lists the model's
// eight features, one line each, in a random order.
//
// No other house may carry all eight features of the model: the answers go
// by the model's place, so such a twin would be judged wrong though it fits
// the description. A twin is drawn again until it differs.
class DescrizioneModello final {
  public:
    QList<Lodrina> Case;   // the houses of the grid, 0..NumeroLodrine-1
    int LodrinaGiusta = 0; // the model's place in the grid
    Lodrina ColoreParte;   // the model's features

    // The model's place, then the houses in grid order, each drawn as a
    // random house; then every twin of the model drawn again.
    void ImpostaColori(int NumeroLodrine);

    // The eight lines of the description in a random order, each in the
    // letter case asked, ended by "." and CR LF. The sentence for a model
    // without clouds is the text of chiaveSenzaNuvole in the current
    // language, read when it is needed.
    QString ScriviFrase(bool maiuscolo, const QString &chiaveSenzaNuvole) const;

    // The sentence that states one feature (1..8) of the model, before its
    // letter case: the part's stem and its colour name, or the sentence on
    // smoke or clouds.
    QString ComponiFrasePositiva(int ParteFrase, const QString &chiaveSenzaNuvole) const;
};
