#include "tastitenuti.h"

#include "ripetizionetasti.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

TastiTenuti *&osservatore()
{
    static TastiTenuti *o = nullptr;
    return o;
}

} // namespace

void TastiTenuti::Osserva()
{
    if (osservatore() || !QCoreApplication::instance())
        return;
    RipetizioneTasti::ChiediRipetizioneRiconoscibile();
    osservatore() = new TastiTenuti;
    osservatore()->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(osservatore());
}

int TastiTenuti::Identita(const QKeyEvent *evento)
{
    if (evento->nativeScanCode() != 0)
        return -int(evento->nativeScanCode());
    return evento->key();
}

bool TastiTenuti::Ripetizione(const QKeyEvent *evento)
{
    const TastiTenuti *o = osservatore();
    // The same press as the one the window got: same key, same moment.
    return o && o->ultimaRipetuta && evento->timestamp() != 0 &&
           evento->timestamp() == o->ultimoTempo && Identita(evento) == o->ultimaIdentita;
}

// A key released while no window of the program had the keyboard sent its
// release to nobody, and its next press would pass for a repeat: once the
// keyboard is back, the keys no longer down are not held. Keys still down stay
// held, so that their repeats are not taken for new presses.
void TastiTenuti::DimenticaRilasciati()
{
    const auto tastiGiu = RipetizioneTasti::TastiGiu();
    if (!tastiGiu)
        return;
    for (auto i = giu.begin(); i != giu.end();) {
        if (*i < 0 && !tastiGiu->contains(quint32(-*i))) {
            qCDebug(lcTasti) << "key" << *i << "went up elsewhere";
            i = giu.erase(i);
        } else {
            ++i;
        }
    }
}

// Each key event of the window system reaches its window first, once; the
// widgets it then goes to are not counted again.
bool TastiTenuti::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if ((tipo == QEvent::FocusIn || tipo == QEvent::FocusOut) && oggetto->isWindowType()) {
        qCDebug(lcTasti) << oggetto << (tipo == QEvent::FocusIn ? "has" : "lost") << "the keyboard";
        if (tipo == QEvent::FocusIn)
            DimenticaRilasciati();
    }
    if ((tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease) && evento->spontaneous() &&
        oggetto->isWindowType()) {
        const auto *tasto = static_cast<const QKeyEvent *>(evento);
        const int identita = Identita(tasto);
        if (tipo == QEvent::KeyPress) {
            ultimaIdentita = identita;
            ultimoTempo = tasto->timestamp();
            ultimaRipetuta = giu.contains(identita) || tasto->isAutoRepeat();
            giu.insert(identita);
        } else if (!tasto->isAutoRepeat()) {
            giu.remove(identita);
        }
        qCDebug(lcTasti) << (tipo == QEvent::KeyPress ? "press" : "release") << identita << "at"
                         << tasto->timestamp() << "to" << oggetto << "repeat"
                         << (tipo == QEvent::KeyPress && ultimaRipetuta) << "held" << giu << "focus"
                         << QGuiApplication::focusObject();
    }
    return QObject::eventFilter(oggetto, evento);
}
