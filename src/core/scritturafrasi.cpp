/*
 * Sets the letter case of a sentence according to the chosen lettering.
 */
#include "scritturafrasi.h"

QString ScritturaFrasi::Applica(const QString &frase, bool maiuscolo)
{
    if (maiuscolo)
        return frase.toUpper();
    QString testo = frase.toLower();
    // Lowers everything, then raises the first character: "cASA rossa" gives "Casa rossa".
    if (!testo.isEmpty())
        testo.replace(0, 1, testo.left(1).toUpper());
    return testo;
}
