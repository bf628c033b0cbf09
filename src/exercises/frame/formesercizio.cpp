/*
 * Implements the shared exercise-window frame. The constructor builds the status bar, menus,
 * scanning timer and the two key boxes, and the Crea... helpers create each exercise control and
 * wire its click or mouse handling. Form_Activate applies the user's settings in the order the
 * card asks for, then calls InizioEsercizio and GeneraEsercizio, which runs the subclass's Genera
 * under an input hold. Scanning input arrives through the key boxes and the timer, and each of
 * their handlers first clamps PosizioneScansione with TieniPosizione. Mouse moves reach the hover
 * colours through eventFilter, which the window installs on its buttons and its text control.
 */
#include "formesercizio.h"

#include "applicatesti.h"
#include "barrastato.h"
#include "casellatasti.h"
#include "clsresize.h"
#include "colorevb.h"
#include "cursoreattesa.h"
#include "filmatolodrina.h"
#include "gestorefinestre.h"
#include "immagineesercizio.h"
#include "inputtrattenuto.h"
#include "lineaesercizio.h"
#include "lingua.h"
#include "menustampa.h"
#include "programma.h"
#include "pulsanteesercizio.h"
#include "puntatore.h"
#include "riquadro.h"
#include "scansione.h"
#include "testoadattato.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

// What the exercise windows do with the switches: velmorandi.exercise, off
// unless asked for (QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcEsercizio, "velmorandi.exercise", QtWarningMsg)

namespace {

// Side of each key box; both sit in the top-left corner, with the automatic one just to the right
// of the manual one.
constexpr int latoCasellaTasti = 120; // twips
constexpr int AltezzaBarra = 500;     // twips

} // namespace

// livelli shares the program's result counters (Ris). passaggio keeps a reference to pulsanti,
// which is declared before it, so buttons that CreaPulsante adds later are visible to it.
FormEsercizio::FormEsercizio(const SchedaEsercizio &s, int larghezzaTwips, int altezzaTwips,
                             QWidget *parent)
    : Finestra(s.Finestra, larghezzaTwips, altezzaTwips, parent), scheda(s),
      livelli(Programma::Stato().Ris, s.LivelloMassimo, s.SogliaPromozione, s.SogliaRetrocessione),
      passaggio(pulsanti, s.VariantePassaggio)
{
    input = new InputTrattenuto(this);
    barra = new BarraStato(this);
    barra->setFixedHeight(Pixel(AltezzaBarra));
    setStatusBar(barra);
    CreaMenu();
    // The timer starts with the manual interval; AttivaScansione later sets the interval for the
    // mode and starts it.
    timer = CreaTimer(u"Timer1"_s, Scansione::IntervalloManuale);
    timer->setTimerType(Qt::PreciseTimer); // steps on time, not up to 5 % early or late
    connect(timer, &QTimer::timeout, this, [this] {
        if (Occupato())
            return; // a tick during a lay-out would act on the exercise being replaced
        // Clamping before the step keeps a subclass from reading a position past the items of the
        // current exercise.
        TieniPosizione();
        Timer1_Timer();
    });
    // Only one key box is shown at a time, chosen by AttivaScansione for the scanning mode.
    tastiManuale =
        Crea<CasellaTasti>(u"PictureScansioneManuale"_s, 0, 0, latoCasellaTasti, latoCasellaTasti);
    tastiAutomatica = Crea<CasellaTasti>(u"PictureScansioneAutomatica"_s, latoCasellaTasti, 0,
                                         latoCasellaTasti, latoCasellaTasti);
    // The manual box acts on key release only. The automatic box also needs the press, so that it
    // can stop the timer while the switch is held.
    connect(tastiManuale, &CasellaTasti::KeyUp, this, [this](int k, int s) {
        TieniPosizione();
        PictureScansioneManuale_KeyUp(k, s);
    });
    connect(tastiAutomatica, &CasellaTasti::KeyDown, this, [this](int k, int s) {
        TieniPosizione();
        PictureScansioneAutomatica_KeyDown(k, s);
    });
    connect(tastiAutomatica, &CasellaTasti::KeyUp, this, [this](int k, int s) {
        TieniPosizione();
        PictureScansioneAutomatica_KeyUp(k, s);
    });
    // Tracking makes the area report moves with no button pressed, which the hover colours rely
    // on.
    Area()->setMouseTracking(true);
    // The inner area keeps its design size under the menu bar and the status bar.
    resize(Pixel(larghezzaTwips),
           Pixel(altezzaTwips) + menuBar()->sizeHint().height() + barra->sizeHint().height());
}

