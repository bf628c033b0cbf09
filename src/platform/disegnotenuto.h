#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>

#include <functional>

class QPainter;
class QWidget;

// What the widgets that keep their look as a picture share. A widget that
// stands on one opaque colour can keep what it paints drawn on that colour:
// the same drawing on the same pixels, so copying the picture gives exactly
// what painting it anew would, and the widget then covers its place, so what
// lies beneath is not painted under it.
class DisegnoTenuto final {
  public:
    // The one opaque colour the widget stands on: the background of the
    // nearest plain widget that fills its own, with nothing between. Invalid
    // when what lies beneath may hold more: a control below the widget, a
    // widget that paints itself, a style sheet, a brush that is not one
    // opaque colour. (A plain widget drawn on by an event filter would pass
    // for one colour: no window puts a widget that keeps its look on one.)
    static QColor ColoreSotto(const QWidget *widget);

    // How far off the grid of device pixels the widget's origin falls in its
    // window, in device pixels from -0.5 to below 0.5: none at a whole pixel
    // ratio; at another, a widget's place may start within a pixel, and what
    // it paints is rasterised at that fraction.
    static QPointF Fase(const QWidget *widget);

    // The widget's look at its size and the screen's pixel ratio, drawn by
    // disegno on the colour sotto, in whole device pixels, at fase (the
    // widget's Fase, found once for the look's key): copied with Copia at the
    // same fase, each pixel is the one painting it anew gives.
    static QPixmap Disegna(const QWidget *widget, const QColor &sotto, QPointF fase,
                           const std::function<void(QPainter &)> &disegno);
    // The same, drawn into tela, whose memory serves again while the size
    // stays: a picture as large as a house player on fresh memory costs the
    // system more than drawing it.
    static void DisegnaIn(QImage &tela, const QWidget *widget, const QColor &sotto, QPointF fase,
                          const std::function<void(QPainter &)> &disegno);

    // Draws a picture made by Disegna at fase in the widget's place, on whole
    // device pixels.
    static void Copia(QPainter &painter, const QPixmap &immagine, QPointF fase);

    // Whether the widget paints every pixel of its place. One that stops
    // covering it has what lies beneath painted again: at once when told
    // outside its repaint, right after the repaint when told during it.
    static void Coprente(QWidget *widget, bool si);
};
