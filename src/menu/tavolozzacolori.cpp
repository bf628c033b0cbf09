/*
 * Creates one CasellaColorata for each literal of Tavolozza::TavolozzaVB, indexed by its position,
 * and forwards each cell's click through the widget's own signal. Disponi places every cell on its
 * GrigliaTavolozza rectangle, scaled to the widget's current size, once at construction and again
 * on every resize.
 */
#include "tavolozzacolori.h"

#include "casellacolorata.h"
#include "colorevb.h"
#include "grigliatavolozza.h"
#include "tavolozza.h"

#include <algorithm>
#include <cmath>

namespace {

// "&H0000CCFF&" read as the number it spells.
QColor coloreLetterale(const QString &letterale)
{
    bool ok = false;
    // Drops the two leading characters and the trailing one and reads the rest as hexadecimal;
    // text that does not parse gives an invalid QColor.
    const uint valore = letterale.mid(2, letterale.size() - 3).toUInt(&ok, 16);
    return ok ? ColoreVB::InQColor(double(valore)) : QColor();
}

} // namespace

TavolozzaColori::TavolozzaColori(QWidget *parent) : QWidget(parent)
{
    const QStringList &letterali = Tavolozza::TavolozzaVB();
    caselle.reserve(letterali.size());
    for (int k = 0; k < letterali.size(); ++k) {
        auto *casella = new CasellaColorata(k, coloreLetterale(letterali[k]), this);
        connect(casella, &CasellaColorata::Click, this, &TavolozzaColori::CasellaColorata_Click);
        caselle << casella;
    }
    Disponi();
}

void TavolozzaColori::resizeEvent(QResizeEvent *)
{
    Disponi();
}

void TavolozzaColori::Disponi()
{
    // A single factor serves both axes, the smaller of the two ratios, so the grid keeps its
    // proportions.
    const double scala = std::min(double(width()) / GrigliaTavolozza::Larghezza,
                                  double(height()) / GrigliaTavolozza::Altezza);
    auto px = [scala](int twips) { return int(std::lround(twips * scala)); };
    for (CasellaColorata *casella : std::as_const(caselle)) {
        const QRect r = GrigliaTavolozza::Rettangolo(casella->Indice());
        const int x = px(r.left());
        const int y = px(r.top());
        // Each cell's right and bottom edges are rounded from the scaled end and not from the
        // scaled width, so neighbours meet with no gap: at scale 0.05 a rectangle with left 100
        // and width 30 gives x 5, end 7 and width 2.
        casella->setGeometry(x, y, px(r.left() + r.width()) - x, px(r.top() + r.height()) - y);
    }
}
