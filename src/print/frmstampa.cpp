/*
 * Runs the print dialog. StampaFPB checks the call and captures the picture through Prepara,
 * stores it in the static Corrente() request, and shows the dialog modally. Form_Load copies the
 * request into the boxes, and Form_Activate saves the shared printer settings and copies, then
 * fills the printer list, whose choice sets the sheet that ImpostaAnteprima scales. The number
 * boxes wired in Collega keep the fields and trigger Proporziona or AggiornaAnteprima, which
 * redraws the preview and blinks a warning when the area leaves the sheet. Closing without
 * printing restores the saved settings through Ripristina.
 */
#include "frmstampa.h"

#include "ansi.h"
#include "anteprimastampa.h"
#include "applicatesti.h"
#include "casellafigura.h"
#include "casellanumero.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "stampante.h"
#include "statostampa.h"
#include "updown.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int Twips = 15; // twips to a screen pixel
const QColor Rosso(255, 0, 0);

int Vicino(double v)
{
    return GeometriaStampa::Vicino(v);
}

QColor SfondoEtichetta(const QLabel *l)
{
    return l->palette().color(QPalette::Window);
}

// Without autoFillBackground the label would not paint its Window colour, so neither the yellow,
// the red nor the blink would show.
void ColoraEtichetta(QLabel *l, const QColor &colore)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colore);
    l->setPalette(p);
    l->setAutoFillBackground(true);
}

// The out-of-sheet warning blinks between red and this application button colour.
QColor FacciaPulsante()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

// The nearest program window holding w (w itself when it is one); a widget
// outside any of them gives its native window.
QWidget *FinestraDi(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (qobject_cast<Finestra *>(p))
            return p;
    }
    return w ? w->window() : nullptr;
}

} // namespace

// There is one request shared by the static StampaFPB and the dialog instance made by the window
// factory. Form_Load, Form_Activate and cmdStampa_Click read it while the modal call is running.
frmStampa::Richiesta &frmStampa::Corrente()
{
    static Richiesta r;
    return r;
}

frmStampa::frmStampa() : Finestra(NomeFinestra, 6800, 4980)
{
    setWindowTitle(u"  Stampa lodrina "_s);
    CreaControlli();
    Collega();
    setFixedSize(size());
}

frmStampa::~frmStampa() = default;

void frmStampa::CreaControlli()
{
    auto *f1 = Crea<QGroupBox>(u"Frame1"_s, 120, 60, 6560, 900);
    f1->setTitle(u"Stampante"_s);
    Label1 = Crea<QLabel>(u"Label1"_s, 240, 420, 700, 285);
    Label1->setText(u"Nome:"_s);
    // The filter lets a double click on the "Nome:" label reach Label1_DblClick through
    // eventFilter.
    Label1->installEventFilter(this);
    cboPrinterNames = Crea<QComboBox>(u"cboPrinterNames"_s, 960, 370, 3800, 360);
    cmdProprieta = Crea<QPushButton>(u"cmdProprieta"_s, 4920, 350, 1600, 400);
    cmdProprieta->setText(u"&Proprieta'"_s);
    auto *copie = Crea<QLabel>(u"lblLblNCopie"_s, 240, 1110, 1200, 285);
    copie->setText(u"N. di copie:"_s);
    txtNCopies = Crea<CasellaNumero>(u"txtNCopies"_s, 1440, 1060, 700, 360);
    updNCopies = Crea<UpDown>(u"updNCopies"_s, 2140, 1060, 255, 360);
    // The arrows are bound to the copies box and kept between the copy limits.
    updNCopies->Imposta(txtNCopies, GeometriaStampa::CopieMinime, GeometriaStampa::CopieMassime);
    CreaFoglio();
    CreaMargini();
    CreaDimensioni();
    cmdStampa = Crea<QPushButton>(u"cmdStampa"_s, 3640, 4420, 1440, 440);
    cmdStampa->setText(u"&Stampa"_s);
    QFont grassetto = cmdStampa->font();
    grassetto.setBold(true);
    cmdStampa->setFont(grassetto);
    cmdChiudi = Crea<QPushButton>(u"cmdChiudi"_s, 5240, 4420, 1440, 440);
    cmdChiudi->setText(u"&Chiudi"_s);
    // This loop must come after CreaMargini and CreaDimensioni, which create cmdOrigine and
    // cmdMax; before them those pointers are still null. Auto-default lets Return press whichever
    // of these buttons has the focus.
    for (QPushButton *b : {cmdStampa, cmdChiudi, cmdProprieta, cmdOrigine, cmdMax})
        b->setAutoDefault(true);
}

