/*
 * Turns key events into one KeyDown, KeyPress and KeyUp per hold, keyed by TastiTenuti::Identita.
 * keyPressEvent records a Tenuto and emits. keyReleaseEvent either emits KeyUp at once, or marks
 * the entry released with a deadline and starts the single-shot timer, whose ConsegnaRilasci emits
 * the releases that are due. A new press for a marked entry cancels its pending release.
 * Dimentica, on focus loss or hiding, hands on marked releases and drops the rest.
 */
#include "casellatasti.h"

#include "ripetizionetasti.h"
#include "tastitenuti.h"

#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QTimer>

namespace {

// Long enough for the repeated press that follows a repeat's release on a
// busy machine: both leave the X server together.
constexpr int attesaX11 = 150;

int &attesaImpostata()
{
    // -1 means unset, so AttesaRilascio asks the platform; the value is shared by every box.
    static int a = -1;
    return a;
}

qint64 adesso()
{
    // Milliseconds on a steady clock, the unit of Tenuto::scadenza.
    return QDeadlineTimer::current().deadline();
}

} // namespace

CasellaTasti::CasellaTasti(QWidget *parent) : QFrame(parent), attesa(new QTimer(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    attesa->setSingleShot(true);
    connect(attesa, &QTimer::timeout, this, &CasellaTasti::ConsegnaRilasci);
    // keyPressEvent and keyReleaseEvent depend on TastiTenuti's Identita and Ripetizione.
    TastiTenuti::Osserva();
}

void CasellaTasti::ImpostaSfondo(const QColor &colore)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colore);
    setPalette(p);
}

QColor CasellaTasti::Sfondo() const
{
    return palette().color(QPalette::Window);
}

int CasellaTasti::CodiceTasto(int tastoQt)
{
    switch (tastoQt) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Invio;
    case Qt::Key_Space:
        return Spazio;
    case Qt::Key_Left:
        return Sinistra;
    case Qt::Key_Up:
        return Su;
    case Qt::Key_Right:
        return Destra;
    case Qt::Key_Down:
        return Giu;
    default:
        break;
    }
    // Qt's codes for digits and letters equal their capital ASCII codes (Qt::Key_A is 65), so they
    // pass through unchanged.
    if ((tastoQt >= Qt::Key_0 && tastoQt <= Qt::Key_9) ||
        (tastoQt >= Qt::Key_A && tastoQt <= Qt::Key_Z))
        return tastoQt;
    return 0;
}

int CasellaTasti::StatoMaiuscole(Qt::KeyboardModifiers modificatori)
{
    int stato = 0;
    // Bits combine; Ctrl+Shift gives 1 | 2 = 3.
    if (modificatori & Qt::ShiftModifier)
        stato |= 1;
    if (modificatori & Qt::ControlModifier)
        stato |= 2;
    if (modificatori & Qt::AltModifier)
        stato |= 4;
    return stato;
}

void CasellaTasti::ImpostaAttesaRilascio(int millisecondi)
{
    attesaImpostata() = millisecondi;
}

int CasellaTasti::AttesaRilascio()
{
    if (attesaImpostata() >= 0)
        return attesaImpostata();
    // A non-negative value set by ImpostaAttesaRilascio wins, including 0.
    return RipetizioneTasti::RilasciDubbi() ? attesaX11 : 0;
}

// Tab and the arrow keys must reach the box instead of moving the focus.
bool CasellaTasti::event(QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *tasto = static_cast<QKeyEvent *>(evento);
        // Only Tab and Backtab are diverted; returning true keeps QFrame::event from using them to
        // move the focus.
        if (tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab) {
            keyPressEvent(tasto);
            return true;
        }
    }
    return QFrame::event(evento);
}

