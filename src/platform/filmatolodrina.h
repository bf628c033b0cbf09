#pragma once

#include "documentofilmato.h"
#include "immaginifilmato.h"

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

class QTimer;

// The player of the house movies: it shows a movie file (a vector drawing)
// scaled into the widget with its proportions kept, paints its clips, shows
// and hides them, plays the moving reward movies and reports a click on a
// part of the house with FSCommand and the part's number. Placement and
// visibility are the widget's own geometry and visibility.
class FilmatoLodrina final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FilmatoLodrina)

  public:
    static constexpr int NumeroFrame = 4;
    static constexpr int ProprietaVisibilita = 7;

    explicit FilmatoLodrina(QWidget *parent = nullptr);
    ~FilmatoLodrina() override;

    // Loads a movie file; clip colours, visibilities and the frame start
    // afresh. An empty path or a missing or broken file leaves the player
    // empty (a warning is logged).
    void setMovie(const QString &percorso);
    QString Movie() const { return m_percorso; }

    // Frames 0 to 3 differ in the pointer shown over the movie: 1 and 2 the
    // program's own pointer, 0 and 3 the system's. Other numbers are ignored.
    void GotoFrame(int n);

    // The background as six hexadecimal digits RRGGBB; it stays across loads.
    void setBGColor(const QString &coloreHex);

    // "QualeOggetto" names a clip; "TestoColore.QualeColore" then paints it
    // with a colour RRGGBB (the fills of a clip, the outlines of a ".contorno").
    void SetVariable(const QString &nome, const QString &valore);

    // Property 7 shows ("1") or hides ("0") a clip.
    void TSetProperty(const QString &clip, int proprieta, const QString &valore);

    // What the player shows, for the windows and their tests.
    bool filmatoCaricato() const { return m_documento != nullptr; }
    bool animato() const;
    qreal durataAnimazione() const; // seconds; 0 for a still movie
    int frameCorrente() const { return m_frame; }
    QString BGColor() const; // RRGGBB, empty when never set
    bool esisteClip(const QString &clip) const;
    QString coloreClip(const QString &clip) const; // RRGGBB, empty for no such clip
    bool clipVisibile(const QString &clip) const;
    int parteInPunto(const QPointF &punto) const; // widget coordinates; 0 for none
    QRectF rettangoloFilmato() const;             // the movie's place in the widget
    QPointF puntoDelFilmato(const QPointF &puntoFilmato) const;

    // The kept pictures on (the default) or off: off, every repaint draws the
    // movie anew. How many whole pictures have been drawn to be kept, and
    // whether the last repaint came from them.
    void setImmaginiInMemoria(bool si);
    int ImmaginiDisegnate() const { return m_disegnate; }
    bool UltimaDaMemoria() const { return m_ultimaDaMemoria; }

    // Draws what the player shows into destinazione (for printing and tests).
    void disegna(QPainter *painter, const QRectF &destinazione) const;
    QImage immagine(const QSize &dimensione) const;

    QSize sizeHint() const override;

  signals:
    void FSCommand(const QString &command, const QString &args);

  protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;

  private:
    // What the kept pictures were drawn for.
    struct ChiaveImmagini {
        QSize misura;
        qreal rapporto = 0;
        QPointF fase;
        QRgb sfondo = 0;
        bool operator==(const ChiaveImmagini &) const = default;
    };

    QTransform vista(const QRectF &destinazione) const;
    void disegnaIn(QPainter *painter, const QRectF &destinazione, const QRectF &area) const;
    void disegnaDocumento(QPainter *painter, const QRectF &destinazione, const QRectF &area) const;
    bool daImmagini() const;
    bool preparaImmagini();
    bool zonaDiversa(const DocumentoFilmato::Ritocchi &da, QRegion *zona);
    QRegion areaColore(int indice);
    QColor sfondo() const;
    qreal tempo() const;
    int indiceClip(const QString &clip) const;
    void dipingiClip(const QString &colore);
    void aggiornaClip(int indice, bool soloColore);
    void aggiornaPuntatore();
    void avanzaAnimazione();

    std::shared_ptr<const DocumentoFilmato> m_documento;
    DocumentoFilmato::Ritocchi m_ritocchi;
    QString m_percorso;
    QString m_oggetto; // the clip named by "QualeOggetto"
    QColor m_sfondo;   // set by BGColor
    int m_frame = 0;
    QElapsedTimer m_orologio;
    QHash<int, QRegion> m_areeColore; // by clip, for m_misuraAree
    QSize m_misuraAree;
    ImmaginiFilmato m_immagini;
    QImage m_tela; // where the looks to keep are drawn, the one before's memory
    ChiaveImmagini m_chiaveImmagini;
    bool m_inMemoria = true;
    bool m_contorniCambiati = false; // an outline has changed colour since the load
    bool m_ultimoContorno = false;   // the last change was an outline's colour
    int m_disegnate = 0;
    bool m_ultimaDaMemoria = false;
    QTimer *m_timer = nullptr;
};
