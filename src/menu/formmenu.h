#pragma once

#include "disegnomenu.h"
#include "scansionemenu.h"

// The main menu: eight entries open the exercises, the ninth ends the
// program; a list switches users; the menu bar opens the configuration, the
// results log, the manual, the About window and the choice of language. Each
// activation restyles it for the current user and starts its switch scanning.
class FormMenu final : public DisegnoMenu {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormMenu)

  public:
    static inline const QString NomeFinestra = QStringLiteral("FormMenu");

    explicit FormMenu(QWidget *parent = nullptr);

    // The window that entry 0 to 7 opens and the key of its results name.
    static QString FinestraVoce(int voce);
    static QString ChiaveRisultati(int voce);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    void AvviaEsercizi(int Index);
    void ImpostaUtente();
    void RecuperaUtenti();
    void MLSFillMenuLanguages();

    void Form_MouseMove();
    void Command1_Click(int Index);
    void Command1_MouseMove(int Index);
    void Image1_Click(int Index);
    void Image1_MouseMove(int Index);
    void Combo1_Click();
    void mnuConfigura_Click();
    void mnuEserciziEseguiti_Click();
    void mnuDocum_Click();
    void mnuAbout_Click();
    void mnuLanguage_Click(int Index);

    void PictureScansioneManuale_KeyUp(int KeyCode, int Shift);
    void PictureScansioneAutomatica_KeyPress(int KeyAscii);
    void PictureScansioneAutomatica_KeyUp(int KeyCode, int Shift);
    void Timer1_Timer();

    // The entry under the scanning highlight.
    int VoceCorrente() const { return scansione.Voce; }

    // The largest font size the entries take.
    static constexpr int DimensioneMassima = 400;

  protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    void Collega();
    void ComponiDidascalie();
    void ApplicaMaiuscole();
    void ApplicaPuntatore();
    int DimensioneAdatta();
    void Seleziona(int voce);
    void MostraFinestraEScarica(const QString &nome);

    ScansioneMenu scansione;
};
