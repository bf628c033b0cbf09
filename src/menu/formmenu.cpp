/*
 * The main menu's behaviour: the entries, their pictures, the user list, the timer, the two key
 * boxes and the menu bar are wired to handlers that restyle the window, switch users and
 * languages, or open another window and unload this one. Form_Load fills the language menu and
 * applies texts before captions are composed, and Form_Activate resets the results, sets scanning
 * on entry 1 and reloads the users. Mouse handlers act only in mouse mode, while switch events go
 * to scansione, which calls back Seleziona. After calls that run the event loop or show other
 * windows, handlers check a QPointer, since the menu may have been unloaded meanwhile.
 */
#include "formmenu.h"

#include "applicatesti.h"
#include "avvio.h"
#include "cartelle.h"
#include "casellatasti.h"
#include "clsresize.h"
#include "colorevb.h"
#include "documenti.h"
#include "gestorefinestre.h"
#include "immagine.h"
#include "lingua.h"
#include "messaggi.h"
#include "programma.h"
#include "puntatore.h"
#include "traduzioniqt.h"
#include "utenti.h"
#include "vocemenu.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QTimer>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcMenu, "velmorandi.menu")

namespace {

// List order, not the number in the name, decides what each entry opens: entry 2 opens FormEs8 and
// entry 3 opens FormEs3.
const QStringList finestre = {u"FormEs1"_s, u"FormEs2"_s, u"FormEs8"_s, u"FormEs3"_s,
                              u"FormEs4"_s, u"FormEs5"_s, u"FormEs6"_s, u"FormEs7"_s};

// Reads Programma::Stato() anew on each call, so handlers always see the settings of the user now
// selected.
Impostazioni &imp()
{
    return Programma::Stato().Imp;
}

} // namespace

// scansione gets the entries, timer and both key boxes it drives, and calls Seleziona when a
// switch picks an entry.
FormMenu::FormMenu(QWidget *parent)
    : DisegnoMenu(NomeFinestra, parent), scansione({voci, timer, casellaManuale, casellaAutomatica},
                                                   [this](int voce) { Seleziona(voce); })
{
    Collega();
}

