/*
 * Shows a shared, read-only DocumentoFilmato scaled into the widget, and keeps this player's own
 * clip colours and visibilities in m_ritocchi. Commands (SetVariable, TSetProperty, setBGColor,
 * GotoFrame) change that state and ask to repaint only the pixels it can affect. paintEvent either
 * draws the document anew or, for a still movie on an opaque background once an outline has
 * changed colour, uses pictures kept in ImmaginiFilmato. An animated movie is repainted by a timer
 * until its duration has passed. Clicks are mapped back to movie coordinates, and the part found
 * there is reported through FSCommand.
 */
#include "filmatolodrina.h"

#include "disegnotenuto.h"
#include "puntatore.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcFilmato, "velmorandi.filmato")

namespace {

// 1000 / 40 = 25 repaints a second; the picture drawn depends on the clock, not on counted ticks,
// so a late tick skips ahead instead of slowing the movie.
constexpr int intervalloAnimazione = 40; // milliseconds, 25 pictures a second

// "RRGGBB", also written "#RRGGBB" or "0xRRGGBB".
bool coloreHex(QStringView testo, QColor *colore)
{
    // The prefix is removed before the length check, so "#A0b1C2" and "0xa0b1c2" are both six
    // digits, while "#FFF" fails.
    testo = testo.trimmed();
    if (testo.startsWith(u'#'))
        testo = testo.sliced(1);
    else if (testo.startsWith(u"0x", Qt::CaseInsensitive))
        testo = testo.sliced(2);
    const auto esadecimale = [](QChar c) {
        return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
    };
    // Six hex digits are required, so toUInt cannot fail here. "ff8000" gives red 255, green 128,
    // blue 0; fromRgb ignores the alpha byte, so the colour is opaque.
    if (testo.size() != 6 || !std::all_of(testo.begin(), testo.end(), esadecimale))
        return false;
    *colore = QColor::fromRgb(testo.toUInt(nullptr, 16));
    return true;
}

QString testoHex(const QColor &colore)
{
    // An invalid colour gives an empty string, the "never set" answer of BGColor and coloreClip.
    // Otherwise "#ff8000" becomes "FF8000", the same form coloreHex reads.
    return colore.isValid() ? colore.name(QColor::HexRgb).sliced(1).toUpper() : QString();
}

bool valoreVero(QStringView testo, bool *vero)
{
    testo = testo.trimmed();
    bool numero = false;
    // Any number counts: "0" and "0.0" are false, while "1", "-2" and "0.5" are true.
    const double v = testo.toDouble(&numero);
    if (numero) {
        *vero = v != 0;
        return true;
    }
    // Besides numbers, only "true" and "false" (in any case) are accepted; "yes" or an empty text
    // return false and leave *vero untouched, so the caller logs a warning.
    if (testo.compare(u"true", Qt::CaseInsensitive) == 0 ||
        testo.compare(u"false", Qt::CaseInsensitive) == 0) {
        *vero = testo.compare(u"true", Qt::CaseInsensitive) == 0;
        return true;
    }
    return false;
}

} // namespace

FilmatoLodrina::FilmatoLodrina(QWidget *parent) : QWidget(parent)
{
    aggiornaPuntatore();
}

FilmatoLodrina::~FilmatoLodrina() = default;

void FilmatoLodrina::setMovie(const QString &percorso)
{
    m_percorso = percorso;
    // The named clip, the colour areas (kept by clip index) and the kept pictures all belong to
    // the old document and would be wrong for the new one's clips.
    m_oggetto.clear();
    m_areeColore.clear();
    m_immagini.Svuota();
    m_contorniCambiati = false;
    m_ultimoContorno = false;
    m_frame = 0;
    // A previous movie's timer stops here and restarts below only if the new movie is animated.
    if (m_timer)
        m_timer->stop();
    QString errore;
    m_documento = DocumentoFilmato::Carica(percorso, &errore);
    if (m_documento) {
        // dipingiClip and TSetProperty index these lists by clip index, so they are reset for the
        // new document's clips.
        m_ritocchi = m_documento->ritocchiVuoti();
        // tempo() counts from here, so an animated movie starts from its beginning at each load.
        m_orologio.start();
        if (m_documento->animato()) {
            if (!m_timer) {
                m_timer = new QTimer(this);
                connect(m_timer, &QTimer::timeout, this, &FilmatoLodrina::avanzaAnimazione);
            }
            m_timer->start(intervalloAnimazione);
        }
    } else {
        m_ritocchi = {};
        qCWarning(lcFilmato).noquote() << "the movie" << percorso << "is not shown:" << errore;
    }
    // Opaque only when a background (the player's own or the file's) is filled over the whole
    // widget; otherwise Qt must paint what lies behind.
    setAttribute(Qt::WA_OpaquePaintEvent, sfondo().isValid());
    aggiornaPuntatore();
    update();
}

