/*
 * Makes a label into a menu button. It paints its own rounded background from the palette's Window
 * colour. It keeps the caption block centred through a top margin, recomputed on every resize and
 * font change. A left press followed by a left release inside the control becomes Click.
 */
#include "vocemenu.h"

#include <QMouseEvent>
#include <QPainter>

VoceMenu::VoceMenu(QWidget *parent) : QLabel(parent)
{
    setMouseTracking(true);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // QLabel must not fill the square background; paintEvent draws the rounded one itself.
    setAutoFillBackground(false);
}

void VoceMenu::ImpostaSfondo(const QColor &colore)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colore);
    setPalette(p);
    update();
}

QColor VoceMenu::Sfondo() const
{
    return palette().color(QPalette::Window);
}

void VoceMenu::ImpostaColoreTesto(const QColor &colore)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colore);
    setPalette(p);
}

QColor VoceMenu::ColoreTesto() const
{
    return palette().color(QPalette::WindowText);
}

int VoceMenu::AltezzaBlocco(const QFont &carattere)
{
    // Laid out as the caption is: text layout rounds every line up to whole pixels.
    const QString righe = QStringList(RigheBlocco, QStringLiteral("x")).join(u'\n');
    // The rectangle is large enough that nothing wraps, so the height is that of exactly
    // RigheBlocco lines.
    return QFontMetrics(carattere).boundingRect(QRect(0, 0, 1 << 16, 1 << 16), 0, righe).height();
}

void VoceMenu::Centra()
{
    const int blocco = AltezzaBlocco(font());
    // The top margin is half of the free height: a control 100 high with a block of 60 gets 20. A
    // block taller than the control gets 0.
    const int alto = std::max(0, (height() - blocco) / 2);
    // The side margins are half the average character width, and at least 4 pixels.
    const int lato = std::max(4, fontMetrics().averageCharWidth() / 2);
    setContentsMargins(lato, alto, lato, 0);
}

void VoceMenu::paintEvent(QPaintEvent *evento)
{
    {
        // The painter lives in its own block so that it ends before QLabel::paintEvent opens its
        // own painter on the same widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Sfondo());
        // The corner radius is an eighth of the shorter side: an 80 by 40 control gets 5.
        const qreal raggio = std::min(width(), height()) / 8.0;
        painter.drawRoundedRect(QRectF(rect()), raggio, raggio);
    }
    QLabel::paintEvent(evento);
}

void VoceMenu::resizeEvent(QResizeEvent *evento)
{
    Centra();
    QLabel::resizeEvent(evento);
}

void VoceMenu::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::FontChange)
        Centra();
    QLabel::changeEvent(evento);
}

void VoceMenu::mousePressEvent(QMouseEvent *evento)
{
    // A press of any other button clears premuto, so its release cannot count as a click.
    premuto = evento->button() == Qt::LeftButton;
}

void VoceMenu::mouseReleaseEvent(QMouseEvent *evento)
{
    // Moving out of the control before releasing cancels the click.
    const bool click = premuto && evento->button() == Qt::LeftButton &&
                       rect().contains(evento->position().toPoint());
    premuto = false;
    if (click)
        emit Click();
}

void VoceMenu::mouseMoveEvent(QMouseEvent *evento)
{
    evento->accept(); // the window behind must not see it
    emit MouseMove();
}