FormEsercizio::~FormEsercizio() = default;

// The menu bar: the level menu, the print menu, and the item that leaves.
void FormEsercizio::CreaMenu()
{
    // The level menu carries the Alt mnemonic only when the card's VoceMenu is 0.
    const QString titolo = scheda.VoceMenu == 0 ? u"&Livelli"_s : u"Livelli"_s;
    menuLivelli = Finestra::CreaMenu(u"mnuLivelli"_s, titolo);
    for (int k = 1; k <= scheda.LivelloMassimo; ++k) {
        QAction *voce = CreaVoce(menuLivelli, u"mnuLiv"_s, QString::number(k), k);
        voce->setCheckable(true);
        voce->setChecked(k == 1);
        // Level k gets function key F(k): level 1 is F1 and level 4 is F4, because the Qt
        // function-key codes are consecutive.
        voce->setShortcut(QKeySequence(Qt::Key_F1 + (k - 1)));
        // WindowShortcut stops one window's F-keys from firing in another open window.
        voce->setShortcutContext(Qt::WindowShortcut);
        connect(voce, &QAction::triggered, this, [this, k] { mnuLiv_Click(k); });
        vociLivello << voce;
    }
    CreaMenuStampa();
    voceEsci = CreaVoce(nullptr, u"mnuEsci"_s, u"&Esci"_s);
    connect(voceEsci, &QAction::triggered, this, &FormEsercizio::mnuEsci_Click);
}

// The print menu ("&Stampa", with the picture menu scheda.MenuFigura) stands
// between the level menu and "&Esci"; the printing module creates it here.
void FormEsercizio::CreaMenuStampa()
{
    // The two callbacks let the printing module build its submenu and items through this window's
    // own registering helpers.
    MenuStampa::Crea(
        this, scheda.MenuFigura,
        [this](QMenu *g, const QString &n, const QString &c) {
            return Finestra::CreaMenu(n, c, g);
        },
        [this](QMenu *m, const QString &n, const QString &c) { return CreaVoce(m, n, c); });
}

PulsanteEsercizio *FormEsercizio::CreaPulsante(int indice, int left, int top, int width, int height,
                                               QWidget *contenitore)
{
    // Every button shares the name Command1 and is told apart by its index, which eventFilter
    // reads back from the Index property.
    auto *p = Crea<PulsanteEsercizio>(u"Command1"_s, left, top, width, height, indice, contenitore);
    p->setCursor(Puntatore::Programma());
    // The window filters the button's events, turning moves into hover colours.
    p->installEventFilter(this);
    connect(p, &QAbstractButton::clicked, this, [this, indice] { Command1_Click(indice); });
    // The list grows with null slots, so pulsanti[indice] is that button even when buttons are
    // created out of order; creating index 3 first gives four slots, three of them null.
    while (pulsanti.size() <= indice)
        pulsanti << nullptr;
    pulsanti[indice] = p;
    return p;
}

ImmagineEsercizio *FormEsercizio::CreaImmagine(const QString &nome, int indice, int left, int top,
                                               int width, int height, QWidget *contenitore)
{
    auto *i = Crea<ImmagineEsercizio>(nome, left, top, width, height, indice, contenitore);
    i->setCursor(Puntatore::Programma());
    return i;
}

