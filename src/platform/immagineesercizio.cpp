#include "immagineesercizio.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcImmagine, "velmorandi.immagine")

ImmagineEsercizio::ImmagineEsercizio(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

ImmagineEsercizio::~ImmagineEsercizio() = default;

void ImmagineEsercizio::setPicture(const QString &p)
{
    percorso = p;
    delete svg;
    svg = nullptr;
    bitmap = QImage();
    if (!p.isEmpty()) {
        if (p.endsWith(u".svg"_s, Qt::CaseInsensitive)) {
            svg = new QSvgRenderer(p, this);
            if (!svg->isValid()) {
                delete svg;
                svg = nullptr;
            }
        } else {
            bitmap.load(p);
        }
        if (Vuota())
            qCWarning(lcImmagine) << "picture not found or not readable:" << p;
    }
    update();
}

bool ImmagineEsercizio::Vuota() const
{
    return svg == nullptr && bitmap.isNull();
}

int ImmagineEsercizio::Indice() const
{
    const QVariant i = property("Index");
    return i.isValid() ? i.toInt() : -1;
}

void ImmagineEsercizio::paintEvent(QPaintEvent *)
{
    if (Vuota())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (svg)
        svg->render(&p, QRectF(rect()));
    else
        p.drawImage(QRectF(rect()), bitmap);
}

void ImmagineEsercizio::mousePressEvent(QMouseEvent *e)
{
    premuto = e->button() == Qt::LeftButton;
}

void ImmagineEsercizio::mouseReleaseEvent(QMouseEvent *e)
{
    const bool clic =
        premuto && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    premuto = false;
    if (clic)
        emit Click(Indice());
}

// Not passed on to mousePressEvent: the release that follows raises no Click.
void ImmagineEsercizio::mouseDoubleClickEvent(QMouseEvent *e)
{
    premuto = false;
    if (e->button() == Qt::LeftButton)
        emit DblClick(Indice());
}

void ImmagineEsercizio::mouseMoveEvent(QMouseEvent *)
{
    emit MouseMove(Indice());
}
