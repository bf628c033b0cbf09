/*
 * Keeps one reward counter per window name in a table that lives for the whole run, and draws the
 * reward movies from the numbered SVG files of the "animazioni" folder.
 */
#include "premi.h"

#include "cartelle.h"
#include "casuale.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

QHash<QString, Premi> &contatori()
{
    static QHash<QString, Premi> c;
    return c;
}

QString cartellaPremi()
{
    return Cartelle::CartellaApplicazione() + u"animazioni/"_s;
}

} // namespace

Premi &Premi::DellaFinestra(const QString &finestra)
{
    // The first lookup of a name inserts a counter at 0.
    return contatori()[finestra];
}

void Premi::AzzeraTutti()
{
    contatori().clear();
}

bool Premi::ContaEsatta()
{
    ++EsattePremio;
    // With OgniEsatte 10, answers 1 to 9 return false and the tenth resets the count and returns
    // true.
    if (EsattePremio < OgniEsatte)
        return false;
    EsattePremio = 0;
    return true;
}

int Premi::NumeroFilmati()
{
    return int(Cartelle::Elenca(cartellaPremi(), u".svg"_s).size());
}

QString Premi::FilmatoPremio()
{
    const int k = Casuale::Da1A(NumeroFilmati());
    // The file name is matched regardless of letter case, so "3.SVG" is found for k = 3.
    return Cartelle::TrovaSenzaMaiuscole(cartellaPremi(), QString::number(k) + u".svg"_s);
}
