/*
 * Builds the three framed label panels of the exercise status bar, then reads and writes their
 * text by a panel number counted from 1; a number outside 1 to NumeroPannelli is ignored on
 * writing and gives an empty string on reading.
 */
#include "barrastato.h"

#include <QLabel>

namespace {

// Design widths of the panels, in twips.
constexpr int larghezze[BarraStato::NumeroPannelli] = {5292, 5292, 2540};

} // namespace

BarraStato::BarraStato(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    for (int i = 0; i < NumeroPannelli; ++i) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        l->setFont(f);
        // The Ignored horizontal policy keeps the length of a label's text from widening its
        // panel, so the width comes only from the stretch factor.
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setContentsMargins(8, 0, 8, 0);
        // The design widths act as stretch factors, so the bar splits 5292 : 5292 : 2540 of 13124,
        // about 40 %, 40 % and 20 %.
        addWidget(l, larghezze[i]); // the panels share the width as designed
        pannelli[i] = l;
    }
}

BarraStato::~BarraStato() = default;

void BarraStato::ImpostaPannello(int pannello, const QString &testo)
{
    if (pannello >= 1 && pannello <= NumeroPannelli)
        pannelli[pannello - 1]->setText(testo);
}

QString BarraStato::Pannello(int pannello) const
{
    if (pannello < 1 || pannello > NumeroPannelli)
        return QString();
    return pannelli[pannello - 1]->text();
}
