#pragma once

#include "animazionefilmato.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <memory>

class QPainter;

// A movie read from its file: the tree of its elements with their shapes,
// the clips (elements named by an id) and the animations. A document never
// changes once read, so every player showing the same file shares one; a
// player keeps its own changes (colours and visibility of clips) apart, in a
// Ritocchi.
class DocumentoFilmato final {
  public:
    static constexpr qreal LimiteSpigolo = 4; // the mitre limit of vector drawings

    struct Forma {
        QPainterPath percorso; // in the element's own coordinates
        QPainterPath tratto;   // the area the outline covers, for clicks
        QColor riempimento;    // invalid: not filled
        QColor contorno;       // invalid: no outline
        qreal spessore = 1;
        Qt::PenJoinStyle giunzione = Qt::SvgMiterJoin;
        Qt::PenCapStyle estremita = Qt::FlatCap;
        // An opaque outline drawn over its edge (its own, or another shape's
        // of the same path drawn later): filled without antialiasing.
        bool bordoCoperto = false;
        bool curva = false; // the path has curves
        QRectF limiti;      // where it draws, outline included
    };

    struct Nodo {
        QTransform trasformazione;
        QList<AnimazioneFilmato> animazioni;
        QList<int> figli;
        qreal opacita = 1;
        bool nascosto = false;
        int clip = -1;  // the clip this element is, or -1
        int forma = -1; // the shape this element draws, or -1
        int parte = 0;  // the house part it belongs to, 0 for none
    };

    struct Clip {
        QString nome;
        bool contorno = false; // a colour paints its outlines, not its fills
        int parte = 0;
        QColor coloreProprio; // the colour the file gives it
        QRectF limiti;        // where it draws, in the movie's coordinates
    };

    // A player's own changes: per clip, a colour (invalid for none) and a
    // visibility (-1 as in the file, 0 hidden, 1 shown).
    struct Ritocchi {
        QList<QColor> colori;
        QList<qint8> visibilita;
        bool operator==(const Ritocchi &) const = default;
    };

    // The document of a file, read once per run and shared; nullptr with an
    // error text when the file is missing or broken. A name whose letters
    // differ in case from the file's is found all the same.
    static std::shared_ptr<const DocumentoFilmato> Carica(const QString &percorso, QString *errore);

    // The part number of a clip name: "tetto.contorno" is 2, "nuvole" 8, 0 for none.
    static int NumeroParte(QStringView nomeClip);

    QRectF riquadro() const { return m_riquadro; }
    QColor sfondo() const { return m_sfondo; }
    bool animato() const { return m_animato; }
    qreal durata() const { return m_durata; } // seconds; infinity when endless
    QStringList avvisi() const { return m_avvisi; }

    int numeroClip() const { return int(m_clip.size()); }
    int indiceClip(QStringView nome) const;
    const Clip &clip(int indice) const { return m_clip.at(indice); }
    Ritocchi ritocchiVuoti() const;

    QColor coloreClip(int indice, const Ritocchi &ritocchi) const;
    bool clipVisibile(int indice, const Ritocchi &ritocchi) const;

    // Draws the movie at time tempo (seconds), vista mapping the movie's
    // coordinates onto the painter's. With an area (in the painter's device
    // coordinates), only the shapes that reach into it are drawn.
    void disegna(QPainter *painter, const QTransform &vista, const Ritocchi &ritocchi, qreal tempo,
                 const QRectF &area = QRectF()) const;

    // The device pixels (through vista) that a new colour of clip indice can
    // change in a still movie: for an outline clip, the strips along its
    // lines; for any other, the place of the clip.
    QRegion areaColore(int indice, const QTransform &vista) const;
    // The device pixels (through vista) that any change of clip indice can
    // change: its place, and a little more for antialiasing and wide lines.
    QRect areaClip(int indice, const QTransform &vista) const;

    // The part of the topmost shown shape at the point (movie coordinates),
    // 0 when the point is on no part.
    int parteInPunto(QPointF punto, const Ritocchi &ritocchi, qreal tempo) const;

  private:
    friend class LettoreFilmato;
    struct Pennello;
    struct TrattoTardivo;

    void disegnaNodo(QPainter *painter, int indice, const Pennello &su, const Ritocchi &ritocchi,
                     qreal tempo, QList<TrattoTardivo> *tardivi) const;
    static bool fuoriArea(const Pennello &p, const Forma &forma);
    void disegnaForma(QPainter *painter, const Forma &forma, const Pennello &p,
                      QList<TrattoTardivo> *tardivi) const;
    int parteNodo(int indice, const QTransform &mondo, QPointF punto, const Ritocchi &ritocchi,
                  qreal tempo) const;
    QTransform trasformazioneAl(const Nodo &nodo, qreal tempo) const;
    bool nodoVisibile(const Nodo &nodo, const Ritocchi &ritocchi) const;
    QRectF calcolaLimiti(int indice, const QTransform &genitore);
    void aggiungiAreaTratti(int indice, const QTransform &genitore, int clip, bool dentro,
                            QRegion *area) const;
    void segnaBordiCoperti();
    void traccia(QPainter *painter, const Forma &forma, const QTransform &mondo,
                 const QColor &colore, qreal opacita) const;
    void concludi();

    QList<Nodo> m_nodi; // m_nodi[0] is the root
    QList<Forma> m_forme;
    QList<Clip> m_clip;
    QHash<QString, int> m_indiceClip; // by name in lower case
    QRectF m_riquadro;
    QColor m_sfondo;
    bool m_animato = false;
    qreal m_durata = 0;
    QStringList m_avvisi;
};
