/*
 * Window-free rules of the configuration window: clamping stored speed and mode to what the
 * controls can show, formatting the speed in seconds, switching between cursive and the user's own
 * font, rounding font sizes and cleaning typed colour names. The font rules work on two fields
 * together: NomeFont is the font in use and NomeFontUtente the user's own font, which cursive must
 * not overwrite.
 */
#include "regoleconfigurazione.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

int RegoleConfigurazione::VelocitaMostrata(int VelocitaScansione)
{
    return std::clamp(VelocitaScansione, VelocitaMinima, VelocitaMassima);
}

int RegoleConfigurazione::ModoMostrato(int ModoScansione)
{
    // The stored mode stays as it is; only the displayed choice is clamped.
    return std::clamp(ModoScansione, int(Impostazioni::ModoMouse), int(Impostazioni::ModoTastiera));
}

QString RegoleConfigurazione::Secondi(int VelocitaScansione, const QLocale &locale)
{
    QLocale senzaGruppi = locale;
    // Omitting group separators keeps large values free of thousands marks.
    senzaGruppi.setNumberOptions(QLocale::OmitGroupSeparator);
    // Quarter seconds to seconds: a speed of 6 gives 1.50 and 1 gives 0.25.
    return senzaGruppi.toString(VelocitaScansione / 4.0, 'f', 2);
}

QString RegoleConfigurazione::TestoVelocita(int VelocitaScansione, const QString &prefisso,
                                            const QString &suffisso, const QLocale &locale)
{
    return prefisso + Secondi(VelocitaScansione, locale) + suffisso;
}

void RegoleConfigurazione::ScegliScrittura(Impostazioni &imp, const QString &tipo)
{
    if (tipo == Corsivo) {
        // The user's font is saved only when cursive was off, so choosing cursive twice does not
        // store "Lerka1" as the user's font.
        if (!imp.CorsivoAttivo())
            imp.NomeFontUtente = imp.NomeFont;
        imp.TipoScrittura = Corsivo;
        imp.NomeFont = FontCorsivo;
        return;
    }
    imp.TipoScrittura = tipo;
    imp.NomeFont = imp.NomeFontUtente;
}

bool RegoleConfigurazione::ScegliCarattere(Impostazioni &imp, const QString &nome, double punti)
{
    // Read before anything changes, so the answer reflects the state the user saw.
    const bool corsivo = imp.CorsivoAttivo();
    if (!corsivo)
        imp.NomeFont = nome;
    // The clamp in DimensioneCarattere keeps the value within qint16.
    imp.DimensioneFont = qint16(DimensioneCarattere(punti));
    imp.NomeFontUtente = nome;
    return corsivo;
}

int RegoleConfigurazione::DimensioneCarattere(double punti)
{
    // NaN and infinities would make the rounding and the clamp meaningless, so they give the
    // smallest size.
    if (!std::isfinite(punti))
        return 1;
    // Rounding to nearest, ties to even (the default rounding mode).
    const double intero = std::nearbyint(punti);
    // An upper limit of 32767 is the largest qint16; 0.3 rounds to 0 and becomes 1.
    return int(std::clamp(intero, 1.0, 32767.0));
}

int RegoleConfigurazione::DimensioneMostrata(int DimensioneFont)
{
    return std::max(1, DimensioneFont);
}

QString RegoleConfigurazione::NomeColore(const QString &digitato)
{
    // Runs of CR, LF, line and paragraph separators count as one break, so "rosso\r\nscuro"
    // becomes "rosso scuro".
    static const QRegularExpression aCapo(u"[\r\n\u2028\u2029]+"_s);
    QStringList pezzi = digitato.split(aCapo);
    // Empty pieces come only from breaks at the ends, which are therefore dropped.
    pezzi.removeIf([](const QString &p) { return p.isEmpty(); });
    return pezzi.join(u' ');
}
