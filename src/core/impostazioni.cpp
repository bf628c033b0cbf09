/*
 * Writes and reads the settings file. TestoFile turns each field into one text line in a fixed
 * order and encodes the lines with CR LF. LeggiTestoFile walks the same order and parses into a
 * copy, which replaces the object only when every number read is valid. Lines are matched by
 * position alone, so the writer's order, the colour-table loops included, must stay identical to
 * the reader's.
 */
#include "impostazioni.h"

#include "ansi.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QString booleano(bool v)
{
    // Booleans are written as True or False; reading checks only the first letter.
    return v ? u"True"_s : u"False"_s;
}

// A number between blanks, or after its minus sign: " 4 ", "-2147483633 ".
QString numero(double v)
{
    // Whole numbers below 1e15 are written without a decimal point: 4 gives " 4 " and -2147483633
    // gives "-2147483633 ". Other values use 15 significant digits.
    QString testo = v == std::floor(v) && std::abs(v) < 1e15 ? QString::number(qint64(v))
                                                             : QString::number(v, 'g', 15);
    return (v < 0 ? QString() : u" "_s) + testo + u' ';
}

QString senzaBlank(const QString &t)
{
    // Only spaces are stripped, at both ends; tabs and other blanks stay.
    qsizetype inizio = 0;
    qsizetype fine = t.size();
    while (inizio < fine && t[inizio] == u' ')
        ++inizio;
    while (fine > inizio && t[fine - 1] == u' ')
        --fine;
    return t.mid(inizio, fine - inizio);
}

bool leggiBooleano(const QString &riga)
{
    // A line that starts with T after its spaces reads as true. Anything else reads as false, an
    // empty line included.
    return senzaBlank(riga).startsWith(u'T');
}

std::optional<double> leggiNumero(const QString &riga)
{
    bool ok = false;
    const double v = senzaBlank(riga).toDouble(&ok);
    // Text that is not a number counts as bad, and so do infinity and NaN.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<qint16> leggiIntero(const QString &riga)
{
    const auto v = leggiNumero(riga);
    if (!v)
        return std::nullopt;
    // The value is rounded to a whole number first, so 4.6 reads as 5. A value outside the qint16
    // range is rejected rather than wrapped.
    const double arrotondato = std::nearbyint(*v);
    if (arrotondato < -32768 || arrotondato > 32767)
        return std::nullopt;
    return qint16(arrotondato);
}

} // namespace

void Impostazioni::ImpostazioniPredefinite(const QString &testo0041)
{
    *this = Impostazioni();
    // Resetting the whole object first leaves every other field at its declared default.
    ImpostazioneTesto0041 = testo0041;
}

QByteArray Impostazioni::TestoFile() const
{
    QStringList righe;
    righe << booleano(SuoniAttivi) << booleano(DisabilitaMousePersonalizzato)
          << numero(ModoScansione) << numero(VelocitaScansione);
    // Rows 0 to 4 of the colour table, one column after another; the reader follows the same
    // order.
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j < TabellaColori::Colonne; ++j)
            righe << Ansi::UnaRiga(Colori(i, j));
    }
    righe << numero(ColoreSfondo) << Ansi::UnaRiga(TipoScrittura) << Ansi::UnaRiga(NomeFont)
          << Ansi::UnaRiga(NomeFontUtente) << numero(DimensioneFont) << numero(ColoreTesto)
          << numero(ColorePulsanti) << booleano(ColoreCasuale) << numero(ColoreEvidenziato)
          << numero(ColoreSfondoTesto) << booleano(LivelloAutomatico) << booleano(SalvaUtente)
          << Ansi::UnaRiga(ImpostazioneTesto0041) << Ansi::UnaRiga(Personaggio);
    QByteArray byte;
    for (const QString &riga : std::as_const(righe))
        byte += Ansi::Codifica(riga) + "\r\n";
    return byte;
}

bool Impostazioni::LeggiTestoFile(const QByteArray &byte)
{
    const QStringList righe = Ansi::Righe(byte);
    // Lines after the 43rd are ignored.
    if (righe.size() < RigheFile)
        return false;
    // The fields are filled in a copy, so a bad number returns false with this object unchanged.
    Impostazioni letto;
    int n = 0;
    // prossima hands out the lines in file order. The size check above guarantees a line for every
    // call.
    auto prossima = [&righe, &n]() -> const QString & { return righe[n++]; };
    letto.SuoniAttivi = leggiBooleano(prossima());
    letto.DisabilitaMousePersonalizzato = leggiBooleano(prossima());
    const auto modo = leggiIntero(prossima());
    const auto velocita = leggiIntero(prossima());
    if (!modo || !velocita)
        return false;
    letto.ModoScansione = *modo;
    letto.VelocitaScansione = *velocita;
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j < TabellaColori::Colonne; ++j)
            letto.Colori(i, j) = senzaBlank(prossima());
    }
    const auto sfondo = leggiNumero(prossima());
    letto.TipoScrittura = senzaBlank(prossima());
    letto.NomeFont = senzaBlank(prossima());
    letto.NomeFontUtente = senzaBlank(prossima());
    const auto dimensione = leggiIntero(prossima());
    const auto testo = leggiNumero(prossima());
    const auto pulsanti = leggiNumero(prossima());
    letto.ColoreCasuale = leggiBooleano(prossima());
    const auto evidenziato = leggiNumero(prossima());
    const auto sfondoTesto = leggiNumero(prossima());
    // A single bad number among these six rejects the whole file.
    if (!sfondo || !dimensione || !testo || !pulsanti || !evidenziato || !sfondoTesto)
        return false;
    letto.ColoreSfondo = *sfondo;
    letto.DimensioneFont = *dimensione;
    letto.ColoreTesto = *testo;
    letto.ColorePulsanti = *pulsanti;
    letto.ColoreEvidenziato = *evidenziato;
    letto.ColoreSfondoTesto = *sfondoTesto;
    letto.LivelloAutomatico = leggiBooleano(prossima());
    letto.SalvaUtente = leggiBooleano(prossima());
    // Text lines keep their inner spaces; only the ends are trimmed.
    letto.ImpostazioneTesto0041 = senzaBlank(prossima());
    letto.Personaggio = senzaBlank(prossima());
    *this = letto;
    return true;
}
