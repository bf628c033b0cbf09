/*
 * Builds the world one configuration window test runs in, and takes it down again. The constructor
 * points the settings folders at a temporary home and the program data at the build's data folder.
 * It resets the language, ini and program state, makes the default user current and reads that
 * user's settings. It then installs answerers that record each message box and common dialog and
 * answer them from the public fields. Finally it registers the configuration window, and
 * FormMenuProva under "FormMenu", so GestoreFinestre can create both by name. Tests call Apri
 * first, because Controllo, Pagina and Clicca all work on the window it stores.
 */
#pragma once

// The world of the configuration window tests: a temporary data home with
// the settings folders, the program's own data folder (language files and
// house movie) as the build made it, the default user current, message and
// input boxes and the common dialogs answered from lists and recorded, and a
// stand-in for the main menu that counts its activations.

#include "ansi.h"
#include "cartelle.h"
#include "clsresize.h"
#include "dialoghicomuni.h"
#include "fileini.h"
#include "finestra.h"
#include "finestreprova.h"
#include "formconfigura.h"
#include "gestorefinestre.h"
#include "impostazioni.h"
#include "lingua.h"
#include "messaggi.h"
#include "programma.h"
#include "tavolozza.h"
#include "utenti.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// Registered under the name "FormMenu", so a test can count through attivazioni how often the
// window of that name is activated.
class FormMenuProva final : public Finestra {
  public:
    FormMenuProva() : Finestra(u"FormMenu"_s, 9000, 6000) {}
    void Form_Activate() override { ++attivazioni(); }
    // A function-local static keeps one count across every instance; the fixture's constructor
    // resets it to 0.
    static int &attivazioni()
    {
        static int n = 0;
        return n;
    }
};

class AmbienteConfigura {
  public:
    AmbienteConfigura()
    {
        // On failure QVERIFY returns from the constructor, and the rest of the setup is left
        // undone.
        QVERIFY(casa.isValid());
        // The language files and the movie are read from the build's data folder, while all
        // settings go under the temporary home.
        Cartelle::impostaRadici(casa.path(), QStringLiteral(VELMORANDI_DATA_DIR));
        Lingua::Azzera();
        FileIni::SvuotaMemoria();
        Lingua::ImpostaLinguaCorrente(u"Italiano"_s);
        QString errore;
        // The error text from PreparaCartelle becomes the failure message.
        QVERIFY2(Cartelle::PreparaCartelle({}, &errore), qPrintable(errore));
        Tavolozza::ImpostaTavolozza();
        // The program's own cursive, as the start-up registers it.
        QFontDatabase::addApplicationFont(QStringLiteral(VELMORANDI_DATA_DIR "/lerka1.ttf"));
        Programma &stato = Programma::Stato();
        stato.Azzera();
        // The settings file name is the default user's name plus ".INI"; LeggiImpostazioni then
        // reads that file.
        stato.ImpostaUtente(Utenti::Predefinito, u".INI"_s);
        stato.LeggiImpostazioni();
        FormMenuProva::attivazioni() = 0;

        // Every box is recorded before it is answered. An input box takes the first entry of
        // risposteInput; an empty list or a null entry answers Cancel and leaves *testo unchanged.
        // A box offering Yes gets rispostaDomanda, and any other box gets Ok.
        Messaggi::ImpostaRisponditore([this](const Messaggi::Richiesta &r, QString *testo) {
            richieste << r;
            if (r.inserimento) {
                const QString risposta =
                    risposteInput.isEmpty() ? QString() : risposteInput.takeFirst();
                if (risposta.isNull())
                    return QMessageBox::Cancel;
                *testo = risposta;
                return QMessageBox::Ok;
            }
            if (r.pulsanti & QMessageBox::Yes)
                return rispostaDomanda;
            return QMessageBox::Ok;
        });
        // Each dialog request is recorded. A colour request is answered only when colore is valid,
        // and a font request only when carattere holds a font; in every other case the answerer
        // returns false.
        DialoghiComuni::ImpostaRisponditore(
            [this](const DialoghiComuni::Richiesta &r, DialoghiComuni::Risposta *risposta) {
                dialoghi << r;
                if (r.tipo == DialoghiComuni::Richiesta::Colore && colore.isValid()) {
                    risposta->colore = colore;
                    return true;
                }
                if (r.tipo == DialoghiComuni::Richiesta::Carattere && carattere) {
                    risposta->carattere = *carattere;
                    return true;
                }
                return false;
            });
        GestoreFinestre::Registra(FormConfigura::NomeFinestra, [] { return new FormConfigura; });
        GestoreFinestre::Registra(u"FormMenu"_s, [] { return new FormMenuProva; });
    }

