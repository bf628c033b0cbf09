#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

class QSvgRenderer;

// A button of an exercise window (Command1): a large rounded face in its
// background colour with a caption, a picture or both, easy to hit and to read
// for a young pupil. Its background colour is what the scanning highlight and
// the hover colours change. A disabled button keeps its face colour; only its
// caption and picture are drawn faded.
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

  protected:
    void paintEvent(QPaintEvent *evento) override;

  private:
    QColor coloreTesto() const;
    QFont carattere(const QRectF &spazio) const;

    QColor sfondo;
    QString immagine;
    QSvgRenderer *disegno = nullptr;
};
