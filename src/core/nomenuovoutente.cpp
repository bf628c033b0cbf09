/*
 * Checks a new user's name, typed so far, against the same file-name rules as Utenti::NomeValido
 * and against the existing users, and returns the first verdict that applies with its reason. The
 * order decides which verdict wins: characters that no file name may contain are refused before
 * anything else, then the trimmed name is checked for emptiness, length, dots, device names and
 * finally for an existing user. Verdicts that more typing can still change are reported as
 * Incompleto rather than Vietato.
 */
#include "nomenuovoutente.h"

#include "utenti.h"

using namespace Qt::StringLiterals;

namespace {

// Codes below 0x20 and 0x7F (DEL) count as control characters, alongside the listed punctuation.
bool carattereVietato(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F ||
           NomeNuovoUtente::CaratteriVietati.contains(c);
}

bool riservato(const QString &nome)
{
    // Compared without regard to letter case, so "con" and "Lpt1" are caught as well.
    static const QStringList riservati = {u"CON"_s,  u"PRN"_s,  u"AUX"_s,  u"NUL"_s,
                                          u"COM1"_s, u"COM2"_s, u"COM3"_s, u"COM4"_s,
                                          u"LPT1"_s, u"LPT2"_s, u"LPT3"_s};
    return riservati.contains(nome, Qt::CaseInsensitive);
}

} // namespace

NomeNuovoUtente::Controllo NomeNuovoUtente::Controlla(const QString &testo,
                                                      const QStringList &utenti)
{
    using enum Esito;
    // Checked on the untrimmed text, so a tab or line break at either end is refused, although
    // plain blanks there are allowed.
    if (std::any_of(testo.cbegin(), testo.cend(), carattereVietato))
        return {Vietato, Motivo::Caratteri, {}};
    const QString pulito = testo.trimmed();
    if (pulito.isEmpty())
        return {Vuoto, Motivo::Nessuno, {}};
    if (pulito.size() > LunghezzaMassima)
        return {Vietato, Motivo::TroppoLungo, {}};
    if (pulito == u"."_s || pulito == u".."_s)
        return {Incompleto, Motivo::SoloPunti, {}};
    if (pulito.endsWith(u'.'))
        return {Incompleto, Motivo::FinePunto, {}};
    if (riservato(pulito))
        return {Incompleto, Motivo::Riservato, {}};
    // The default user counts as existing even when no file lists him; the stored spelling is
    // returned, not the typed one.
    if (pulito.compare(Utenti::Predefinito, Qt::CaseInsensitive) == 0)
        return {Esistente, Motivo::Nessuno, Utenti::Predefinito};
    for (const QString &utente : utenti) {
        // Listed names are trimmed too, so " anna" and "ANNA " both match an existing "Anna".
        if (utente.trimmed().compare(pulito, Qt::CaseInsensitive) == 0)
            return {Esistente, Motivo::Nessuno, utente};
    }
    return {Valido, Motivo::Nessuno, {}};
}
