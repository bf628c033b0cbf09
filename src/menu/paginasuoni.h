#pragma once

#include "paginaconfigura.h"

class QCheckBox;

// Sounds: the right and wrong answer sounds on or off.
class PaginaSuoni final : public PaginaConfigura {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaginaSuoni)

  public:
    explicit PaginaSuoni(FormConfigura *finestra);

    void CreaControlli() override;
    void ImpostaConfigurazioni() override;

  private:
    void CheckSuoni_Click();

    QCheckBox *CheckSuoni = nullptr;
};
