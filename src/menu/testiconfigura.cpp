/*
 * Looks each text up by key in the FormConfigura section of the language file through
 * Lingua::TestoControllo, with the Italian text as fallback. Placeholders are filled only after
 * the lookup, so a translated text must keep the same %1 and %2 as the default.
 */
#include "testiconfigura.h"

#include "lingua.h"
#include "regoleconfigurazione.h"

#include <QLocale>

using namespace Qt::StringLiterals;

QString TestiConfigura::Testo(const QString &chiave, const QString &predefinito)
{
    bool ok = false;
    const QString testo = Lingua::TestoControllo(u"FormConfigura"_s, chiave, &ok);
    // An empty translation counts as missing and gives the default too.
    if (!ok || testo.isEmpty())
        return predefinito;
    // A value stands on one line of the file; "\n" in it starts a new line.
    return QString(testo).replace(u"\\n"_s, u"\n"_s);
}

QString TestiConfigura::TestoVelocita(int VelocitaScansione)
{
    // The number and its layout come from RegoleConfigurazione, with the system locale.
    return RegoleConfigurazione::TestoVelocita(
        VelocitaScansione, Testo(u"Testo.Velocita"_s, u"Velocità scansione: "_s),
        Testo(u"Testo.Secondi"_s, u" secondi"_s), QLocale::system());
}

QString TestiConfigura::MotivoNome(NomeNuovoUtente::Motivo motivo)
{
    using enum NomeNuovoUtente::Motivo;
    switch (motivo) {
    case Caratteri:
        return Testo(u"Testo.NomeCaratteri"_s,
                     u"Il nome di un utente non può contenere i caratteri / \\ : * ? \" < > | "
                     "né caratteri di controllo. Il carattere non è stato aggiunto."_s);
    case TroppoLungo:
        // LunghezzaMassima fills %1 whether the text came from the file or from the default.
        return Testo(u"Testo.NomeLungo"_s,
                     u"Il nome di un utente può avere al massimo %1 caratteri."_s)
            .arg(NomeNuovoUtente::LunghezzaMassima);
    case SoloPunti:
        return Testo(u"Testo.NomePunti"_s,
                     u"Il nome non può essere fatto solo di punti: aggiungi qualche lettera."_s);
    case FinePunto:
        return Testo(u"Testo.NomeFinePunto"_s,
                     u"Il nome non può finire con un punto: aggiungi qualche lettera."_s);
    case Riservato:
        return Testo(u"Testo.NomeRiservato"_s,
                     u"Questo nome è riservato dal sistema: aggiungi qualche lettera."_s);
    // Nessuno has no note.
    case Nessuno:
        break;
    }
    // Reached for Nessuno, which gives an empty note.
    return QString();
}

QString TestiConfigura::NomeEsistente(const QString &nome)
{
    return Testo(u"Testo.NomeEsistente"_s,
                 u"Esiste già un utente di nome %1: premi Invio per usare le sue impostazioni, "
                 "oppure scrivi un altro nome."_s)
        .arg(nome);
}

QString TestiConfigura::DomandaUtenteEsistente(const QString &nome)
{
    // %1 stands twice; arg replaces every occurrence of the lowest placeholder, so both become
    // nome.
    return Testo(u"Testo.DomandaEsistente"_s,
                 u"Esiste già un utente di nome %1.\nVuoi passare a %1 con le sue impostazioni? "
                 "Le sue impostazioni non verranno cambiate."_s)
        .arg(nome);
}

QString TestiConfigura::ErroreSalvataggio(const QString &utente, const QString &errore)
{
    // The two-argument arg fills %1 and %2 in a single pass, so a % inside the user's name or
    // inside the error text is not taken for a placeholder.
    return Testo(u"Testo.ErroreSalvataggio"_s,
                 u"Non è stato possibile salvare le impostazioni di %1.\n%2\n"
                 "Le scelte fatte restano valide finché il programma è aperto."_s)
        .arg(utente, errore);
}
