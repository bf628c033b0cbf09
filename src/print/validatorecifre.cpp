/*
 * Digits only, with a leading minus allowed when no Utente guard is active or when the text before
 * the user's change began with one; Utente sets that flag and restores it.
 */
#include "validatorecifre.h"

#include <utility>

ValidatoreCifre::ValidatoreCifre(QObject *parent) : QValidator(parent) {}

QValidator::State ValidatoreCifre::validate(QString &testo, int &) const
{
    QStringView cifre = testo;
    if (cifre.startsWith(u'-') && segnoUtente.value_or(true))
        cifre = cifre.mid(1);
    for (const QChar c : cifre) {
        if (c < u'0' || c > u'9')
            return Invalid;
    }
    return Acceptable;
}

ValidatoreCifre::Utente::Utente(ValidatoreCifre *v, const QString &prima)
    : validatore(v), precedente(std::exchange(v->segnoUtente, prima.startsWith(u'-')))
{
}

ValidatoreCifre::Utente::~Utente()
{
    validatore->segnoUtente = precedente;
}
