#include "contornoveloce.h"

#include "documentofilmato.h"

#include <QPainter>
#include <QVarLengthArray>
#include <QtMath>

#include <cmath>

namespace {

constexpr qreal scartoInvisibile = 0.5; // pixels a mitre may stand out of a round corner
constexpr qreal sovrapposizione = 1;    // pixels a corner piece overlaps the lines
constexpr qreal indietro = 1e-9;        // a turn this close to a half turn goes straight back

struct Pezzi {
    QVarLengthArray<QLineF, 64> linee;
    QVarLengthArray<QPointF, 32> dischi;
    QVarLengthArray<QPolygonF, 8> spigoli; // mitred or bevelled corners of sharp turns
};

QPointF normale(QPointF d)
{
    return QPointF(-d.y(), d.x());
}

QPointF direzione(QPointF da, QPointF a)
{
    const QPointF d = a - da;
    const qreal lunghezza = std::hypot(d.x(), d.y());
    return d / lunghezza;
}

// The corner at v between two pieces of directions entra and esce: how far
// each piece runs past v to make it. A light turn is mitred that way; a
// sharp one gets a disc (round corners) or a corner piece (mitre or bevel).
qreal angolo(QPointF v, QPointF entra, QPointF esce, qreal raggio, Qt::PenJoinStyle giunzione,
             Pezzi *pezzi)
{
    const qreal svolta = std::acos(qBound<qreal>(-1, QPointF::dotProduct(entra, esce), 1));
    const qreal spigolo = ContornoVeloce::Spigolo(entra, esce);
    if (giunzione == Qt::RoundJoin) {
        if (raggio * (spigolo - 1) <= scartoInvisibile)
            return raggio * std::tan(svolta / 2);
        pezzi->dischi.append(v);
        return 0;
    }
    if (giunzione != Qt::BevelJoin && svolta <= M_PI / 2)
        return raggio * std::tan(svolta / 2);
    // The outer side of the turn, away from where the line goes.
    QPointF fuori1 = normale(entra), fuori2 = normale(esce);
    if (QPointF::dotProduct(fuori1, esce) > 0)
        fuori1 = -fuori1;
    if (QPointF::dotProduct(fuori2, entra) < 0)
        fuori2 = -fuori2;
    // A line that goes back the way it came has no outer side: the two
    // pieces end square at v, one over the other, as a stroked path's
    // mitre or bevel ends them.
    const qreal aperto = std::hypot(fuori1.x() + fuori2.x(), fuori1.y() + fuori2.y());
    if (aperto < indietro)
        return 0;
    // The corner piece reaches a little back over both pieces, so that no
    // seam shows where their antialiased edges meet.
    const QPointF dentro = -(fuori1 + fuori2) / aperto;
    QPolygonF angolo{v + dentro * sovrapposizione, v + fuori1 * raggio - entra * sovrapposizione};
    if (giunzione != Qt::BevelJoin && spigolo <= DocumentoFilmato::LimiteSpigolo)
        angolo.append(v + (fuori1 + fuori2) * raggio / (1 + QPointF::dotProduct(fuori1, fuori2)));
    angolo.append(v + fuori2 * raggio + esce * sovrapposizione);
    pezzi->spigoli.append(angolo);
    // Inside the turn the square ends of the two pieces leave a seam too.
    pezzi->spigoli.append(QPolygonF{v - entra * sovrapposizione, v - fuori1 * raggio,
                                    v - fuori2 * raggio, v + esce * sovrapposizione});
    return 0;
}

void aggiungiPoligono(QPolygonF punti, qreal raggio, Qt::PenJoinStyle giunzione,
                      Qt::PenCapStyle estremita, Pezzi *pezzi)
{
    punti.erase(std::unique(punti.begin(), punti.end(),
                            [](QPointF a, QPointF b) { return QLineF(a, b).length() < 1e-6; }),
                punti.end());
    const bool chiuso = punti.size() > 2 && QLineF(punti.first(), punti.last()).length() < 1e-6;
    if (chiuso)
        punti.removeLast();
    const qsizetype n = punti.size();
    if (n < 2) {
        if (n == 1 && estremita == Qt::RoundCap)
            pezzi->dischi.append(punti.first());
        return;
    }
    const qsizetype tratti = chiuso ? n : n - 1;
    QVarLengthArray<QPointF, 64> dir(tratti);
    QVarLengthArray<qreal, 64> inizio(tratti), fine(tratti); // how far each piece runs on
    for (qsizetype i = 0; i < tratti; ++i) {
        dir[i] = direzione(punti[i], punti[(i + 1) % n]);
        inizio[i] = fine[i] = 0;
    }
    for (qsizetype v = chiuso ? 0 : 1; v < (chiuso ? n : n - 1); ++v) {
        const qsizetype prima = (v - 1 + tratti) % tratti;
        fine[prima] = inizio[v] = angolo(punti[v], dir[prima], dir[v], raggio, giunzione, pezzi);
    }
    if (!chiuso) {
        if (estremita == Qt::SquareCap) {
            inizio[0] = raggio;
            fine[tratti - 1] = raggio;
        } else if (estremita == Qt::RoundCap) {
            pezzi->dischi.append(punti.first());
            pezzi->dischi.append(punti.last());
        }
    }
    for (qsizetype i = 0; i < tratti; ++i)
        pezzi->linee.append(
            QLineF(punti[i] - dir[i] * inizio[i], punti[(i + 1) % n] + dir[i] * fine[i]));
}

} // namespace

qreal ContornoVeloce::Spigolo(QPointF entra, QPointF esce)
{
    const qreal meta = std::sqrt(qMax<qreal>(0, (1 + QPointF::dotProduct(entra, esce)) / 2));
    return meta > 0 ? 1 / meta : qInf();
}

bool ContornoVeloce::Adatto(const QTransform &mondo, const QColor &colore, qreal opacita)
{
    const bool simile = mondo.type() <= QTransform::TxRotate &&
                        qFuzzyCompare(mondo.m11(), mondo.m22()) &&
                        qFuzzyIsNull(mondo.m12() + mondo.m21());
    return simile && colore.alpha() == 255 && opacita >= 1;
}

void ContornoVeloce::Disegna(QPainter *painter, const QPainterPath &percorso,
                             const QTransform &mondo, const QColor &colore, qreal spessore,
                             Qt::PenJoinStyle giunzione, Qt::PenCapStyle estremita)
{
    const qreal larghezza = spessore * std::sqrt(std::abs(mondo.determinant()));
    Pezzi pezzi;
    for (const QPolygonF &poligono : percorso.toSubpathPolygons(mondo))
        aggiungiPoligono(poligono, larghezza / 2, giunzione, estremita, &pezzi);
    painter->save();
    painter->setTransform(QTransform());
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(colore, larghezza, Qt::SolidLine, Qt::FlatCap));
    painter->drawLines(pezzi.linee.constData(), int(pezzi.linee.size()));
    painter->setPen(Qt::NoPen);
    painter->setBrush(colore);
    for (const QPointF &centro : pezzi.dischi)
        painter->drawEllipse(centro, larghezza / 2, larghezza / 2);
    for (const QPolygonF &spigolo : pezzi.spigoli)
        painter->drawConvexPolygon(spigolo);
    painter->restore();
}
