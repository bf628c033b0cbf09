#include "documentofilmato.h"

#include "cartelle.h"
#include "contornoveloce.h"
#include "lettorefilmato.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

struct DocumentoFilmato::Pennello {
    QRectF area; // the part of the device to draw, null for all
    QTransform mondo;
    qreal opacita = 1;
    QColor riempimento; // a clip's colour for the fills below it
    QColor contorno;    // a clip's colour for the outlines below it
};

// An outline painted in a colour other than its own is drawn again over
// everything, so that a highlighted part shows its whole outline.
struct DocumentoFilmato::TrattoTardivo {
    QTransform mondo;
    const Forma *forma = nullptr;
    QColor colore;
    qreal opacita = 1;
};

namespace {

constexpr qint64 dimensioneMassima = 32 * 1024 * 1024;
constexpr qreal spessoreMinimoPixel = 1.5;
constexpr int marginePixel = 3; // antialiasing and corner pieces reach a little further
constexpr qreal tratto = 32;    // pixels of a line covered by one rectangle
constexpr int griglia = 8;      // pixels: the rectangles of a line grow to a grid

struct Voce {
    std::shared_ptr<const DocumentoFilmato> documento;
    QString errore;
};

// Every movie read in this run, by its full path. Used from the user
// interface thread only.
QHash<QString, Voce> &archivio()
{
    static QHash<QString, Voce> voci;
    return voci;
}

// The existing file whose path equals percorso without regard to case, or
// percorso made absolute when there is none.
QString risolvi(const QString &percorso)
{
    const QFileInfo info(percorso);
    const QString assoluto = QDir::cleanPath(info.absoluteFilePath());
    if (info.isFile())
        return assoluto;
    QString corrente = u"/"_s;
    for (const QString &parte : assoluto.split(u'/', Qt::SkipEmptyParts))
        corrente = Cartelle::TrovaSenzaMaiuscole(corrente, parte);
    return QFileInfo(corrente).isFile() ? corrente : assoluto;
}

Voce leggiFile(const QString &percorso)
{
    QFile file(percorso);
    if (file.size() > dimensioneMassima)
        return {nullptr, u"the file is too large"_s};
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, file.errorString()};
    Voce voce;
    voce.documento = LettoreFilmato::Leggi(file.readAll(), &voce.errore);
    return voce;
}

// The rectangle grown to the lines of a grid, so that the rectangles of a
// line join into few bands.
QRect inGriglia(const QRectF &r)
{
    const int x0 = int(std::floor(r.left() / griglia)) * griglia;
    const int y0 = int(std::floor(r.top() / griglia)) * griglia;
    const int x1 = int(std::ceil(r.right() / griglia)) * griglia;
    const int y1 = int(std::ceil(r.bottom() / griglia)) * griglia;
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

qreal scalaDi(const QTransform &t)
{
    return std::sqrt(std::abs(t.determinant()));
}

// How far a line half meta wide reaches from its corner at linea[i]: as far
// as its mitre, so little more than meta where a curve turns gently, and at
// most limite (where the mitre is cut or bevelled), which is also taken for
// the ends of an open line.
qreal portataSpigolo(const QPolygonF &linea, qsizetype i, qreal meta, qreal limite)
{
    const qsizetype n = linea.size();
    const bool chiusa = n > 2 && linea.isClosed();
    qsizetype prima = i - 1;
    qsizetype dopo = i + 1;
    if (chiusa && i == 0)
        prima = n - 2;
    if (chiusa && i == n - 1)
        dopo = 1;
    if (prima < 0 || dopo >= n)
        return limite;
    const QPointF a = linea[i] - linea[prima];
    const QPointF b = linea[dopo] - linea[i];
    const qreal la = std::hypot(a.x(), a.y());
    const qreal lb = std::hypot(b.x(), b.y());
    if (la <= 0 || lb <= 0)
        return limite;
    return qMin(limite, meta * ContornoVeloce::Spigolo(a / la, b / lb));
}

} // namespace