void FilmatoLodrina::GotoFrame(int n)
{
    // Frames 0 to 3 only change the pointer, so no repaint is requested.
    if (n < 0 || n >= NumeroFrame) {
        qCWarning(lcFilmato) << "the movie has no frame" << n;
        return;
    }
    m_frame = n;
    aggiornaPuntatore();
}

void FilmatoLodrina::setBGColor(const QString &coloreHex)
{
    QColor colore;
    if (!::coloreHex(coloreHex, &colore)) {
        qCWarning(lcFilmato) << "the background colour" << coloreHex << "is not RRGGBB";
        return;
    }
    if (colore == m_sfondo)
        return; // the same background: nothing to repaint
    m_sfondo = colore;
    // A set background fills the widget on every paint, even with no movie loaded, so the widget
    // can always be marked opaque.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    update();
}

void FilmatoLodrina::SetVariable(const QString &nome, const QString &valore)
{
    // "QualeOggetto" only remembers a name; the clip is looked up again when the colour arrives,
    // so an unknown name is noticed only then.
    if (nome.compare(u"QualeOggetto", Qt::CaseInsensitive) == 0)
        m_oggetto = valore;
    else if (nome.compare(u"TestoColore.QualeColore", Qt::CaseInsensitive) == 0)
        dipingiClip(valore);
    else
        qCDebug(lcFilmato) << "the movie has no variable" << nome;
}

void FilmatoLodrina::dipingiClip(const QString &colore)
{
    const int indice = indiceClip(m_oggetto);
    QColor letto;
    if (indice < 0) {
        qCDebug(lcFilmato) << "the movie has no clip" << m_oggetto;
    } else if (!coloreHex(colore, &letto)) {
        qCWarning(lcFilmato) << "the colour" << colore << "is not RRGGBB";
    } else if (m_ritocchi.colori.at(indice) != letto) {
        m_ritocchi.colori[indice] = letto;
        aggiornaClip(indice, true);
    }
}

void FilmatoLodrina::TSetProperty(const QString &clip, int proprieta, const QString &valore)
{
    const int indice = indiceClip(clip);
    bool visibile = false;
    if (proprieta != ProprietaVisibilita) {
        qCDebug(lcFilmato) << "the movie property" << proprieta << "is not kept";
    } else if (indice < 0) {
        qCDebug(lcFilmato) << "the movie has no clip" << clip;
    } else if (!valoreVero(valore, &visibile)) {
        qCWarning(lcFilmato) << "the visibility" << valore << "is neither 1 nor 0";
    } else if (m_ritocchi.visibilita.at(indice) != qint8(visibile)) {
        m_ritocchi.visibilita[indice] = qint8(visibile);
        aggiornaClip(indice, false);
    }
}

bool FilmatoLodrina::animato() const
{
    return m_documento && m_documento->animato();
}

qreal FilmatoLodrina::durataAnimazione() const
{
    return animato() ? m_documento->durata() : 0;
}

QString FilmatoLodrina::BGColor() const
{
    return testoHex(m_sfondo);
}

int FilmatoLodrina::indiceClip(const QString &clip) const
{
    return m_documento ? m_documento->indiceClip(clip) : -1;
}

bool FilmatoLodrina::esisteClip(const QString &clip) const
{
    return indiceClip(clip) >= 0;
}

QString FilmatoLodrina::coloreClip(const QString &clip) const
{
    const int indice = indiceClip(clip);
    return indice < 0 ? QString() : testoHex(m_documento->coloreClip(indice, m_ritocchi));
}

bool FilmatoLodrina::clipVisibile(const QString &clip) const
{
    const int indice = indiceClip(clip);
    return indice >= 0 && m_documento->clipVisibile(indice, m_ritocchi);
}

QTransform FilmatoLodrina::vista(const QRectF &destinazione) const
{
    if (!m_documento)
        return {};
    const QRectF r = m_documento->riquadro();
    // The smaller of the two ratios fits the whole movie. A 329×377 movie in 658×500 gives min(2,
    // 1.326) = 1.326: it fills the height and leaves margins left and right.
    const qreal scala = qMin(destinazione.width() / r.width(), destinazione.height() / r.height());
    // With x' = s·x + d, centring the movie gives d = centre of destination − s·(centre of movie).
    const QPointF spostamento = destinazione.center() - r.center() * scala;
    return QTransform(scala, 0, 0, scala, spostamento.x(), spostamento.y());
}

QRectF FilmatoLodrina::rettangoloFilmato() const
{
    return m_documento ? vista(rect()).mapRect(m_documento->riquadro()) : QRectF();
}

