/*
 * Builds what the results grid shows from a results table or from a log: each data row carries its
 * number, counted from 1, in column 0 and four cell texts after it. Widths come from a single unit
 * taken from the grid's width, and every column has a fixed alignment.
 */
#include "grigliarisultati.h"

#include "risultati.h"

#include <algorithm>
#include <cmath>

std::array<int, GrigliaRisultati::Colonne> GrigliaRisultati::Larghezze(double larghezzaGriglia)
{
    // The unit is the rounded width divided by 24 with the remainder dropped. A width of 600.4
    // rounds to 600, giving u = 25 and widths 25, 250, 100, 100, 100. A negative width divides to
    // 0 or below, so max makes every width 0.
    const int u = std::max(0, int(std::lround(larghezzaGriglia)) / 24);
    return {u, 10 * u, 4 * u, 4 * u, 4 * u};
}

std::array<GrigliaRisultati::Allineamento, GrigliaRisultati::Colonne>
GrigliaRisultati::Allineamenti()
{
    return {CentroAlto, CentroAlto, CentroAlto, SinistraAlto, SinistraAlto};
}

GrigliaRisultati::Riga GrigliaRisultati::Intestazione(const QString &esercizio,
                                                      const QString &livello, const QString &esatte,
                                                      const QString &errori)
{
    return {QString(), esercizio, livello, esatte, errori};
}

QList<GrigliaRisultati::Riga> GrigliaRisultati::Righe(const Risultati &risultati)
{
    // The row count is clamped to 0..UltimaRiga, so a negative RigaRisultati yields no rows and
    // reserve never gets a negative size.
    const int ultima = std::clamp(risultati.RigaRisultati(), 0, Risultati::UltimaRiga);
    QList<Riga> righe;
    righe.reserve(ultima);
    for (int r = 1; r <= ultima; ++r) {
        righe.append({QString::number(r), risultati.Cella(r, 0), risultati.Cella(r, 1),
                      risultati.Cella(r, 2), risultati.Cella(r, 3)});
    }
    return righe;
}

QList<GrigliaRisultati::Riga> GrigliaRisultati::Righe(const Registro &registro)
{
    QList<Riga> righe;
    righe.reserve(registro.Righe.size());
    int r = 0;
    // Each row of the log must hold at least four cells, because cells 0 to 3 are read by index.
    for (const auto &celle : registro.Righe) {
        ++r;
        righe.append({QString::number(r), celle[0], celle[1], celle[2], celle[3]});
    }
    return righe;
}