std::shared_ptr<const DocumentoFilmato> DocumentoFilmato::Carica(const QString &percorso,
                                                                 QString *errore)
{
    if (percorso.isEmpty()) {
        *errore = u"no movie file named"_s;
        return nullptr;
    }
    const QString completo = risolvi(percorso);
    auto trovata = archivio().constFind(completo);
    if (trovata == archivio().constEnd()) {
        if (!QFileInfo(completo).isFile()) {
            *errore = u"the file does not exist"_s;
            return nullptr;
        }
        trovata = archivio().insert(completo, leggiFile(completo));
    }
    if (!trovata->documento)
        *errore = trovata->errore;
    return trovata->documento;
}

int DocumentoFilmato::NumeroParte(QStringView nomeClip)
{
    static const QStringList parti = {u"comignolo"_s, u"tetto"_s,   u"pareti"_s, u"finestre"_s,
                                      u"porta"_s,     u"gradino"_s, u"fumo"_s,   u"nuvole"_s};
    const qsizetype punto = nomeClip.indexOf(u'.');
    const QStringView base = punto < 0 ? nomeClip : nomeClip.first(punto);
    for (int i = 0; i < parti.size(); ++i) {
        if (base.compare(parti[i], Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

int DocumentoFilmato::indiceClip(QStringView nome) const
{
    return m_indiceClip.value(nome.toString().toLower(), -1);
}

DocumentoFilmato::Ritocchi DocumentoFilmato::ritocchiVuoti() const
{
    Ritocchi r;
    r.colori.resize(m_clip.size());
    r.visibilita.fill(-1, m_clip.size());
    return r;
}

QColor DocumentoFilmato::coloreClip(int indice, const Ritocchi &ritocchi) const
{
    const QColor colore = ritocchi.colori.value(indice);
    return colore.isValid() ? colore : m_clip.at(indice).coloreProprio;
}

bool DocumentoFilmato::clipVisibile(int indice, const Ritocchi &ritocchi) const
{
    const qint8 scelta = ritocchi.visibilita.value(indice, -1);
    if (scelta >= 0)
        return scelta == 1;
    for (const Nodo &nodo : m_nodi) {
        if (nodo.clip == indice)
            return !nodo.nascosto;
    }
    return false;
}

bool DocumentoFilmato::nodoVisibile(const Nodo &nodo, const Ritocchi &ritocchi) const
{
    if (nodo.clip >= 0) {
        const qint8 scelta = ritocchi.visibilita.value(nodo.clip, -1);
        if (scelta >= 0)
            return scelta == 1;
    }
    return !nodo.nascosto;
}

QTransform DocumentoFilmato::trasformazioneAl(const Nodo &nodo, qreal tempo) const
{
    QTransform t = nodo.trasformazione;
    for (const AnimazioneFilmato &a : nodo.animazioni) {
        if (a.tipo() != AnimazioneFilmato::Tipo::Opacita)
            t = a.trasformazione(tempo) * t;
    }
    return t;
}

void DocumentoFilmato::disegna(QPainter *painter, const QTransform &vista, const Ritocchi &ritocchi,
                               qreal tempo, const QRectF &area) const
{
    if (m_nodi.isEmpty())
        return;
    painter->save();
    Pennello base;
    base.area = area;
    base.mondo = vista * painter->worldTransform();
    base.opacita = painter->opacity();
    QList<TrattoTardivo> tardivi;
    disegnaNodo(painter, 0, base, ritocchi, tempo, &tardivi);
    for (const TrattoTardivo &t : tardivi) {
        painter->setOpacity(t.opacita);
        traccia(painter, *t.forma, t.mondo, t.colore, t.opacita);
    }
    painter->restore();
}

void DocumentoFilmato::disegnaNodo(QPainter *painter, int indice, const Pennello &su,
                                   const Ritocchi &ritocchi, qreal tempo,
                                   QList<TrattoTardivo> *tardivi) const
{
    const Nodo &nodo = m_nodi.at(indice);
    if (!nodoVisibile(nodo, ritocchi))
        return;
    Pennello p = su;
    qreal opacita = nodo.opacita;
    for (const AnimazioneFilmato &a : nodo.animazioni)
        a.opacita(tempo, &opacita);
    p.opacita *= opacita;
    if (p.opacita <= 0)
        return;
    p.mondo = trasformazioneAl(nodo, tempo) * su.mondo;
    if (nodo.clip >= 0) {
        const QColor colore = ritocchi.colori.value(nodo.clip);
        if (colore.isValid())
            (m_clip.at(nodo.clip).contorno ? p.contorno : p.riempimento) = colore;
    }
    if (nodo.forma >= 0 && !fuoriArea(p, m_forme.at(nodo.forma))) {
        painter->setTransform(p.mondo);
        painter->setOpacity(p.opacita);
        disegnaForma(painter, m_forme.at(nodo.forma), p, tardivi);
    }
    for (const int figlio : nodo.figli)
        disegnaNodo(painter, figlio, p, ritocchi, tempo, tardivi);
}

bool DocumentoFilmato::fuoriArea(const Pennello &p, const Forma &forma)
{
    if (p.area.isNull())
        return false;
    const qreal margine = spessoreMinimoPixel; // an outline may be drawn wider
    return !p.mondo.mapRect(forma.limiti)
                .adjusted(-margine, -margine, margine, margine)
                .intersects(p.area);
}

void DocumentoFilmato::disegnaForma(QPainter *painter, const Forma &forma, const Pennello &p,
                                    QList<TrattoTardivo> *tardivi) const
{
    if (forma.riempimento.isValid()) {
        const QColor colore = p.riempimento.isValid() ? p.riempimento : forma.riempimento;
        painter->setRenderHint(QPainter::Antialiasing, !forma.bordoCoperto);
        painter->fillPath(forma.percorso, colore);
        painter->setRenderHint(QPainter::Antialiasing);
    }
    if (!forma.contorno.isValid() || forma.spessore <= 0)
        return;
    const QColor colore = p.contorno.isValid() ? p.contorno : forma.contorno;
    traccia(painter, forma, p.mondo, colore, p.opacita);
    if (colore != forma.contorno)
        tardivi->append({p.mondo, &forma, colore, p.opacita});
}

void DocumentoFilmato::traccia(QPainter *painter, const Forma &forma, const QTransform &mondo,
                               const QColor &colore, qreal opacita) const
{
    // Curves are filled from their outline's area, reckoned once; straight
    // lines are drawn piece by piece. Both are much faster than stroking.
    const qreal spessore = qMax(forma.spessore, spessoreMinimoPixel / scalaDi(mondo));
    if (forma.curva && spessore == forma.spessore && !forma.tratto.isEmpty()) {
        painter->setTransform(mondo);
        painter->fillPath(forma.tratto, colore);
        return;
    }
    if (!forma.curva && ContornoVeloce::Adatto(mondo, colore, opacita)) {
        ContornoVeloce::Disegna(painter, forma.percorso, mondo, colore, spessore, forma.giunzione,
                                forma.estremita);
        return;
    }
    QPen penna(colore, spessore, Qt::SolidLine, forma.estremita, forma.giunzione);
    penna.setMiterLimit(LimiteSpigolo);
    painter->setTransform(mondo);
    painter->strokePath(forma.percorso, penna);
}

int DocumentoFilmato::parteInPunto(QPointF punto, const Ritocchi &ritocchi, qreal tempo) const
{
    if (m_nodi.isEmpty())
        return 0;
    return parteNodo(0, QTransform(), punto, ritocchi, tempo);
}

int DocumentoFilmato::parteNodo(int indice, const QTransform &genitore, QPointF punto,
                                const Ritocchi &ritocchi, qreal tempo) const
{
    const Nodo &nodo = m_nodi.at(indice);
    if (!nodoVisibile(nodo, ritocchi))
        return 0;
    const QTransform mondo = trasformazioneAl(nodo, tempo) * genitore;
    for (auto figlio = nodo.figli.crbegin(); figlio != nodo.figli.crend(); ++figlio) {
        if (const int parte = parteNodo(*figlio, mondo, punto, ritocchi, tempo))
            return parte;
    }
    if (nodo.forma < 0 || nodo.parte == 0 || !mondo.isInvertible())
        return 0;
    const Forma &forma = m_forme.at(nodo.forma);
    const QPointF locale = mondo.inverted().map(punto);
    const bool dentro = forma.riempimento.isValid() && forma.percorso.contains(locale);
    const bool sulBordo = !forma.tratto.isEmpty() && forma.tratto.contains(locale);
    return dentro || sulBordo ? nodo.parte : 0;
}

QRegion DocumentoFilmato::areaColore(int indice, const QTransform &vista) const
{
    if (!m_clip.at(indice).contorno || m_nodi.isEmpty())
        return areaClip(indice, vista);
    QRegion area;
    aggiungiAreaTratti(0, vista, indice, false, &area);
    return area;
}

QRect DocumentoFilmato::areaClip(int indice, const QTransform &vista) const
{
    return vista.mapRect(m_clip.at(indice).limiti)
        .toAlignedRect()
        .adjusted(-marginePixel, -marginePixel, marginePixel, marginePixel);
}

// The lines of the shapes below clip (once dentro, below it), each covered
// by short rectangles as wide as the line, and its corners by squares as
// wide as their mitres reach.
void DocumentoFilmato::aggiungiAreaTratti(int indice, const QTransform &genitore, int clip,
                                          bool dentro, QRegion *area) const
{
    const Nodo &nodo = m_nodi.at(indice);
    const QTransform mondo = nodo.trasformazione * genitore;
    dentro = dentro || nodo.clip == clip;
    const Forma *tracciata = nodo.forma >= 0 ? &m_forme.at(nodo.forma) : nullptr;
    if (dentro && tracciata && tracciata->contorno.isValid() && tracciata->spessore > 0) {
        const Forma &forma = *tracciata;
        const qreal scala = scalaDi(mondo);
        const qreal meta = qMax(forma.spessore * scala, spessoreMinimoPixel) / 2;
        const bool spigoli =
            forma.giunzione == Qt::MiterJoin || forma.giunzione == Qt::SvgMiterJoin;
        const qreal lato = meta + marginePixel;
        const auto quadrato = [](QPointF c, qreal r) {
            return QRectF(c - QPointF(r, r), c + QPointF(r, r));
        };
        for (const QPolygonF &linea : forma.percorso.toSubpathPolygons(mondo)) {
            for (qsizetype i = 0; i < linea.size(); ++i) {
                const qreal angolo =
                    spigoli ? portataSpigolo(linea, i, meta, meta * LimiteSpigolo) : meta;
                *area += inGriglia(quadrato(linea[i], angolo + marginePixel));
                if (i == 0)
                    continue;
                const QPointF da = linea[i - 1];
                const QPointF passo = linea[i] - da;
                const int pezzi = qMax(1, qCeil(std::hypot(passo.x(), passo.y()) / tratto));
                for (int k = 0; k < pezzi; ++k) {
                    const QRectF pezzo(da + passo * k / pezzi, da + passo * (k + 1) / pezzi);
                    *area += inGriglia(pezzo.normalized().adjusted(-lato, -lato, lato, lato));
                }
            }
        }
    }
    for (const int figlio : nodo.figli)
        aggiungiAreaTratti(figlio, mondo, clip, dentro, area);
}

QRectF DocumentoFilmato::calcolaLimiti(int indice, const QTransform &genitore)
{
    Nodo &nodo = m_nodi[indice];
    const QTransform mondo = nodo.trasformazione * genitore;
    QRectF limiti;
    if (nodo.forma >= 0)
        limiti = mondo.mapRect(m_forme.at(nodo.forma).limiti);
    for (const int figlio : nodo.figli)
        limiti = limiti.united(calcolaLimiti(figlio, mondo));
    if (nodo.clip >= 0)
        m_clip[nodo.clip].limiti = m_clip[nodo.clip].limiti.united(limiti);
    return limiti;
}

namespace {

// Equal for shapes that stand on the same path in the same place.
size_t chiaveForma(const QPainterPath &percorso, const QTransform &mondo)
{
    size_t h = qHashMulti(0, mondo.m11(), mondo.m12(), mondo.m13(), mondo.m21(), mondo.m22(),
                          mondo.m23(), mondo.m31(), mondo.m32(), mondo.m33());
    h = qHashMulti(h, int(percorso.fillRule()), percorso.elementCount());
    for (int i = 0; i < percorso.elementCount(); ++i) {
        const QPainterPath::Element e = percorso.elementAt(i);
        h = qHashMulti(h, int(e.type), e.x, e.y);
    }
    return h;
}

} // namespace

// A fill needs no antialiasing where an opaque outline, drawn after it along
// the same path, hides its edge; filling without it is many times faster.
// The outlines are grouped by path and place, so each fill looks only at
// the outlines that can cover it.
void DocumentoFilmato::segnaBordiCoperti()
{
    struct Posto {
        int forma;
        QTransform mondo;
    };
    // Nodes come in drawing order, each after its parent.
    QList<Posto> posti; // the shapes that never move, where they stand
    QList<QTransform> mondi(m_nodi.size());
    QList<bool> fermi(m_nodi.size());
    for (int i = 0; i < m_nodi.size(); ++i) {
        const Nodo &nodo = m_nodi.at(i);
        if (i == 0) {
            mondi[0] = nodo.trasformazione;
            fermi[0] = nodo.animazioni.isEmpty();
        }
        for (const int figlio : nodo.figli) {
            mondi[figlio] = m_nodi.at(figlio).trasformazione * mondi[i];
            fermi[figlio] = fermi[i] && m_nodi.at(figlio).animazioni.isEmpty();
        }
        if (nodo.forma >= 0 && fermi[i])
            posti.append({nodo.forma, mondi[i]});
    }
    const auto coprente = [](const Forma &f) {
        return f.contorno.isValid() && f.contorno.alpha() == 255 && f.spessore > 0;
    };
    QHash<size_t, QList<int>> coprenti; // places of the covering outlines, in drawing order
    for (int b = 0; b < posti.size(); ++b) {
        const Forma &forma = m_forme.at(posti[b].forma);
        if (coprente(forma))
            coprenti[chiaveForma(forma.percorso, posti[b].mondo)].append(b);
    }
    for (int a = 0; a < posti.size(); ++a) {
        Forma &forma = m_forme[posti[a].forma];
        if (!forma.riempimento.isValid())
            continue;
        forma.bordoCoperto = coprente(forma);
        if (forma.bordoCoperto)
            continue;
        const auto gruppo = coprenti.constFind(chiaveForma(forma.percorso, posti[a].mondo));
        if (gruppo == coprenti.constEnd())
            continue;
        for (auto b = std::upper_bound(gruppo->begin(), gruppo->end(), a);
             b != gruppo->end() && !forma.bordoCoperto; ++b) {
            forma.bordoCoperto = posti[*b].mondo == posti[a].mondo &&
                                 m_forme.at(posti[*b].forma).percorso == forma.percorso;
        }
    }
}

void DocumentoFilmato::concludi()
{
    segnaBordiCoperti();
    if (!m_nodi.isEmpty())
        calcolaLimiti(0, QTransform());
    m_durata = 0;
    for (const Nodo &nodo : m_nodi) {
        for (const AnimazioneFilmato &a : nodo.animazioni) {
            m_animato = true;
            m_durata = qMax(m_durata, a.fine());
        }
    }
}
