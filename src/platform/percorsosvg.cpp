/*
 * Reads SVG path data and plain number lists. Scanner splits the text into numbers, flags and
 * command letters. Leggi drives the commands, and eseguiPasso performs one step on a shared
 * Lettura holding the path, the current point, the subpath start and the last control point. Arcs
 * become cubic curves through aggiungiArco. On broken data both readers return what they built so
 * far and report false through ok.
 */
#include "percorsosvg.h"

#include <QtMath>

#include <cmath>

namespace {

// Reads numbers, flags and command letters from path data.
class Scanner {
  public:
    explicit Scanner(QStringView testo) : testo(testo) {}

    void saltaSeparatori()
    {
        // Commas and white space count the same, so "10,20", "10 20" and even "10,,20" read alike.
        while (pos < testo.size() && (testo[pos].isSpace() || testo[pos] == u','))
            ++pos;
    }

    bool fine()
    {
        saltaSeparatori();
        return pos >= testo.size();
    }

    // Only looks ahead without consuming, so the repeat of a command can be detected without a
    // letter.
    bool numeroSegue()
    {
        saltaSeparatori();
        if (pos >= testo.size())
            return false;
        const QChar c = testo[pos];
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }

    QChar comando()
    {
        saltaSeparatori();
        // A null QChar at the end of the text.
        return pos < testo.size() ? testo[pos++] : QChar();
    }

    // An optional sign, digits and an optional fraction, with at least one digit: "-.5" reads,
    // while "." or "-" alone do not. "1.5.5" reads 1.5 and leaves ".5" as the next number.
    bool numero(qreal *valore)
    {
        saltaSeparatori();
        const qsizetype inizio = pos;
        if (pos < testo.size() && (testo[pos] == u'-' || testo[pos] == u'+'))
            ++pos;
        const qsizetype cifre = pos;
        saltaCifre();
        if (pos < testo.size() && testo[pos] == u'.') {
            ++pos;
            saltaCifre();
        }
        if (pos == cifre || (pos == cifre + 1 && testo[cifre] == u'.'))
            return false;
        // The exponent is taken only when a digit follows, so "2e" reads 2 and leaves the e for
        // the next token.
        if (pos < testo.size() && (testo[pos] == u'e' || testo[pos] == u'E')) {
            qsizetype esponente = pos + 1;
            if (esponente < testo.size() && (testo[esponente] == u'-' || testo[esponente] == u'+'))
                ++esponente;
            if (esponente < testo.size() && testo[esponente].isDigit()) {
                pos = esponente;
                saltaCifre();
            }
        }
        bool ok = false;
        *valore = testo.sliced(inizio, pos - inizio).toDouble(&ok);
        // A value that overflows, such as "1e999", is refused.
        return ok && std::isfinite(*valore);
    }

    // Arc flags may stand without a separator: "a10 10 0 0110 10".
    bool bandiera(bool *valore)
    {
        saltaSeparatori();
        // A flag is a single character, which lets "0110" give two flags followed by the number
        // 10.
        if (pos >= testo.size() || (testo[pos] != u'0' && testo[pos] != u'1'))
            return false;
        *valore = testo[pos++] == u'1';
        return true;
    }

  private:
    void saltaCifre()
    {
        while (pos < testo.size() && testo[pos].isDigit())
            ++pos;
    }

