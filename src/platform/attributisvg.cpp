/*
 * Turns the text of vector-drawing attributes into Qt values: colours, transformation lists,
 * lengths, clock values and style declarations. Each function works on its own string view and
 * shares no state; Colore tries the rgb() form before Qt's colour parsing, and Trasformazione
 * reads each argument list through PercorsoSvg::Numeri and builds each step with a local helper.
 */
#include "attributisvg.h"

#include "percorsosvg.h"

#include <QtMath>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A percentage maps 0–100 onto 0–255 ("50%" gives qRound(127.5) = 128), and any result is clamped;
// the value is written even when parsing fails, and ok reports the failure.
bool componente(QStringView testo, int *valore)
{
    testo = testo.trimmed();
    bool ok = false;
    if (testo.endsWith(u'%')) {
        const double p = testo.chopped(1).toDouble(&ok);
        *valore = qBound(0, qRound(p * 2.55), 255);
    } else {
        *valore = qBound(0, qRound(testo.toDouble(&ok)), 255);
    }
    return ok;
}

bool coloreRgb(QStringView testo, QColor *colore)
{
    if (!testo.startsWith(u"rgb(") || !testo.endsWith(u')'))
        return false;
    // "rgb(10,20,30)" leaves "10,20,30", which must split into exactly three parts.
    const QList<QStringView> parti = testo.sliced(4).chopped(1).split(u',');
    int rgb[3];
    if (parti.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (!componente(parti[i], &rgb[i]))
            return false;
    }
    *colore = QColor(rgb[0], rgb[1], rgb[2]);
    return true;
}

QTransform unaTrasformazione(QStringView nome, const QList<qreal> &v, bool *ok)
{
    QTransform t;
    const qsizetype n = v.size();
    if (nome == u"matrix" && n == 6) {
        // The arguments a b c d e f fill Qt's m11 m12 m21 m22 dx dy in that order.
        t.setMatrix(v[0], v[1], 0, v[2], v[3], 0, v[4], v[5], 1);
    } else if (nome == u"translate" && (n == 1 || n == 2)) {
        t.translate(v[0], n == 2 ? v[1] : 0);
    } else if (nome == u"scale" && (n == 1 || n == 2)) {
        t.scale(v[0], n == 2 ? v[1] : v[0]);
    } else if (nome == u"rotate" && (n == 1 || n == 3)) {
        // With a centre, the rotation is about (cx, cy): move there, rotate, move back.
        if (n == 3)
            t.translate(v[1], v[2]);
        t.rotate(v[0]);
        if (n == 3)
            t.translate(-v[1], -v[2]);
    } else if (nome == u"skewX" && n == 1) {
        // Angles are in degrees; skewX(45) shears by tan 45° = 1.
        t.shear(std::tan(qDegreesToRadians(v[0])), 0);
    } else if (nome == u"skewY" && n == 1) {
        t.shear(0, std::tan(qDegreesToRadians(v[0])));
    } else {
        *ok = false;
    }
    // An unknown name or a wrong argument count leaves identity and clears *ok; success never sets
    // it, so the caller starts it true.
    return t;
}

} // namespace

bool AttributiSvg::Colore(QStringView testo, QColor *colore)
{
    testo = testo.trimmed();
    if (testo == u"none" || testo == u"transparent") {
        *colore = QColor();
        return true;
    }
    if (coloreRgb(testo, colore))
        return true;
    // Empty text after trimming is refused before QColor::fromString.
    if (testo.isEmpty())
        return false;
    const QColor letto = QColor::fromString(testo);
    if (!letto.isValid())
        return false;
    *colore = letto;
    return true;
}

QTransform AttributiSvg::Trasformazione(QStringView testo, bool *ok)
{
    QTransform risultato;
    bool buono = true;
    testo = testo.trimmed();
    while (buono && !testo.isEmpty()) {
        const qsizetype aperta = testo.indexOf(u'(');
        const qsizetype chiusa = testo.indexOf(u')');
        // aperta <= 0 refuses a missing '(' or one with no name before it; chiusa < aperta refuses
        // a missing ')'.
        if (aperta <= 0 || chiusa < aperta) {
            buono = false;
            break;
        }
        const QStringView nome = testo.first(aperta).trimmed();
        const QList<qreal> valori =
            PercorsoSvg::Numeri(testo.sliced(aperta + 1, chiusa - aperta - 1), &buono);
        // Each transformation applies inside the ones written before it.
        risultato = unaTrasformazione(nome, valori, &buono) * risultato;
        testo = testo.sliced(chiusa + 1).trimmed();
        // Commas between transformations are skipped as well as spaces.
        while (testo.startsWith(u','))
            testo = testo.sliced(1).trimmed();
    }
    if (ok)
        *ok = buono;
    // Any failure gives identity rather than the part read so far.
    return buono ? risultato : QTransform();
}

qreal AttributiSvg::Lunghezza(QStringView testo, qreal predefinito)
{
    testo = testo.trimmed();
    if (testo.endsWith(u"px"))
        testo.chop(2);
    bool ok = false;
    const qreal valore = testo.toDouble(&ok);
    // Non-finite numbers such as "inf" fall back to predefinito.
    return ok && std::isfinite(valore) ? valore : predefinito;
}

bool AttributiSvg::Tempo(QStringView testo, qreal *secondi)
{
    testo = testo.trimmed();
    if (testo == u"indefinite") {
        *secondi = std::numeric_limits<qreal>::infinity();
        return true;
    }
    qreal fattore = 1;
    // "ms" is tested before the bare "s" it also ends with.
    if (testo.endsWith(u"ms")) {
        fattore = 0.001;
        testo.chop(2);
    } else if (testo.endsWith(u"min")) {
        fattore = 60;
        testo.chop(3);
    } else if (testo.endsWith(u'h')) {
        fattore = 3600;
        testo.chop(1);
    } else if (testo.endsWith(u's')) {
        testo.chop(1);
    }
    qreal totale = 0;
    bool ok = true;
    // Colon parts combine in base 60: "1:02:03" gives (1·60 + 2)·60 + 3 = 3723 seconds, before the
    // unit factor.
    for (const QStringView parte : testo.split(u':')) {
        totale = totale * 60 + parte.trimmed().toDouble(&ok);
        if (!ok)
            return false;
    }
    // Negative and infinite totals are refused.
    if (!std::isfinite(totale) || totale < 0)
        return false;
    *secondi = totale * fattore;
    return true;
}

QList<std::pair<QString, QString>> AttributiSvg::Stile(QStringView testo)
{
    QList<std::pair<QString, QString>> dichiarazioni;
    for (const QStringView voce : testo.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype due = voce.indexOf(u':');
        // Only the first colon splits, so a value may contain colons; entries with no name are
        // dropped.
        if (due <= 0)
            continue;
        dichiarazioni.append(
            {voce.first(due).trimmed().toString(), voce.sliced(due + 1).trimmed().toString()});
    }
    return dichiarazioni;
}
