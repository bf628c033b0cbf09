#pragma once

#include <QList>
#include <QString>
#include <QTransform>
#include <QXmlStreamAttributes>

// One animation of a movie element: a transformation (translate, scale,
// rotate) added to the element's own, or its opacity, changing over time.
// Values run through "values" (or "from"/"to") with "keyTimes", starting at
// "begin", each round lasting "dur", "repeatCount" times; "fill=freeze"
// keeps the last value once the animation has ended.
class AnimazioneFilmato final {
  public:
    enum class Tipo { Traslazione, Scala, Rotazione, Opacita };

    // An animateTransform or animate element; false with a reason when it
    // cannot be played.
    static bool Leggi(QStringView elemento, const QXmlStreamAttributes &attributi,
                      AnimazioneFilmato *animazione, QString *errore);

    Tipo tipo() const { return m_tipo; }

    // The transformation at time t (seconds since the movie started);
    // identity while the animation is not acting.
    QTransform trasformazione(qreal t) const;

    // The opacity at time t; false while the animation is not acting.
    bool opacita(qreal t, qreal *valore) const;

    // When the animation stops changing, in seconds (infinity when endless).
    qreal fine() const;

  private:
    bool valori(qreal t, QList<qreal> *risultato) const;
    bool leggiValori(const QXmlStreamAttributes &attributi, QString *errore);
    bool leggiTempi(const QXmlStreamAttributes &attributi, QString *errore);

    Tipo m_tipo = Tipo::Traslazione;
    QList<QList<qreal>> m_valori;
    QList<qreal> m_tempiChiave;
    qreal m_inizio = 0;
    qreal m_durata = 0;
    qreal m_ripetizioni = 1;
    bool m_congela = false;
    bool m_discreto = false;
};