    ~AmbienteConfigura()
    {
        // The windows go first, and their deferred deletes are delivered at once, so no window
        // outlives the hooks and folders cleared below.
        GestoreFinestre::ScaricaTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clsResize::Rilascia();
        Messaggi::ImpostaRisponditore({});
        DialoghiComuni::ImpostaRisponditore({});
        Cartelle::impostaRadici(QString(), QString());
        Lingua::Azzera();
        FileIni::SvuotaMemoria();
        Programma::Stato().Azzera();
    }

    static Impostazioni &Imp() { return Programma::Stato().Imp; }

    // The cast gives null when the manager returns nothing or another type. Events are processed
    // only for a real window, so it is laid out before the test touches it.
    FormConfigura *Apri()
    {
        finestra =
            qobject_cast<FormConfigura *>(GestoreFinestre::Mostra(FormConfigura::NomeFinestra));
        if (finestra)
            QCoreApplication::processEvents();
        return finestra;
    }

    // The control of the window with that name (and index in its array).
    template <class T> T *Controllo(const QString &nome, int indice = -1) const
    {
        return controlloDi<T>(finestra, nome, indice);
    }

    // Chooses a page by clicking its tab (pages 1 to 6).
    void Pagina(int n) const
    {
        auto *schede = Controllo<QTabBar>(u"TabStrip1"_s);
        QVERIFY(schede);
        // Tab index is n - 1: Pagina(3) clicks the centre of tab 2 and then checks that tab 2
        // became current.
        QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(n - 1).center());
        QCOMPARE(schede->currentIndex(), n - 1);
    }

    void Clicca(QWidget *controllo) const
    {
        QVERIFY(controllo);
        QVERIFY2(controllo->isVisible(), qPrintable(controllo->objectName()));
        // The click lands 6 pixels from the left edge at half the height, for example at (6, 12)
        // on a control 24 pixels high.
        QTest::mouseClick(controllo, Qt::LeftButton, {}, QPoint(6, controllo->height() / 2));
    }

    QString FileUtente(const QString &nome) const
    {
        // The name is appended directly to CartellaImpostazioni, with ".ini" added after it.
        return Cartelle::CartellaImpostazioni() + nome + u".ini"_s;
    }

    static void ScriviUtente(const QString &file, const Impostazioni &imp)
    {
        QString errore;
        QVERIFY2(Ansi::ScriviByte(file, imp.TestoFile(), &errore), qPrintable(errore));
    }

    static std::optional<Impostazioni> LeggiUtente(const QString &file)
    {
        QByteArray byte;
        Impostazioni imp;
        // A failed read and a failed parse both give nullopt, so a test can tell such a file from
        // one holding default values.
        if (!Ansi::Leggi(file, &byte, nullptr) || !imp.LeggiTestoFile(byte))
            return std::nullopt;
        return imp;
    }

    // Only the boxes that asked for no input, kept in the order they were shown.
    QList<Messaggi::Richiesta> Domande() const
    {
        QList<Messaggi::Richiesta> domande;
        for (const auto &r : richieste) {
            if (!r.inserimento)
                domande << r;
        }
        return domande;
    }

    QTemporaryDir casa;
    FormConfigura *finestra = nullptr;
    QList<Messaggi::Richiesta> richieste;
    QStringList risposteInput; // a null string cancels the box
    // The answer to any box that offers Yes; it is No unless a test changes it.
    QMessageBox::StandardButton rispostaDomanda = QMessageBox::No;
    QList<DialoghiComuni::Richiesta> dialoghi;
    QColor colore;                  // invalid: the colour dialog is cancelled
    std::optional<QFont> carattere; // empty: the font dialog is cancelled
};