    QStringView testo;
    qsizetype pos = 0;
};

// One arc of the path syntax, as cubic curves (the endpoint form converted to
// the centre form, then cut in pieces of at most 90 degrees).
void aggiungiArco(QPainterPath &percorso, QPointF da, qreal rx, qreal ry, qreal gradi, bool grande,
                  bool orario, QPointF a)
{
    // Identical end points draw nothing; this also keeps den below from being zero.
    if (da == a)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    // A zero radius turns the arc into a straight line.
    if (rx == 0 || ry == 0) {
        percorso.lineTo(a);
        return;
    }
    const qreal phi = qDegreesToRadians(gradi);
    const qreal cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const qreal dx = (da.x() - a.x()) / 2, dy = (da.y() - a.y()) / 2;
    // The half-difference of the end points, rotated into the ellipse's axes.
    const qreal x1 = cosPhi * dx + sinPhi * dy, y1 = -sinPhi * dx + cosPhi * dy;
    const qreal lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // Radii too small to reach are scaled until the ellipse just passes through both points. From
    // (0,0) to (4,0) with rx=ry=1, x1=-2 and lambda is 4, so both radii become 2 and the centre
    // lands at the midpoint (2,0).
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const qreal num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const qreal den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Clamping at 0 absorbs a slightly negative num left by rounding after the scaling.
    qreal fattore = std::sqrt(std::max<qreal>(0, num / den));
    // The two flags choose which of the two possible centres is used.
    if (grande == orario)
        fattore = -fattore;
    const qreal cx1 = fattore * rx * y1 / ry, cy1 = -fattore * ry * x1 / rx;
    const qreal cx = cosPhi * cx1 - sinPhi * cy1 + (da.x() + a.x()) / 2;
    const qreal cy = sinPhi * cx1 + cosPhi * cy1 + (da.y() + a.y()) / 2;

    const auto angolo = [](qreal ux, qreal uy, qreal vx, qreal vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    // Start angle and sweep measured on the unit circle, after dividing by the radii.
    const qreal theta1 = angolo(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    qreal delta = angolo((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    // The sweep flag fixes the direction: it is negative when the flag is off and positive when it
    // is on, by adding or subtracting a full turn.
    if (!orario && delta > 0)
        delta -= 2 * M_PI;
    else if (orario && delta < 0)
        delta += 2 * M_PI;

    // Each piece spans at most 90 degrees, and the small epsilon keeps exactly 90 from becoming
    // two pieces; a half turn gives 2.
    const int pezzi = std::max(1, int(std::ceil(std::abs(delta) / (M_PI / 2) - 1e-9)));
    const qreal passo = delta / pezzi;
    // Distance of the control points along the tangent for a piece of angle passo.
    const qreal k = 4.0 / 3.0 * std::tan(passo / 4);
    // The point at angle t, moved along the tangent by ex and ey, scaled by the radii, then
    // rotated and moved to the centre.
    const auto punto = [&](qreal t, qreal ex, qreal ey) {
        const qreal px = rx * (std::cos(t) - ex * std::sin(t));
        const qreal py = ry * (std::sin(t) + ey * std::cos(t));
        return QPointF(cosPhi * px - sinPhi * py + cx, sinPhi * px + cosPhi * py + cy);
    };
    qreal t = theta1;
    for (int i = 0; i < pezzi; ++i) {
        const qreal t2 = t + passo;
        const QPointF c1 = punto(t, k, k);
        const QPointF c2 = punto(t2, -k, -k);
        // The last piece ends exactly at the target, so rounding does not drift.
        const QPointF fine = i == pezzi - 1 ? a : punto(t2, 0, 0);
        percorso.cubicTo(c1, c2, fine);
        t = t2;
    }
}

// The state of the path while its commands are read.
struct Lettura {
    QPainterPath percorso;
    QPointF corrente;
    QPointF inizioFigura;
    // Read only when the previous command is of the matching kind, as riflesso checks.
    QPointF ultimoControllo; // of the last curve, for S and T
    QChar ultimoComando;
};

bool leggiPunti(Scanner &s, int quanti, qreal *valori)
{
    // Stops at the first number that cannot be read.
    for (int i = 0; i < quanti; ++i) {
        if (!s.numero(&valori[i]))
            return false;
    }
    return true;
}

QPointF riflesso(const Lettura &l, QStringView tipi)
{
    // The reflection of the last control point about the current point when the previous command,
    // in either case, is one of tipi; otherwise the current point. A control at (8,0) with the
    // current point at (10,0) gives (12,0).
    if (tipi.contains(l.ultimoComando.toUpper()))
        return 2 * l.corrente - l.ultimoControllo;
    return l.corrente;
}

// One step of command c (its numbers follow in s); false when they are broken.
bool eseguiPasso(Lettura &l, Scanner &s, QChar c)
{
    const bool relativo = c.isLower();
    // Relative commands add the current point; H and V handle their single coordinate below.
    const QPointF base = relativo ? l.corrente : QPointF();
    qreal v[7];
    switch (c.toUpper().unicode()) {
    case u'M':
    case u'L':
        if (!leggiPunti(s, 2, v))
            return false;
        l.corrente = base + QPointF(v[0], v[1]);
        if (c.toUpper() == u'M') {
            l.percorso.moveTo(l.corrente);
            l.inizioFigura = l.corrente;
        } else {
            l.percorso.lineTo(l.corrente);
        }
        break;
    case u'H':
        if (!leggiPunti(s, 1, v))
            return false;
        l.corrente.setX(relativo ? l.corrente.x() + v[0] : v[0]);
        l.percorso.lineTo(l.corrente);
        break;
    case u'V':
        if (!leggiPunti(s, 1, v))
            return false;
        l.corrente.setY(relativo ? l.corrente.y() + v[0] : v[0]);
        l.percorso.lineTo(l.corrente);
        break;
    case u'C':
        if (!leggiPunti(s, 6, v))
            return false;
        l.ultimoControllo = base + QPointF(v[2], v[3]);
        l.corrente = base + QPointF(v[4], v[5]);
        l.percorso.cubicTo(base + QPointF(v[0], v[1]), l.ultimoControllo, l.corrente);
        break;
    case u'S': {
        if (!leggiPunti(s, 4, v))
            return false;
        const QPointF c1 = riflesso(l, u"CS");
        l.ultimoControllo = base + QPointF(v[0], v[1]);
        l.corrente = base + QPointF(v[2], v[3]);
        l.percorso.cubicTo(c1, l.ultimoControllo, l.corrente);
        break;
    }
    case u'Q':
        if (!leggiPunti(s, 4, v))
            return false;
        l.ultimoControllo = base + QPointF(v[0], v[1]);
        l.corrente = base + QPointF(v[2], v[3]);
        l.percorso.quadTo(l.ultimoControllo, l.corrente);
        break;
    case u'T':
        if (!leggiPunti(s, 2, v))
            return false;
        l.ultimoControllo = riflesso(l, u"QT");
        l.corrente = base + QPointF(v[0], v[1]);
        l.percorso.quadTo(l.ultimoControllo, l.corrente);
        break;
    case u'A': {
        bool grande = false, orario = false;
        // Arc numbers: the radii and rotation, two flags, then the end point in v[3] and v[4].
        if (!leggiPunti(s, 3, v) || !s.bandiera(&grande) || !s.bandiera(&orario) ||
            !leggiPunti(s, 2, v + 3))
            return false;
        const QPointF arrivo = base + QPointF(v[3], v[4]);
        aggiungiArco(l.percorso, l.corrente, v[0], v[1], v[2], grande, orario, arrivo);
        l.corrente = arrivo;
        break;
    }
    // Any other letter, including a stray character, makes the data broken.
    default:
        return false;
    }
    return true;
}

} // namespace

QPainterPath PercorsoSvg::Leggi(QStringView dati, bool *ok)
{
    Scanner s(dati);
    Lettura l;
    bool buono = true;
    QChar comando;
    // A number with no letter before it repeats the previous command. A number before any command,
    // or right after Z, is an error.
    while (buono && !s.fine()) {
        if (!s.numeroSegue()) {
            comando = s.comando();
            if (comando.toUpper() == u'Z') {
                // Z closes the subpath and moves the current point back to its start, which a
                // following relative command builds from.
                l.percorso.closeSubpath();
                l.corrente = l.inizioFigura;
                l.ultimoComando = comando;
                continue;
            }
        } else if (comando.isNull() || comando.toUpper() == u'Z') {
            buono = false;
            break;
        }
        buono = eseguiPasso(l, s, comando);
        // Recording the command after each step is what lets a repeated S or T reflect the
        // previous curve's control point.
        l.ultimoComando = comando;
        // Further pairs after a moveto are linetos.
        if (comando == u'M')
            comando = u'L';
        else if (comando == u'm')
            comando = u'l';
    }
    if (ok)
        *ok = buono;
    // The path built up to the first broken step is returned even when ok is false; "M0 0 10 0 10
    // 10z" gives a move, two lines and a close.
    return l.percorso;
}

QList<qreal> PercorsoSvg::Numeri(QStringView testo, bool *ok)
{
    Scanner s(testo);
    QList<qreal> numeri;
    bool buono = true;
    // Empty text gives an empty list with ok true; an unreadable token ends the list there,
    // keeping the numbers already read.
    while (!s.fine()) {
        qreal v = 0;
        if (!s.numero(&v)) {
            buono = false;
            break;
        }
        numeri.append(v);
    }
    if (ok)
        *ok = buono;
    return numeri;
}
