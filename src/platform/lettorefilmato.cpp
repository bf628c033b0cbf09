/*
 * Turns SVG bytes into a DocumentoFilmato in a single forward pass of a QXmlStreamReader.
 * leggiRadice sets the drawing's box and background, then leggiFigli and leggiElemento recurse
 * through the elements. Each group or shape becomes a node appended to m_nodi, with its parent
 * index kept at the same position in m_padri. The inherited style travels down the recursion as a
 * copied Stile, which nuovoNodo updates with the element's own declarations. Minor problems become
 * warnings. A depth over the limit, too many elements or an XML error all go through raiseError,
 * which ends every loop and makes Leggi return nullptr.
 */
#include "lettorefilmato.h"

#include "attributisvg.h"
#include "percorsosvg.h"

#include <QPainterPathStroker>

using namespace Qt::StringLiterals;

namespace {

// Counted in leggiElemento, where the root's children are at depth 1 and each g or a adds one, so
// an element 65 levels below the root stops the reading.
constexpr int profonditaMassima = 64;
// The house and reward movies have a few hundred elements at most; a drawing
// with more is refused rather than read slowly into a large memory.
constexpr int elementiMassimi = 20000;
// Elements in this namespace or in none are read; any other namespace is skipped together with its
// children.
const QString spazioSvg = u"http://www.w3.org/2000/svg"_s;

// The elements leggiForma turns into a path; polyline and polygon share its last branch.
bool eForma(QStringView nome)
{
    return nome == u"path" || nome == u"rect" || nome == u"circle" || nome == u"ellipse" ||
           nome == u"line" || nome == u"polyline" || nome == u"polygon";
}

bool eAnimazione(QStringView nome)
{
    return nome == u"animateTransform" || nome == u"animate";
}

// Elements skipped with their contents and without a warning, so anything inside defs is never
// drawn.
bool senzaDisegno(QStringView nome)
{
    return nome == u"defs" || nome == u"title" || nome == u"desc" || nome == u"metadata";
}

// The attributes and then the style declarations of the element, in the
// order in which they take effect.
QList<std::pair<QString, QString>> dichiarazioni(const QXmlStreamAttributes &attributi)
{
    // Attributes with a namespace, such as xlink ones, are left out. The style declarations come
    // last, so a caller that applies the list in order lets style win: fill="red"
    // style="fill:blue" ends blue.
    QList<std::pair<QString, QString>> tutte;
    for (const QXmlStreamAttribute &a : attributi) {
        if (a.namespaceUri().isEmpty() && a.name() != u"style")
            tutte.append({a.name().toString(), a.value().toString()});
    }
    tutte.append(AttributiSvg::Stile(attributi.value("style"_L1)));
    return tutte;
}

qreal numero(const QXmlStreamAttributes &a, QLatin1StringView nome, qreal predefinito = 0)
{
    return AttributiSvg::Lunghezza(a.value(nome), predefinito);
}

// A zero or negative width or height gives an empty path. The value -1 marks a corner radius as
// absent; a negative value given in the file counts as absent too.
QPainterPath rettangolo(const QXmlStreamAttributes &a)
{
    QPainterPath p;
    const QRectF r(numero(a, "x"_L1), numero(a, "y"_L1), numero(a, "width"_L1),
                   numero(a, "height"_L1));
    if (r.width() <= 0 || r.height() <= 0)
        return p;
    qreal rx = numero(a, "rx"_L1, -1), ry = numero(a, "ry"_L1, -1);
    // A missing radius takes the other one, so rx="5" alone rounds with 5 on both axes, and both
    // missing gives square corners. For width 40, height 20 and rx 15, ry becomes 15 and is then
    // cut to 10.
    if (rx < 0)
        rx = qMax<qreal>(ry, 0);
    if (ry < 0)
        ry = rx;
    if (rx > 0 && ry > 0)
        p.addRoundedRect(r, qMin(rx, r.width() / 2), qMin(ry, r.height() / 2));
    else
        p.addRect(r);
    return p;
}

} // namespace

LettoreFilmato::LettoreFilmato(const QByteArray &dati)
    : m_xml(dati), m_doc(std::make_shared<DocumentoFilmato>())
{
}

// The partial document is discarded on failure; concludi runs only on a drawing read to its end.
std::shared_ptr<DocumentoFilmato> LettoreFilmato::Leggi(const QByteArray &dati, QString *errore)
{
    LettoreFilmato lettore(dati);
    if (!lettore.leggiRadice(errore))
        return nullptr;
    lettore.m_doc->concludi();
    return lettore.m_doc;
}