LineaEsercizio *FormEsercizio::CreaLinea(const QString &nome, int indice, int x1, int y1, int x2,
                                         int y2, QWidget *contenitore)
{
    // A line is placed by its two end points rather than by a rectangle, so it is registered by
    // hand instead of through Crea.
    auto *l = new LineaEsercizio(contenitore ? contenitore : Area());
    Registra(l, nome, indice);
    l->ImpostaEstremi(QPoint(Pixel(x1), Pixel(y1)), QPoint(Pixel(x2), Pixel(y2)));
    return l;
}

Riquadro *FormEsercizio::CreaRiquadro(const QString &nome, int indice, int left, int top, int width,
                                      int height, int bordo, QWidget *contenitore)
{
    auto *r = Crea<Riquadro>(nome, left, top, width, height, indice, contenitore);
    r->setBorderWidth(bordo);
    r->setBordoEsterno(true);
    r->Alza();
    return r;
}

QWidget *FormEsercizio::CreaContenitore(const QString &nome, int indice, int left, int top,
                                        int width, int height, QWidget *contenitore)
{
    auto *c = Crea<QWidget>(nome, left, top, width, height, indice, contenitore);
    c->setMouseTracking(true);
    return c;
}

QWidget *FormEsercizio::CreaTesto(int left, int top, int width, int height, QWidget *contenitore)
{
    QWidget *controllo = nullptr;
    // The card chooses between a centred, wrapping label and a read-only plain-text box; each call
    // sets exactly one of etichetta and casellaTesto.
    if (scheda.ControlloTesto == SchedaEsercizio::Testo::Label1) {
        etichetta = Crea<QLabel>(u"Label1"_s, left, top, width, height, -1, contenitore);
        etichetta->setTextFormat(Qt::PlainText);
        etichetta->setWordWrap(true);
        etichetta->setAlignment(Qt::AlignCenter);
        etichetta->setAutoFillBackground(true);
        etichetta->setMargin(Pixel(120));
        adattamento = new TestoAdattato(etichetta);
        controllo = etichetta;
    } else {
        casellaTesto = Crea<QTextEdit>(u"Text1"_s, left, top, width, height, -1, contenitore);
        casellaTesto->setReadOnly(true);
        casellaTesto->setAcceptRichText(false);
        // A text box receives its mouse events on the viewport, so the viewport is tracked and
        // filtered as well, and eventFilter treats it as the text control.
        casellaTesto->viewport()->setMouseTracking(true);
        casellaTesto->viewport()->installEventFilter(this);
        adattamento = new TestoAdattato(casellaTesto);
        controllo = casellaTesto;
    }
    controllo->setMouseTracking(true);
    controllo->installEventFilter(this);
    return controllo;
}

FilmatoLodrina *FormEsercizio::CreaFilmato(const QString &nome, int left, int top, int width,
                                           int height, int indice, QWidget *contenitore)
{
    return Crea<FilmatoLodrina>(nome, left, top, width, height, indice, contenitore);
}

PulsanteEsercizio *FormEsercizio::Command1(int indice) const
{
    // An index out of range gives null, and so does a gap slot; the callers in this file test the
    // result.
    return indice >= 0 && indice < pulsanti.size() ? pulsanti[indice] : nullptr;
}

QWidget *FormEsercizio::ControlloTesto() const
{
    // The label wins when it exists; otherwise the text box is returned, which is null before
    // CreaTesto runs.
    return etichetta ? static_cast<QWidget *>(etichetta) : casellaTesto;
}

QAction *FormEsercizio::mnuLiv(int indice) const
{
    return indice >= 1 && indice <= vociLivello.size() ? vociLivello[indice - 1] : nullptr;
}

const Impostazioni &FormEsercizio::Imp()
{
    return Programma::Stato().Imp;
}

bool FormEsercizio::ModoMouse()
{
    return Imp().ModoScansione == Impostazioni::ModoMouse;
}

QColor FormEsercizio::ColorePulsanti()
{
    return ColoreVB::InQColor(Imp().ColorePulsanti);
}