void CasellaTasti::keyPressEvent(QKeyEvent *evento)
{
    evento->accept();
    const int identita = TastiTenuti::Identita(evento);
    const auto tenuto = tenuti.find(identita);
    // A press for a recorded key is the second half of a repeat reported as a release plus a
    // press. Clearing the flag makes ConsegnaRilasci skip its pending KeyUp.
    if (tenuto != tenuti.end()) {
        tenuto->rilasciato = false; // the release was a repeat: the key is still held
        return;
    }
    if (evento->isAutoRepeat() || TastiTenuti::Ripetizione(evento)) {
        qCDebug(lcTasti) << this << "ignores the press of a key held since before";
        return; // the press of a hold that began elsewhere
    }
    const int codice = CodiceTasto(evento->key());
    const int stato = StatoMaiuscole(evento->modifiers());
    // The codice stored here is what KeyUp reports; stato is refreshed at release.
    tenuti.insert(identita, {codice, stato, false, 0});
    qCDebug(lcTasti) << this << "KeyDown" << codice;
    emit KeyDown(codice, stato);
    const QString testo = evento->text();
    // A character below 256 is sent as its code, so a lowercase a sends 97. Otherwise only Enter
    // and Space send 13 and 32, and any other key sends no KeyPress.
    if (!testo.isEmpty() && testo.at(0).unicode() < 256)
        emit KeyPress(testo.at(0).unicode());
    else if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        emit KeyPress(Invio);
    else if (evento->key() == Qt::Key_Space)
        emit KeyPress(Spazio);
}

void CasellaTasti::keyReleaseEvent(QKeyEvent *evento)
{
    evento->accept();
    if (evento->isAutoRepeat())
        return; // the key is still held
    const int identita = TastiTenuti::Identita(evento);
    const auto tenuto = tenuti.find(identita);
    if (tenuto == tenuti.end()) {
        qCDebug(lcTasti) << this << "ignores a release whose press it did not see";
        return; // its press went to another window
    }
    tenuto->stato = StatoMaiuscole(evento->modifiers());
    const int millisecondi = AttesaRilascio();
    if (millisecondi <= 0) {
        Rilascia(identita);
        return;
    }
    tenuto->rilasciato = true;
    tenuto->scadenza = adesso() + millisecondi;
    // One timer serves every key; ConsegnaRilasci restarts it for deadlines still pending.
    if (!attesa->isActive())
        attesa->start(millisecondi);
}

void CasellaTasti::Rilascia(int identita)
{
    // take removes the entry, so a later release of this key counts as unseen.
    const Tenuto tenuto = tenuti.take(identita);
    qCDebug(lcTasti) << this << "KeyUp" << tenuto.codice;
    emit KeyUp(tenuto.codice, tenuto.stato);
}

// Hands on the held-back releases that no repeated press has cancelled.
void CasellaTasti::ConsegnaRilasci()
{
    const qint64 ora = adesso();
    qint64 prossima = -1;
    // The keys are copied because Rilascia removes entries while the loop runs; constFind rechecks
    // each one.
    const QList<int> chiavi = tenuti.keys();
    for (int identita : chiavi) {
        const auto tenuto = tenuti.constFind(identita);
        if (tenuto == tenuti.constEnd() || !tenuto->rilasciato)
            continue;
        // Example: a release at 1000 with 150 ms gets deadline 1150. A firing at 1150 emits it,
        // and a key released at 1100 (deadline 1250) restarts the timer for 100 ms.
        if (tenuto->scadenza <= ora)
            Rilascia(identita);
        else if (prossima < 0 || tenuto->scadenza < prossima)
            prossima = tenuto->scadenza;
    }
    if (prossima >= 0 && !attesa->isActive())
        attesa->start(int(prossima - ora));
}

// Releases already seen go out; keys still held are forgotten, so that their
// release elsewhere, or here after the focus has come back, does nothing.
void CasellaTasti::Dimentica()
{
    if (!tenuti.isEmpty())
        qCDebug(lcTasti) << this << "forgets the keys held" << tenuti.keys();
    attesa->stop();
    const QList<int> chiavi = tenuti.keys();
    QList<int> rilasciati;
    for (int identita : chiavi) {
        if (tenuti.value(identita).rilasciato)
            rilasciati << identita;
    }
    for (int identita : std::as_const(rilasciati)) {
        // Rechecked because a KeyUp handler may already have changed tenuti.
        if (tenuti.contains(identita))
            Rilascia(identita);
    }
    // Keys still held leave without a KeyUp, so their later release finds no entry.
    tenuti.clear();
}

void CasellaTasti::focusOutEvent(QFocusEvent *evento)
{
    Dimentica();
    QFrame::focusOutEvent(evento);
}

void CasellaTasti::hideEvent(QHideEvent *evento)
{
    Dimentica();
    QFrame::hideEvent(evento);
}
