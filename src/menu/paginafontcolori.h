#pragma once

#include "paginaconfigura.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Fonts and colours: the highlight, button, text and text-background colours,
// the font of the sentences, and the windows' background (each window its
// own, or one fixed colour), with a sample of the writing.
class PaginaFontColori final : public PaginaConfigura {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaginaFontColori)

  public:
    explicit PaginaFontColori(FormConfigura *finestra);

    void CreaControlli() override;
    void ImpostaConfigurazioni() override;

  private:
    void Command1_Click();
    void CommandSceltaColoreBottoni_Click();
    void CommandSceltaSfondoTesto_Click();
    void CommandSceltaColoreFont_Click();
    void CommandSceltaFont_Click();
    void CommandSceltaColori_Click();
    void OptionColoreCasualeFisso_Click(int Index);

    QPushButton *Pulsante(const QString &nome, const QString &caption, int top,
                          void (PaginaFontColori::*gestore)());
    // The colour dialog on LabelPerColore; the colour chosen, or false.
    bool ScegliColore(double *colore);
    void MostraSfondoFrame();

    QPushButton *Command1 = nullptr;
    QPushButton *CommandSceltaColoreBottoni = nullptr;
    QPushButton *CommandSceltaSfondoTesto = nullptr;
    QPushButton *CommandSceltaColoreFont = nullptr;
    QPushButton *CommandSceltaFont = nullptr;
    QGroupBox *Frame6 = nullptr;
    QPushButton *CommandSceltaColori = nullptr;
    std::array<QRadioButton *, 2> OptionColoreCasualeFisso{};
    QLabel *LabelFontSelezionato0 = nullptr;
    QLabel *LabelPerColore = nullptr;
};
