/*
 * Drives the switch scanning of the main menu's entries from the current user's ModoScansione,
 * which is read anew on every call. Imposta shows the key box of the mode and starts the shared
 * timer. Key events reach TastoManuale, or PressioneAutomatica and RilascioAutomatico, and the
 * timer reaches Tick. Avanti and Indietro repaint the entry left in the button colour and the new
 * Voce in the highlight colour, so only Voce stands out. Seleziona hands Voce to the menu's
 * callback.
 */
#include "scansionemenu.h"

#include "casellatasti.h"
#include "colorevb.h"
#include "programma.h"
#include "scansione.h"
#include "vocemenu.h"

#include <QTimer>

namespace {

const Impostazioni &imp()
{
    return Programma::Stato().Imp;
}

// Manual and keyboard modes are set up and ticked alike: in both, only key presses move the
// highlight.
bool manuale(int modo)
{
    return modo == Impostazioni::ModoScansioneManuale || modo == Impostazioni::ModoTastiera;
}

} // namespace

ScansioneMenu::ScansioneMenu(const Controlli &controlli, std::function<void(int)> sel)
    : c(controlli), seleziona(std::move(sel))
{
}

void ScansioneMenu::Colora(int voce, double coloreVB)
{
    // voce is used as an index with no check, so it must lie within c.voci; coloreVB is a colour
    // number that ColoreVB::InQColor turns into a QColor.
    c.voci[voce]->ImpostaSfondo(ColoreVB::InQColor(coloreVB));
}

void ScansioneMenu::Avanti()
{
    Colora(Voce, imp().ColorePulsanti);
    Voce = Scansione::Avanti(Voce, int(c.voci.size()));
    Colora(Voce, imp().ColoreEvidenziato);
}

void ScansioneMenu::Indietro()
{
    Colora(Voce, imp().ColorePulsanti);
    Voce = Scansione::Indietro(Voce, int(c.voci.size()));
    Colora(Voce, imp().ColoreEvidenziato);
}

void ScansioneMenu::Seleziona()
{
    seleziona(Voce);
}

void ScansioneMenu::Imposta(const QColor &coloreFinestra)
{
    const int modo = imp().ModoScansione;
    if (manuale(modo)) {
        Voce = int(c.voci.size()) - 1;
        c.manuale->ImpostaSfondo(coloreFinestra);
        c.manuale->show();
        c.automatica->hide();
        // In the manual modes the timer moves nothing: each tick only gives the focus back to the
        // manual key box, so the keys keep reaching it.
        c.timer->setInterval(Scansione::IntervalloManuale);
        c.timer->start();
        for (VoceMenu *voce : std::as_const(c.voci))
            voce->setCursor(Qt::ArrowCursor);
        c.manuale->setFocus();
        // The first step brings the highlight from the last entry to the first.
        TastoManuale(modo == Impostazioni::ModoTastiera ? CasellaTasti::Destra
                                                        : CasellaTasti::Spazio);
    } else if (modo == Impostazioni::ModoScansioneAutomatica) {
        // Nothing is coloured here. The first Tick repaints entry 0 in the button colour and
        // highlights the entry that Scansione::Avanti gives after it.
        Voce = 0;
        for (VoceMenu *voce : std::as_const(c.voci))
            voce->setCursor(Qt::ArrowCursor);
        c.automatica->ImpostaSfondo(coloreFinestra);
        c.automatica->show();
        c.manuale->hide();
        c.timer->setInterval(Scansione::Intervallo(imp().VelocitaScansione));
        c.timer->start();
        c.automatica->setFocus();
    } else {
        // Any other mode has no scanning: the timer stops, both key boxes hide and the colours of
        // the entries stay as they are.
        c.timer->stop();
        c.manuale->hide();
        c.automatica->hide();
    }
}

void ScansioneMenu::TastoManuale(int KeyCode)
{
    const int modo = imp().ModoScansione;
    if (modo == Impostazioni::ModoScansioneManuale) {
        if (KeyCode == CasellaTasti::Spazio)
            Avanti();
        else if (KeyCode == CasellaTasti::Invio)
            Seleziona();
    } else if (modo == Impostazioni::ModoTastiera) {
        // Right and Down step forward, Left and Up step back, Enter selects; any other key is
        // ignored.
        if (KeyCode == CasellaTasti::Destra || KeyCode == CasellaTasti::Giu)
            Avanti();
        else if (KeyCode == CasellaTasti::Sinistra || KeyCode == CasellaTasti::Su)
            Indietro();
        else if (KeyCode == CasellaTasti::Invio)
            Seleziona();
    }
}

// Space held down keeps the highlight where it is.
void ScansioneMenu::PressioneAutomatica(int KeyAscii)
{
    // Only Space counts, and only in automatic mode.
    if (imp().ModoScansione == Impostazioni::ModoScansioneAutomatica &&
        KeyAscii == CasellaTasti::Spazio)
        c.timer->stop();
}

void ScansioneMenu::RilascioAutomatico(int KeyCode)
{
    if (imp().ModoScansione != Impostazioni::ModoScansioneAutomatica ||
        KeyCode != CasellaTasti::Spazio)
        return;
    // The timer did not run while Space was down, so the entry selected is the one highlighted at
    // the press.
    c.timer->start();
    Seleziona();
}

void ScansioneMenu::Tick()
{
    const int modo = imp().ModoScansione;
    if (manuale(modo)) {
        // A manual tick only restores the focus; an automatic tick also steps the highlight.
        c.manuale->setFocus();
    } else if (modo == Impostazioni::ModoScansioneAutomatica) {
        c.automatica->setFocus();
        Avanti();
    }
}
