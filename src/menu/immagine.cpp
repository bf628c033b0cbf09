#include "immagine.h"

#include "disegnotenuto.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QThread>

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

Immagine::~Immagine()
{
    AttendiPreparata();
}

void Immagine::CaricaImmagine(const QString &file)
{
    AttendiPreparata();
    preparata.reset();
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

// Drawn in the window's own coordinates, as a repaint draws it into the
// window, and with no clipping of its own, as a repaint has none: gradients
// and edges of the picture then give the same pixels to the last. Only the
// picture's place of the window-sized image is drawn on.
void Immagine::PreparaSu(std::function<void(QPainter &, const QRect &)> sotto)
{
    AttendiPreparata();
    preparata.reset();
    if (Vuota() || devicePixelRatioF() != 1)
        return;
    const QRect dove = NellaFinestra();
    const bool vettoriale = svg.isValid();
    const QRectF rettangolo = Riquadro(vettoriale ? svg.viewBoxF().size() : QSizeF(bitmap.size()))
                                  .translated(dove.topLeft());
    // In the format of the screen's opaque pictures, which a repaint blends into.
    QPixmap campione(1, 1);
    campione.fill(Qt::white);
    const QImage::Format formato = campione.toImage().format();
    auto risultato = std::make_shared<QImage>();
    preparazione = QThread::create([risultato, sotto = std::move(sotto), vettoriale,
                                    file = percorso, copia = bitmap, rettangolo, dove, formato] {
        QImage finestra(dove.right() + 1, dove.bottom() + 1, formato);
        {
            QPainter painter(&finestra);
            sotto(painter, dove);
            QSvgRenderer proprio; // a renderer of this thread's own
            if (vettoriale)
                proprio.load(file);
            Disegna(painter, vettoriale ? &proprio : nullptr, copia, rettangolo);
        }
        *risultato = finestra.copy(dove);
    });
    preparata = risultato;
    dovePreparata = dove;
    preparazione->start();
}

void Immagine::AttendiPreparata()
{
    if (!preparazione)
        return;
    preparazione->wait();
    delete preparazione;
    preparazione = nullptr;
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
    ultimaDaMemoria = inMemoria && preparata && dovePreparata == NellaFinestra();
    DisegnoTenuto::Coprente(this, ultimaDaMemoria);
    if (ultimaDaMemoria) {
        AttendiPreparata();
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