QColor FormEsercizio::ColoreEvidenziato()
{
    return ColoreVB::InQColor(Imp().ColoreEvidenziato);
}

QList<QWidget *> FormEsercizio::ControlliDiNome(const QString &nome) const
{
    QList<QWidget *> trovati;
    // Controlli holds guarded pointers, so a destroyed control comes back null and is skipped.
    for (const QPointer<QObject> &c : Controlli()) {
        if (auto *w = qobject_cast<QWidget *>(c.data()); w && w->objectName() == nome)
            trovati << w;
    }
    return trovati;
}

// ---- loading and resizing -------------------------------------------------

void FormEsercizio::Form_Load()
{
    AlzaRiquadri();
    ApplicaTesti::MLSApplicaTesti(this);
    clsResize::Lega(this);
    // Each card group names a control array and a count. Members with Index 0 to numero - 1 are
    // hidden, so numero 2 hides Index 0 and 1 but leaves 2 visible.
    for (const SchedaEsercizio::Gruppo &g : scheda.NascostiAlCaricamento) {
        for (QWidget *w : ControlliDiNome(g.nome)) {
            // A control without an Index property reads as 0, so it is hidden whenever numero is
            // at least 1.
            const int i = w->property("Index").toInt();
            if (i >= 0 && i < g.numero)
                w->hide();
        }
    }
}

void FormEsercizio::Form_Resize()
{
    // When Ridimensiona gives null, the controls keep their size.
    if (clsResize *r = clsResize::Ridimensiona())
        r->ResizeControls();
    if (Imp().ModoScansione == Impostazioni::ModoScansioneAutomatica) {
        GestoreFinestre::Scarica(u"FormMenu"_s);
        QCoreApplication::processEvents();
    }
}

// ---- activation ------------------------------------------------------------

void FormEsercizio::Form_Activate()
{
    // The hold covers the whole activation. GeneraEsercizio, called at the end, takes a guard of
    // its own inside this one.
    const InputTrattenuto::Guardia trattieni(*input);
    const Impostazioni &imp = Imp();
    SchermoIntero();
    if (scheda.TogliImmaginiRisposte) {
        // Only buttons 0 and 1 lose their pictures.
        for (int i : {0, 1}) {
            if (PulsanteEsercizio *p = Command1(i))
                p->setPicture(QString());
        }
    }
    // AttivaRiquadri runs here for single-square cards and again after the text for cards with
    // parts; a card that sets both gets it twice.
    if (scheda.RiquadroSingolo)
        AttivaRiquadri();
    if (imp.DisabilitaMousePersonalizzato)
        PuntatoreStandard(scheda.NumeroPulsanti, scheda.PuntatoreImmagini);
    if (!imp.ColoreCasuale)
        ImpostaSfondo(ColoreVB::InQColor(imp.ColoreSfondo));
    AttivaTesto();
    if (scheda.RiquadriParti)
        AttivaRiquadri();
    for (int i = 0; i < scheda.PulsantiScansione; ++i) {
        if (PulsanteEsercizio *p = Command1(i))
            p->setBackColor(ColorePulsanti());
    }
    livelli.Attiva();
    // With automatic levels, the menu, its bar entry and every item are disabled. This keeps both
    // clicks and F-keys away, and mnuLiv_Click checks again as well.
    menuLivelli->setEnabled(!imp.LivelloAutomatico);
    menuLivelli->menuAction()->setEnabled(!imp.LivelloAutomatico);
    for (QAction *voce : std::as_const(vociLivello))
        voce->setEnabled(!imp.LivelloAutomatico);
    // The check mark goes on level 1 regardless of livelli.Livello().
    SegnaLivello(1);
    AttivaIstruzioni();
    // The card picks one of three points for the scanning set-up: after the level menu, after the
    // panels or after the strip. A card with any other value gets no set-up.
    if (scheda.Scansione == SchedaEsercizio::MomentoScansione::DopoMenuLivelli)
        AttivaScansione();
    AttivaPannelli();
    if (scheda.Scansione == SchedaEsercizio::MomentoScansione::DopoPannelli)
        AttivaScansione();
    if (scheda.StrisciaSopraBarra)
        AttivaStriscia();
    if (scheda.Scansione == SchedaEsercizio::MomentoScansione::DopoStriscia)
        AttivaScansione();
    // ApriFileLodrine runs before InizioEsercizio and the first exercise, unless the card sets
    // ApriFileNellaGenera.
    if (!scheda.ApriFileNellaGenera)
        ApriFileLodrine();
    InizioEsercizio();
    GeneraEsercizio();
}

