#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QSvgRenderer;

// A picture of an exercise window (Image1): a picture file (SVG or bitmap)
// stretched to the control. It reports with the control's index a click (a
// left button pressed and released over it), a double-click, and mouse moves.
// A double-click raises Click for its first press and release, then DblClick
// alone: the second press is not a second Click.
class ImmagineEsercizio final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImmagineEsercizio)

  public:
    explicit ImmagineEsercizio(QWidget *parent = nullptr);
    ~ImmagineEsercizio() override;

    // An empty path removes the picture; a missing or broken file shows
    // nothing (a warning is logged).
    void setPicture(const QString &percorso);
    QString Picture() const { return percorso; }
    bool Vuota() const;

    // The index in its control array (-1 when it is not in one).
    int Indice() const;

  signals:
    void Click(int Index);
    void DblClick(int Index);
    void MouseMove(int Index);

  protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;

  private:
    QString percorso;
    QSvgRenderer *svg = nullptr;
    QImage bitmap;
    bool premuto = false;
};
