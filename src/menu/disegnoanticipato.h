#pragma once

#include <QImage>
#include <QRect>

#include <functional>
#include <memory>

class QPainter;
class QThread;

// A widget's look drawn ahead on another core, while the window is still
// being shown: the first repaint at the same place is then one copy. The
// drawing is made in the window's own coordinates, on a window-sized picture
// of which only the widget's place is kept, with no clipping of its own, as a
// repaint draws into the window: gradients, edges and text then give the same
// pixels to the last.
class DisegnoAnticipato final {
  public:
    // Paints what lies beneath the place and then the widget's look; runs on
    // another thread, so it must use nothing but its own copies.
    using Disegno = std::function<void(QPainter &, const QRect &dove)>;

    DisegnoAnticipato() = default;
    ~DisegnoAnticipato();
    DisegnoAnticipato(const DisegnoAnticipato &) = delete;
    DisegnoAnticipato &operator=(const DisegnoAnticipato &) = delete;

    // Starts drawing the place dove (in the window's coordinates); a drawing
    // made before goes.
    void Prepara(const QRect &dove, Disegno disegno);
    // Waits for a drawing under way and forgets it.
    void Annulla();
    // The drawing for the place dove, waited for if still under way; null
    // when none was made for that place.
    const QImage *Per(const QRect &dove);

  private:
    void Attendi();

    QThread *preparazione = nullptr;
    std::shared_ptr<QImage> preparata;
    QRect posto;
};
