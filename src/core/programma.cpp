/*
 * Holds the program-wide state behind one static instance: the current user with his settings
 * file, the sentence stems and labels read from the language texts, and the results of the run.
 * ImpostaUtente must come first, since reading and saving settings use the path it sets;
 * SvuotaRisultatiSeAltroUtente is meant to follow it with the previous name. The texts and labels
 * depend on the language being loaded, not on the user.
 */
#include "programma.h"

#include "ansi.h"
#include "cartelle.h"
#include "lingua.h"
#include "utenti.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcImpostazioni, "velmorandi.settings")

namespace {

// How each stem is padded: a blank after it, a blank on both sides, or none.
enum Spazi { Dopo, Entrambi, Nessuno };

// Keys "0007" to "0040" in order, with the blanks each stem takes.
constexpr std::array<Spazi, 34> spaziTesti = {
    Dopo,     Dopo,     Dopo,    Dopo,    Dopo,             // 1-5
    Nessuno,  Nessuno,  Nessuno, Nessuno, Nessuno, Nessuno, // 6-11
    Nessuno,  Nessuno,                                      // 12-13
    Entrambi,                                               // 14
    Nessuno,  Nessuno,  Nessuno, Nessuno, Nessuno,          // 15-19
    Dopo,                                                   // 20
    Dopo,     Dopo,     Dopo,    Dopo,    Dopo,    Dopo,    // 21-26
    Dopo,     Dopo,     Dopo,    Dopo,                      // 27-30
    Nessuno,  Entrambi, Dopo,    Nessuno,                   // 31-34
};

} // namespace

Programma &Programma::Stato()
{
    // Created on first use and shared by every caller; the constructor is private so there is no
    // other instance.
    static Programma stato;
    return stato;
}

void Programma::ImpostaUtente(const QString &nome, const QString &estensione)
{
    NomeUtente = nome;
    PercorsoImpostazioni =
        Cartelle::TrovaSenzaMaiuscole(Cartelle::CartellaImpostazioni(), nome + estensione);
}

bool Programma::SvuotaRisultatiSeAltroUtente(const QString &precedente)
{
    // Letter case aside, so switching from "Anna" to "anna" keeps the results.
    if (precedente.compare(NomeUtente, Qt::CaseInsensitive) == 0)
        return false;
    Ris.Svuota();
    return true;
}

void Programma::ImpostazioniPredefinite()
{
    // Key "0041" supplies the text the defaults need.
    Imp.ImpostazioniPredefinite(Testo(u"0041"_s));
}

void Programma::LeggiImpostazioni()
{
    QByteArray byte;
    QString errore;
    // Short-circuit: a missing file, a failed read or an unparsable text all end in the defaults.
    if (!Cartelle::FileEsiste(PercorsoImpostazioni) ||
        !Ansi::Leggi(PercorsoImpostazioni, &byte, &errore, 1024 * 1024) ||
        !Imp.LeggiTestoFile(byte)) {
        // Only a reason reported by the read is logged; a missing file falls back silently.
        if (!errore.isEmpty())
            qCInfo(lcImpostazioni) << errore;
        ImpostazioniPredefinite();
    }
}

bool Programma::SalvaImpostazioni(QString *errore)
{
    return Ansi::ScriviByte(PercorsoImpostazioni, Imp.TestoFile(), errore);
}

void Programma::CaricaTesti()
{
    // Entries 35 to 100 are left empty.
    Testi.fill(QString());
    const QString separatore = u" "_s;
    Testi[0] = separatore;
    for (int k = 1; k <= 34; ++k) {
        // Stem k is language key k + 6, so stem 1 is key "0007" and stem 34 is key "0040".
        const QString t = Lingua::Testo(k + 6);
        switch (spaziTesti[k - 1]) {
        case Dopo:
            Testi[k] = t + separatore;
            break;
        case Entrambi:
            // Entrambi gives stem 14 the form " text ", ready to sit between two other stems.
            Testi[k] = separatore + t + separatore;
            break;
        case Nessuno:
            Testi[k] = t;
            break;
        }
    }
}

void Programma::CaricaEtichette()
{
    // Each label ends in a blank so the count can be appended directly.
    TestoEsatte = Testo(u"0004"_s) + u' ';
    TestoErrori = Testo(u"0005"_s) + u' ';
    TestoLivello = Testo(u"0105"_s) + u' ';
}

void Programma::Azzera()
{
    // Fresh default-constructed objects, not the language defaults of ImpostazioniPredefinite.
    Imp = Impostazioni();
    NomeUtente.clear();
    PercorsoImpostazioni.clear();
    Testi.fill(QString());
    TestoEsatte.clear();
    TestoErrori.clear();
    TestoLivello.clear();
    Ris = Risultati();
}
