/*
 * Draws the results printout with QPainter and sends it to a CUPS queue. ImpaginazioneStampa plans
 * the layout in twips from the measures gathered here (page size, header height, row height,
 * footer height), and Pennello converts twips to the printer's pixels when drawing. Disegna walks
 * the pages returned by Impagina and, as each page's flags say, draws the header, a slice of the
 * table and the note. Stampa passes Disegna as the drawing step of a CodaCups job on a landscape
 * page.
 */
#include "stampagriglia.h"

#include "codacups.h"
#include "impaginazionestampa.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QPainter>
#include <QPrinter>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcStampaGriglia, "velmorandi.results.print")

namespace {

// Distances are planned in twips and drawn in the printer's own pixels.
class Pennello {
  public:
    // punti is pixels per twip, with 1440 twips to the inch: at 600 dpi one twip is about 0.417
    // px, and 1440 twips is 600 px.
    Pennello(QPainter *p, double dpi) : painter(p), punti(dpi / 1440.0) {}

    double Px(double twips) const { return twips * punti; }
    double Twips(double px) const { return px / punti; }

    double Altezza(const QFont &font) const
    {
        // Measured on the printer device, so heights match the printer's resolution, not the
        // screen's.
        return Twips(QFontMetricsF(font, painter->device()).lineSpacing());
    }
    double Larghezza(const QFont &font, const QString &testo) const
    {
        return Twips(QFontMetricsF(font, painter->device()).horizontalAdvance(testo));
    }
    // Text whose top is at y; returns the y of the next line.
    double Testo(const QFont &font, double x, double y, const QString &testo) const
    {
        painter->setFont(font);
        const QFontMetricsF metriche(font, painter->device());
        // drawText places text by its baseline; adding the ascent puts the text's top at y.
        painter->drawText(QPointF(Px(x), Px(y) + metriche.ascent()), testo);
        return y + Altezza(font);
    }
    void Linea(double x1, double y1, double x2, double y2) const
    {
        painter->drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
    }
    void Rettangolo(double x1, double y1, double x2, double y2) const
    {
        painter->drawRect(QRectF(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2))));
    }

  private:
    QPainter *painter;
    double punti;
};

QFont arial(double punti)
{
    QFont font(u"arial"_s);
    font.setPointSizeF(punti);
    return font;
}

const QString rientro = u"    "_s;
// Left and top offsets of everything drawn, in twips.
constexpr double X = 2;
constexpr double Y = 2;

struct Caratteri {
    QFont base = arial(10);
    QFont nome = arial(16);
    QFont titolo = arial(14);
    QFont tabella = arial(12);
};

double AltezzaTesta(const Pennello &p, const Caratteri &f)
{
    // Space reserved above the table: one base-font line, two name-font lines (the name and a
    // blank line), and four title-font lines starting at the title.
    return p.Altezza(f.base) + 2 * p.Altezza(f.nome) + 4 * p.Altezza(f.titolo);
}

void DisegnaTesta(const Pennello &p, const Caratteri &f, const StampaGriglia::Contenuto &c)
{
    double y = p.Testo(f.base, X, Y, c.utente);
    // The extra name-font height leaves one blank line between the name and the title.
    y = p.Testo(f.nome, X, y, rientro + c.nome) + p.Altezza(f.nome);
    p.Testo(f.titolo, X, y, rientro + c.titolo);
}

void DisegnaRiga(const Pennello &p, const Caratteri &f, const GrigliaRisultati::Riga &riga,
                 const std::array<double, ImpaginazioneStampa::Colonne> &larghezze, double y)
{
    const auto misura = [&](const QString &t) { return p.Larghezza(f.tabella, t); };
    for (int c = 0; c < ImpaginazioneStampa::Colonne; ++c) {
        // AccorciaTesto fits the text to the column width using the table font's measure; texts
        // that come back empty are not drawn.
        const QString testo = ImpaginazioneStampa::AccorciaTesto(riga[c], larghezze[c], misura);
        if (!testo.isEmpty())
            p.Testo(f.tabella, ImpaginazioneStampa::XTesto(larghezze, X, c), y, testo);
    }
}