void FormMenu::Collega()
{
    // Each entry and its picture report clicks and moves with their index; the picture handlers
    // only forward to the entry handlers.
    for (int i = 0; i < NumeroVoci; ++i) {
        connect(voci[i], &VoceMenu::Click, this, [this, i] { Command1_Click(i); });
        connect(voci[i], &VoceMenu::MouseMove, this, [this, i] { Command1_MouseMove(i); });
        connect(immagini[i], &Immagine::Click, this, [this, i] { Image1_Click(i); });
        connect(immagini[i], &Immagine::MouseMove, this, [this, i] { Image1_MouseMove(i); });
    }
    connect(combo, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(timer, &QTimer::timeout, this, &FormMenu::Timer1_Timer);
    connect(this, &Finestra::Scaricata, timer, &QTimer::stop); // no ticks once unloaded
    connect(casellaManuale, &CasellaTasti::KeyUp, this, &FormMenu::PictureScansioneManuale_KeyUp);
    connect(casellaAutomatica, &CasellaTasti::KeyPress, this,
            &FormMenu::PictureScansioneAutomatica_KeyPress);
    connect(casellaAutomatica, &CasellaTasti::KeyUp, this,
            &FormMenu::PictureScansioneAutomatica_KeyUp);
    connect(voceConfigura, &QAction::triggered, this, &FormMenu::mnuConfigura_Click);
    connect(voceEserciziEseguiti, &QAction::triggered, this, &FormMenu::mnuEserciziEseguiti_Click);
    connect(voceDocum, &QAction::triggered, this, &FormMenu::mnuDocum_Click);
    connect(voceAbout, &QAction::triggered, this, &FormMenu::mnuAbout_Click);
    // Only language item 0 is wired here; MLSFillMenuLanguages creates and wires the others as it
    // finds more languages.
    connect(vociLingua[0], &QAction::triggered, this, [this] { mnuLanguage_Click(0); });
}

QString FormMenu::FinestraVoce(int voce)
{
    // QStringList::value gives an empty string outside 0 to 7, for example for 8.
    return finestre.value(voce);
}

QString FormMenu::ChiaveRisultati(int voce)
{
    // Zero-padded to four digits: entry 0 gives "0065" and entry 7 gives "0072"; outside 0 to 7
    // the key is empty.
    return voce >= 0 && voce < 8 ? u"%1"_s.arg(65 + voce, 4, 10, QChar(u'0')) : QString();
}

void FormMenu::Form_Load()
{
    // The language is chosen first, so MLSApplicaTesti applies that language's texts.
    MLSFillMenuLanguages();
    ApplicaTesti::MLSApplicaTesti(this);
    clsResize::Lega(this);
    // Composed after the texts are applied, because it prepends to the captions those texts have
    // just set.
    ComponiDidascalie();
    SchermoIntero(); // shown full screen at once, not at 75 % first
}

// Entries 2, 3 and 6 are built from numbered texts; every other entry gets an
// empty first line, so all captions stand as blocks of three lines.
void FormMenu::ComponiDidascalie()
{
    const QString a = u"\n"_s;
    voci[2]->setText(Testo(u"0059"_s) + a + Testo(u"0060"_s) + a + u"1°"_s);
    voci[3]->setText(Testo(u"0061"_s) + a + Testo(u"0062"_s) + a + u"2°"_s);
    voci[6]->setText(a + Testo(u"0063"_s) + a + Testo(u"0064"_s));
    for (int i : {0, 1, 4, 5, 7, 8})
        voci[i]->setText(a + voci[i]->text());
}

void FormMenu::Form_Activate()
{
    SchermoIntero();
    // Each return to the menu starts the counts of right and wrong answers from zero.
    Programma::Stato().Ris.Esatte = 0;
    Programma::Stato().Ris.Errori = 0;
    scansione.Voce = 1;
    const QPointer<FormMenu> guardia(this);
    // Pending events run here, and they may unload the menu, so nothing more is touched unless it
    // still exists.
    QCoreApplication::processEvents();
    if (!guardia)
        return;
    // RecuperaUtenti may restyle through Combo1_Click, but ImpostaUtente runs afterwards in any
    // case, so the menu is styled even when no user matches.
    RecuperaUtenti();
    ImpostaUtente();
}

void FormMenu::Form_Resize()
{
    if (auto *r = clsResize::Ridimensiona())
        r->ResizeControls();
}

void FormMenu::ImpostaUtente()
{
    // With a random colour chosen, the background is left as it is.
    if (!imp().ColoreCasuale)
        ImpostaSfondo(ColoreVB::InQColor(imp().ColoreSfondo));
    // In scanning modes every entry takes the button colour; in mouse mode the entries match the
    // window, so only the highlight stands out.
    const bool inScansione = imp().ModoScansione != Impostazioni::ModoMouse;
    const QColor testo = ColoreVB::InQColor(imp().ColoreTesto);
    for (VoceMenu *voce : std::as_const(voci)) {
        voce->ImpostaSfondo(inScansione ? ColoreVB::InQColor(imp().ColorePulsanti) : Sfondo());
        voce->ImpostaColoreTesto(testo);
    }
    ApplicaMaiuscole();
    ApplicaPuntatore();
    // The combo gets 10 points less but at least 14: size 30 gives 20, size 20 gives 14.
    const int dimensione = DimensioneAdatta();
    for (VoceMenu *voce : std::as_const(voci))
        voce->setFont(QFont(imp().NomeFont, dimensione));
    voceEserciziEseguiti->setVisible(imp().SalvaUtente);
    scansione.Imposta(Sfondo());
    QFont carattere = combo->font();
    carattere.setPointSize(std::max(14, dimensione - 10));
    combo->setFont(carattere);
}

void FormMenu::ApplicaMaiuscole()
{
    for (VoceMenu *voce : std::as_const(voci))
        voce->setText(imp().Didascalia(voce->text()));
}

void FormMenu::ApplicaPuntatore()
{
    // When the custom pointer is turned off, the entries and pictures show the standard arrow.
    const QCursor puntatore =
        imp().DisabilitaMousePersonalizzato ? QCursor(Qt::ArrowCursor) : Puntatore::Programma();
    for (VoceMenu *voce : std::as_const(voci))
        voce->setCursor(puntatore);
    for (Immagine *immagine : std::as_const(immagini))
        immagine->setCursor(puntatore);
}

// The sample grows from 14 points while it is narrower than entry 0. The
// growth stops where three lines of the entries' font would no longer fit
// the height of an entry, and in any case at DimensioneMassima.
int FormMenu::DimensioneAdatta()
{
    // The result is never below 14: the starting size is returned even if three lines of it do not
    // fit.
    const int altezzaVoce = voci[0]->height();
    const auto entra = [&](int punti) {
        return VoceMenu::AltezzaBlocco(QFont(imp().NomeFont, punti)) <= altezzaVoce;
    };
    const auto adatta = [this] {
        // Resizes the sample to its text in its current font, so the width compared in the loop
        // follows each growth.
        campione->resize(campione->fontMetrics().horizontalAdvance(campione->text()),
                         campione->fontMetrics().height());
    };
    campione->setText(u"a"_s);
    QFont carattere = campione->font();
    carattere.setPointSize(14);
    campione->setFont(carattere);
    campione->setText(campione->text() + u" DIFFERENZE  "_s);
    adatta();
    // The next size is tried before it is taken, so a size is only kept while three lines of it
    // still fit an entry's height.
    while (campione->width() < voci[0]->width() && carattere.pointSize() < DimensioneMassima &&
           entra(carattere.pointSize() + 1)) {
        carattere.setPointSize(carattere.pointSize() + 1);
        campione->setFont(carattere);
        adatta();
    }
    return carattere.pointSize();
}

void FormMenu::AvviaEsercizi(int Index)
{
    // The results name is recorded before the exercise window opens; any index other than 0 to 7
    // or VoceEsci is ignored.
    if (Index >= 0 && Index < 8) {
        Programma::Stato().Ris.AvviaEsercizio(Testo(ChiaveRisultati(Index)));
        MostraFinestraEScarica(FinestraVoce(Index));
    } else if (Index == VoceEsci) {
        Avvio::TerminaProgramma(this);
    }
}

// Shows another window and unloads the menu; while that window does not
// exist yet the menu stays.
void FormMenu::MostraFinestraEScarica(const QString &nome)
{
    const QPointer<FormMenu> guardia(this);
    // When the window cannot be shown, the menu stays loaded and only a log line records it.
    if (!GestoreFinestre::Mostra(nome)) {
        qCInfo(lcMenu) << "the window" << nome << "is not available yet";
        return;
    }
    // Showing may run the event loop, so the menu is unloaded only if it still exists and is still
    // the loaded FormMenu.
    if (guardia && GestoreFinestre::Caricata(NomeFinestra) == this)
        GestoreFinestre::Scarica(this);
}

void FormMenu::Command1_Click(int Index)
{
    // In scanning modes clicks do nothing; entries are chosen only by switch.
    if (imp().ModoScansione == Impostazioni::ModoMouse)
        AvviaEsercizi(Index);
}

void FormMenu::Image1_Click(int Index)
{
    Command1_Click(Index);
}

void FormMenu::Command1_MouseMove(int Index)
{
    if (imp().ModoScansione != Impostazioni::ModoMouse)
        return;
    const QColor evidenziato = ColoreVB::InQColor(imp().ColoreEvidenziato);
    // Moves within an entry that is already highlighted cost no repaint.
    if (voci[Index]->Sfondo() == evidenziato)
        return;
    // Everything is cleared before the entry is highlighted, so at most one entry is highlighted.
    for (VoceMenu *voce : std::as_const(voci))
        voce->ImpostaSfondo(Sfondo());
    voci[Index]->ImpostaSfondo(evidenziato);
}

void FormMenu::Image1_MouseMove(int Index)
{
    Command1_MouseMove(Index);
}

void FormMenu::Form_MouseMove()
{
    if (imp().ModoScansione != Impostazioni::ModoMouse)
        return;
    // Moving over the window's own area clears the highlight; only entries that differ are
    // repainted.
    for (VoceMenu *voce : std::as_const(voci)) {
        if (voce->Sfondo() != Sfondo())
            voce->ImpostaSfondo(Sfondo());
    }
}

bool FormMenu::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == Area() && evento->type() == QEvent::MouseMove)
        Form_MouseMove();
    return Finestra::eventFilter(oggetto, evento);
}

