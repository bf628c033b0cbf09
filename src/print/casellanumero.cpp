#include "casellanumero.h"

#include <QKeyEvent>

CasellaNumero::CasellaNumero(QWidget *parent) : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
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

void CasellaNumero::keyReleaseEvent(QKeyEvent *evento)
{
    QLineEdit::keyReleaseEvent(evento);
    if (!evento->isAutoRepeat())
        emit KeyUp(evento->key());
}