QPointF FilmatoLodrina::puntoDelFilmato(const QPointF &puntoFilmato) const
{
    return vista(rect()).map(puntoFilmato);
}

int FilmatoLodrina::parteInPunto(const QPointF &punto) const
{
    const QTransform t = vista(rect());
    // A widget of zero width or height gives scale 0, which cannot be inverted, so no part is
    // reported.
    if (!m_documento || !t.isInvertible())
        return 0;
    return m_documento->parteInPunto(t.inverted().map(punto), m_ritocchi, tempo());
}

QColor FilmatoLodrina::sfondo() const
{
    if (m_sfondo.isValid())
        return m_sfondo;
    return m_documento ? m_documento->sfondo() : QColor();
}

qreal FilmatoLodrina::tempo() const
{
    if (!animato())
        return 0;
    // Time stops at the duration, so the last picture stays; an endless movie's duration is
    // infinity, so its time keeps growing.
    return qMin(m_orologio.elapsed() / 1000.0, m_documento->durata());
}

void FilmatoLodrina::disegna(QPainter *painter, const QRectF &destinazione) const
{
    disegnaIn(painter, destinazione, QRectF());
}

void FilmatoLodrina::disegnaIn(QPainter *painter, const QRectF &destinazione,
                               const QRectF &area) const
{
    const QColor colore = sfondo();
    // With no background nothing is filled, and the widget is not opaque (see setMovie), so what
    // lies behind shows through.
    if (colore.isValid())
        painter->fillRect(destinazione, colore);
    disegnaDocumento(painter, destinazione, area);
}

void FilmatoLodrina::disegnaDocumento(QPainter *painter, const QRectF &destinazione,
                                      const QRectF &area) const
{
    if (!m_documento)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QTransform t = vista(destinazione);
    // Keeps shapes that reach outside the movie's frame out of the margins left by the fitted
    // scale; IntersectClip keeps any clip the painter already has.
    painter->setClipRect(t.mapRect(m_documento->riquadro()), Qt::IntersectClip);
    m_documento->disegna(painter, t, m_ritocchi, tempo(), area);
    painter->restore();
}

QImage FilmatoLodrina::immagine(const QSize &dimensione) const
{
    QImage risultato(dimensione, QImage::Format_ARGB32_Premultiplied);
    // Transparent at first, so with no background the margins stay transparent.
    risultato.fill(Qt::transparent);
    QPainter painter(&risultato);
    disegna(&painter, QRectF(QPointF(0, 0), dimensione));
    return risultato;
}

QSize FilmatoLodrina::sizeHint() const
{
    if (m_documento)
        return m_documento->riquadro().size().toSize();
    return {329, 377};
}

void FilmatoLodrina::paintEvent(QPaintEvent *evento)
{
    QPainter painter(this);
    // Recorded for UltimaDaMemoria; preparaImmagini runs only when daImmagini allows it, and it
    // may draw into m_tela.
    m_ultimaDaMemoria = daImmagini() && preparaImmagini();
    if (m_ultimaDaMemoria)
        m_immagini.Disegna(painter, m_ritocchi, evento->region(), m_chiaveImmagini.fase);
    else
        disegnaIn(&painter, rect(), evento->rect());
}

void FilmatoLodrina::setImmaginiInMemoria(bool si)
{
    m_inMemoria = si;
    update();
}

bool FilmatoLodrina::daImmagini() const
{
    // Kept pictures serve only a still movie on an opaque background, and only after an outline
    // clip has changed colour since the load.
    return m_inMemoria && m_contorniCambiati && m_documento && !animato() && sfondo().isValid();
}

