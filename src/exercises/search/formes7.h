#pragma once

#include "formgriglia.h"

// "Indovina chi?": the pupil points at the one house described, the model;
// any other house is an error. Solved at once when the model is chosen.
class FormEs7 final : public FormGriglia {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormEs7)

  public:
    FormEs7();
    ~FormEs7() override;

  protected:
    void ShockwaveFlash1_FSCommand(int Index) override;
    void SelezionaCasa() override;
    QString ChiaveSenzaNuvole() const override;
};
