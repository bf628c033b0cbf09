#pragma once

#include "paginaconfigura.h"

#include <array>

class FilmatoLodrina;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class TavolozzaColori;

// The house colours: the houses' background and the four colours the
// exercises draw, each picked from the palette of 216 colours and, for a
// house colour, named in its four forms. A preview house shows the table.
class PaginaColoriLodrine final : public PaginaConfigura {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaginaColoriLodrine)

  public:
    static constexpr int NumeroScelte = 5;

    explicit PaginaColoriLodrine(FormConfigura *finestra);

    void CreaControlli() override;
    void ImpostaConfigurazioni() override;

    // Loads the preview house, paints it with the colour table and writes
    // the colour names on the slots.
    void PreparaLodrina();

  private:
    void CasellaColorata_Click(int Index);
    void Command4_Click();

    QLabel *LabelIstruzioni = nullptr;
    std::array<QRadioButton *, NumeroScelte> Option2{};
    QButtonGroup *gruppoScelte = nullptr;
    TavolozzaColori *PictureTavolozza = nullptr;
    QPushButton *Command4 = nullptr;
    FilmatoLodrina *ShockwaveFlash1 = nullptr;
};
