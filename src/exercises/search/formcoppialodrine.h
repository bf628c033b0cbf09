#pragma once

#include "coppialodrine.h"
#include "formesercizio.h"
#include "partilodrina.h"

#include <QString>

class FilmatoLodrina;

// A window of two houses, the second differing from the first in as many
// parts as the level says ("Uguali - 1°", "Uguali - 2°"): the pair, painting
// it, the answer step that repairs a part, the finish, the new-exercise
// button Command1(0), the instructions button Command1(1) with its panel,
// and the scanning that steps over the parts and, after the finish only,
// stands on the new-exercise button. How a part is chosen and shown as
// highlighted is each window's own.
class FormCoppiaLodrine : public FormEsercizio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormCoppiaLodrine)

  public:
    ~FormCoppiaLodrine() override;

    void ApriFileLodrine() override;
    void TrovaColoreScansione() override;

    const CoppiaLodrine &Coppia() const { return coppia; }
    FilmatoLodrina *ShockwaveFlash1() const { return case_[0]; }
    FilmatoLodrina *ShockwaveFlash2() const { return case_[1]; }
    QWidget *PannelloIstruzioni() const { return pannello; }
    QString ColoreScansione() const { return coloreScansione; }

    // The scanning position that stands for the new-exercise button.
    int PosizionePulsante() const { return PrimaPosizione() + PartiLodrina::Numero; }
    // The scanning position of part 1.
    virtual int PrimaPosizione() const = 0;

    static constexpr int PulsanteAvanti = 0;
    static constexpr int PulsanteIstruzioni = 1;

  protected:
    FormCoppiaLodrine(const SchedaEsercizio &scheda, int larghezzaTwips, int altezzaTwips);

    // The two houses and the instructions panel, created by the window.
    void ImpostaControlli(FilmatoLodrina *prima, FilmatoLodrina *seconda, QWidget *istruzioni);

    void Genera() override;
    int VociScansione() const override { return PosizionePulsante() + 1; }

    // Whether smoke and clouds are shown in both houses and never differ.
    virtual bool FumoENuvoleMostrati() const { return false; }
    // The movie frame the houses go to after loading; -1 for none.
    virtual int FrameFilmati() const { return -1; }
    // The scanning highlight at PosizioneScansione (never on the button).
    virtual void ColoraSelezionato() = 0;

    void ColoraPrimoLodrina();
    void ColoraSecondoLodrina();

    // The answer step for part `parte`, repairing house `casa`; a mouse
    // finish enables the new-exercise button, a scanning finish puts the
    // highlight on it.
    void Rispondi(int parte, int casa, bool conMouse);
    // Mouse answers are taken while the exercise is in progress.
    bool RisposteDelMouse() const;

    void Command1_Click(int Index) override;
    void Label1_Click() override;
    void PassoAvanti() override;
    void PassoIndietro() override;
    void Seleziona() override;

  private:
    CoppiaLodrine coppia;
    FilmatoLodrina *case_[2] = {};
    QWidget *pannello = nullptr;
    QString coloreScansione;
};
