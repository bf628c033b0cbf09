#pragma once

#include "disegnoanticipato.h"

#include <QFont>
#include <QLabel>

#include <functional>

// A label of plain text whose text can be drawn ahead, on another core, over
// what a window knows will lie beneath it: large letters cost the first
// repaint most of its time, and a label drawn ahead is then one copy of the
// same pixels. A label whose text, font, colour or place changed afterwards
// is painted as any label.
class EtichettaAnticipata final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EtichettaAnticipata)

  public:
    explicit EtichettaAnticipata(QWidget *parent = nullptr);
    ~EtichettaAnticipata() override;

    // Starts drawing the label as it stands now in its window over what
    // sotto paints beneath it (see DisegnoAnticipato). Labels that are not
    // plain text, have a frame, are disabled or are empty are not drawn ahead.
    void PreparaSu(const DisegnoAnticipato::Disegno &sotto);
    // The text drawn ahead used (the default) or not; whether the last
    // repaint copied it.
    void setTestoInMemoria(bool si);
    bool UltimaDaMemoria() const { return ultimaDaMemoria; }

  protected:
    void paintEvent(QPaintEvent *evento) override;

  private:
    // What the drawing ahead shows; compared at every repaint.
    struct Aspetto {
        QString testo;
        QFont carattere;
        QBrush colore;
        int allineamento = 0;
        QRect contenuto; // in the label's own coordinates
        QPoint origine;  // the label's place in its window
        bool operator==(const Aspetto &) const = default;
    };
    Aspetto AspettoAttuale() const;
    bool Anticipabile() const;

    DisegnoAnticipato anticipato;
    Aspetto preparato;
    bool inMemoria = true;
    bool ultimaDaMemoria = false;
};