// ---- the next exercise ------------------------------------------------------

bool FormEsercizio::Occupato() const
{
    // The busy state is the input hold's state, so every guard in this file marks a busy span.
    return input->Attivo();
}

void FormEsercizio::GeneraEsercizio()
{
    // The wait cursor and the hold last until the function returns, which is after TieniPosizione.
    const CursoreAttesa attesa;
    const InputTrattenuto::Guardia trattieni(*input);
    qCDebug(lcEsercizio) << Nome() << "new exercise";
    // The flag is cleared before Genera runs, so it only ever reflects the new exercise.
    finito = false;
    RipristinaScansione();
    Genera();
    // Clamping after Genera covers an exercise with fewer items than the last one; position 5 with
    // 4 items goes back to 0.
    TieniPosizione();
}

// The scanned buttons plain and the first highlight, as activation leaves
// them; in mouse mode the button under the pointer keeps its hover colour.
void FormEsercizio::RipristinaScansione()
{
    const bool mouse = ModoMouse();
    for (int i = 0; i < scheda.PulsantiScansione; ++i) {
        PulsanteEsercizio *p = Command1(i);
        // In mouse mode the hovered button keeps its hover colour; otherwise every scanned button
        // is repainted.
        if (p && !(mouse && p->underMouse()))
            p->setBackColor(ColorePulsanti());
    }
    // Mouse mode has no scanning highlight, so the position and the first highlight are left
    // alone.
    if (mouse)
        return;
    if (scheda.AzzeraPosizione)
        PosizioneScansione = 0;
    if (scheda.EvidenziaPrimo && Command1(0))
        Command1(0)->setBackColor(ColoreEvidenziato());
}

int FormEsercizio::VociScansione() const
{
    return scheda.PulsantiScansione;
}

// A position outside the items that exist now goes back to the first item.
void FormEsercizio::TieniPosizione()
{
    if (PosizioneScansione < 0 || PosizioneScansione >= VociScansione())
        PosizioneScansione = 0;
}

int FormEsercizio::PosizioneDopo(int passi) const
{
    const int n = VociScansione();
    // The double modulo keeps backward steps in range: with 4 items, position 0 and passi -1 give
    // ((-1 % 4) + 4) % 4 = 3. With no items the result is 0, which avoids dividing by zero.
    return n > 0 ? ((PosizioneScansione + passi) % n + n) % n : 0;
}

// The outline squares stand above every other control of their container.
void FormEsercizio::AlzaRiquadri()
{
    // findChildren searches recursively, so squares inside containers are raised too.
    for (Riquadro *r : findChildren<Riquadro *>())
        r->Alza();
}

void FormEsercizio::PuntatoreStandard(int pulsantiFino, bool immagini)
{
    // Buttons 0 to pulsantiFino - 1 get the standard arrow instead of the program pointer set when
    // they were created.
    for (int i = 0; i < pulsantiFino; ++i) {
        if (PulsanteEsercizio *p = Command1(i))
            p->setCursor(Qt::ArrowCursor);
    }
    if (immagini) {
        for (QWidget *w : ControlliDiNome(u"Image1"_s))
            w->setCursor(Qt::ArrowCursor);
    }
}

void FormEsercizio::AttivaRiquadri()
{
    for (QWidget *w : ControlliDiNome(u"Shape1"_s)) {
        // The squares take the highlight colour but start hidden.
        if (auto *r = qobject_cast<Riquadro *>(w))
            r->setBorderColor(ColoreEvidenziato());
        w->hide();
    }
}

