#pragma once

#include "fileregistro.h"
#include "finestra.h"
#include "registro.h"
#include "stampagriglia.h"

class GrigliaFlex;
class QAction;
class QLabel;
class QMenu;

// The exercises done in this run: one grid row per row of the results table,
// saved to and reopened from ".rpt" logs in the user's own folder, and printed.
class FormEserciziEseguiti final : public Finestra {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormEserciziEseguiti)

  public:
    explicit FormEserciziEseguiti(QWidget *parent = nullptr);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    void mnuSalva_Click();
    void mnuApri_Click();
    void mnuStampa_Click();
    void mnuEsci_Click();

    // The print queue; empty means the default printer.
    void ImpostaStampante(const QString &nome) { stampante = nome; }

    // What the window shows, as a log would hold it.
    Registro Contenuto() const;
    StampaGriglia::Contenuto ContenutoStampa() const;

  private:
    void CreaControlli();
    void ImpostaColonne();
    void Intestazioni(const QString &esercizio);
    void MostraLettura(const FileRegistro::Lettura &lettura);
    bool StampantePronta(QPrinterInfo *info);
    void Errore(const QString &chiave, const QString &dettaglio);
    void Avviso(const QString &testo);
    QString TestoFinestra(const QString &chiave, const char *predefinito) const;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    GrigliaFlex *MSFlexGrid1 = nullptr;
    QLabel *Label3 = nullptr;
    QMenu *mnuFile = nullptr;
    QAction *mnuSalva = nullptr;
    QAction *mnuApri = nullptr;
    QAction *mnuStampa = nullptr;
    QAction *mnuEsci = nullptr;

    QString stampante;
};
