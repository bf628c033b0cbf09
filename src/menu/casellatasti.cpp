#include "casellatasti.h"

#include <QKeyEvent>

CasellaTasti::CasellaTasti(QWidget *parent) : QFrame(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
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
    if ((tastoQt >= Qt::Key_0 && tastoQt <= Qt::Key_9) ||
        (tastoQt >= Qt::Key_A && tastoQt <= Qt::Key_Z))
        return tastoQt;
    return 0;
}

int CasellaTasti::StatoMaiuscole(Qt::KeyboardModifiers modificatori)
{
    int stato = 0;
    if (modificatori & Qt::ShiftModifier)
        stato |= 1;
    if (modificatori & Qt::ControlModifier)
        stato |= 2;
    if (modificatori & Qt::AltModifier)
        stato |= 4;
    return stato;
}

// Tab and the arrow keys must reach the box instead of moving the focus.
bool CasellaTasti::event(QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *tasto = static_cast<QKeyEvent *>(evento);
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
    const int stato = StatoMaiuscole(evento->modifiers());
    emit KeyDown(CodiceTasto(evento->key()), stato);
    const QString testo = evento->text();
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
    emit KeyUp(CodiceTasto(evento->key()), StatoMaiuscole(evento->modifiers()));
}
