#pragma once

#include "documentofilmato.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRegion>

class QPainter;

// The pictures a player of a still movie keeps of what it has shown: the
// whole picture of one state of its clips (the base) and, for a few other
// states, only the pixels where they may differ from it. Drawn from them, a
// state gives exactly the pixels a new drawing of the movie would.
class ImmaginiFilmato final {
  public:
    using Stato = DocumentoFilmato::Ritocchi;
    static constexpr qsizetype MassimoStati = 10;

    // The device pixels that cover a rectangle, or a region, of logical
    // pixels, for a player whose origin falls fase off the grid of device
    // pixels (DisegnoTenuto::Fase).
    static QRect InPixel(const QRect &logico, qreal rapporto, QPointF fase = {});
    static QRegion InPixel(const QRegion &logica, qreal rapporto, QPointF fase = {});
    // The logical place of a rectangle of device pixels.
    static QRectF InLogici(const QRect &pixel, qreal rapporto, QPointF fase = {});

    void Svuota();
    bool Vuota() const { return base.isNull(); }
    const Stato &StatoBase() const { return statoBase; }

    // The whole picture of stato, which becomes the base; the other states
    // kept go. Returns the base before, whose memory may serve again.
    QImage ImpostaBase(QImage intera, const Stato &stato);
    // Keeps of intera, the whole picture of stato, the pixels of zona
    // (device pixels): all that may differ from the base.
    void Aggiungi(const QImage &intera, const Stato &stato, const QRegion &zona);
    bool Contiene(const Stato &stato) const;

    // Draws the part zona (logical pixels) of a state kept (the base or
    // another) at the painter's origin, within the paint event's clipping;
    // a clip the painter was given beside it is left aside. The pictures
    // were drawn at fase.
    void Disegna(QPainter &painter, const Stato &stato, const QRegion &zona, QPointF fase);

  private:
    struct Pezzo {
        QRect dove; // device pixels
        QImage immagine;
    };
    struct Variante {
        Stato stato;
        QRegion zona; // device pixels, the pieces together
        QList<Pezzo> pezzi;
    };

    // The place in varianti of the pixels kept for stato; -1 when none.
    qsizetype indiceVariante(const Stato &stato) const;

    QImage base;
    Stato statoBase;
    QList<Variante> varianti; // the last drawn first
};
