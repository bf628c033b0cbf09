#pragma once

#include "paginaconfigura.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// The users page: back to the default user, choose an existing user, or
// type a new one; and whether the menu offers the log of the exercises done.
// Every switch saves the settings of the user left first.
class PaginaUtenti final : public PaginaConfigura {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaginaUtenti)

  public:
    explicit PaginaUtenti(FormConfigura *finestra);

    void CreaControlli() override;
    void ImpostaConfigurazioni() override;

  private:
    void OptionUtente_Click(int Index);
    void ListModificaUtente_Click();
    void TextNuovoUtente_Change(const QString &testo);
    void TextNuovoUtente_Invio();
    void TextNuovoUtente_Fine();
    void CheckSalvaUtente_Click();

    // Saves the user left, makes nome the current user and shows his settings.
    void PassaAUtente(const QString &nome);
    // While the box holds no usable new name, the user before it stays current.
    void TornaAllUtentePrecedente();
    // Asks whether to switch to the existing user the box names.
    void ChiediUtenteEsistente();
    void Avviso(const QString &testo);

    std::array<QRadioButton *, 3> OptionUtente{};
    QListWidget *ListModificaUtente = nullptr;
    QLineEdit *TextNuovoUtente = nullptr;
    QLabel *LabelAvvisoUtente = nullptr;
    QCheckBox *CheckSalvaUtente = nullptr;

    QString nomePrecedente;     // the user current when "Nuovo utente" was chosen
    QString percorsoPrecedente; // and his settings file
    QString testoAccettato;     // the box's last text that was not refused
    QString testoChiesto;       // the existing name already asked about
    bool chiedendo = false;
};