// The pictures ready for the clips as they are now; false when the look is
// better drawn as it comes. A look not kept yet is drawn and kept as the
// pixels where it differs from the base when only colours differ (of
// outlines, or of parts, as the colours a pupil steps through on one part),
// in less than a third of the player; else, when it comes from an outline
// changing colour, it becomes the new base. Any other look (a clip shown,
// much of the house painted) is drawn as it comes: it seldom comes back.
bool FilmatoLodrina::preparaImmagini()
{
    // Size, pixel ratio, phase and background decide where pixels fall; any change of them throws
    // away every kept picture.
    const ChiaveImmagini adesso{size(), devicePixelRatioF(), DisegnoTenuto::Fase(this),
                                sfondo().rgba()};
    if (!(adesso == m_chiaveImmagini)) {
        m_immagini.Svuota();
        m_chiaveImmagini = adesso;
    }
    if (m_immagini.Contiene(m_ritocchi))
        return true;
    QRegion zona;
    // A variant needs a base that differs from the current look only in colours; an empty zone
    // does not count.
    const bool variante =
        !m_immagini.Vuota() && zonaDiversa(m_immagini.StatoBase(), &zona) && !zona.isEmpty();
    qint64 pixel = 0;
    if (variante) {
        // In device pixels the region's rectangles do not overlap, so their summed areas are its
        // pixel count.
        zona = ImmaginiFilmato::InPixel(zona, adesso.rapporto, adesso.fase);
        for (const QRect &z : std::as_const(zona))
            pixel += qint64(z.width()) * z.height();
    }
    const QSize misura = (QSizeF(size()) * adesso.rapporto).toSize();
    // A 400×300 widget at ratio 2 has 480000 device pixels: a zone of 150000 is small (450000 <
    // 480000), one of 170000 is not.
    const bool piccola = variante && pixel * 3 < qint64(misura.width()) * misura.height();
    // Neither a small variant nor an outline's new colour: drawn as it comes, and nothing is kept.
    if (!piccola && !m_ultimoContorno)
        return false;
    // Of a look kept beside the base, the shapes wholly outside where it may
    // differ are left out; the others are drawn whole, where the base has
    // them, so each kept pixel is the one a whole drawing has.
    const QRectF area =
        piccola ? ImmaginiFilmato::InLogici(zona.boundingRect(), adesso.rapporto, adesso.fase)
                : QRectF();
    // For a new base the area is empty, so the whole movie is drawn.
    DisegnoTenuto::DisegnaIn(m_tela, this, sfondo(), adesso.fase,
                             [&](QPainter &p) { disegnaDocumento(&p, rect(), area); });
    ++m_disegnate;
    if (piccola)
        m_immagini.Aggiungi(m_tela, m_ritocchi, zona);
    else
        m_tela = m_immagini.ImpostaBase(std::move(m_tela), m_ritocchi);
    return true;
}

// Where the clips as they are now may look different from da: false when
// more than colours differ.
bool FilmatoLodrina::zonaDiversa(const DocumentoFilmato::Ritocchi &da, QRegion *zona)
{
    // Different visibilities or list sizes mean more than colours differ, and the caller draws as
    // it comes.
    if (da.colori.size() != m_ritocchi.colori.size() || !(da.visibilita == m_ritocchi.visibilita))
        return false;
    for (int i = 0; i < m_ritocchi.colori.size(); ++i) {
        // Only clips whose colour differs add their colour area, so two equal states leave the
        // zone empty.
        if (!(da.colori[i] == m_ritocchi.colori[i]))
            *zona += areaColore(i);
    }
    return true;
}

void FilmatoLodrina::mousePressEvent(QMouseEvent *evento)
{
    // Every press is accepted, so it does not reach the parent; only a left click on a part (not
    // 0) emits FSCommand, with the part's number as text and empty arguments.
    evento->accept();
    if (evento->button() != Qt::LeftButton)
        return;
    if (const int parte = parteInPunto(evento->position()))
        emit FSCommand(QString::number(parte), QString());
}

// A new colour repaints only what it can change: along the lines of an
// outline, not the whole place of the part.
void FilmatoLodrina::aggiornaClip(int indice, bool soloColore)
{
    // Shapes of an animated movie move, so the whole widget is repainted.
    if (animato()) {
        update();
        return;
    }
    // A visibility change clears the flag, so the look it makes does not become a new base.
    m_ultimoContorno = false;
    if (soloColore) {
        m_ultimoContorno = m_documento->clip(indice).contorno;
        // Once any outline changes colour this stays true until the next load, which enables kept
        // pictures in daImmagini.
        m_contorniCambiati = m_contorniCambiati || m_ultimoContorno;
        update(areaColore(indice));
        return;
    }
    // A clip shown or hidden can change anything in its place, plus a margin for antialiasing and
    // wide lines.
    update(m_documento->areaClip(indice, vista(rect())));
}

QRegion FilmatoLodrina::areaColore(int indice)
{
    // The areas depend on the view, which depends on the widget's size, so a resize clears them
    // all.
    if (m_misuraAree != size()) {
        m_areeColore.clear();
        m_misuraAree = size();
    }
    auto area = m_areeColore.constFind(indice);
    if (area == m_areeColore.constEnd())
        area = m_areeColore.insert(indice, m_documento->areaColore(indice, vista(rect())));
    return *area;
}

void FilmatoLodrina::aggiornaPuntatore()
{
    if (m_frame == 1 || m_frame == 2)
        setCursor(Puntatore::Programma());
    else
        setCursor(Qt::ArrowCursor);
}

void FilmatoLodrina::avanzaAnimazione()
{
    update();
    // The update comes first, so the last repaint draws the clamped final time; an endless movie's
    // timer never stops.
    if (m_orologio.elapsed() / 1000.0 >= m_documento->durata())
        m_timer->stop();
}