void FormMenu::mnuConfigura_Click()
{
    // The menu is disabled and shows a wait cursor while the configuration window is built; both
    // are undone only if the menu stays loaded.
    setEnabled(false);
    setCursor(Qt::WaitCursor);
    const QPointer<FormMenu> guardia(this);
    MostraFinestraEScarica(u"FormConfigura"_s);
    if (guardia && GestoreFinestre::Caricata(NomeFinestra) == this) {
        setEnabled(true);
        unsetCursor();
    }
}

void FormMenu::mnuEserciziEseguiti_Click()
{
    MostraFinestraEScarica(u"FormEserciziEseguiti"_s);
}

void FormMenu::mnuAbout_Click()
{
    MostraFinestraEScarica(u"FormInfo"_s);
}

void FormMenu::mnuDocum_Click()
{
    Documenti::ApriDocumento(this, Cartelle::CartellaApplicazione() + u"velmorandi.pdf"_s);
}

// Users

void FormMenu::RecuperaUtenti()
{
    {
        // While the list is refilled, no signal of the combo reaches its listeners.
        const QSignalBlocker blocco(combo);
        combo->clear();
        const bool maiuscolo = imp().MaiuscoloAttivo();
        for (const QString &nome : Utenti::ElencoUtenti())
            combo->addItem(maiuscolo ? nome.toUpper() : nome);
        // Nothing is selected until the current user is found below.
        combo->setCurrentIndex(-1);
    }
    const QString corrente = Programma::Stato().NomeUtente.toUpper();
    // Names are compared in upper case because they may be shown upper-cased; the first match is
    // selected and applied.
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).toUpper() == corrente) {
            combo->setCurrentIndex(i);
            Combo1_Click();
            break;
        }
    }
    // With one user or none the list is hidden.
    combo->setVisible(combo->count() > 1);
}

