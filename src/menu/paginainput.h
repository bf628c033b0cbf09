#pragma once

#include "paginaconfigura.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QScrollBar;

// The input mode: mouse, manual or automatic scanning, or the arrow keys;
// the automatic scanning speed, and the system pointer for the mouse.
class PaginaInput final : public PaginaConfigura {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaginaInput)

  public:
    explicit PaginaInput(FormConfigura *finestra);

    void CreaControlli() override;
    void ImpostaConfigurazioni() override;

  private:
    void Option4_Click(int Index);
    void HScroll3_Change(int valore);
    void CheckDisabilitaMousePersonalizzato_Click();

    std::array<QRadioButton *, 4> Option4{};
    QButtonGroup *gruppoModo = nullptr;
    QCheckBox *CheckDisabilitaMousePersonalizzato = nullptr;
    QScrollBar *HScroll3 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label1 = nullptr;
};
