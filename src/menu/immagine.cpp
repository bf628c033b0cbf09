#include "immagine.h"

#include "disegnotenuto.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The picture as every repaint draws it, into rettangolo.
void Disegna(QPainter &painter, QSvgRenderer *svg, const QImage &bitmap, const QRectF &rettangolo)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (svg)
        svg->render(&painter, rettangolo);
    else
        painter.drawImage(rettangolo, bitmap);
}

} // namespace

Immagine::Immagine(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

Immagine::~Immagine() = default;

void Immagine::CaricaImmagine(const QString &file)
{
    anticipato.Annulla();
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

QRect Immagine::NellaFinestra() const
{
    return QRect(mapTo(window(), QPoint()), size());
}

// The picture drawn ahead over what sotto paints beneath it, as a repaint
// draws it into the window.
void Immagine::PreparaSu(DisegnoAnticipato::Disegno sotto)
{
    anticipato.Annulla();
    if (Vuota() || devicePixelRatioF() != 1)
        return;
    const QRect dove = NellaFinestra();
    const bool vettoriale = svg.isValid();
    const QRectF rettangolo = Riquadro(vettoriale ? svg.viewBoxF().size() : QSizeF(bitmap.size()))
                                  .translated(dove.topLeft());
    anticipato.Prepara(dove, [sotto = std::move(sotto), vettoriale, file = percorso, copia = bitmap,
                              rettangolo](QPainter &painter, const QRect &dove) {
        sotto(painter, dove);
        QSvgRenderer proprio; // a renderer of this thread's own
        if (vettoriale)
            proprio.load(file);
        Disegna(painter, vettoriale ? &proprio : nullptr, copia, rettangolo);
    });
}

void Immagine::setImmagineInMemoria(bool si)
{
    inMemoria = si;
    if (!si)
        DisegnoTenuto::Coprente(this, false);
    update();
}

void Immagine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QImage *preparata = inMemoria ? anticipato.Per(NellaFinestra()) : nullptr;
    ultimaDaMemoria = preparata != nullptr;
    DisegnoTenuto::Coprente(this, ultimaDaMemoria);
    if (preparata) {
        painter.drawImage(QPointF(0, 0), *preparata);
        return;
    }
    if (Vuota())
        return;
    Disegna(painter, svg.isValid() ? &svg : nullptr, bitmap,
            Riquadro(svg.isValid() ? svg.viewBoxF().size() : QSizeF(bitmap.size())));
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