void frmStampa::CreaFoglio()
{
    auto *f2 = Crea<QGroupBox>(u"Frame2"_s, 120, 1500, 3400, 3360);
    f2->setTitle(u"Foglio"_s);
    // The sheet, border and preview rectangles nest inside each other. Their positions here are
    // read by PosizionaFoglio, and ImpostaAnteprima later resizes them to the chosen sheet.
    shpFoglio = Crea<QFrame>(u"shpFoglio"_s, 240, 1800, 2025, 2025);
    shpFoglio->setFrameShape(QFrame::Box);
    shpBordo = Crea<QFrame>(u"shpBordo"_s, 285, 1845, 1935, 1935);
    shpBordo->setFrameShape(QFrame::Box);
    anteprima = Crea<AnteprimaStampa>(u"picPreview"_s, 300, 1860, 1905, 1905);
    // The label is a child of the preview, so cmdStampa_Click centres it in the preview's own
    // coordinates.
    lblStampaInCorso = Crea<QLabel>(u"lblStampaInCorso"_s, 0, 0, 1400, 285, -1, anteprima);
    lblStampaInCorso->setText(u"Stampa in corso..."_s);
    lblStampaInCorso->setAlignment(Qt::AlignCenter);
    ColoraEtichetta(lblStampaInCorso, QColor(255, 255, 0));
    lblStampaInCorso->hide();
    const QStringList nomi{u"Label3"_s, u"lblFgW"_s, u"Label5"_s,
                           u"Label4"_s, u"lblFgH"_s, u"Label6"_s};
    const QStringList testi{u"Larghezza:"_s, QString(), u"[mm]"_s,
                            u"Altezza:"_s,   QString(), u"[mm]"_s};
    QList<QLabel *> etichette;
    // There are two rows of three labels: a caption, the value and the unit. Value and unit sit
    // 285 lower than the caption. For example, index 4 (lblFgH) is at left 2340, top 1860 + 700 +
    // 285 = 2845, width 540, and index 2 is at left 2900, top 2145, width 1100.
    for (int i = 0; i < nomi.size(); ++i) {
        const int riga = i / 3;
        const int colonna = i % 3;
        const int left = colonna == 0 ? 2340 : (colonna == 1 ? 2340 : 2900);
        const int top = 1860 + riga * 700 + (colonna == 0 ? 0 : 285);
        auto *l = Crea<QLabel>(nomi[i], left, top, colonna == 1 ? 540 : 1100, 285);
        l->setText(testi[i]);
        etichette << l;
    }
    // These are the two labels with empty text that ImpostaAnteprima fills with the sheet's
    // millimetres.
    lblFgW = etichette[1];
    lblFgH = etichette[4];
    lblFuoriFoglio = Crea<QLabel>(u"lblFuoriFoglio"_s, 2300, 3380, 1160, 600);
    lblFuoriFoglio->setText(u"Stampa fuori foglio"_s);
    lblFuoriFoglio->setWordWrap(true);
    lblFuoriFoglio->setAlignment(Qt::AlignCenter);
    ColoraEtichetta(lblFuoriFoglio, Rosso);
    lblFuoriFoglio->hide();
    // Timer1 drives Timer1_Timer, the blink of lblFuoriFoglio; AggiornaAnteprima starts and stops
    // it.
    Timer1 = CreaTimer(u"Timer1"_s, 500);
}

