#include "immaginifilmato.h"

#include <QElapsedTimer>
#include <QPainter>

QRect ImmaginiFilmato::InPixel(const QRect &logico, qreal rapporto)
{
    return QRectF(QPointF(logico.topLeft()) * rapporto, QSizeF(logico.size()) * rapporto)
        .toAlignedRect();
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
    Variante v{stato, {}};
    for (const QRect &r : zona &intera.rect()) {
        QImage pezzo = intera.copy(r);
        pezzo.setDevicePixelRatio(intera.devicePixelRatio());
        v.pezzi.append({r, pezzo});
    }
    if (varianti.size() == MassimoStati)
        varianti.removeLast();
    varianti.prepend(v);
}

bool ImmaginiFilmato::Contiene(const Stato &stato) const
{
    return stato == statoBase || std::any_of(varianti.cbegin(), varianti.cend(),
                                             [&](const Variante &v) { return v.stato == stato; });
}

// Each pixel of zona is copied once, rectangle by rectangle: from the kept
// pixels of the state where it has them, else from the base. Copied whole
// through the window's clipping, a picture costs as much as drawing the
// movie.
void ImmaginiFilmato::Disegna(QPainter &painter, const Stato &stato, const QRegion &zona)
{
    const qreal rapporto = base.devicePixelRatio();
    const auto copia = [&](const QRect &dove, const QImage &immagine, QPoint origine) {
        painter.drawImage(
            QRectF(QPointF(dove.topLeft()) / rapporto, QSizeF(dove.size()) / rapporto), immagine,
            QRectF(dove.translated(-origine)));
    };
    QRegion daBase;
    for (const QRect &r : zona)
        daBase += InPixel(r, rapporto) & base.rect();
    const auto variante = stato == statoBase
                              ? varianti.end()
                              : std::find_if(varianti.begin(), varianti.end(),
                                             [&](const Variante &v) { return v.stato == stato; });
    if (variante != varianti.end()) {
        varianti.move(variante - varianti.begin(), 0);
        for (const Pezzo &p : std::as_const(varianti.front().pezzi)) {
            if (!daBase.intersects(p.dove))
                continue;
            for (const QRect &r : daBase &p.dove)
                copia(r, p.immagine, p.dove.topLeft());
            daBase -= p.dove;
        }
    }
    for (const QRect &r : std::as_const(daBase))
        copia(r, base, QPoint());
}