bool LettoreFilmato::leggiRadice(QString *errore)
{
    // The first start element must be svg; its own attributes then serve both the box and the root
    // node.
    if (!m_xml.readNextStartElement() || m_xml.name() != u"svg") {
        *errore = m_xml.hasError() ? m_xml.errorString() : u"the file is not a vector drawing"_s;
        return false;
    }
    const QXmlStreamAttributes a = m_xml.attributes();
    const QList<qreal> vista = PercorsoSvg::Numeri(a.value("viewBox"_L1));
    // A viewBox needs exactly four numbers with a positive width and height. "0 0 100" has three,
    // so the box falls back to width and height from the origin.
    if (vista.size() == 4 && vista[2] > 0 && vista[3] > 0)
        m_doc->m_riquadro = QRectF(vista[0], vista[1], vista[2], vista[3]);
    else
        m_doc->m_riquadro = QRectF(0, 0, numero(a, "width"_L1), numero(a, "height"_L1));
    if (m_doc->m_riquadro.width() <= 0 || m_doc->m_riquadro.height() <= 0) {
        *errore = u"the drawing has no size (viewBox)"_s;
        return false;
    }
    // Going through dichiarazioni lets a viewport-fill inside style override the attribute.
    for (const auto &[nome, valore] : dichiarazioni(a)) {
        if (nome == u"viewport-fill")
            AttributiSvg::Colore(valore, &m_doc->m_sfondo);
    }
    Stile stile;
    // The root node has no parent and starts from Stile's defaults, a black fill and no stroke;
    // its opacity, transform and id apply like any group's.
    const int radice = nuovoNodo(-1, &stile);
    leggiFigli(radice, stile, 1);
    // Depth and count limits are raised as reader errors, so they also reach this message together
    // with the line where they stopped.
    if (m_xml.hasError()) {
        *errore = u"line %1: %2"_s.arg(m_xml.lineNumber()).arg(m_xml.errorString());
        return false;
    }
    return true;
}

void LettoreFilmato::leggiFigli(int genitore, const Stile &stile, int profondita)
{
    // readNextStartElement is false at the parent's end tag or after any error, so one raiseError
    // unwinds every level of the recursion.
    while (m_xml.readNextStartElement())
        leggiElemento(genitore, stile, profondita);
}

void LettoreFilmato::leggiElemento(int genitore, const Stile &stile, int profondita)
{
    const QString nome = m_xml.name().toString();
    // The depth check comes before counting, so the element that is too deep is not counted.
    if (profondita > profonditaMassima) {
        m_xml.raiseError(u"the drawing is nested too deeply"_s);
        return;
    }
    if (!contaElemento())
        return;
    if (m_xml.namespaceUri() != spazioSvg && !m_xml.namespaceUri().isEmpty()) {
        m_xml.skipCurrentElement();
    } else if (nome == u"g" || nome == u"a") {
        // Each group gets its own copy of the style, so its fill or stroke reaches only its
        // descendants.
        Stile proprio = stile;
        const int nodo = nuovoNodo(genitore, &proprio);
        leggiFigli(nodo, proprio, profondita + 1);
    } else if (eForma(nome)) {
        Stile proprio = stile;
        const int nodo = nuovoNodo(genitore, &proprio);
        leggiForma(nodo, proprio);
        // Only animations inside a shape are read; each child is counted, and when the count runs
        // out the loop ends with the error raised.
        while (m_xml.readNextStartElement() && contaElemento()) {
            if (eAnimazione(m_xml.name()))
                leggiAnimazione(nodo);
            else
                m_xml.skipCurrentElement();
        }
    } else if (eAnimazione(nome)) {
        // An animation placed directly in a group animates that group's node.
        leggiAnimazione(genitore);
    } else {
        if (!senzaDisegno(nome))
            avvisa(u"the element \"%1\" is not drawn"_s.arg(nome));
        m_xml.skipCurrentElement();
    }
}

int LettoreFilmato::nuovoNodo(int genitore, Stile *stile)
{
    const QXmlStreamAttributes a = m_xml.attributes();
    DocumentoFilmato::Nodo nodo;
    // The last opacity, display or visibility declaration wins; display="none" followed by
    // display="inline" leaves the node shown, and any visibility other than visible hides it.
    for (const auto &[nome, valore] : dichiarazioni(a)) {
        if (nome == u"opacity")
            nodo.opacita = qBound<qreal>(0, AttributiSvg::Lunghezza(valore, 1), 1);
        else if (nome == u"display")
            nodo.nascosto = valore.trimmed() == u"none";
        else if (nome == u"visibility")
            nodo.nascosto = valore.trimmed() != u"visible";
        else
            applicaStile(stile, nome, valore);
    }
    if (a.hasAttribute("transform"_L1)) {
        bool ok = false;
        nodo.trasformazione = AttributiSvg::Trasformazione(a.value("transform"_L1), &ok);
        // A broken transform is only a warning; the node keeps whatever Trasformazione returned.
        if (!ok)
            avvisa(u"the transform \"%1\" is broken"_s.arg(a.value("transform"_L1)));
    }
    auto &nodi = m_doc->m_nodi;
    // The new node's index is the list size before appending, so it can be added to the parent's
    // figli first. It inherits the parent's parte, which registraClip may replace.
    const int indice = int(nodi.size());
    if (genitore >= 0) {
        nodo.parte = nodi.at(genitore).parte;
        nodi[genitore].figli.append(indice);
    }
    nodi.append(nodo);
    // m_padri grows with m_nodi, so the same index serves both lists.
    m_padri.append(genitore);
    const QString id = a.value("id"_L1).toString();
    if (!id.isEmpty())
        registraClip(indice, id);
    return indice;
}

