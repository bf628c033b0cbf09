#pragma once

#include "devmode.h"
#include "finestra.h"
#include "geometriastampa.h"
#include "motorestampa.h"

#include <QImage>
#include <QPointer>

#include <optional>

class AnteprimaStampa;
class CasellaNumero;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class UpDown;

// The print dialog: a window or a picture shown on a scaled sheet, where the
// user picks the printer and its settings, the copies, the margins and the
// size of the print area, and prints. StampaFPB opens it modally; the
// printer, its settings and the copies carry over from one opening to the
// next (StatoStampa), the controls start from their design state each time.
class frmStampa final : public Finestra {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmStampa)

  public:
    static inline const QString NomeFinestra = QStringLiteral("frmStampa");

    frmStampa();
    ~frmStampa() override;

    // Prints Oggetto (an exercise window or a picture box) through the dialog,
    // shown modally over the window it belongs to; returns when it closed.
    // X, Y, W, H: margins and size of the print area in millimetres;
    // Orientamento 1 portrait, 2 landscape, anything else the printer's own;
    // NomeDocumento the job's name and the caption's end (Oggetto's name when
    // not given).
    static void StampaFPB(QWidget *Oggetto, int X, int Y, int W, std::optional<int> H = {},
                          std::optional<int> Orientamento = {},
                          std::optional<QString> NomeDocumento = {});

    void Form_Load() override;
    void Form_Activate() override;

    // Handlers.
    void cboPrinterNames_Click();
    void cmdProprieta_Click();
    void chkCentro_Click();
    void chkProporzioni_Click();
    void cmdOrigine_Click();
    void cmdMax_Click();
    void cmdStampa_Click();
    void cmdChiudi_Click();
    void Timer1_Timer();
    void Label1_DblClick();
    void ImpostaAnteprima();
    void AggiornaAnteprima();

    // State, for the tests and the benchmark.
    GeometriaStampa::Area AreaStampa() const { return {PrX, PrY, PrW, PrH}; }
    QSize Foglio() const { return {FgW, FgH}; }
    float Rapporto() const { return RapportoWH; }
    AnteprimaStampa *picPreview() const { return anteprima; }

  protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    void CreaControlli();
    void CreaFoglio();
    void CreaMargini();
    void CreaDimensioni();
    void Collega();
    void PosizionaFoglio();
    void RiempiStampanti();
    void Proporziona(bool daLarghezza);
    void ScriviArea(const GeometriaStampa::Area &area);
    void Ripristina();

    // The request of the StampaFPB call being served.
    struct Richiesta {
        QPointer<QWidget> oggetto;
        MotoreStampa::Tipo tipo = MotoreStampa::Tipo::Form;
        QImage immagine;
        int x = 0, y = 0, w = 0, h = 0;
        int orientamento = 0;
        QString documento;
    };
    static Richiesta &Corrente();
    static bool Prepara(QWidget *Oggetto, int X, int Y, int W, std::optional<int> H, QWidget *padre,
                        Richiesta *r);

    // Fields (millimetres), mirrored by their boxes.
    int FgW = 0, FgH = 0;
    int PrX = 0, PrY = 0, PrW = 1, PrH = 1;
    float RapportoWH = 1;
    QString StampanteScelta;
    int NumCopieSalvate = 0;
    DevMode DevModeSalvato;
    int XFoglio = 0, YFoglio = 0, XBordo = 0, YBordo = 0, XAnteprima = 0, YAnteprima = 0;
    bool chiusa = false;

    QLabel *Label1 = nullptr;
    QComboBox *cboPrinterNames = nullptr;
    QPushButton *cmdProprieta = nullptr;
    CasellaNumero *txtNCopies = nullptr;
    UpDown *updNCopies = nullptr;
    QFrame *shpFoglio = nullptr;
    QFrame *shpBordo = nullptr;
    AnteprimaStampa *anteprima = nullptr;
    QLabel *lblStampaInCorso = nullptr;
    QLabel *lblFuoriFoglio = nullptr;
    QLabel *lblFgW = nullptr;
    QLabel *lblFgH = nullptr;
    QTimer *Timer1 = nullptr;
    CasellaNumero *txtPrX = nullptr;
    UpDown *updPrX = nullptr;
    CasellaNumero *txtPrY = nullptr;
    UpDown *updPrY = nullptr;
    QCheckBox *chkCentro = nullptr;
    QPushButton *cmdOrigine = nullptr;
    CasellaNumero *txtPrW = nullptr;
    UpDown *updPrW = nullptr;
    CasellaNumero *txtPrH = nullptr;
    UpDown *updPrH = nullptr;
    QCheckBox *chkProporzioni = nullptr;
    QPushButton *cmdMax = nullptr;
    QPushButton *cmdStampa = nullptr;
    QPushButton *cmdChiudi = nullptr;
};
