#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// Colours as the settings keep them: 0x00BBGGRR (red in the low byte), or a
// system colour 0x80000000 plus its index (0x0F button face, 0x12 button text),
// held in a double.
class ColoreVB final {
  public:
    static constexpr qint64 FacciaPulsante = 0x8000000F;
    static constexpr qint64 TestoPulsante = 0x80000012;

    // The value rounded to the 32-bit integer a control takes.
    static qint32 Intero(double valore);

    // The colour on screen; system colours come from the palette (the
    // application's when none is given, a plain light one without a
    // graphical application).
    static QColor InQColor(double valore);
    static QColor InQColor(double valore, const QPalette &tavolozza);
    static double DaQColor(const QColor &colore);

    // Six hexadecimal digits RRGGBB in capitals.
    static QString Esadecimale(const QColor &colore);
    static QColor DaEsadecimale(const QString &esadecimale);

    // The highlight colour as the house movie takes it: the value's
    // hexadecimal digits padded to six, their byte order reversed.
    static QString TrovaColoreScansione(double ColoreEvidenziato);
};