// The text control in the user's colours and font (smaller only where the
// text would not fit its box at the user's size).
void FormEsercizio::AttivaTesto()
{
    const Impostazioni &imp = Imp();
    const QColor sfondo = ColoreVB::InQColor(imp.ColoreSfondoTesto);
    const QColor testo = ColoreVB::InQColor(imp.ColoreTesto);
    QFont carattere(imp.NomeFont);
    // Sizes below 1 are raised to 1, because QFont ignores a point size of zero or less.
    carattere.setPointSize(std::max<int>(1, imp.DimensioneFont));
    if (casellaTesto) {
        // Only the text box is cleared, and only when the card asks for it; a label keeps its
        // text.
        if (scheda.SvuotaTesto)
            casellaTesto->clear();
        QPalette p = casellaTesto->palette();
        // The text box paints with Base and the label with Window, which it fills because
        // CreaTesto set autoFillBackground.
        p.setColor(QPalette::Base, sfondo);
        p.setColor(QPalette::Text, testo);
        casellaTesto->setPalette(p);
    }
    if (etichetta) {
        QPalette p = etichetta->palette();
        p.setColor(QPalette::Window, sfondo);
        p.setColor(QPalette::WindowText, testo);
        etichetta->setPalette(p);
    }
    if (adattamento)
        adattamento->ImpostaCarattere(carattere);
}

void FormEsercizio::AttivaIstruzioni()
{
    // Instructions go only to a label, and only when the card has a key for them.
    if (scheda.ChiaveIstruzioni.isEmpty() || !etichetta)
        return;
    // Mouse mode uses ChiaveIstruzioni; every other mode uses ChiaveIstruzioniScansione.
    QString testo = Testo(ModoMouse() ? scheda.ChiaveIstruzioni : scheda.ChiaveIstruzioniScansione);
    if (Imp().MaiuscoloAttivo())
        testo = testo.toUpper();
    etichetta->setText(testo);
}

// The scanning timer and the key box of the input mode.
void FormEsercizio::AttivaScansione()
{
    const Impostazioni &imp = Imp();
    // Mouse mode stops the timer and hides both key boxes, so no scanning step or switch key
    // reaches the exercise.
    if (ModoMouse()) {
        timer->stop();
        tastiManuale->hide();
        tastiAutomatica->hide();
        return;
    }
    if (scheda.ElaboraPrimaDelTimer)
        QCoreApplication::processEvents();
    // The scanned buttons drop the program pointer, while the pictures keep theirs.
    PuntatoreStandard(scheda.PulsantiScansione, false);
    const bool automatica = imp.ModoScansione == Impostazioni::ModoScansioneAutomatica;
    // Only the box for the mode is shown and focused, so the switch keys reach a single set of
    // handlers.
    CasellaTasti *casella = automatica ? tastiAutomatica : tastiManuale;
    (automatica ? tastiManuale : tastiAutomatica)->hide();
    casella->ImpostaSfondo(Sfondo());
    casella->show();
    casella->setFocus();
    // Automatic mode steps at the user's speed. In manual and keyboard modes the timer only
    // returns focus to the key box on each tick.
    timer->setInterval(automatica ? Scansione::Intervallo(imp.VelocitaScansione)
                                  : Scansione::IntervalloManuale);
    timer->start();
    if (scheda.TrovaColoreScansione)
        TrovaColoreScansione();
    if (scheda.AzzeraPosizione)
        PosizioneScansione = 0;
    if (scheda.EvidenziaPrimo && Command1(0))
        Command1(0)->setBackColor(ColoreEvidenziato());
}

void FormEsercizio::AttivaPannelli()
{
    // The level panel is written before the counters are reset, and the right-answer and error
    // panels after it, so those two show the reset counts.
    AggiornaPannelli(3);
    livelli.AzzeraContatori();
    AggiornaPannelli(1);
    AggiornaPannelli(2);
    barra->setFixedHeight(Pixel(AltezzaBarra));
    if (layout())
        layout()->activate(); // the inner area takes its size now, not after activation
}

