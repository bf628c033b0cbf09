#include "immagine.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

Immagine::Immagine(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Immagine::CaricaImmagine(const QString &file)
{
    percorso = file;
    svg.load(QByteArray());
    bitmap = QImage();
    if (QFileInfo(file).isFile()) {
        if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
            svg.load(file);
        else
            bitmap.load(file);
    }
    update();
}

bool Immagine::Vuota() const
{
    return !svg.isValid() && bitmap.isNull();
}

QRectF Immagine::Riquadro(const QSizeF &naturale) const
{
    if (naturale.isEmpty())
        return QRectF(rect());
    const QSizeF dentro = naturale.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - dentro.width()) / 2.0, (height() - dentro.height()) / 2.0),
                  dentro);
}

void Immagine::paintEvent(QPaintEvent *)
{
    if (Vuota())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (svg.isValid())
        svg.render(&painter, Riquadro(svg.viewBoxF().size()));
    else
        painter.drawImage(Riquadro(QSizeF(bitmap.size())), bitmap);
}

void Immagine::mousePressEvent(QMouseEvent *evento)
{
    premuto = evento->button() == Qt::LeftButton;
}

void Immagine::mouseReleaseEvent(QMouseEvent *evento)
{
    const bool click = premuto && evento->button() == Qt::LeftButton &&
                       rect().contains(evento->position().toPoint());
    premuto = false;
    if (click)
        emit Click();
}

void Immagine::mouseMoveEvent(QMouseEvent *evento)
{
    evento->accept(); // the window behind must not see it
    emit MouseMove();
}
