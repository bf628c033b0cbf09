#pragma once

#include "impostazioni.h"

#include <QLocale>
#include <QString>

// The rules of the configuration window that need no window: what the speed
// bar and the input-mode options can show, the speed text, the lettering and
// font choices and the colour names typed by the user.
class RegoleConfigurazione final {
  public:
    // The speed bar offers 1 to 60 quarter seconds (0.25 s to 15 s).
    static constexpr int VelocitaMinima = 1;
    static constexpr int VelocitaMassima = 60;
    static constexpr int PassoVelocita = 4; // one second a page

    // The value the bar shows for a stored speed: the stored value when it is
    // in range, else the nearest end. The stored value itself is kept.
    static int VelocitaMostrata(int VelocitaScansione);

    // The input mode the options show for a stored mode (0 to 3; a value out
    // of range shows the nearest end).
    static int ModoMostrato(int ModoScansione);

    // VelocitaScansione / 4 with at least one integer digit, two decimals,
    // the locale's decimal separator and no grouping ("1.50").
    static QString Secondi(int VelocitaScansione, const QLocale &locale);
    // prefisso + Secondi + suffisso: "Velocità scansione: 1.50 secondi".
    static QString TestoVelocita(int VelocitaScansione, const QString &prefisso,
                                 const QString &suffisso, const QLocale &locale);

    // A lettering option chosen by the user ("minuscolo", "maiuscolo",
    // "corsivo"). Cursive keeps the user's own font in NomeFontUtente and
    // writes with "Lerka1"; the other two bring the user's own font back.
    // Choosing cursive again while it is on keeps the user's font.
    static void ScegliScrittura(Impostazioni &imp, const QString &tipo);

    // A font chosen in the font dialog: name and size become the user's own
    // font; NomeFont follows unless cursive is on. Returns true when cursive
    // is on, so the window tells the user why the writing does not change.
    static bool ScegliCarattere(Impostazioni &imp, const QString &nome, double punti);

    // A size in points rounded to a whole number, halves to the even number
    // (10.5 gives 10, 11.5 gives 12), kept within what the settings hold.
    static int DimensioneCarattere(double punti);
    // The size a font of DimensioneFont is shown at (at least 1 point).
    static int DimensioneMostrata(int DimensioneFont);

    // A colour name as typed: a line break cannot be stored in the settings
    // file, so the pieces around line breaks are joined by one blank and
    // breaks at the ends are dropped.
    static QString NomeColore(const QString &digitato);

    static inline const QString Minuscolo = QStringLiteral("minuscolo");
    static inline const QString Maiuscolo = QStringLiteral("maiuscolo");
    static inline const QString Corsivo = QStringLiteral("corsivo");
    static inline const QString FontCorsivo = QStringLiteral("Lerka1");
};