// The strip of pictures and buttons stands just above the status bar.
void FormEsercizio::AttivaStriscia()
{
    for (QWidget *striscia : ControlliDiNome(u"Picture1"_s)) {
        // Each strip keeps its x and moves to 20 twips above the bottom of the area, using the
        // height that AttivaPannelli has just settled.
        striscia->move(striscia->x(), Area()->height() - striscia->height() - Pixel(20));
        striscia->setAutoFillBackground(true);
        QPalette p = striscia->palette();
        p.setColor(QPalette::Window, Sfondo());
        striscia->setPalette(p);
    }
}

// ---- status bar, levels, leaving ---------------------------------------------

void FormEsercizio::AggiornaPannelli(int pannello)
{
    const Programma &stato = Programma::Stato();
    switch (pannello) {
    case 1:
        barra->ImpostaPannello(1, stato.TestoEsatte + QString::number(stato.Ris.Esatte));
        break;
    case 2:
        barra->ImpostaPannello(2, stato.TestoErrori + QString::number(stato.Ris.Errori));
        break;
    case 3:
        barra->ImpostaPannello(3, stato.TestoLivello + QString::number(livelli.Livello()));
        break;
    // Any number outside 1 to 3 changes nothing.
    default:
        break;
    }
}

void FormEsercizio::AggiornaPannelli()
{
    for (int i = 1; i <= BarraStato::NumeroPannelli; ++i)
        AggiornaPannelli(i);
}

void FormEsercizio::CambiaLivello()
{
    livelli.CambiaLivello();
    AggiornaPannelli();
}

void FormEsercizio::UnLivelloInMeno()
{
    // The result panels are redrawn only when livelli reports a change.
    if (livelli.UnLivelloInMeno()) {
        AggiornaPannelli(1);
        AggiornaPannelli(2);
    }
}

void FormEsercizio::UnLivelloInPiu()
{
    if (livelli.UnLivelloInPiu()) {
        AggiornaPannelli(1);
        AggiornaPannelli(2);
    }
}

void FormEsercizio::mnuLiv_Click(int Index)
{
    if (Imp().LivelloAutomatico)
        return; // the menu cannot be used then, not even by its keys
    // Input is held across the level change and the new exercise; GeneraEsercizio nests its own
    // hold inside this one.
    const InputTrattenuto::Guardia trattieni(*input);
    livelli.ScegliLivello(Index);
    AggiornaPannelli(1);
    AggiornaPannelli(2);
    // The check mark follows livelli.Livello() rather than Index itself.
    SegnaLivello(livelli.Livello());
    PrimaDelNuovoLivello();
    GeneraEsercizio();
    // The level panel is written last, after the new exercise has been generated.
    AggiornaPannelli(3);
}

void FormEsercizio::SegnaLivello(int indice)
{
    for (int k = 1; k <= vociLivello.size(); ++k)
        vociLivello[k - 1]->setChecked(k == indice);
}

void FormEsercizio::mnuEsci_Click()
{
    // livelli is told first and the menu window is shown next, while this window still exists;
    // only then is this window unloaded.
    livelli.Esci();
    GestoreFinestre::Mostra(u"FormMenu"_s);
    GestoreFinestre::Scarica(this);
}

// ---- switch scanning ---------------------------------------------------------

void FormEsercizio::PictureScansioneManuale_KeyUp(int KeyCode, int)
{
    const int modo = Imp().ModoScansione;
    qCDebug(lcEsercizio) << Nome() << "key" << KeyCode << "in mode" << modo << "at"
                         << PosizioneScansione;
    // In manual scanning, Space (32) steps and Enter (13) selects. In keyboard mode, the arrows 37
    // to 40 step and Enter selects. Any other key or mode is ignored.
    if (modo == Impostazioni::ModoScansioneManuale) {
        if (KeyCode == 32)
            PassoAvanti();
        else if (KeyCode == 13)
            Seleziona();
    } else if (modo == Impostazioni::ModoTastiera) {
        if (KeyCode >= 37 && KeyCode <= 40)
            PassoFreccia(KeyCode);
        else if (KeyCode == 13)
            Seleziona();
    }
}