void frmStampa::CreaMargini()
{
    auto *f3 = Crea<QGroupBox>(u"Frame3"_s, 3640, 1500, 3040, 1380);
    f3->setTitle(u"Margini Stampa [mm]"_s);
    auto *l7 = Crea<QLabel>(u"Label7"_s, 3760, 1830, 1000, 285);
    l7->setText(u"Sinistro:"_s);
    txtPrX = Crea<CasellaNumero>(u"txtPrX"_s, 4800, 1790, 800, 360);
    updPrX = Crea<UpDown>(u"updPrX"_s, 5600, 1790, 255, 360);
    updPrX->Imposta(txtPrX, GeometriaStampa::MargineMinimo, GeometriaStampa::MargineMassimo);
    auto *l9 = Crea<QLabel>(u"Label9"_s, 3760, 2230, 1000, 285);
    l9->setText(u"Superiore:"_s);
    txtPrY = Crea<CasellaNumero>(u"txtPrY"_s, 4800, 2190, 800, 360);
    updPrY = Crea<UpDown>(u"updPrY"_s, 5600, 2190, 255, 360);
    updPrY->Imposta(txtPrY, GeometriaStampa::MargineMinimo, GeometriaStampa::MargineMassimo);
    chkCentro = Crea<QCheckBox>(u"chkCentro"_s, 3760, 2560, 2800, 285);
    chkCentro->setText(u"Stampa &al centro"_s);
    cmdOrigine = Crea<QPushButton>(u"cmdOrigine"_s, 5960, 1790, 640, 760);
    cmdOrigine->setText(u"&0 / 0"_s);
    cmdOrigine->setToolTip(u"Imposta i margini a 0"_s);
}

void frmStampa::CreaDimensioni()
{
    auto *f4 = Crea<QGroupBox>(u"Frame4"_s, 3640, 2940, 3040, 1380);
    f4->setTitle(u"Dimensioni Stampa [mm]"_s);
    auto *l8 = Crea<QLabel>(u"Label8"_s, 3760, 3270, 1000, 285);
    l8->setText(u"Larghezza:"_s);
    txtPrW = Crea<CasellaNumero>(u"txtPrW"_s, 4800, 3230, 800, 360);
    updPrW = Crea<UpDown>(u"updPrW"_s, 5600, 3230, 255, 360);
    // The width and height arrows stop one above DimensioneMinima.
    updPrW->Imposta(txtPrW, GeometriaStampa::DimensioneMinima + 1,
                    GeometriaStampa::DimensioneMassima);
    auto *l10 = Crea<QLabel>(u"Label10"_s, 3760, 3670, 1000, 285);
    l10->setText(u"Altezza:"_s);
    txtPrH = Crea<CasellaNumero>(u"txtPrH"_s, 4800, 3630, 800, 360);
    updPrH = Crea<UpDown>(u"updPrH"_s, 5600, 3630, 255, 360);
    updPrH->Imposta(txtPrH, GeometriaStampa::DimensioneMinima + 1,
                    GeometriaStampa::DimensioneMassima);
    chkProporzioni = Crea<QCheckBox>(u"chkProporzioni"_s, 3760, 4000, 2800, 285);
    chkProporzioni->setText(u"&Mantieni proporzioni"_s);
    // Proportions start on, so a change of width or height moves the other through RapportoWH.
    chkProporzioni->setChecked(true);
    cmdMax = Crea<QPushButton>(u"cmdMax"_s, 5960, 3230, 640, 760);
    cmdMax->setText(u"M a &x"_s);
    cmdMax->setToolTip(u"Usa tutto il foglio"_s);
}

