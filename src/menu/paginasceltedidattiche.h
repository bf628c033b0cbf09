#pragma once

#include "paginaconfigura.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The teaching choices: automatic level change and the lettering (small
// letters, capitals or school cursive), with a sample of the writing.
class PaginaScelteDidattiche final : public PaginaConfigura {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaginaScelteDidattiche)

  public:
    explicit PaginaScelteDidattiche(FormConfigura *finestra);

    void CreaControlli() override;
    void ImpostaConfigurazioni() override;
    void CaratteriCambiati(double punti) override;

  private:
    void Check1_Click();
    void Scrittura_Click(const QString &tipo);

    QCheckBox *Check1 = nullptr;
    QGroupBox *FrameScelte = nullptr;
    QRadioButton *corsivo = nullptr;
    QRadioButton *maiuscolo = nullptr;
    QRadioButton *minuscolo = nullptr;
    QButtonGroup *gruppoScrittura = nullptr;
    QLabel *LabelFontSelezionato1 = nullptr;
};