void FormEsercizio::PassoFreccia(int KeyCode)
{
    if (KeyCode == 39 || KeyCode == 40)
        PassoAvanti();
    else if (KeyCode == 37 || KeyCode == 38)
        PassoIndietro();
}

void FormEsercizio::PictureScansioneAutomatica_KeyDown(int KeyCode, int)
{
    // Holding Space pauses the automatic steps. Its release restarts the timer and selects the
    // item that was highlighted when Space was pressed.
    if (Imp().ModoScansione == Impostazioni::ModoScansioneAutomatica && KeyCode == 32)
        timer->stop();
}

void FormEsercizio::PictureScansioneAutomatica_KeyUp(int KeyCode, int)
{
    if (Imp().ModoScansione == Impostazioni::ModoScansioneAutomatica && KeyCode == 32) {
        timer->start();
        Seleziona();
    }
}

void FormEsercizio::Timer1_Timer()
{
    switch (Imp().ModoScansione) {
    // Manual and keyboard ticks only put focus back on the key box; automatic ticks also step
    // forward.
    case Impostazioni::ModoScansioneManuale:
    case Impostazioni::ModoTastiera:
        tastiManuale->setFocus();
        break;
    case Impostazioni::ModoScansioneAutomatica:
        tastiAutomatica->setFocus();
        PassoAvanti();
        break;
    default:
        break;
    }
}

// ---- hover colours -------------------------------------------------------------

void FormEsercizio::Command1_MouseMove(int Index)
{
    if (ModoMouse())
        passaggio.SuPulsante(Index, ColorePulsanti(), ColoreEvidenziato());
}

void FormEsercizio::Label1_MouseMove()
{
    if (ModoMouse())
        passaggio.TuttiNormali(ColorePulsanti());
}

void FormEsercizio::Form_MouseMove()
{
    if (!ModoMouse())
        return;
    // For a parts card, the squares hide whenever the pointer is over the background or over a
    // disabled button.
    if (scheda.RiquadriParti) {
        for (QWidget *w : ControlliDiNome(u"Shape1"_s))
            w->hide();
    }
    Label1_MouseMove();
}

// Mouse moves over the buttons, the text control and the window's own
// background. A disabled button takes no input: a move over it is a move
// over the window beneath.
bool FormEsercizio::eventFilter(QObject *oggetto, QEvent *evento)
{
    // A label has no click signal, so a left release inside its rect counts as a click; releasing
    // after dragging off the label does not.
    if (evento->type() == QEvent::MouseButtonRelease && etichetta && oggetto == etichetta) {
        const auto *m = static_cast<QMouseEvent *>(evento);
        if (m->button() == Qt::LeftButton && etichetta->rect().contains(m->position().toPoint()))
            Label1_Click();
    }
    if (evento->type() == QEvent::MouseMove) {
        if (auto *p = qobject_cast<PulsanteEsercizio *>(oggetto)) {
            if (p->isEnabled())
                Command1_MouseMove(p->property("Index").toInt());
            else
                Form_MouseMove();
            // Not passed on to the window beneath; a drag with a mouse button
            // down still belongs to the button.
            return static_cast<QMouseEvent *>(evento)->buttons() == Qt::NoButton;
        }
        // Moves over the label, the text box or its viewport return every button to the plain
        // colour.
        if (ControlloTesto() && (oggetto == ControlloTesto() ||
                                 (casellaTesto && oggetto == casellaTesto->viewport()))) {
            Label1_MouseMove();
            return true; // not the window's own move
        }
        // Moves over other controls do not count as the background.
        if (oggetto == Area())
            Form_MouseMove();
    }
    // Everything else, the label release included, goes on to the Finestra filter.
    return Finestra::eventFilter(oggetto, evento);
}
