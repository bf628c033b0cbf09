#include "etichettaanticipata.h"

#include "disegnotenuto.h"

#include <QPainter>
#include <QStyle>

EtichettaAnticipata::EtichettaAnticipata(QWidget *parent) : QLabel(parent) {}

EtichettaAnticipata::~EtichettaAnticipata() = default;

// The text as a label of plain text paints it: in its contents less its
// margin, aligned for the text's own direction, wrapped when asked, in the
// pen of its text colour.
EtichettaAnticipata::Aspetto EtichettaAnticipata::AspettoAttuale() const
{
    const int m = margin();
    const QRect contenuto = contentsRect().adjusted(m, m, -m, -m);
    const QString testo = text();
    const bool daDestra = testo.isRightToLeft();
    const int allineamento =
        int(QStyle::visualAlignment(daDestra ? Qt::RightToLeft : Qt::LeftToRight, alignment())) |
        (daDestra ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight) |
        (wordWrap() ? int(Qt::TextWordWrap) : 0);
    return {testo,        font(),    palette().brush(foregroundRole()),
            allineamento, contenuto, mapTo(window(), QPoint())};
}

// Only what a label paints as plain text with no frame, indent, shortcut or
// selection, at one device pixel per pixel.
bool EtichettaAnticipata::Anticipabile() const
{
    const QString testo = text();
    const bool semplice = textFormat() == Qt::PlainText ||
                          (textFormat() == Qt::AutoText && !Qt::mightBeRichText(testo));
    const bool soloLettura =
        !(textInteractionFlags() &
          (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
    return !testo.isEmpty() && semplice && soloLettura && frameWidth() == 0 && indent() <= 0 &&
           !buddy() && isEnabled() && pixmap().isNull() && devicePixelRatioF() == 1;
}

void EtichettaAnticipata::PreparaSu(const DisegnoAnticipato::Disegno &sotto)
{
    anticipato.Annulla();
    if (!Anticipabile())
        return;
    preparato = AspettoAttuale();
    anticipato.Prepara(QRect(mapTo(window(), QPoint()), size()),
                       [sotto, a = preparato](QPainter &painter, const QRect &dove) {
                           sotto(painter, dove);
                           // Moved to the label's place as a repaint is: large
                           // letters, drawn as shapes, land on other pixels when
                           // the text itself is moved instead.
                           painter.translate(a.origine);
                           painter.setFont(a.carattere);
                           painter.setPen(QPen(a.colore, painter.pen().widthF()));
                           painter.drawText(a.contenuto, a.allineamento, a.testo);
                       });
}

void EtichettaAnticipata::setTestoInMemoria(bool si)
{
    inMemoria = si;
    if (!si)
        DisegnoTenuto::Coprente(this, false);
    update();
}

void EtichettaAnticipata::paintEvent(QPaintEvent *evento)
{
    const QImage *preparata = inMemoria && Anticipabile() && AspettoAttuale() == preparato
                                  ? anticipato.Per(QRect(mapTo(window(), QPoint()), size()))
                                  : nullptr;
    ultimaDaMemoria = preparata != nullptr;
    DisegnoTenuto::Coprente(this, ultimaDaMemoria);
    if (!preparata) {
        QLabel::paintEvent(evento);
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), *preparata);
}
