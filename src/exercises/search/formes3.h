#pragma once

#include "formcoppialodrine.h"

// "Uguali - 2°": two houses; with the mouse the pupil clicks a differing part
// on either house, which then takes the other house's colour; by scanning the
// outline of one part of the second house is highlighted at a time and the
// pupil selects a differing one, which the second house repairs. In the
// scanning modes smoke and clouds are always shown and never differ.
class FormEs3 final : public FormCoppiaLodrine {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormEs3)

  public:
    FormEs3();
    ~FormEs3() override;

    int PrimaPosizione() const override { return 1; }

  protected:
    bool FumoENuvoleMostrati() const override { return !ModoMouse(); }
    int FrameFilmati() const override;
    void ColoraSelezionato() override;

  private:
    void ShockwaveFlash_FSCommand(int casa, const QString &command);
};
