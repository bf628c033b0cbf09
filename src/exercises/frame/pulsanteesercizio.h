#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QString>

class QSvgRenderer;

// A button of an exercise window (Command1): a large rounded face in its
// background colour with a caption, a picture or both, easy to hit and to read
// for a young pupil. Its background colour is what the scanning highlight and
// the hover colours change. A disabled button keeps its face colour; only its
// caption and picture are drawn faded.
//
// Each look the face has shown (its colour, pressed or not, enabled or not,
// and the colour it stands on) is kept as a picture at the screen's pixel
// ratio, so a repaint where nothing changed, such as the scanning highlight
// coming back, is one copy instead of a new drawing of picture and caption.
// The kept faces are drawn on the colour beneath, with the same drawing a
// repaint without them does, and go when the size, pixel ratio, caption, font
// or picture change. Where the button stands on more than one plain colour
// (another control beneath it, a widget that paints itself, a style sheet),
// every repaint draws the face as it is.
class PulsanteEsercizio final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PulsanteEsercizio)

  public:
    explicit PulsanteEsercizio(QWidget *parent = nullptr);
    ~PulsanteEsercizio() override;

    void setBackColor(const QColor &colore);
    QColor BackColor() const { return sfondo; }

    // The picture drawn on the face (an SVG file); an empty path removes it.
    void setPicture(const QString &percorso);
    QString Picture() const { return immagine; }

    QSize sizeHint() const override;

    // Kept faces on (the default) or off: off, every repaint draws the face.
    void setFacceInMemoria(bool si);
    // How many faces have been drawn to be kept, and whether the last repaint
    // copied a kept face.
    int FacceDisegnate() const { return facceDisegnate; }
    bool UltimaDaMemoria() const { return ultimaDaMemoria; }

  protected:
    void paintEvent(QPaintEvent *evento) override;

  private:
    // What a kept face looks like apart from its contents.
    struct StatoFaccia {
        QRgb colore = 0;
        QRgb sotto = 0;
        bool premuto = false;
        bool abilitato = true;
        bool operator==(const StatoFaccia &) const = default;
    };
    struct Faccia {
        StatoFaccia stato;
        QPixmap pixmap;
    };
    // What every kept face shares; a change drops them all.
    struct Contenuto {
        QSize misura;
        qreal rapporto = 0;
        QPointF fase;
        QString testo;
        QFont carattere;
        bool operator==(const Contenuto &) const = default;
    };
    static constexpr qsizetype MassimoFacce = 4;

    void DisegnaFaccia(QPainter &p) const;
    const QPixmap &FacciaTenuta(const QColor &sotto);
    QColor coloreTesto() const;
    QFont carattere(const QRectF &spazio) const;

    QColor sfondo;
    QString immagine;
    QSvgRenderer *disegno = nullptr;
    bool facceInMemoria = true;
    Contenuto contenuto;
    QList<Faccia> facce;
    int facceDisegnate = 0;
    bool ultimaDaMemoria = false;
};