void FormMenu::Combo1_Click()
{
    Programma &stato = Programma::Stato();
    const QString vecchio = stato.NomeUtente;
    // The leaving user's settings are saved before the name changes.
    const bool salvate = Avvio::SalvaImpostazioni(this);
    stato.ImpostaUtente(combo->currentText());
    // Settings that could not be written are not read back over the ones in
    // use: the file still holds the older ones.
    if (salvate || vecchio.compare(stato.NomeUtente, Qt::CaseInsensitive) != 0)
        stato.LeggiImpostazioni();
    // Only a change of user empties the results, and only then is the menu restyled.
    if (stato.SvuotaRisultatiSeAltroUtente(vecchio))
        ImpostaUtente();
}

// Languages

void FormMenu::MLSFillMenuLanguages()
{
    const QStringList lingue = Lingua::ElencoLingue();
    // With no language file, the menu stays empty and no current language is set.
    if (lingue.isEmpty()) {
        Messaggi::Mostra(this, u"Non è presente alcun file di linguaggio!"_s);
        return;
    }
    for (int n = 0; n < lingue.size(); ++n) {
        if (n > 0) {
            QAction *voce = AggiungiVoceLingua(n);
            connect(voce, &QAction::triggered, this, [this, n] { mnuLanguage_Click(n); });
        }
        // An '&' is doubled so the menu shows it instead of taking it as a shortcut mark.
        vociLingua[n]->setText(QString(lingue.at(n)).replace(u'&', u"&&"_s));
        // The raw name kept here is what gets compared and set as the language.
        vociLingua[n]->setData(lingue.at(n));
        vociLingua[n]->setVisible(true);
    }
    // A choice that could not be recorded is still this run's language.
    Lingua::ImpostaLinguaCorrente(Lingua::LinguaScelta());
    // The first item whose name equals the current language is checked; none is checked when
    // nothing matches.
    for (QAction *voce : std::as_const(vociLingua)) {
        if (voce->data().toString() == Lingua::LinguaCorrente()) {
            voce->setChecked(true);
            break;
        }
    }
}

void FormMenu::mnuLanguage_Click(int Index)
{
    // Only one item is checked: all are cleared before the chosen one is checked.
    for (QAction *voce : std::as_const(vociLingua))
        voce->setChecked(false);
    vociLingua[Index]->setChecked(true);
    const QString lingua = vociLingua[Index]->data().toString();
    Lingua::ImpostaLinguaCorrente(lingua);
    TraduzioniQt::Carica(lingua);
    // Each window is held by QPointer, so windows destroyed while texts are applied to another one
    // are skipped.
    QList<QPointer<Finestra>> caricate;
    for (Finestra *f : GestoreFinestre::Caricate())
        caricate << f;
    for (const QPointer<Finestra> &f : std::as_const(caricate)) {
        if (f)
            ApplicaTesti::MLSApplicaTesti(f);
    }
    QString errore;
    if (Lingua::ScriviLinguaImpostata(lingua, &errore))
        return;
    // The new language stays in use for this run.
    qCWarning(lcMenu) << "the language choice was not recorded:" << errore;
    Messaggi::Mostra(this,
                     Lingua::TestoFinestra(NomeFinestra, u"TestoLinguaNonRegistrata"_s,
                                           "La lingua scelta non è stata registrata: alla "
                                           "prossima apertura Velmorandi userà ancora la "
                                           "lingua di prima.") +
                         u"\n\n"_s + errore,
                     QString(), QMessageBox::Warning);
}

// Switch scanning

void FormMenu::PictureScansioneManuale_KeyUp(int KeyCode, int)
{
    scansione.TastoManuale(KeyCode);
}

void FormMenu::PictureScansioneAutomatica_KeyPress(int KeyAscii)
{
    scansione.PressioneAutomatica(KeyAscii);
}

void FormMenu::PictureScansioneAutomatica_KeyUp(int KeyCode, int)
{
    scansione.RilascioAutomatico(KeyCode);
}

// Each tick advances the scanning; Collega stops the timer when the menu unloads.
void FormMenu::Timer1_Timer()
{
    scansione.Tick();
}

// Selecting an entry by switch: the last one ends the program.
void FormMenu::Seleziona(int voce)
{
    if (voce == VoceEsci)
        Avvio::TerminaProgramma(this);
    else
        AvviaEsercizi(voce);
}
