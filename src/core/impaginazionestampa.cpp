/*
 * Lays out the printed table in twips. It shrinks the column widths to fit the page, gives the x
 * of each rule and each text, splits the rows into pages, and cuts a text to a width. Impagina
 * fills pages in order: the first page's table starts under the heading lines. It ends by placing
 * the note lines either under the last row or on a page of their own.
 */
#include "impaginazionestampa.h"

#include <algorithm>
#include <cmath>
#include <numeric>

std::array<double, ImpaginazioneStampa::Colonne>
ImpaginazioneStampa::LarghezzeColonne(const std::array<double, Colonne> &griglia,
                                      double larghezzaPagina, double x)
{
    const double somma = std::accumulate(griglia.begin(), griglia.end(), 0.0);
    // spazi is one Margine plus a Spazio for each column, 660 in all. Example: widths summing
    // 10000 on a 9000 page with x 2 leave 9000 - 2 - 660 = 8338, so the factor is 0.8338 and each
    // width is floored.
    const double spazi = Margine + Colonne * Spazio;
    const double disponibile = larghezzaPagina - x - spazi;
    // A grid with no width, or one that already fits, comes back unchanged.
    if (somma <= 0 || somma <= disponibile)
        return griglia;
    // When the margins alone exceed the page, the factor is 0 and every width becomes 0.
    const double fattore = std::max(0.0, disponibile) / somma;
    std::array<double, Colonne> larghezze{};
    for (int c = 0; c < Colonne; ++c)
        larghezze[c] = std::floor(griglia[c] * fattore);
    return larghezze;
}

double ImpaginazioneStampa::XRiga(const std::array<double, Colonne> &larghezze, double x, int c)
{
    // Each column adds its width plus Spazio. A c past the last column stops at the table's right
    // end.
    for (int i = 0; i <= c && i < Colonne; ++i)
        x += larghezze[i] + Spazio;
    return x;
}

double ImpaginazioneStampa::XTesto(const std::array<double, Colonne> &larghezze, double x, int c)
{
    return (c > 0 ? XRiga(larghezze, x, c - 1) : x) + Margine;
}

double ImpaginazioneStampa::XFine(const std::array<double, Colonne> &larghezze, double x)
{
    return XRiga(larghezze, x, Colonne - 1) + Margine;
}

QList<ImpaginazioneStampa::Pagina> ImpaginazioneStampa::Impagina(const Misure &m)
{
    const double riga = AltezzaRiga(m.altezzaTesto);
    // Grid row 0 is the header, so the data rows are 1 to righe - 1.
    const int datiTotali = std::max(0, m.righe - 1);
    QList<Pagina> pagine;

    Pagina pagina;
    pagina.testa = true;
    pagina.yTabella = m.y + m.altezzaTesta;
    int prossima = 1;
    do {
        pagina.tabella = true;
        pagina.prima = prossima;
        // The header row and at least one data row go on every page, even
        // a page too short for them.
        const double spazio = m.altezzaPagina - pagina.yTabella - riga;
        // Example: page 15000, yTabella 3000 and rows of 300 leave 11700 after the header row,
        // which is room for 39 data rows.
        const int entrano = std::max(1, int(std::floor(spazio / riga)));
        pagina.ultima = std::min(datiTotali, prossima + entrano - 1);
        prossima = pagina.ultima + 1;
        // A page is stored here only when rows still follow. The last table page stays in pagina
        // for the footer check. With no data rows, one page holds the header row alone.
        if (prossima <= datiTotali) {
            pagine.append(pagina);
            pagina = Pagina();
            pagina.yTabella = m.y;
        }
    } while (prossima <= datiTotali);

    // The note lines would start right under the last row, counting the data rows plus the header
    // row.
    const double yPiede = pagina.yTabella + (pagina.RigheDati() + 1) * riga;
    if (yPiede + m.altezzaPiede <= m.altezzaPagina) {
        pagina.piede = true;
        pagina.yPiede = yPiede;
        pagine.append(pagina);
    } else {
        // When the notes do not fit, they go to the top of an extra page that has no table.
        pagine.append(pagina);
        Pagina ultima;
        ultima.piede = true;
        ultima.yPiede = m.y;
        pagine.append(ultima);
    }
    return pagine;
}

QString ImpaginazioneStampa::AccorciaTesto(const QString &testo, double larghezza,
                                           const std::function<double(const QString &)> &misura)
{
    if (misura(testo) <= larghezza)
        return testo;
    // The longest beginning that fits; a binary search keeps a long text cheap.
    qsizetype entra = 0;
    qsizetype troppo = testo.size();
    // Invariant: the first entra characters fit and the first troppo do not. The whole text does
    // not fit, by the check above.
    while (troppo - entra > 1) {
        const qsizetype meta = entra + (troppo - entra) / 2;
        if (misura(testo.first(meta)) <= larghezza)
            entra = meta;
        else
            troppo = meta;
    }
    // Stepping back over a high surrogate keeps a surrogate pair from being cut in half.
    if (entra > 0 && testo[entra - 1].isHighSurrogate())
        --entra;
    return testo.first(entra);
}