void frmStampa::Collega()
{
    // A box's change: its rule holds the text (a text it rewrites comes back
    // here at once), its field follows it, and after a change of the user's,
    // by whatever route it came, what the box drives follows too.
    const auto casella = [this](CasellaNumero *box, int *campo, QString (*regola)(const QString &),
                                std::function<void()> poi) {
        connect(box, &QLineEdit::textChanged, this,
                [box, campo, regola, poi = std::move(poi)](const QString &t) {
                    // The flag is captured before the box can be rewritten below, so it describes
                    // the change that fired this call.
                    const bool utente = box->ModificataDallUtente();
                    const QString giusto = regola(t);
                    // A rewritten text does not set the field here. The setText fires textChanged
                    // again with the corrected text, and that nested call passes the rule and
                    // stores the number.
                    if (giusto != t)
                        box->setText(giusto);
                    else
                        *campo = GeometriaStampa::NumeroCasella(t);
                    if (utente && poi)
                        poi();
                });
    };
    // The copies box writes straight into the shared StatoStampa, so the count carries over to the
    // next opening and reaches the print. It has no follow-up action.
    casella(txtNCopies, &StatoStampa::Dati().NumCopie, &GeometriaStampa::RegolaCopie, {});
    casella(txtPrW, &PrW, &GeometriaStampa::RegolaDimensione, [this] { Proporziona(true); });
    casella(txtPrH, &PrH, &GeometriaStampa::RegolaDimensione, [this] { Proporziona(false); });
    casella(txtPrX, &PrX, &GeometriaStampa::RegolaMargine, [this] { AggiornaAnteprima(); });
    casella(txtPrY, &PrY, &GeometriaStampa::RegolaMargine, [this] { AggiornaAnteprima(); });
    // The arrows' own Change signals trigger the same follow-ups as typing, so a step made with
    // the arrows also redraws.
    connect(updPrX, &UpDown::Change, this, [this] { AggiornaAnteprima(); });
    connect(updPrY, &UpDown::Change, this, [this] { AggiornaAnteprima(); });
    connect(updPrW, &UpDown::Change, this, [this] { Proporziona(true); });
    connect(updPrH, &UpDown::Change, this, [this] { Proporziona(false); });
    // While RiempiStampanti refills the list it blocks this signal, then calls the handler once
    // itself.
    connect(cboPrinterNames, &QComboBox::currentIndexChanged, this,
            [this] { cboPrinterNames_Click(); });
    connect(cmdProprieta, &QPushButton::clicked, this, &frmStampa::cmdProprieta_Click);
    connect(chkCentro, &QCheckBox::clicked, this, &frmStampa::chkCentro_Click);
    connect(chkProporzioni, &QCheckBox::clicked, this, &frmStampa::chkProporzioni_Click);
    connect(cmdOrigine, &QPushButton::clicked, this, &frmStampa::cmdOrigine_Click);
    connect(cmdMax, &QPushButton::clicked, this, &frmStampa::cmdMax_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmStampa::cmdStampa_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmStampa::cmdChiudi_Click);
    connect(Timer1, &QTimer::timeout, this, &frmStampa::Timer1_Timer);
}

void frmStampa::StampaFPB(QWidget *Oggetto, int X, int Y, int W, std::optional<int> H,
                          std::optional<int> Orientamento, std::optional<QString> NomeDocumento)
{
    // The dialog's factory is registered on the first print, before MostraModale looks it up by
    // name.
    static const bool registrata = [] {
        GestoreFinestre::Registra(NomeFinestra, [] { return new frmStampa; });
        return true;
    }();
    Q_UNUSED(registrata)
    StatoStampa &stato = StatoStampa::Dati();
    // The program's window the object stands on: inside the screen window
    // that is not the native window (window()), but the Finestra holding it,
    // whose activation runs again once the dialog closes.
    QWidget *padre = FinestraDi(Oggetto);
    // When no printer has been chosen yet, OpenDocPrinter is asked to fill the current printer and
    // its settings. If that fails, nothing opens and no message is shown here.
    if (stato.StampanteCorrente.isEmpty() &&
        !Stampante::OpenDocPrinter(stato.StampanteCorrente, stato.DevModeStampante, padre))
        return;
    // The request is built locally, so a call that Prepara rejects leaves Corrente() untouched.
    Richiesta r;
    if (!Prepara(Oggetto, X, Y, W, H, padre, &r))
        return;
    r.documento = NomeDocumento ? *NomeDocumento : Oggetto->objectName();
    // A missing orientation becomes 0, which Form_Activate leaves to the printer's own setting.
    r.orientamento = Orientamento.value_or(0);
    Corrente() = r;
    QCoreApplication::processEvents();
    // The guard turns null if the calling window is destroyed while the modal dialog runs, and
    // then it is not reactivated.
    const QPointer<QWidget> chiamante(padre);
    GestoreFinestre::MostraModale(NomeFinestra, qobject_cast<Finestra *>(padre));
    // Resetting the request releases the captured image and the object pointer once the dialog has
    // closed.
    Corrente() = Richiesta();
    // The keys go back to the window the dialog was opened from, also where
    // no window manager hands the focus back.
    if (chiamante && chiamante->isVisible())
        chiamante->activateWindow();
}

