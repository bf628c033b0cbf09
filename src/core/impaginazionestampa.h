#pragma once

#include <QList>
#include <QString>

#include <array>
#include <functional>

// Where the printed results table goes on the pages: the lines above the
// table on the first page, the table rows spread over as many pages as they
// need (the header row again at the top of every page), the note lines after
// the last row. All measures are in twips, from the printable area's corner.
class ImpaginazioneStampa final {
  public:
    static constexpr int Colonne = 5;
    // Between a rule and the text next to it.
    static constexpr double Margine = 60;
    // Added to every column width: a margin on each side of the text.
    static constexpr double Spazio = 2 * Margine;

    struct Misure {
        double larghezzaPagina = 0;
        double altezzaPagina = 0;
        double x = 2;            // the table's left edge
        double y = 2;            // the top of the printout
        double altezzaTesta = 0; // the lines above the table
        double altezzaTesto = 0; // one text line in the table's font
        double altezzaPiede = 0; // the note lines under the table
        int righe = 1;           // grid rows, header row included
    };

    struct Pagina {
        bool testa = false;   // the lines above the table are on this page
        bool tabella = false; // a piece of the table (its header row first)
        double yTabella = 0;
        int prima = 1; // the data rows on this page: prima to ultima
        int ultima = 0;
        bool piede = false; // the note lines are on this page
        double yPiede = 0;

        int RigheDati() const { return ultima >= prima ? ultima - prima + 1 : 0; }
        friend bool operator==(const Pagina &, const Pagina &) = default;
    };

    static double AltezzaRiga(double altezzaTesto) { return 2 * Margine + altezzaTesto; }

    // The grid's column widths, narrowed in proportion when the table would
    // not fit in the page's width.
    static std::array<double, Colonne> LarghezzeColonne(const std::array<double, Colonne> &griglia,
                                                        double larghezzaPagina, double x);
    // Left edge of the text of column c, and the table's right edge.
    static double XTesto(const std::array<double, Colonne> &larghezze, double x, int c);
    static double XFine(const std::array<double, Colonne> &larghezze, double x);
    // The rule between column c and column c + 1.
    static double XRiga(const std::array<double, Colonne> &larghezze, double x, int c);

    static QList<Pagina> Impagina(const Misure &misure);

    // The text shortened from its end until misura of it is not wider than
    // larghezza; a text that fits comes back whole. misura must grow with the
    // text's length, as a font's text width does.
    static QString AccorciaTesto(const QString &testo, double larghezza,
                                 const std::function<double(const QString &)> &misura);
};
