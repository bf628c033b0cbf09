/*
 * Points the program's data and program roots at two temporary folders for each test, writes a
 * language file and a language setting there, and resets the shared program and language state. It
 * also replaces the message-box and file-dialog front ends with recorders. A test builds a Mondo
 * first, then calls Apri to show the results window through the window manager and CartellaUtente
 * to name a user's folder under the data root. Before triggering a menu action, the test sets the
 * public fields risposta and risposteFile to supply the answers. The requests are recorded in
 * messaggi and scelte, and the destructor undoes the global settings so the next test starts from
 * scratch.
 */
#pragma once

// A small world for the results-log window tests: a data home and a program
// folder of their own with a language file whose texts tell the messages
// apart, a current user, message boxes answered and recorded, and the
// common file dialog answered from a list (an empty list cancels).

#include "ansi.h"
#include "cartelle.h"
#include "dialoghicomuni.h"
#include "formesercizieseguiti.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "messaggi.h"
#include "programma.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace ambiente {

using namespace Qt::StringLiterals;

// The text goes through Ansi::Codifica before it is written, so the bytes on disk are in the
// encoding the program's files use. [Strings] holds the keyed texts, and [FormEserciziEseguiti]
// holds the window's captions and the printer error templates with their %1 and %2 placeholders.
// Each message text begins with its key, so a test can tell which message was shown from the text
// alone.
inline QByteArray FileLingua()
{
    return Ansi::Codifica(
        u"[Strings]\r\n"
        "0004=\"Esatte:\"\r\n0005=\"Errori:\"\r\n0105=\"Livello:\"\r\n"
        "0065=\"Vero o falso\"\r\n0066=\"Uguale - diverso\"\r\n0067=\"Uguali - 1°\"\r\n"
        "0070=\"Insiemi\"\r\n"
        "0074=\"Esercizi eseguiti il \"\r\n0075=\"Esercizio\"\r\n"
        "0076=\"Esercizio (registro salvato)\"\r\n"
        "0077=\"MESSAGGIO 0077: non si apre\"\r\n0078=\"MESSAGGIO 0078: non si salva\"\r\n"
        "0079=\"MESSAGGIO 0079: stampo?\"\r\n0080=\"MESSAGGIO 0080: stampo\"\r\n"
        "[FormEserciziEseguiti]\r\n"
        "FormEserciziEseguiti.Caption=\"Esercizi eseguiti\"\r\n"
        "mnuSalva.Caption=\"Salva il registro\"\r\n"
        "TestoNessunaStampante=\"NESSUNA STAMPANTE\"\r\n"
        "TestoStampanteFerma=\"FERMA %1\"\r\n"
        "TestoStampaFallita=\"FALLITA %1: %2\"\r\n"_s);
}

// Sets up the world; the folders live as long as the returned objects.
class Mondo {
  public:
    Mondo()
    {
        // QVERIFY only returns from this constructor, so a failed step leaves the later steps
        // undone while QTest still marks the test failed.
        QVERIFY(casa.isValid() && programma.isValid());
        const QString lingue = programma.path() + u"/lngLodrine/"_s;
        QVERIFY(QDir().mkpath(lingue));
        QString errore;
        QVERIFY(Ansi::ScriviByte(lingue + u"Italiano.lng"_s, FileLingua(), &errore));
        // Naming Italiano as the current language makes the Italiano.lng just written the one the
        // program reads.
        QVERIFY(Ansi::ScriviByte(lingue + u"LangSetting.ini"_s,
                                 "[Language]\r\nCurrentLanguage=\"Italiano\"\r\n", &errore));
        // The roots are set before the language reset and the folder preparation, so the steps
        // that follow see the temporary folders.
        Cartelle::impostaRadici(casa.path(), programma.path());
        Lingua::Azzera();
        QVERIFY2(Cartelle::PreparaCartelle({}, &errore), qPrintable(errore));

        Programma &stato = Programma::Stato();
        // Programma::Stato hands back one shared object that outlives each test, so it is reset
        // before the user name and texts are filled in.
        stato.Azzera();
        stato.NomeUtente = u"Mario"_s;
        stato.CaricaTesti();
        stato.CaricaEtichette();

        // Every message box is recorded. A box that offers Yes gets risposta (Yes unless a test
        // changes it), and any other box gets Ok.
        Messaggi::ImpostaRisponditore([this](const Messaggi::Richiesta &r, QString *) {
            messaggi.append(r);
            if (r.pulsanti & QMessageBox::Yes)
                return risposta;
            return QMessageBox::Ok;
        });
        // Each file dialog is recorded and answered with the first path taken off risposteFile. An
        // empty list returns false, which the window treats as a cancel. Example: {a, b} answers
        // two dialogs with a, then b, and a third is cancelled.
        DialoghiComuni::ImpostaRisponditore(
            [this](const DialoghiComuni::Richiesta &r, DialoghiComuni::Risposta *risposta) {
                scelte.append(r);
                if (risposteFile.isEmpty())
                    return false;
                risposta->percorso = risposteFile.takeFirst();
                return true;
            });
        // Both windows are registered by name so the manager can build them on demand. FormMenu is
        // a plain Finestra, which is enough for a test to check that the menu was shown.
        GestoreFinestre::Registra(u"FormEserciziEseguiti"_s,
                                  [] { return new FormEserciziEseguiti; });
        GestoreFinestre::Registra(u"FormMenu"_s,
                                  [] { return new Finestra(u"FormMenu"_s, 3000, 3000); });
    }

    ~Mondo()
    {
        GestoreFinestre::ScaricaTutte();
        // Windows closed by ScaricaTutte may only be marked for later deletion. Flushing those
        // deletions here stops them from outliving this world's folders and responders.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Messaggi::ImpostaRisponditore({});
        DialoghiComuni::ImpostaRisponditore({});
        Programma::Stato().Azzera();
        Lingua::Azzera();
        Cartelle::impostaRadici(QString(), QString());
    }

    // Null if the manager shows nothing or a window of another type. The tests check this with
    // QVERIFY before using the result.
    FormEserciziEseguiti *Apri()
    {
        return qobject_cast<FormEserciziEseguiti *>(
            GestoreFinestre::Mostra(u"FormEserciziEseguiti"_s));
    }

    // Ends with a slash so a file name can be appended directly, as in CartellaUtente("Mario") +
    // "lunedi.rpt". The folder itself is not created here.
    QString CartellaUtente(const QString &nome) const
    {
        return Cartelle::CartellaDati() + nome + u'/';
    }

    // Both directories are removed when the world is destroyed, after the roots have been cleared.
    QTemporaryDir casa;
    QTemporaryDir programma;
    QList<Messaggi::Richiesta> messaggi;
    QMessageBox::StandardButton risposta = QMessageBox::Yes;
    QList<DialoghiComuni::Richiesta> scelte;
    // Paths handed out in order, one per dialog; tests refill it before each action that should
    // not be cancelled.
    QStringList risposteFile;
};

} // namespace ambiente
