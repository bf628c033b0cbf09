/*
 * Static helpers for the program's windows: fonts sized from the primary screen's height, with 768
 * pixels when there is no screen, and one shared rounded style for big push buttons.
 */
#include "aspetto.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

using namespace Qt::StringLiterals;

int Aspetto::AltezzaSchermo()
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    return schermo ? schermo->geometry().height() : 768;
}

QFont Aspetto::CarattereSchermo(QFont base, int minimo, int divisore, bool grassetto)
{
    // The height is divided with integer division, then raised to minimo. For example, 1080 / 40
    // gives 27 pixels, and a minimo of 30 raises it to 30.
    base.setPixelSize(std::max(minimo, AltezzaSchermo() / divisore));
    base.setBold(grassetto);
    return base;
}

void Aspetto::PulsanteGrande(QPushButton *pulsante, const QString &sfondo,
                             const QString &sfondoSopra, int raggio, int bordoFuoco)
{
    pulsante->setAutoDefault(true);
    pulsante->setStyleSheet(
        u"QPushButton { background: %1; color: #0d2a6b; border: 3px solid #0d2a6b;"
        " border-radius: %3px; }"
        "QPushButton:hover { background: %2; }"
        "QPushButton:focus { border: %4px solid #ffc107; }"
        "QPushButton:pressed { background: #ffe082; }"_s.arg(sfondo, sfondoSopra)
            .arg(raggio)
            .arg(bordoFuoco));
}
