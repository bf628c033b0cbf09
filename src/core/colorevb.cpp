/*
 * Converts between the colour numbers the program stores as doubles, in 0x00BBGGRR order, and
 * QColor or hex text. Intero first turns the double into 32 bits. Numbers with bit 31 set pick a
 * palette role by their low byte; all others are plain BGR colours.
 */
#include "colorevb.h"

#include <QGuiApplication>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// 0x00BBGGRR: red in the low byte.
QColor daBGR(quint32 v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

} // namespace

qint32 ColoreVB::Intero(double valore)
{
    const double arrotondato = std::nearbyint(valore);
    if (!std::isfinite(arrotondato))
        return 0;
    // Values up to the unsigned maximum go through quint32, so bit 31 survives: 2147483663.0
    // becomes 0x8000000F and selects Button. NaN, infinities and values outside both ranges give
    // 0, which is black.
    if (arrotondato >= 0 && arrotondato <= double(std::numeric_limits<quint32>::max()))
        return qint32(quint32(arrotondato));
    if (arrotondato < 0 && arrotondato >= double(std::numeric_limits<qint32>::min()))
        return qint32(arrotondato);
    return 0;
}

QColor ColoreVB::InQColor(double valore)
{
    const quint32 v = quint32(Intero(valore));
    if (!(v & 0x80000000u))
        return daBGR(v);
    // Without a graphical application there is no system palette to ask.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return InQColor(valore, QPalette(QColor(0xF0, 0xF0, 0xF0)));
    return InQColor(valore, QGuiApplication::palette());
}

QColor ColoreVB::InQColor(double valore, const QPalette &tavolozza)
{
    const quint32 v = quint32(Intero(valore));
    if (!(v & 0x80000000u))
        return daBGR(v);
    // Only five low bytes have a role of their own; every other flagged value gives Window.
    switch (v & 0xFFu) {
    case 0x0F:
        return tavolozza.color(QPalette::Button);
    case 0x12:
        return tavolozza.color(QPalette::ButtonText);
    case 0x05:
        return tavolozza.color(QPalette::Base);
    case 0x08:
        return tavolozza.color(QPalette::Text);
    case 0x0D:
        return tavolozza.color(QPalette::Highlight);
    default:
        return tavolozza.color(QPalette::Window);
    }
}

double ColoreVB::DaQColor(const QColor &colore)
{
    // Red goes into the low byte, the reverse of daBGR; pure blue (0, 0, 255) gives 16711680.
    return double(colore.red() | (colore.green() << 8) | (colore.blue() << 16));
}

QString ColoreVB::Esadecimale(const QColor &colore)
{
    return u"%1%2%3"_s.arg(colore.red(), 2, 16, QChar(u'0'))
        .arg(colore.green(), 2, 16, QChar(u'0'))
        .arg(colore.blue(), 2, 16, QChar(u'0'))
        .toUpper();
}

QColor ColoreVB::DaEsadecimale(const QString &esadecimale)
{
    bool ok = false;
    const uint v = esadecimale.toUInt(&ok, 16);
    // Exactly six hex digits are required; "FF00" or "GG0000" gives an invalid QColor.
    if (!ok || esadecimale.size() != 6)
        return QColor();
    return QColor(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF));
}

QString ColoreVB::TrovaColoreScansione(double ColoreEvidenziato)
{
    // The integer in upper-case hex, left-padded to six digits, with its first three byte pairs
    // then reversed: 255 gives "0000FF", then "FF0000".
    QString s = QString::number(quint32(Intero(ColoreEvidenziato)), 16).toUpper();
    while (s.size() < 6)
        s.prepend(u'0');
    return s.mid(4, 2) + s.mid(2, 2) + s.mid(0, 2);
}
