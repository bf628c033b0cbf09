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

// The base is copied rectangle by rectangle of zona: copied whole through
// the window's clipping, it costs as much as drawing the movie. The kept
// pixels of another state are copied over it where they meet zona; the
// window's clipping keeps them inside it.
void ImmaginiFilmato::Disegna(QPainter &painter, const Stato &stato, const QRegion &zona)
{
    const qreal rapporto = base.devicePixelRatio();
    const auto copia = [&](const QRect &dove, const QImage &immagine, QPoint origine) {
        painter.drawImage(
            QRectF(QPointF(dove.topLeft()) / rapporto, QSizeF(dove.size()) / rapporto), immagine,
            QRectF(dove.translated(-origine)));
    };
    for (const QRect &r : zona)
        copia(InPixel(r, rapporto) & base.rect(), base, QPoint());
    if (stato == statoBase)
        return;
    const QRect limiti = InPixel(zona.boundingRect(), rapporto);
    for (qsizetype i = 0; i < varianti.size(); ++i) {
        if (!(varianti[i].stato == stato))
            continue;
        varianti.move(i, 0);
        for (const Pezzo &p : std::as_const(varianti.front().pezzi)) {
            if (p.dove.intersects(limiti))
                copia(p.dove, p.immagine, p.dove.topLeft());
        }
        return;
    }
}
