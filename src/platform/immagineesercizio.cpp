#include "immagineesercizio.h"

#include "disegnotenuto.h"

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
    tenuta = QPixmap();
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
    if (Vuota())
        DisegnoTenuto::Coprente(this, false);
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

void ImmagineEsercizio::setImmagineInMemoria(bool si)
{
    inMemoria = si;
    if (!si)
        DisegnoTenuto::Coprente(this, false);
    update();
}

void ImmagineEsercizio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor sotto = inMemoria && !Vuota() ? DisegnoTenuto::ColoreSotto(this) : QColor();
    ultimaDaMemoria = sotto.isValid();
    DisegnoTenuto::Coprente(this, ultimaDaMemoria);
    if (Vuota())
        return;
    if (ultimaDaMemoria) {
        // Found first: finding it may renew the key whose fase the copy uses.
        const QPixmap &immagine = Tenuta(sotto);
        DisegnoTenuto::Copia(p, immagine, chiave.fase);
    } else {
        Disegna(p);
    }
}

// The kept picture for the control as it is now, on the colour sotto; drawn
// and kept first when there is none.
const QPixmap &ImmagineEsercizio::Tenuta(const QColor &sotto)
{
    const Chiave adesso{size(), devicePixelRatioF(), DisegnoTenuto::Fase(this), sotto.rgba()};
    if (tenuta.isNull() || !(adesso == chiave)) {
        chiave = adesso;
        tenuta =
            DisegnoTenuto::Disegna(this, sotto, chiave.fase, [this](QPainter &p) { Disegna(p); });
        ++disegnate;
    }
    return tenuta;
}

// The picture stretched to the control, drawn straight onto p over whatever
// lies there.
void ImmagineEsercizio::Disegna(QPainter &p) const
{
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
