/*
 * Builds a window test's world in two temporary folders: one is the user's data home, the other
 * the program folder, holding the language folder and the build's SVG pictures. The constructor
 * resets language, ini, program and start-up state. It makes every message box answer Ok while
 * recording its text, makes document opening succeed, and replaces the program's end with a
 * counter; then it registers the windows. Pronto adds the test languages and then the default
 * user. Tests that skip Pronto call LingueDiProva before UtentePredefinito, because CaricaTesti
 * reads the language files. The destructor clears the hooks and caches again.
 */
#pragma once

// A small world for the window tests: a temporary data home, a temporary
// program folder with two language files, message boxes, document opening
// and the program's end caught and recorded.

#include "ansi.h"
#include "avvio.h"
#include "cartelle.h"
#include "clsresize.h"
#include "documenti.h"
#include "fileini.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "messaggi.h"
#include "programma.h"
#include "utenti.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// One section of a language file: the name written between brackets, followed by its pairs.
struct RigheLingua {
    QString sezione;
    QStringList coppie; // "key=value" without quotes
};

class AmbienteMenu {
  public:
    AmbienteMenu()
    {
        // The program folder is the temporary one, so only the language files the tests write are
        // seen.
        Cartelle::impostaRadici(datiUtente.path(), programma.path());
        QDir().mkpath(programma.path() + u"/lngLodrine"_s);
        // The program's own pictures, when the build has made them.
        QDir().mkpath(programma.path() + u"/immagini"_s);
        const QDir immagini(QStringLiteral(VELMORANDI_DATA_DIR "/immagini"));
        // Only the .svg files at the top of the build's picture folder are copied. When that
        // folder is missing, the list is empty and nothing is copied.
        for (const QString &nome : immagini.entryList({u"*.svg"_s}, QDir::Files))
            QFile::copy(immagini.filePath(nome), programma.path() + u"/immagini/"_s + nome);
        Lingua::Azzera();
        FileIni::SvuotaMemoria();
        Programma::Stato().Azzera();
        Avvio::Azzera();
        // These statics outlive each fixture, so they are reset here.
        messaggi().clear();
        finito() = 0;
        // Every box answers Ok, even one that offers Yes and No, and only its text is kept.
        Messaggi::ImpostaRisponditore([](const Messaggi::Richiesta &r, QString *) {
            messaggi() << r.testo;
            return QMessageBox::Ok;
        });
        Documenti::ImpostaApertura([](const QString &) { return true; });
        // The end only counts, so a test can call TerminaProgramma and then check finito while the
        // event loop keeps running.
        Avvio::ImpostaFine([] { ++finito(); });
        Avvio::RegistraFinestre();
    }

    ~AmbienteMenu()
    {
        // Windows are unloaded and their deferred deletes delivered before the resizer and the
        // hooks are released.
        GestoreFinestre::ScaricaTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clsResize::Rilascia();
        Messaggi::ImpostaRisponditore({});
        Avvio::ImpostaFine({});
        Documenti::ImpostaApertura(nullptr);
        Cartelle::impostaRadici(QString(), QString());
        Lingua::Azzera();
        FileIni::SvuotaMemoria();
    }

    // A static rather than a member, because the lambdas installed in the constructor capture
    // nothing and still have to reach it.
    static QStringList &messaggi()
    {
        static QStringList m;
        return m;
    }

    static int &finito()
    {
        static int n = 0;
        return n;
    }

    QString Lingue() const { return programma.path() + u"/lngLodrine/"_s; }

    // A language file in Windows-1252 with CR LF, every value in quotes.
    void ScriviLingua(const QString &nome, const QList<RigheLingua> &sezioni) const
    {
        QStringList righe;
        for (const RigheLingua &s : sezioni) {
            righe << u"["_s + s.sezione + u"]"_s;
            for (const QString &coppia : s.coppie) {
                // Splitting at the first '=' keeps any later '=' in the value, so "k=a=b" is
                // written as k="a=b". A pair with no '=' gives -1; left(-1) and mid(0) are then
                // both the whole pair.
                const qsizetype uguale = coppia.indexOf(u'=');
                righe << coppia.left(uguale) + u"=\""_s + coppia.mid(uguale + 1) + u"\""_s;
            }
        }
        QVERIFY(Ansi::ScriviRighe(Lingue() + nome + u".lng"_s, righe, nullptr));
    }