void LettoreFilmato::registraClip(int nodo, const QString &nome)
{
    // Ids are matched without regard to case: "Porta" and "porta" share one clip, which keeps the
    // spelling of the first one met.
    const QString chiave = nome.toLower();
    int indice = m_doc->m_indiceClip.value(chiave, -1);
    if (indice < 0) {
        DocumentoFilmato::Clip clip;
        clip.nome = nome;
        clip.contorno = chiave.endsWith(u".contorno");
        clip.parte = DocumentoFilmato::NumeroParte(nome);
        indice = int(m_doc->m_clip.size());
        m_doc->m_clip.append(clip);
        m_doc->m_indiceClip.insert(chiave, indice);
    }
    DocumentoFilmato::Nodo &n = m_doc->m_nodi[nodo];
    n.clip = indice;
    // Only a positive part number replaces the parte inherited from the parent.
    if (m_doc->m_clip.at(indice).parte > 0)
        n.parte = m_doc->m_clip.at(indice).parte;
}

void LettoreFilmato::applicaStile(Stile *stile, QStringView nome, QStringView valore)
{
    valore = valore.trimmed();
    if (nome == u"fill") {
        AttributiSvg::Colore(valore, &stile->riempimento);
    } else if (nome == u"stroke") {
        AttributiSvg::Colore(valore, &stile->contorno);
    } else if (nome == u"stroke-width") {
        // A negative width becomes 0, which draws no stroke; the current width is passed as
        // Lunghezza's default.
        stile->spessore = qMax<qreal>(0, AttributiSvg::Lunghezza(valore, stile->spessore));
    } else if (nome == u"fill-opacity") {
        stile->opacitaRiempimento = qBound<qreal>(0, AttributiSvg::Lunghezza(valore, 1), 1);
    } else if (nome == u"stroke-opacity") {
        stile->opacitaContorno = qBound<qreal>(0, AttributiSvg::Lunghezza(valore, 1), 1);
    } else if (nome == u"stroke-linejoin") {
        // Any join other than round or bevel, unknown words included, becomes the SVG miter join.
        stile->giunzione = valore == u"round"   ? Qt::RoundJoin
                           : valore == u"bevel" ? Qt::BevelJoin
                                                : Qt::SvgMiterJoin;
    } else if (nome == u"stroke-linecap") {
        stile->estremita = valore == u"round"    ? Qt::RoundCap
                           : valore == u"square" ? Qt::SquareCap
                                                 : Qt::FlatCap;
    } else if (nome == u"fill-rule") {
        // Only evenodd selects the odd-even rule; any other value selects winding.
        stile->regola = valore == u"evenodd" ? Qt::OddEvenFill : Qt::WindingFill;
    }
}

