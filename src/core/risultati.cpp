#include "risultati.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRisultati, "velmorandi.results")

void Risultati::AvviaEsercizio(const QString &nome)
{
    if (riga + 1 > UltimaRiga)
        FaiSpazio(false);
    ++riga;
    tabella[riga][0] = nome;
}

void Risultati::ScriviRigaRisultati(int livello)
{
    tabella[riga][1] = QString::number(livello);
    tabella[riga][2] = QString::number(Esatte);
    tabella[riga][3] = QString::number(Errori);
    if (riga == UltimaRiga)
        FaiSpazio(true);
    ++riga;
}

void Risultati::Svuota()
{
    for (int r = 0; r <= std::min(riga, UltimaRiga); ++r)
        tabella[r].fill(QString());
    riga = 0;
    scartate = 0;
}

// Drops the oldest exercise (its rows and the empty row after it) and moves
// everything up. When the exercise being played fills the whole table, its
// oldest level row after the first is dropped instead.
void Risultati::FaiSpazio(bool inCorso)
{
    int fine = 1;
    while (fine <= UltimaRiga && !tabella[fine][1].isEmpty())
        ++fine; // fine: the empty row that ends the oldest exercise
    int primo = 1;
    int quante = fine; // rows 1 to fine
    if (inCorso && fine > riga) {
        primo = 2;
        quante = 1;
    }
    const int ultima = riga;
    for (int r = primo; r + quante <= ultima; ++r)
        tabella[r] = tabella[r + quante];
    for (int r = ultima - quante + 1; r <= ultima; ++r)
        tabella[r].fill(QString());
    riga -= quante;
    scartate += quante;
    qCInfo(lcRisultati) << "results table full: dropped" << quante << "old rows";
}
