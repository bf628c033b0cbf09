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
    svgDaLeggere = false;
    bitmap = QImage();
    if (QFileInfo(file).isFile()) {
        // A drawing is read when it is first needed: the picture drawn ahead
        // reads its own on another core, and often no other is needed.
        if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
            svgDaLeggere = true;
        else
            bitmap.load(file);
    }
    update();
}

QSvgRenderer *Immagine::Svg() const
{
    if (svgDaLeggere) {
        svgDaLeggere = false;
        svg.load(percorso);
    }
    return svg.isValid() ? &svg : nullptr;
}

bool Immagine::Vuota() const
{
    return !Svg() && bitmap.isNull();
}

QRectF Immagine::Riquadro(const QSizeF &naturale, const QSize &dimensione)
{
    if (naturale.isEmpty())
        return QRectF(QPointF(), dimensione);
    const QSizeF dentro = naturale.scaled(QSizeF(dimensione), Qt::KeepAspectRatio);
    return QRectF(QPointF((dimensione.width() - dentro.width()) / 2.0,
                          (dimensione.height() - dentro.height()) / 2.0),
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
    const bool vettoriale = svgDaLeggere || svg.isValid();
    if ((!vettoriale && bitmap.isNull()) || devicePixelRatioF() != 1)
        return;
    anticipato.Prepara(NellaFinestra(), [sotto = std::move(sotto), vettoriale, file = percorso,
                                         copia = bitmap](QPainter &painter, const QRect &dove) {
        sotto(painter, dove);
        QSvgRenderer proprio; // a renderer of this thread's own
        if (vettoriale && !proprio.load(file))
            return; // a drawing that cannot be read shows nothing
        const QSizeF naturale = vettoriale ? proprio.viewBoxF().size() : QSizeF(copia.size());
        Disegna(painter, vettoriale ? &proprio : nullptr, copia,
                Riquadro(naturale, dove.size()).translated(dove.topLeft()));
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
    QSvgRenderer *disegno = Svg();
    Disegna(painter, disegno, bitmap,
            Riquadro(disegno ? disegno->viewBoxF().size() : QSizeF(bitmap.size()), size()));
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
