/*
 * Lists the users as the ".ini" files of the settings folder, finds a user's file regardless of
 * letter case, and validates names with the same rules NomeNuovoUtente applies while the user
 * types. The reserved name Riservato is hidden from the list and refused as a name. Esiste builds
 * on the list, so it sees exactly the users that ElencoUtenti returns.
 */
#include "utenti.h"

#include "cartelle.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QStringList Utenti::ElencoUtenti()
{
    QStringList nomi;
    for (const QString &file : Cartelle::Elenca(Cartelle::CartellaImpostazioni(), u".ini"_s)) {
        // Drops the last four characters, the length of ".ini".
        const QString nome = file.left(file.size() - 4);
        // The reserved file is not a user, whatever its letter case.
        if (nome.compare(Riservato, Qt::CaseInsensitive) != 0)
            nomi << nome;
    }
    return nomi;
}

QString Utenti::PercorsoUtente(const QString &nome)
{
    const QString trovato =
        Cartelle::TrovaSenzaMaiuscole(Cartelle::CartellaImpostazioni(), nome + u".ini"_s);
    return trovato;
}

bool Utenti::NomeValido(const QString &nome, QString *motivo)
{
    // Writes the translated reason only when the caller asked for one, and always returns false,
    // so each check can end with a single return.
    auto rifiuta = [motivo](const char *testo) {
        if (motivo)
            *motivo = QCoreApplication::translate("Utenti", testo);
        return false;
    };
    // The checks below apply to the trimmed name; blanks at the ends never make a name invalid.
    const QString pulito = nome.trimmed();
    if (pulito.isEmpty())
        return rifiuta("Il nome è vuoto.");
    if (pulito.size() > 64)
        return rifiuta("Il nome è troppo lungo (al massimo 64 caratteri).");
    if (pulito == u"."_s || pulito == u".."_s)
        return rifiuta("Il nome non può contenere \"..\".");
    for (QChar c : pulito) {
        // Codes below 0x20 and 0x7F (DEL) count as control characters.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return rifiuta("Il nome non può contenere caratteri di controllo.");
        if (u"/\\:*?\"<>|"_s.contains(c))
            return rifiuta("Il nome non può contenere i caratteri / \\ : * ? \" < > |");
    }
    if (pulito.endsWith(u'.'))
        return rifiuta("Il nome non può finire con un punto.");
    static const QStringList riservati = {u"CON"_s,  u"PRN"_s,  u"AUX"_s,  u"NUL"_s,
                                          u"COM1"_s, u"COM2"_s, u"COM3"_s, u"COM4"_s,
                                          u"LPT1"_s, u"LPT2"_s, u"LPT3"_s};
    // Unlike the typing check, this also refuses the reserved settings name.
    if (riservati.contains(pulito, Qt::CaseInsensitive) ||
        pulito.compare(Riservato, Qt::CaseInsensitive) == 0)
        return rifiuta("Questo nome è riservato dal sistema.");
    return true;
}

bool Utenti::Esiste(const QString &nome)
{
    // The listed names are compared as stored, while the given name is trimmed first and the match
    // ignores letter case.
    return ElencoUtenti().contains(nome.trimmed(), Qt::CaseInsensitive);
}
