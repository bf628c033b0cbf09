#pragma once

#include "formcoppialodrine.h"

#include <QList>

class ImmagineEsercizio;
class Riquadro;

// "Uguali - 1°": two houses and, in a strip below them, a picture of each of
// the eight parts. The pupil chooses the picture of a part that differs and
// the second house is repaired there. A square marks the hovered picture or
// the scanning position; the scanning steps over the eight pictures and,
// after the finish, stands on the new-exercise button.
class FormEs8 final : public FormCoppiaLodrine {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormEs8)

  public:
    FormEs8();
    ~FormEs8() override;

    int PrimaPosizione() const override { return 0; }

    QWidget *Picture1() const { return striscia; }
    ImmagineEsercizio *Image1(int indice) const;
    Riquadro *Shape1(int indice) const;
    // The squares shown now, by index.
    QList<int> RiquadriMostrati() const;

  protected:
    void ColoraSelezionato() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    void Image1_Click(int Index);
    void Image1_MouseMove(int Index);
    void Picture1_MouseMove();
    void MostraSoloRiquadro(int indice);

    QWidget *striscia = nullptr;
    QList<ImmagineEsercizio *> immagini;
    QList<Riquadro *> riquadri;
};