// The checks of a call and the picture to print, before the dialog opens;
// false after a message when there is nothing the dialog could print.
bool frmStampa::Prepara(QWidget *Oggetto, int X, int Y, int W, std::optional<int> H, QWidget *padre,
                        Richiesta *r)
{
    // Exactly one of the two casts decides what kind of print this is. A null Oggetto fails both
    // and gets the message without a name.
    auto *finestra = qobject_cast<Finestra *>(Oggetto);
    auto *figura = qobject_cast<CasellaFigura *>(Oggetto);
    if (!finestra && !figura) {
        const QString tipo = u"L' oggetto da stampare\ne' di tipo errato."_s;
        MotoreStampa::Errore(
            padre, Oggetto ? u"Stampa di "_s + Oggetto->objectName() + u"\n\n"_s + tipo : tipo,
            u"StampaFPB"_s);
        return false;
    }
    // A missing, empty or negative size would divide by 0 or print nothing.
    if (!H || *H <= 0 || W <= 0) {
        MotoreStampa::Errore(padre, u"Parametri errati."_s, u"StampaFPB"_s);
        return false;
    }
    if (Stampante::Elenco().isEmpty()) {
        MotoreStampa::Errore(padre, Testo(u"0098"_s), u"StampaFPB"_s);
        return false;
    }
    r->oggetto = Oggetto;
    r->x = X;
    r->y = Y;
    r->w = W;
    r->h = *H;
    // A window is captured here. A picture box goes through PreparaFigura, which shows its own
    // message, so a null image there returns without a second one.
    if (finestra) {
        r->tipo = MotoreStampa::Tipo::Form;
        r->immagine = MotoreStampa::Legge_Form(finestra, padre);
        if (r->immagine.isNull()) {
            MotoreStampa::Errore(
                padre, u"Si e' verificata una condizione\ninaspettata elaborando l' immagine."_s,
                u"StampaFPB"_s);
            return false;
        }
    } else {
        r->tipo = MotoreStampa::Tipo::PictureBox;
        r->immagine = MotoreStampa::PreparaFigura(figura, padre);
        if (r->immagine.isNull())
            return false;
    }
    return true;
}

void frmStampa::Form_Load()
{
    const Richiesta &r = Corrente();
    // Each setText fires the handlers wired in Collega, which store PrX, PrY, PrW and PrH from the
    // request.
    txtPrX->setText(QString::number(r.x));
    ApplicaTesti::MLSApplicaTesti(this);
    txtPrY->setText(QString::number(r.y));
    txtPrW->setText(QString::number(r.w));
    txtPrH->setText(QString::number(r.h));
    // Prepara has already rejected a height of 0 or less, so the ratio is defined; for example,
    // 150 by 100 mm gives 1.5. Proporziona and cmdMax_Click keep this ratio.
    RapportoWH = float(r.w) / float(r.h);
    anteprima->ImpostaImmagine(r.immagine);
}