    void ScriviLinguaImpostata(const QString &nome) const
    {
        // LangSetting.ini names the current language and sits in the same folder as the .lng
        // files.
        QVERIFY(Ansi::ScriviRighe(Lingue() + u"LangSetting.ini"_s,
                                  {u"[Language]"_s, u"CurrentLanguage="_s + nome}, nullptr));
    }

    // The two languages of the tests: Italiano (current) and English.
    // The usual start of a window test: the test languages and the default
    // user's settings, as the program has them after its start-up.
    static std::unique_ptr<AmbienteMenu> Pronto()
    {
        // A failing QVERIFY inside a helper returns only from that helper. The failure is
        // recorded, and Pronto still returns the fixture.
        auto ambiente = std::make_unique<AmbienteMenu>();
        ambiente->LingueDiProva();
        ambiente->UtentePredefinito();
        return ambiente;
    }

    void LingueDiProva() const
    {
        // Each language carries keys the other lacks: 0004, 0005 and 0105 only in Italiano, 9997
        // and 9999 only in English. A test can therefore tell which file a text came from.
        ScriviLingua(u"Italiano"_s,
                     {{u"Strings"_s,
                       {u"0001=Il programma è già aperto."_s,
                        u"0004=Esatte:"_s,
                        u"0005=Errori:"_s,
                        u"0105=Livello:"_s,
                        u"0041=Testo 41"_s,
                        u"0059=Trova le"_s,
                        u"0060=differenze"_s,
                        u"0061=Trova le"_s,
                        u"0062=differenze"_s,
                        u"0063=Trova gli"_s,
                        u"0064=intrusi"_s,
                        u"0065=Vero o falso"_s,
                        u"0066=Uguale - diverso"_s,
                        u"0067=Uguali - 1°"_s,
                        u"0068=Uguali - 2°"_s,
                        u"0069=Colora la lodrina"_s,
                        u"0070=Insiemi"_s,
                        u"0071=Trova gli intrusi"_s,
                        u"0072=Indovina chi?"_s,
                        u"9996=Lingua: italiano"_s,
                        u"9998=Versione 1"_s}},
                      {u"FormMenu"_s,
                       {u"FormMenu.Caption=Menu"_s, u"Command1(0).Caption=Vero o falso"_s,
                        u"Command1(8).Caption=Esci"_s, u"mnuConfigura.Caption=Configurazione"_s}},
                      {u"FormAvvio"_s, {u"Label2(0).Caption=Velmorandi"_s}}});
        ScriviLingua(u"English"_s,
                     {{u"Strings"_s,
                       {u"0001=Already running."_s, u"0059=Spot the"_s, u"0060=differences"_s,
                        u"0065=True or false"_s, u"9996=Language: English"_s, u"9997=Texts: us"_s,
                        u"9998=Version 1"_s, u"9999=Write to us"_s}},
                      {u"FormMenu"_s,
                       {u"FormMenu.Caption=Main menu"_s, u"Command1(0).Caption=True or false"_s,
                        u"mnuConfigura.Caption=Settings"_s}}});
        // Italiano is named current only after both files exist.
        ScriviLinguaImpostata(u"Italiano"_s);
    }

    // Folders ready and the default user current, with default settings.
    void UtentePredefinito() const
    {
        // The error pointer is null, so only this QVERIFY reports a failure.
        QVERIFY(Cartelle::PreparaCartelle({}, nullptr));
        Avvio::CaricaUtentePredefinito();
        Avvio::CaricaTesti();
    }

    QString FileUtente(const QString &nome) const
    {
        // No extension is added here, unlike the configuration fixture, so callers pass the full
        // file name.
        return Cartelle::CartellaImpostazioni() + nome;
    }

    QTemporaryDir datiUtente;
    QTemporaryDir programma;
};

// Unloads the windows that were unloaded with deleteLater.
inline void Smaltisci()
{
    // Delivers the pending deferred deletes of every object at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
