#pragma once

#include <QImage>
#include <QRect>

#include <functional>
#include <memory>

class QPainter;
class QThread;

// A picture made ahead on another core while the window is still being
// shown, kept for the place it was made for: the first repaint there is then
// one copy. A widget's look is drawn in the window's own coordinates, on a
// window-sized picture of which only the widget's place is kept, with no
// clipping of its own, as a repaint draws into the window: gradients, edges
// and text then give the same pixels to the last.
class DisegnoAnticipato final {
  public:
    // Paints what lies beneath the place and then the widget's look; runs on
    // another thread, so it must use nothing but its own copies.
    using Disegno = std::function<void(QPainter &, const QRect &dove)>;
    // Makes a picture; runs on another thread, like a Disegno.
    using Lavoro = std::function<QImage()>;

    DisegnoAnticipato() = default;
    ~DisegnoAnticipato();
    DisegnoAnticipato(const DisegnoAnticipato &) = delete;
    DisegnoAnticipato &operator=(const DisegnoAnticipato &) = delete;

    // Starts drawing the place dove (in the window's coordinates); a drawing
    // made before goes.
    void Prepara(const QRect &dove, Disegno disegno);
    // Starts making the picture lavoro gives, kept for posto (a place, or a
    // size at the origin); a picture made before goes.
    void PreparaImmagine(const QRect &posto, Lavoro lavoro);
    // Waits for a drawing under way and forgets it.
    void Annulla();
    // The picture made for dove, waited for if still under way; null when
    // none was made for that place.
    const QImage *Per(const QRect &dove);

  private:
    void Attendi();

    QThread *preparazione = nullptr;
    std::shared_ptr<QImage> preparata;
    QRect posto;
};
