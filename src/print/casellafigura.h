#pragma once

#include <QImage>
#include <QWidget>

// A picture box: a white box showing its picture at the picture's own size
// from its top-left corner; a click raises Click.
class CasellaFigura final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CasellaFigura)

  public:
    explicit CasellaFigura(QWidget *parent = nullptr);

    const QImage &Picture() const { return immagine; }
    void setPicture(const QImage &picture);
    // Renders a picture file (SVG or bitmap) at the box's size; false, with
    // an empty picture, when the file cannot be read.
    bool CaricaFile(const QString &percorso);

  signals:
    void Click();

  protected:
    void paintEvent(QPaintEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;

  private:
    QImage immagine;
};