void LettoreFilmato::leggiForma(int nodo, const Stile &stile)
{
    const QStringView nome = m_xml.name();
    const QXmlStreamAttributes a = m_xml.attributes();
    DocumentoFilmato::Forma forma;
    bool ok = true;
    if (nome == u"path") {
        forma.percorso = PercorsoSvg::Leggi(a.value("d"_L1), &ok);
    } else if (nome == u"rect") {
        forma.percorso = rettangolo(a);
    } else if (nome == u"circle" || nome == u"ellipse") {
        // A circle uses r on both axes and an ellipse uses rx and ry; a radius of zero or less
        // leaves the path empty.
        const qreal r = numero(a, "r"_L1);
        const qreal rx = nome == u"circle" ? r : numero(a, "rx"_L1);
        const qreal ry = nome == u"circle" ? r : numero(a, "ry"_L1);
        if (rx > 0 && ry > 0)
            forma.percorso.addEllipse(QPointF(numero(a, "cx"_L1), numero(a, "cy"_L1)), rx, ry);
    } else if (nome == u"line") {
        forma.percorso.moveTo(numero(a, "x1"_L1), numero(a, "y1"_L1));
        forma.percorso.lineTo(numero(a, "x2"_L1), numero(a, "y2"_L1));
    } else {
        const QList<qreal> punti = PercorsoSvg::Numeri(a.value("points"_L1), &ok);
        // An odd count of numbers is reported, and the lone last number is dropped by the loop:
        // "0,0 10,0 10" draws only 0,0 to 10,0.
        ok = ok && punti.size() % 2 == 0;
        for (qsizetype i = 0; i + 1 < punti.size(); i += 2) {
            const QPointF p(punti[i], punti[i + 1]);
            i == 0 ? forma.percorso.moveTo(p) : forma.percorso.lineTo(p);
        }
        if (nome == u"polygon")
            forma.percorso.closeSubpath();
    }
    if (!ok)
        avvisa(u"line %1: the shape's geometry is broken"_s.arg(m_xml.lineNumber()));
    forma.percorso.setFillRule(stile.regola);
    // The loop stops at the first curve element, so curva is true when the path has any curve at
    // all.
    for (int i = 0; i < forma.percorso.elementCount() && !forma.curva; ++i)
        forma.curva = forma.percorso.elementAt(i).isCurveTo();
    // A line is never filled. The fill's alpha is multiplied by fill-opacity: an opaque colour
    // with fill-opacity 0.5 ends at alpha 0.5.
    if (stile.riempimento.isValid() && nome != u"line" && stile.opacitaRiempimento > 0) {
        forma.riempimento = stile.riempimento;
        forma.riempimento.setAlphaF(stile.riempimento.alphaF() * stile.opacitaRiempimento);
    }
    // A stroke needs a valid colour, a positive width and a positive opacity. Its outline is built
    // once here with the same width, join, cap and miter limit.
    if (stile.contorno.isValid() && stile.spessore > 0 && stile.opacitaContorno > 0) {
        forma.contorno = stile.contorno;
        forma.contorno.setAlphaF(stile.contorno.alphaF() * stile.opacitaContorno);
        forma.spessore = stile.spessore;
        forma.giunzione = stile.giunzione;
        forma.estremita = stile.estremita;
        QPainterPathStroker tratto;
        tratto.setWidth(forma.spessore);
        tratto.setJoinStyle(forma.giunzione);
        tratto.setMiterLimit(DocumentoFilmato::LimiteSpigolo);
        tratto.setCapStyle(forma.estremita);
        forma.tratto = tratto.createStroke(forma.percorso);
    }
    // Without a stroke tratto stays empty, and the limits are the path's own box.
    forma.limiti = forma.percorso.boundingRect().united(forma.tratto.boundingRect());
    // The shape's index is taken before appending; notaColoreClip relies on it being the last
    // shape.
    m_doc->m_nodi[nodo].forma = int(m_doc->m_forme.size());
    m_doc->m_forme.append(forma);
    notaColoreClip(nodo);
}

void LettoreFilmato::notaColoreClip(int nodo)
{
    const DocumentoFilmato::Forma &forma = m_doc->m_forme.constLast();
    // Walks from the node up to the root, which has parent -1; the loop's step still runs after
    // continue.
    for (int n = nodo; n >= 0; n = m_padri.at(n)) {
        const int indice = m_doc->m_nodi.at(n).clip;
        if (indice < 0)
            continue;
        DocumentoFilmato::Clip &clip = m_doc->m_clip[indice];
        // A clip named for its outline takes the stroke colour, any other the fill colour. The
        // first shape in document order with a valid colour sets it, and later shapes leave it
        // unchanged.
        const QColor colore = clip.contorno ? forma.contorno : forma.riempimento;
        if (!clip.coloreProprio.isValid() && colore.isValid())
            clip.coloreProprio = colore;
    }
}

void LettoreFilmato::leggiAnimazione(int nodo)
{
    AnimazioneFilmato animazione;
    QString errore;
    if (AnimazioneFilmato::Leggi(m_xml.name(), m_xml.attributes(), &animazione, &errore))
        m_doc->m_nodi[nodo].animazioni.append(animazione);
    else
        avvisa(u"line %1: %2"_s.arg(m_xml.lineNumber()).arg(errore));
    // The element is always skipped to its end tag, whether it was read or refused.
    m_xml.skipCurrentElement();
}

bool LettoreFilmato::contaElemento()
{
    // Only elements handled by leggiElemento or inside a shape are counted, not the svg root or
    // children skipped wholesale, so the 20001st counted element raises the error.
    if (++m_elementi <= elementiMassimi)
        return true;
    m_xml.raiseError(u"the drawing has more than %1 elements"_s.arg(elementiMassimi));
    return false;
}

void LettoreFilmato::avvisa(const QString &testo)
{
    m_doc->m_avvisi.append(testo);
}
