/*
 * Maps the grid control's addressing onto a QTableWidget. Grid row 0 goes to horizontal header
 * items, grid column 0 to vertical header items, and every other cell sits one row and one column
 * lower in the table. The corner cell has no table item, so its text is kept in angolo. Alignment
 * codes per column are stored in allineamenti: NuovaCella applies them to each item it creates,
 * and ImpostaAllineamento reapplies them to items that already exist.
 */
#include "grigliaflex.h"

#include <QEvent>
#include <QHeaderView>

GrigliaFlex::GrigliaFlex(QWidget *parent) : QTableWidget(parent)
{
    // Grid column 0 is the vertical header, so the table holds 4 columns for the grid's 5.
    setColumnCount(Colonne - 1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    // Blank header items are made at once so that Testo on row 0 finds an item and
    // ImpostaAllineamento has one to align.
    for (int c = 0; c < Colonne - 1; ++c)
        setHorizontalHeaderItem(c, NuovaCella(c + 1, QString()));
}

void GrigliaFlex::ImpostaRighe(int righe)
{
    const int prima = rowCount();
    // righe counts the header row: ImpostaRighe(3) gives 2 table rows, and 0 or 1 gives none.
    setRowCount(std::max(0, righe - 1));
    // New rows show no number until one is written, as the grid control does.
    for (int r = prima; r < rowCount(); ++r)
        setVerticalHeaderItem(r, NuovaCella(0, QString()));
}

QString GrigliaFlex::Testo(int riga, int colonna) const
{
    const QTableWidgetItem *cella = nullptr;
    // The corner is not a table item, so its text comes from angolo.
    if (riga == 0 && colonna == 0)
        return angolo;
    if (riga == 0)
        cella = horizontalHeaderItem(colonna - 1);
    else if (colonna == 0)
        cella = verticalHeaderItem(riga - 1);
    else
        cella = item(riga - 1, colonna - 1);
    return cella ? cella->text() : QString();
}

void GrigliaFlex::ImpostaTesto(int riga, int colonna, const QString &testo)
{
    // Out-of-range writes are dropped silently; Rows() includes the header row, so riga may go up
    // to rowCount().
    if (riga < 0 || riga >= Rows() || colonna < 0 || colonna >= Colonne)
        return;
    if (riga == 0 && colonna == 0)
        angolo = testo;
    else if (riga == 0)
        setHorizontalHeaderItem(colonna - 1, NuovaCella(colonna, testo));
    else if (colonna == 0)
        setVerticalHeaderItem(riga - 1, NuovaCella(0, testo));
    else
        setItem(riga - 1, colonna - 1, NuovaCella(colonna, testo));
}

void GrigliaFlex::ImpostaRiga(int riga, const std::array<QString, Colonne> &testi)
{
    for (int c = 0; c < Colonne; ++c)
        ImpostaTesto(riga, c, testi[c]);
}

int GrigliaFlex::Larghezza(int colonna) const
{
    return colonna == 0 ? verticalHeader()->width() : columnWidth(colonna - 1);
}

void GrigliaFlex::ImpostaLarghezza(int colonna, int larghezza)
{
    if (colonna == 0)
        verticalHeader()->setFixedWidth(larghezza);
    else
        setColumnWidth(colonna - 1, larghezza);
}

void GrigliaFlex::ImpostaAllineamento(int colonna, int codice)
{
    // The code is stored first so that cells created later by NuovaCella pick it up; items that
    // already exist are updated below.
    allineamenti[colonna] = codice;
    const Qt::Alignment a = AllineamentoQt(colonna);
    if (colonna == 0) {
        verticalHeader()->setDefaultAlignment(a);
        return;
    }
    if (QTableWidgetItem *h = horizontalHeaderItem(colonna - 1))
        h->setTextAlignment(a);
    for (int r = 0; r < rowCount(); ++r) {
        if (QTableWidgetItem *cella = item(r, colonna - 1))
            cella->setTextAlignment(a);
    }
}

void GrigliaFlex::Pulisci()
{
    angolo.clear();
    // clearContents deletes the items but keeps the row and column counts; the headers are then
    // refilled with blank items aligned as their columns.
    clearContents();
    for (int c = 0; c < Colonne - 1; ++c)
        setHorizontalHeaderItem(c, NuovaCella(c + 1, QString()));
    for (int r = 0; r < rowCount(); ++r)
        setVerticalHeaderItem(r, NuovaCella(0, QString()));
}

// The fixed row and column are part of the grid: they write in its font, not
// in the smaller one the style gives headers.
void GrigliaFlex::changeEvent(QEvent *evento)
{
    QTableWidget::changeEvent(evento);
    if (evento->type() != QEvent::FontChange)
        return;
    horizontalHeader()->setFont(font());
    verticalHeader()->setFont(font());
    // Row height follows the font: its line height plus 8 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
}

Qt::Alignment GrigliaFlex::AllineamentoQt(int colonna) const
{
    // Any code other than 3 gives left alignment, so code 0 becomes AlignLeft | AlignTop.
    const Qt::Alignment orizzontale =
        allineamenti[colonna] == 3 ? Qt::AlignHCenter : Qt::Alignment(Qt::AlignLeft);
    return orizzontale | Qt::AlignTop;
}

QTableWidgetItem *GrigliaFlex::NuovaCella(int colonna, const QString &testo) const
{
    auto *cella = new QTableWidgetItem(testo);
    cella->setTextAlignment(AllineamentoQt(colonna));
    return cella;
}
