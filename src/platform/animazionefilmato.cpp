/*
 * Reads an SVG animate element (opacity only) or animateTransform element into its kind, values,
 * key times, duration, begin, repeat count and freeze flag, and plays it at a given time. Leggi
 * fills a local object and copies it out only when every part reads well, so on failure the
 * caller's animation is untouched and errore holds the reason. valori turns a time into the
 * progress through the current repetition and picks or interpolates the values for it.
 * trasformazione and opacita turn those values into a QTransform or a clamped opacity.
 */
#include "animazionefilmato.h"

#include "attributisvg.h"
#include "percorsosvg.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Completes one value with the defaults of its kind: translate "tx [ty]",
// scale "sx [sy]", rotate "angle [cx cy]", opacity "o".
bool completa(AnimazioneFilmato::Tipo tipo, QList<qreal> *v)
{
    using Tipo = AnimazioneFilmato::Tipo;
    // n is the count as written, taken before any default is appended, so each check below judges
    // the original text.
    const qsizetype n = v->size();
    switch (tipo) {
    case Tipo::Traslazione:
        if (n == 1)
            v->append(0);
        // "5" becomes [5, 0].
        return n == 1 || n == 2;
    case Tipo::Scala:
        // "2" becomes [2, 2].
        if (n == 1)
            v->append(v->first());
        return n == 1 || n == 2;
    case Tipo::Rotazione:
        if (n == 1)
            v->append({0, 0});
        // "30" becomes [30, 0, 0]; a value of two numbers is refused.
        return n == 1 || n == 3;
    case Tipo::Opacita:
        return n == 1;
    }
    return false;
}

bool leggiTipo(QStringView elemento, const QXmlStreamAttributes &a, AnimazioneFilmato::Tipo *tipo,
               QString *errore)
{
    using Tipo = AnimazioneFilmato::Tipo;
    const QStringView attributo = a.value("attributeName"_L1);
    if (elemento == u"animate") {
        // Of the plain animate elements, only opacity is played.
        if (attributo != u"opacity") {
            *errore = u"animate of \"%1\" is not played"_s.arg(attributo);
            return false;
        }
        *tipo = Tipo::Opacita;
        return true;
    }
    // A missing attributeName is taken as transform.
    if (!attributo.isEmpty() && attributo != u"transform") {
        *errore = u"animateTransform of \"%1\" is not played"_s.arg(attributo);
        return false;
    }
    const QStringView nome = a.value("type"_L1);
    // A missing type is taken as translate.
    if (nome.isEmpty() || nome == u"translate")
        *tipo = Tipo::Traslazione;
    else if (nome == u"scale")
        *tipo = Tipo::Scala;
    else if (nome == u"rotate")
        *tipo = Tipo::Rotazione;
    else {
        *errore = u"animateTransform of type \"%1\" is not played"_s.arg(nome);
        return false;
    }
    return true;
}

} // namespace

bool AnimazioneFilmato::Leggi(QStringView elemento, const QXmlStreamAttributes &attributi,
                              AnimazioneFilmato *animazione, QString *errore)
{
    AnimazioneFilmato letta;
    if (!leggiTipo(elemento, attributi, &letta.m_tipo, errore) ||
        !letta.leggiValori(attributi, errore) || !letta.leggiTempi(attributi, errore))
        return false;
    *animazione = letta;
    return true;
}

bool AnimazioneFilmato::leggiValori(const QXmlStreamAttributes &a, QString *errore)
{
    QList<QStringView> testi;
    const QStringView valori = a.value("values"_L1);
    // values wins over from and to. Empty entries are skipped, so "1;;2" gives two values.
    if (!valori.trimmed().isEmpty()) {
        for (const QStringView v : valori.split(u';', Qt::SkipEmptyParts)) {
            if (!v.trimmed().isEmpty())
                testi.append(v);
        }
    } else if (a.hasAttribute("from"_L1) && a.hasAttribute("to"_L1)) {
        // from and to are used only together; any other combination ends in the error below.
        testi = {a.value("from"_L1), a.value("to"_L1)};
    }
    if (testi.isEmpty()) {
        *errore = u"an animation without values"_s;
        return false;
    }
    for (const QStringView testo : testi) {
        bool ok = false;
        QList<qreal> v = PercorsoSvg::Numeri(testo, &ok);
        if (!ok || !completa(m_tipo, &v)) {
            *errore = u"the animation value \"%1\" is broken"_s.arg(testo);
            return false;
        }
        m_valori.append(v);
    }
    // Anything but discrete interpolates linearly.
    m_discreto = a.value("calcMode"_L1) == u"discrete";
    const QStringView chiavi = a.value("keyTimes"_L1);
    if (!chiavi.trimmed().isEmpty()) {
        bool ok = true;
        for (const QStringView k : chiavi.split(u';', Qt::SkipEmptyParts)) {
            bool numero = false;
            // A key that is not a number is still appended, as 0, but it turns ok false.
            m_tempiChiave.append(k.trimmed().toDouble(&numero));
            ok = ok && numero;
        }
        const bool ordinati = std::is_sorted(m_tempiChiave.cbegin(), m_tempiChiave.cend());
        // The keys must be sorted, one for each value, start at 0 and, unless discrete, end at 1:
        // values "0;1;0" fit keyTimes "0;0.5;1".
        if (!ok || !ordinati || m_tempiChiave.size() != m_valori.size() ||
            m_tempiChiave.first() != 0 || (!m_discreto && m_tempiChiave.last() != 1)) {
            *errore = u"the keyTimes \"%1\" do not fit the values"_s.arg(chiavi);
            return false;
        }
    }
    return true;
}

