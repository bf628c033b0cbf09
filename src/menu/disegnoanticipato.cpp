/*
 * Paints a picture on a worker thread before it is needed. Each Prepara or PreparaImmagine waits
 * out and discards the earlier one. Per returns the image only for the same rectangle, after
 * joining the thread.
 */
#include "disegnoanticipato.h"

#include <QPainter>
#include <QPixmap>
#include <QThread>

namespace {

// The format of the screen's opaque pictures, which a repaint blends into.
QImage::Format formatoSchermo()
{
    static const QImage::Format formato = [] {
        // It is evaluated in Prepara, on the caller's thread, since QPixmap belongs to the GUI
        // thread.
        QPixmap campione(1, 1);
        campione.fill(Qt::white);
        return campione.toImage().format();
    }();
    return formato;
}

} // namespace

DisegnoAnticipato::~DisegnoAnticipato()
{
    Attendi();
}

void DisegnoAnticipato::Prepara(const QRect &dove, Disegno disegno)
{
    PreparaImmagine(dove, [disegno = std::move(disegno), dove, formato = formatoSchermo()] {
        // The image runs from the origin, so dove keeps window coordinates; a dove of 10,20 sized
        // 30×40 gives a 40×60 image, of which only dove is copied.
        QImage finestra(dove.right() + 1, dove.bottom() + 1, formato);
        {
            QPainter painter(&finestra);
            disegno(painter, dove);
        }
        return finestra.copy(dove);
    });
}

void DisegnoAnticipato::PreparaImmagine(const QRect &dove, Lavoro lavoro)
{
    Annulla();
    auto risultato = std::make_shared<QImage>();
    // The shared result outlives the thread object deleted by Attendi.
    preparazione =
        QThread::create([risultato, lavoro = std::move(lavoro)] { *risultato = lavoro(); });
    preparata = std::move(risultato);
    posto = dove;
    preparazione->start();
}

void DisegnoAnticipato::Annulla()
{
    Attendi();
    preparata.reset();
}

const QImage *DisegnoAnticipato::Per(const QRect &dove)
{
    if (!preparata || dove != posto)
        return nullptr;
    Attendi();
    return preparata.get();
}

void DisegnoAnticipato::Attendi()
{
    if (!preparazione)
        return;
    preparazione->wait();
    delete preparazione;
    preparazione = nullptr;
}
