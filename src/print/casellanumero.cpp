#include "casellanumero.h"

#include "validatorecifre.h"

#include <QKeyEvent>

#include <utility>

CasellaNumero::CasellaNumero(QWidget *parent) : QLineEdit(parent)
{
    validatore = new ValidatoreCifre(this);
    setValidator(validatore);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    // Emitted just before textChanged, and only for the user's changes.
    connect(this, &QLineEdit::textEdited, this, [this] { modificata = true; });
}

bool CasellaNumero::ModificataDallUtente()
{
    return std::exchange(modificata, false);
}

// What changes the text while the box handles an event of its own (a key, a
// mouse button, a drop, an input method) is the user's change.
bool CasellaNumero::event(QEvent *evento)
{
    if (!validatore) // events of its own making, before it has one
        return QLineEdit::event(evento);
    const ValidatoreCifre::Utente utente(validatore, text());
    return QLineEdit::event(evento);
}

void CasellaNumero::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    const QString testo = evento->text();
    // Keys that type nothing (arrows, Home, Delete) move or edit as usual;
    // a key that types anything but a digit is discarded, Ctrl+V included.
    if (evento->matches(QKeySequence::Paste) || evento->matches(QKeySequence::Cut) ||
        evento->matches(QKeySequence::Undo) || evento->matches(QKeySequence::Redo)) {
        evento->accept();
        return;
    }
    if (!testo.isEmpty()) {
        const bool cifra = testo.size() == 1 && testo[0] >= u'0' && testo[0] <= u'9';
        if (!cifra || (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            evento->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(evento);
}