void DisegnaTabella(const Pennello &p, const Caratteri &f, const StampaGriglia::Contenuto &c,
                    const ImpaginazioneStampa::Pagina &pagina,
                    const std::array<double, ImpaginazioneStampa::Colonne> &larghezze)
{
    const double altezzaRiga = ImpaginazioneStampa::AltezzaRiga(p.Altezza(f.tabella));
    const double xFine = ImpaginazioneStampa::XFine(larghezze, X);
    double y = pagina.yTabella;
    // Row 0, the header row, is drawn at the top of every page. value() yields an empty row for a
    // missing index, so a log with no rows still prints a header line.
    DisegnaRiga(p, f, c.righe.value(0), larghezze, y + ImpaginazioneStampa::Margine);
    y += altezzaRiga;
    for (int r = pagina.prima; r <= pagina.ultima; ++r) {
        // A rule above each data row separates it from the row before; the frame and the column
        // rules follow once the table's bottom y is known.
        p.Linea(X, y, xFine, y);
        DisegnaRiga(p, f, c.righe.value(r), larghezze, y + ImpaginazioneStampa::Margine);
        y += altezzaRiga;
    }
    p.Rettangolo(X, pagina.yTabella, xFine, y);
    // Only the inner column rules are drawn here; the frame already gives the two outer edges.
    for (int col = 0; col < ImpaginazioneStampa::Colonne - 1; ++col) {
        const double x = ImpaginazioneStampa::XRiga(larghezze, X, col);
        p.Linea(x, pagina.yTabella, x, y);
    }
}

QString motivo(const char *testo)
{
    return QCoreApplication::translate("StampaGriglia", testo);
}

} // namespace

bool StampaGriglia::Disegna(QPrinter *stampante, const Contenuto &c, QString *errore)
{
    QPainter painter;
    if (!painter.begin(stampante)) {
        if (errore)
            *errore = motivo("La stampa non può cominciare.");
        return false;
    }
    // Pen width is 1/144 inch and at least 1 pixel: at 600 dpi it is about 4.17 px.
    painter.setPen(QPen(Qt::black, std::max(1.0, stampante->resolution() / 144.0)));
    const Pennello p(&painter, stampante->resolution());
    const Caratteri f;

    ImpaginazioneStampa::Misure m;
    m.larghezzaPagina = p.Twips(stampante->width());
    m.altezzaPagina = p.Twips(stampante->height());
    m.x = X;
    m.y = Y;
    m.altezzaTesta = AltezzaTesta(p, f);
    m.altezzaTesto = p.Altezza(f.tabella);
    m.altezzaPiede = 2 * p.Altezza(f.tabella);
    // At least one row, so Impagina plans a header row even when righe is empty.
    m.righe = std::max<int>(1, int(c.righe.size()));
    std::array<double, ImpaginazioneStampa::Colonne> griglia{};
    for (int col = 0; col < ImpaginazioneStampa::Colonne; ++col)
        griglia[col] = 15.0 * c.larghezze[col];
    const auto larghezze = ImpaginazioneStampa::LarghezzeColonne(griglia, m.larghezzaPagina, X);

    const auto pagine = ImpaginazioneStampa::Impagina(m);
    for (qsizetype i = 0; i < pagine.size(); ++i) {
        // A new page is started before every page except the first; if that fails, the painter is
        // ended and the reason reported.
        if (i > 0 && !stampante->newPage()) {
            if (errore)
                *errore = motivo("Una nuova pagina non può cominciare.");
            painter.end();
            return false;
        }
        const auto &pagina = pagine[i];
        if (pagina.testa)
            DisegnaTesta(p, f, c);
        if (pagina.tabella)
            DisegnaTabella(p, f, c, pagina, larghezze);
        if (pagina.piede)
            p.Testo(f.tabella, X, pagina.yPiede, rientro + c.nota);
    }
    // The result of end() is returned, so a failure while finishing the output shows as false.
    return painter.end();
}

StampaGriglia::Esito StampaGriglia::Cerca(const QString &nome, QPrinterInfo *info)
{
    return CodaCups::Cerca(nome, info);
}

bool StampaGriglia::Stampa(const QPrinterInfo &info, const Contenuto &c, const QString &documento,
                           QString *errore)
{
    // The queue's own paper, or the one the user chose for it, turned landscape.
    const QPageLayout pagina = CodaCups::Pagina(info, QPageSize(), QPageLayout::Landscape);
    qCInfo(lcStampaGriglia) << "printing" << c.righe.size() << "rows on" << info.printerName();
    const CodaCups::Lavoro lavoro = CodaCups::Stampa(
        info.printerName(), pagina, documento,
        [&c](QPrinter *stampante, QString *e) { return Disegna(stampante, c, e); });
    if (errore)
        *errore = lavoro.errore;
    // Success needs both the drawing and a job id from the queue; id 0 counts as no job.
    return lavoro.disegnato && lavoro.id != 0;
}
