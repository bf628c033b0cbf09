#include "pulsanteesercizio.h"

#include "disegnotenuto.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

PulsanteEsercizio::PulsanteEsercizio(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus); // keys reach the key boxes, never a button
    setMouseTracking(true);
    sfondo = palette().color(QPalette::Button);
}

PulsanteEsercizio::~PulsanteEsercizio() = default;

void PulsanteEsercizio::setBackColor(const QColor &colore)
{
    if (colore == sfondo)
        return;
    sfondo = colore;
    update();
}

void PulsanteEsercizio::setPicture(const QString &percorso)
{
    immagine = percorso;
    delete disegno;
    disegno = nullptr;
    if (!percorso.isEmpty()) {
        disegno = new QSvgRenderer(percorso, this);
        if (!disegno->isValid()) {
            delete disegno;
            disegno = nullptr;
        }
    }
    facce.clear();
    update();
}

// The kept faces stay while they are not used: turned on again, they show
// what they held, unless the button changed meanwhile.
void PulsanteEsercizio::setFacceInMemoria(bool si)
{
    facceInMemoria = si;
    if (!si)
        DisegnoTenuto::Coprente(this, false);
    update();
}

QSize PulsanteEsercizio::sizeHint() const
{
    return {160, 80};
}

QColor PulsanteEsercizio::coloreTesto() const
{
    if (!isEnabled())
        return sfondo.lightness() > 128 ? QColor(0x70, 0x70, 0x70) : QColor(0xB0, 0xB0, 0xB0);
    return sfondo.lightness() > 110 ? QColor(Qt::black) : QColor(Qt::white);
}

// As large as the caption fits: about half the button's height, smaller when
// the caption is wide.
QFont PulsanteEsercizio::carattere(const QRectF &spazio) const
{
    QFont f = font();
    f.setBold(true);
    qreal pixel = std::max<qreal>(10, spazio.height() * 0.5);
    f.setPixelSize(int(pixel));
    const QString testo = text();
    while (pixel > 10 && QFontMetricsF(f).horizontalAdvance(testo) > spazio.width()) {
        pixel *= 0.9;
        f.setPixelSize(int(pixel));
    }
    return f;
}

void PulsanteEsercizio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor sotto = facceInMemoria ? DisegnoTenuto::ColoreSotto(this) : QColor();
    ultimaDaMemoria = sotto.isValid();
    DisegnoTenuto::Coprente(this, ultimaDaMemoria);
    if (ultimaDaMemoria) {
        // Found first: finding it may renew the key whose fase the copy uses.
        const QPixmap &faccia = FacciaTenuta(sotto);
        DisegnoTenuto::Copia(p, faccia, contenuto.fase);
    } else {
        DisegnaFaccia(p);
    }
}

// The kept face for the button as it is now, on the colour sotto; drawn and
// kept first when there is none.
const QPixmap &PulsanteEsercizio::FacciaTenuta(const QColor &sotto)
{
    const Contenuto adesso{size(), devicePixelRatioF(), DisegnoTenuto::Fase(this), text(), font()};
    if (!(adesso == contenuto)) {
        contenuto = adesso;
        facce.clear();
    }
    const StatoFaccia stato{sfondo.rgba(), sotto.rgba(), isDown(), isEnabled()};
    for (qsizetype i = 0; i < facce.size(); ++i) {
        if (facce[i].stato == stato) {
            facce.move(i, 0);
            return facce.front().pixmap;
        }
    }
    // The kept face holds the colour beneath in its corners and covers the
    // whole button, so the widget beneath need not be painted under it.
    const QPixmap pixmap = DisegnoTenuto::Disegna(this, sotto, contenuto.fase,
                                                  [this](QPainter &p) { DisegnaFaccia(p); });
    ++facceDisegnate;
    if (facce.size() == MassimoFacce)
        facce.removeLast();
    facce.prepend({stato, pixmap});
    return facce.front().pixmap;
}

// The face drawn straight onto p, over whatever lies there: what a repaint
// without kept faces shows, and what the kept faces are made with.
void PulsanteEsercizio::DisegnaFaccia(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const qreal bordo = std::max<qreal>(2, height() / 30.0);
    const QRectF faccia = QRectF(rect()).adjusted(bordo, bordo, -bordo, -bordo);
    const qreal raggio = std::min(faccia.width(), faccia.height()) * 0.18;
    QPainterPath forma;
    forma.addRoundedRect(faccia, raggio, raggio);

    QColor riempimento = sfondo;
    if (isDown())
        riempimento = riempimento.darker(115);
    // The face keeps its colour at full strength even when the button is
    // disabled: the scanning highlight rests on the disabled button that moves
    // on, and must show there as it does anywhere else.
    p.fillPath(forma, riempimento);
    p.setPen(QPen(sfondo.darker(170), bordo));
    p.drawPath(forma);

    QRectF spazio = faccia.adjusted(raggio * 0.6, bordo * 2, -raggio * 0.6, -bordo * 2);
    const QString testo = text();
    if (disegno) {
        QRectF area = spazio;
        if (!testo.isEmpty())
            area.setRight(area.left() + area.width() * 0.4);
        QSizeF misura = disegno->defaultSize();
        misura.scale(area.size(), Qt::KeepAspectRatio);
        QRectF dove(QPointF(), misura);
        dove.moveCenter(area.center());
        p.setOpacity(isEnabled() ? 1.0 : 0.35);
        disegno->render(&p, dove);
        p.setOpacity(1.0);
        spazio.setLeft(area.right());
    }
    if (!testo.isEmpty()) {
        p.setFont(carattere(spazio));
        p.setPen(coloreTesto());
        p.drawText(spazio, Qt::AlignCenter | Qt::TextWordWrap, testo);
    }
}