bool AnimazioneFilmato::leggiTempi(const QXmlStreamAttributes &a, QString *errore)
{
    // The duration must be a time, above zero and finite.
    if (!AttributiSvg::Tempo(a.value("dur"_L1), &m_durata) || m_durata <= 0 ||
        std::isinf(m_durata)) {
        *errore = u"an animation needs a duration (dur)"_s;
        return false;
    }
    // Without begin, m_inizio keeps its initial value.
    if (a.hasAttribute("begin"_L1) && !AttributiSvg::Tempo(a.value("begin"_L1), &m_inizio)) {
        *errore = u"the begin \"%1\" is not a time"_s.arg(a.value("begin"_L1));
        return false;
    }
    const QStringView ripetizioni = a.value("repeatCount"_L1);
    if (ripetizioni == u"indefinite") {
        // An infinite count makes the active span endless, so valori never reaches its freeze
        // branch.
        m_ripetizioni = std::numeric_limits<qreal>::infinity();
    } else if (!ripetizioni.isEmpty()) {
        bool ok = false;
        m_ripetizioni = ripetizioni.toDouble(&ok);
        // The negated comparison also refuses NaN.
        if (!ok || !(m_ripetizioni > 0)) {
            *errore = u"the repeatCount \"%1\" is not a count"_s.arg(ripetizioni);
            return false;
        }
    }
    m_congela = a.value("fill"_L1) == u"freeze";
    return true;
}

qreal AnimazioneFilmato::fine() const
{
    // begin 1, dur 2 and repeatCount 1.5 end at 4.
    return m_inizio + m_durata * m_ripetizioni;
}

bool AnimazioneFilmato::valori(qreal t, QList<qreal> *risultato) const
{
    const qreal locale = t - m_inizio;
    if (locale < 0)
        return false;
    qreal p = 0;
    // After the active span only a frozen animation gives values.
    if (locale >= m_durata * m_ripetizioni) {
        if (!m_congela)
            return false;
        // The frozen progress is the fractional part of the count: 2.5 holds at 0.5, and a whole
        // count holds at 1, the end of a cycle.
        p = m_ripetizioni - std::floor(m_ripetizioni);
        if (p == 0)
            p = 1;
    } else {
        // With dur 2, a local time of 3 gives the progress 0.5 within the second repetition.
        p = std::fmod(locale, m_durata) / m_durata;
    }
    const qsizetype n = m_valori.size();
    const auto tempo = [&](qsizetype i) {
        if (!m_tempiChiave.isEmpty())
            return m_tempiChiave[i];
        // Default times spread the values evenly: with 3 values, linear uses 0, 0.5 and 1, and
        // discrete uses 0, 1/3 and 2/3.
        return m_discreto ? qreal(i) / n : qreal(i) / qMax<qsizetype>(1, n - 1);
    };
    if (n == 1 || m_discreto) {
        // The last value whose time does not pass p is taken: discrete with 3 values at p 0.5
        // takes index 1.
        qsizetype i = n - 1;
        while (i > 0 && tempo(i) > p)
            --i;
        *risultato = m_valori[i];
        return true;
    }
    qsizetype i = 0;
    // i stops at n - 2, so i + 1 always names a value.
    while (i < n - 2 && p > tempo(i + 1))
        ++i;
    const qreal ampiezza = tempo(i + 1) - tempo(i);
    // A segment of no width jumps straight to its later value. Three linear values at p 0.75 give
    // i 1, width 0.5 and f 0.5.
    const qreal f = ampiezza > 0 ? qBound<qreal>(0, (p - tempo(i)) / ampiezza, 1) : 1;
    const QList<qreal> &a = m_valori[i];
    const QList<qreal> &b = m_valori[i + 1];
    // completa gave every value of one animation the same length, so a and b match.
    risultato->resize(a.size());
    for (qsizetype k = 0; k < a.size(); ++k)
        (*risultato)[k] = a[k] + (b[k] - a[k]) * f;
    return true;
}

QTransform AnimazioneFilmato::trasformazione(qreal t) const
{
    QTransform risultato;
    QList<qreal> v;
    // An opacity animation, or one that gives no values at t, leaves the identity transform.
    if (m_tipo == Tipo::Opacita || !valori(t, &v))
        return risultato;
    switch (m_tipo) {
    case Tipo::Traslazione:
        risultato.translate(v[0], v[1]);
        break;
    case Tipo::Scala:
        risultato.scale(v[0], v[1]);
        break;
    case Tipo::Rotazione:
        // Rotates by v[0] degrees about the point (v[1], v[2]): move the centre to the origin,
        // rotate, and move it back.
        risultato.translate(v[1], v[2]);
        risultato.rotate(v[0]);
        risultato.translate(-v[1], -v[2]);
        break;
    case Tipo::Opacita:
        break;
    }
    return risultato;
}

bool AnimazioneFilmato::opacita(qreal t, qreal *valore) const
{
    QList<qreal> v;
    if (m_tipo != Tipo::Opacita || !valori(t, &v))
        return false;
    *valore = qBound<qreal>(0, v[0], 1);
    return true;
}