void frmStampa::Form_Activate()
{
    StatoStampa &stato = StatoStampa::Dati();
    if (const QScreen *schermo = screen()) {
        const QRect s = schermo->geometry();
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
    // This must run before RiempiStampanti, because the printer choice reaches ImpostaAnteprima,
    // which places the rectangles from these positions.
    PosizionaFoglio();
    // The settings are saved before the orientation is overridden and before any printer is
    // opened, so Ripristina can undo both.
    DevModeSalvato = stato.DevModeStampante;
    const int orientamento = Corrente().orientamento;
    if (orientamento == 1 || orientamento == 2)
        stato.DevModeStampante.orientamento = orientamento;
    RiempiStampanti();
    // The copies are saved before the box is written, because that write goes through its handler
    // into stato.NumCopie. A stored 0 is shown as 1.
    NumCopieSalvate = stato.NumCopie;
    txtNCopies->setText(QString::number(stato.NumCopie == 0 ? 1 : stato.NumCopie));
    setWindowTitle(u"  Stampa lodrina "_s + Corrente().documento);
    cmdStampa->setFocus();
}

void frmStampa::PosizionaFoglio()
{
    // The positions are kept in twips. For a sheet at pixel x 16, XFoglio is 240, XBordo is
    // Vicino(45 + 240) = 285 and XAnteprima is 300: the border sits 3 pixels in and the preview 1
    // pixel further.
    XFoglio = shpFoglio->x() * Twips;
    YFoglio = shpFoglio->y() * Twips;
    XBordo = Vicino(3 * Twips + XFoglio);
    YBordo = Vicino(3 * Twips + YFoglio);
    XAnteprima = Vicino(1 * Twips + XBordo);
    YAnteprima = Vicino(1 * Twips + YBordo);
}

void frmStampa::RiempiStampanti()
{
    const QStringList stampanti = Stampante::Elenco();
    const QString corrente = StatoStampa::Dati().StampanteCorrente;
    cboPrinterNames->blockSignals(true);
    cboPrinterNames->clear();
    cboPrinterNames->addItems(stampanti);
    // indexOf gives -1 for a printer no longer listed, so max falls back to the first entry.
    cboPrinterNames->setCurrentIndex(std::max<int>(0, int(stampanti.indexOf(corrente))));
    cboPrinterNames->blockSignals(false);
    cboPrinterNames_Click();
}

void frmStampa::cboPrinterNames_Click()
{
    StampanteScelta = cboPrinterNames->currentText();
    StatoStampa &stato = StatoStampa::Dati();
    QString nome = StampanteScelta;
    // With an empty list or a printer that fails to open, the sheet and preview stay as they were.
    if (nome.isEmpty() || !Stampante::OpenDocPrinter(nome, stato.DevModeStampante, this))
        return;
    const QSize foglio =
        Stampante::DimensioniFoglio(Stampante::Pagina(nome, stato.DevModeStampante));
    if (foglio.isEmpty()) {
        // A printer without a usable sheet: the preview keeps its sheet.
        MotoreStampa::Errore(this, Testo(u"0098"_s), u"DimensioniFoglio"_s);
        return;
    }
    FgW = foglio.width();
    FgH = foglio.height();
    ImpostaAnteprima();
}

void frmStampa::cmdProprieta_Click()
{
    StatoStampa &stato = StatoStampa::Dati();
    DevMode &dm = stato.DevModeStampante;
    // The copies go into the settings, limited to 0 through CopieMassime, so the properties dialog
    // starts from the box. A count changed there is written back to the box, and the settings then
    // go back to 1, because StampaCopie sends one job per copy from NumCopie.
    dm.copie = std::clamp(GeometriaStampa::NumeroCasella(txtNCopies->text()), 0,
                          GeometriaStampa::CopieMassime);
    Stampante::MostraProprieta(StampanteScelta, dm, this);
    const QSize foglio = Stampante::DimensioniFoglio(Stampante::Pagina(StampanteScelta, dm));
    if (!foglio.isEmpty()) {
        FgW = foglio.width();
        FgH = foglio.height();
    }
    if (GeometriaStampa::NumeroCasella(txtNCopies->text()) != dm.copie)
        txtNCopies->setText(QString::number(dm.copie));
    dm.copie = 1;
    ImpostaAnteprima();
}

// The sheet frame is the preview plus 8 pixels and the border is the preview plus 2, both in
// twips. For example, a preview of 1905 twips gives a sheet of Vicino(120 + 1905) = 2025 and a
// border of 1935.
void frmStampa::ImpostaAnteprima()
{
    lblFgW->setText(QString::number(FgW));
    lblFgH->setText(QString::number(FgH));
    const QSize twips = GeometriaStampa::DimensioniAnteprima(FgW, FgH);
    const int w = twips.width();
    const int h = twips.height();
    shpFoglio->setGeometry(Pixel(XFoglio), Pixel(YFoglio), Pixel(Vicino(8 * Twips + w)),
                           Pixel(Vicino(8 * Twips + h)));
    shpBordo->setGeometry(Pixel(XBordo), Pixel(YBordo), Pixel(Vicino(2 * Twips + w)),
                          Pixel(Vicino(2 * Twips + h)));
    anteprima->setGeometry(Pixel(XAnteprima), Pixel(YAnteprima), Pixel(w), Pixel(h));
    AggiornaAnteprima();
}

void frmStampa::AggiornaAnteprima()
{
    // The rewritten X and Y boxes update PrX and PrY through their handlers before AreaStampa() is
    // read below.
    if (chkCentro->isChecked()) {
        txtPrX->setText(QString::number(GeometriaStampa::Centra(FgW, PrW)));
        txtPrY->setText(QString::number(GeometriaStampa::Centra(FgH, PrH)));
    }
    const bool fuori = GeometriaStampa::FuoriFoglio(AreaStampa(), FgW, FgH);
    lblFuoriFoglio->setVisible(fuori);
    // A running timer is not restarted, so a refresh during the blink keeps its rhythm; an area
    // back inside the sheet stops it.
    if (fuori && !Timer1->isActive())
        Timer1->start();
    else if (!fuori)
        Timer1->stop();
    anteprima->Disegna(GeometriaStampa::RettangoloAnteprima(
        AreaStampa(), FgW, FgH, anteprima->width(), anteprima->height()));
}

void frmStampa::Proporziona(bool daLarghezza)
{
    if (chkProporzioni->isChecked()) {
        if (daLarghezza)
            txtPrH->setText(
                QString::number(GeometriaStampa::AltezzaProporzionale(PrW, RapportoWH)));
        else
            txtPrW->setText(
                QString::number(GeometriaStampa::LarghezzaProporzionale(PrH, RapportoWH)));
        // Pending events are processed before the area is read below.
        QCoreApplication::processEvents();
    }
    // Both sides must be more than 1 mm before the preview is redrawn.
    if (PrW > 1 && PrH > 1)
        AggiornaAnteprima();
}

void frmStampa::chkCentro_Click()
{
    const bool libero = !chkCentro->isChecked();
    // A centred print takes its margins from the sheet, so the margin boxes, their arrows and the
    // zero-margins button are disabled.
    for (QWidget *w : std::initializer_list<QWidget *>{txtPrX, txtPrY, updPrX, updPrY, cmdOrigine})
        w->setEnabled(libero);
    if (!libero)
        AggiornaAnteprima();
}

void frmStampa::chkProporzioni_Click()
{
    if (!chkProporzioni->isChecked())
        return;
    // Turning proportions back on takes the width as given and derives the height from the
    // request's ratio.
    txtPrH->setText(QString::number(GeometriaStampa::AltezzaProporzionale(PrW, RapportoWH)));
    QCoreApplication::processEvents();
    if (PrW > 1 && PrH > 1)
        AggiornaAnteprima();
}

void frmStampa::cmdOrigine_Click()
{
    txtPrX->setText(u"0"_s);
    txtPrY->setText(u"0"_s);
    AggiornaAnteprima();
}

// Only changed fields are written, so unchanged boxes fire no textChanged and none of its
// follow-ups.
void frmStampa::ScriviArea(const GeometriaStampa::Area &a)
{
    if (a.w != PrW)
        txtPrW->setText(QString::number(a.w));
    if (a.h != PrH)
        txtPrH->setText(QString::number(a.h));
    if (a.x != PrX)
        txtPrX->setText(QString::number(a.x));
    if (a.y != PrY)
        txtPrY->setText(QString::number(a.y));
}

void frmStampa::cmdMax_Click()
{
    // Massimizza receives the current area, the sheet, the ratio and both check boxes, and
    // ScriviArea sends the result through the boxes.
    ScriviArea(GeometriaStampa::Massimizza(AreaStampa(), FgW, FgH, RapportoWH,
                                           chkProporzioni->isChecked(), chkCentro->isChecked()));
    AggiornaAnteprima();
}

void frmStampa::cmdStampa_Click()
{
    // An emptied copies box prints one copy, as an emptied size box is one
    // millimetre: the user who cleared it to type a number did not ask for
    // none. Filled in only now, so that typing in it is not disturbed.
    if (txtNCopies->text().isEmpty())
        txtNCopies->setText(u"1"_s);
    StatoStampa &stato = StatoStampa::Dati();
    stato.StampanteCorrente = StampanteScelta;
    // The "printing" notice is centred on the preview and painted before the print blocks the
    // window.
    lblStampaInCorso->move((anteprima->width() - lblStampaInCorso->width()) / 2,
                           (anteprima->height() - lblStampaInCorso->height()) / 2);
    lblStampaInCorso->show();
    lblStampaInCorso->raise();
    QCoreApplication::processEvents();
    const Richiesta &r = Corrente();
    const bool stampato = MotoreStampa::StampaOggetto(r.immagine, r.tipo, stato.StampanteCorrente,
                                                      stato.DevModeStampante, stato.NumCopie,
                                                      AreaStampa(), r.documento, this);
    // StampaOggetto returns false only when the user cancels the out-of-sheet question, and then
    // the dialog stays open. Any other outcome closes it, including an error message already
    // shown.
    if (!stampato) {
        lblStampaInCorso->hide();
        return;
    }
    // Once the dialog is marked closed, Ripristina, if reached again from closeEvent, keeps the
    // printer, settings and copies just used.
    chiusa = true;
    GestoreFinestre::Scarica(this);
}

// Both cmdChiudi_Click and closeEvent call this, and the flag makes the restore happen only once.
void frmStampa::Ripristina()
{
    if (chiusa)
        return;
    chiusa = true;
    StatoStampa &stato = StatoStampa::Dati();
    stato.NumCopie = NumCopieSalvate;
    stato.DevModeStampante = DevModeSalvato;
    Corrente().immagine = QImage();
    anteprima->ImpostaImmagine(QImage());
}

void frmStampa::cmdChiudi_Click()
{
    Ripristina();
    GestoreFinestre::Scarica(this);
}

// The window's close box acts as "Chiudi".
void frmStampa::closeEvent(QCloseEvent *evento)
{
    Ripristina();
    Finestra::closeEvent(evento);
}

void frmStampa::Timer1_Timer()
{
    // The label alternates between red and the button colour; any other background leaves it as it
    // is.
    const QColor attuale = SfondoEtichetta(lblFuoriFoglio);
    if (attuale == Rosso)
        ColoraEtichetta(lblFuoriFoglio, FacciaPulsante());
    else if (attuale == FacciaPulsante())
        ColoraEtichetta(lblFuoriFoglio, Rosso);
}

// The picture goes to disk through the same safe save as every other file:
// on a full disk the old PicPrev.bmp stays as it was.
void frmStampa::Label1_DblClick()
{
    // The picture is encoded in memory and then written by Ansi::ScriviByte in one call. A failed
    // open or encoding falls through to the message with an empty error text.
    QByteArray bmp;
    QBuffer buffer(&bmp);
    QString errore;
    if (buffer.open(QIODevice::WriteOnly) && anteprima->grab().save(&buffer, "BMP") &&
        Ansi::ScriviByte(QDir::current().filePath(u"PicPrev.bmp"_s), bmp, &errore))
        return;
    MotoreStampa::Errore(this,
                         MotoreStampa::TestoStampa(u"TestoAnteprimaNonSalvata"_s,
                                                   "L'immagine dell'anteprima non è stata "
                                                   "salvata.") +
                             u'\n' + errore,
                         u"Label1_DblClick"_s);
}

bool frmStampa::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == Label1 && evento->type() == QEvent::MouseButtonDblClick)
        Label1_DblClick();
    // Every event, the double click included, still goes on to Finestra's filter.
    return Finestra::eventFilter(oggetto, evento);
}
