#pragma once

#include "formgriglia.h"

// "Trova gli intrusi": the pupil removes every house but the model described;
// choosing the model is an error. Solved when only the model is left.
class FormEs6 final : public FormGriglia {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormEs6)

  public:
    FormEs6();
    ~FormEs6() override;

    int LodrineEliminate() const { return eliminate; }

  protected:
    void Genera() override;
    void ShockwaveFlash1_FSCommand(int Index) override;
    void SelezionaCasa() override;
    QString ChiaveSenzaNuvole() const override;

  private:
    void Elimina(int k);

    int eliminate = 0;
};
