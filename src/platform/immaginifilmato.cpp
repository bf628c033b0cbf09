#include "immaginifilmato.h"

#include <QPainter>
#include <cmath>

QRect ImmaginiFilmato::InPixel(const QRect &logico, qreal rapporto, QPointF fase)
{
    return QRectF(QPointF(logico.topLeft()) * rapporto + fase, QSizeF(logico.size()) * rapporto)
        .toAlignedRect();
}

QRectF ImmaginiFilmato::InLogici(const QRect &pixel, qreal rapporto, QPointF fase)
{
    return QRectF((QPointF(pixel.topLeft()) - fase) / rapporto, QSizeF(pixel.size()) / rapporto);
}

// At a whole pixel ratio each rectangle grows alike and the region keeps its
// bands; another ratio rounds each rectangle outwards, and the pieces are
// joined again.
QRegion ImmaginiFilmato::InPixel(const QRegion &logica, qreal rapporto, QPointF fase)
{
    if (rapporto == 1 && fase.isNull())
        return logica;
    QRegion pixel;
    if (rapporto != std::floor(rapporto) || !fase.isNull()) {
        for (const QRect &r : logica)
            pixel += InPixel(r, rapporto, fase);
        return pixel;
    }
    QList<QRect> rettangoli;
    for (const QRect &r : logica)
        rettangoli << InPixel(r, rapporto);
    pixel.setRects(rettangoli.constData(), int(rettangoli.size()));
    return pixel;
}

void ImmaginiFilmato::Svuota()
{
    base = QImage();
    statoBase = {};
    varianti.clear();
}

QImage ImmaginiFilmato::ImpostaBase(QImage intera, const Stato &stato)
{
    std::swap(base, intera);
    statoBase = stato;
    varianti.clear();
    return intera;
}

void ImmaginiFilmato::Aggiungi(const QImage &intera, const Stato &stato, const QRegion &zona)
{
    Variante v{stato, zona & intera.rect(), {}};
    for (const QRect &r : std::as_const(v.zona)) {
        QImage pezzo = intera.copy(r);
        pezzo.setDevicePixelRatio(intera.devicePixelRatio());
        v.pezzi.append({r, pezzo});
    }
    if (varianti.size() == MassimoStati)
        varianti.removeLast();
    varianti.prepend(v);
}

qsizetype ImmaginiFilmato::indiceVariante(const Stato &stato) const
{
    const auto trovata = std::find_if(varianti.cbegin(), varianti.cend(),
                                      [&](const Variante &v) { return v.stato == stato; });
    return trovata == varianti.cend() ? -1 : trovata - varianti.cbegin();
}

bool ImmaginiFilmato::Contiene(const Stato &stato) const
{
    return stato == statoBase || indiceVariante(stato) >= 0;
}

// Each pixel of zona is copied once, rectangle by rectangle: from the kept
// pixels of the state where it has them, else from the base. Copied whole
// through the window's clipping, a picture costs as much as drawing the
// movie. Each copy is clipped to its own rectangle (within what the paint
// event allows, which no clip of the painter widens): under a clip of many
// rectangles Qt blends a picture pixel by pixel, five times slower than the
// line by line copy it makes inside one rectangle.
void ImmaginiFilmato::Disegna(QPainter &painter, const Stato &stato, const QRegion &zona,
                              QPointF fase)
{
    const qreal rapporto = base.devicePixelRatio();
    painter.save();
    const auto copia = [&](const QRect &dove, const QImage &immagine, QPoint origine) {
        const QRectF logico = InLogici(dove, rapporto, fase);
        painter.setClipRect(logico, Qt::ReplaceClip);
        painter.drawImage(logico, immagine, QRectF(dove.translated(-origine)));
    };
    QRegion daBase = InPixel(zona, rapporto, fase) & base.rect();
    const qsizetype variante = stato == statoBase ? -1 : indiceVariante(stato);
    if (variante >= 0) {
        varianti.move(variante, 0);
        const Variante &v = varianti.front();
        const QRegion tenuta = daBase & v.zona;
        for (const Pezzo &p : v.pezzi) {
            for (const QRect &r : tenuta) {
                if (r.intersects(p.dove))
                    copia(r & p.dove, p.immagine, p.dove.topLeft());
            }
        }
        daBase -= v.zona;
    }
    for (const QRect &r : std::as_const(daBase))
        copia(r, base, QPoint());
    painter.restore();
}
