// Choices the program must keep, met through its real start-up and windows:
// a font whose size alone was changed, a language choice the disk refused, a
// save of the language choice killed in the user's folder, the results of
// the run when the configuration window changes the user, and the school
// cursive after a first start on a full disk.

#include "supportoprova.h"

#include "ansi.h"
#include "avvio.h"
#include "caratteri.h"
#include "cartelle.h"
#include "clsresize.h"
#include "fileini.h"
#include "finestra.h"
#include "finestreprova.h"
#include "formavvio.h"
#include "formconfigura.h"
#include "formmenu.h"
#include "gestorefinestre.h"
#include "impostazioni.h"
#include "lingua.h"
#include "messaggi.h"
#include "programma.h"
#include "vocemenu.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class Caso {
    SoloDimensione,
    LinguaNonRegistrata,
    TemporaneoLingua,
    UtenteCambiato,
    CorsivoDopoDiscoPieno
};
// The medium the program runs from: a folder of the test's, or a small disk
// of its own that the test fills, leaves nearly full or makes read-only.
enum class Disco { Normale, Pieno, SoloLettura, QuasiPieno };

// Room a nearly full disk keeps: enough for the readme and the settings
// files, not for the font.
constexpr qint64 SpazioLasciato = 32 * 1024;

QByteArray leggi(const QString &percorso)
{
    QByteArray byte;
    return Ansi::Leggi(percorso, &byte, nullptr) ? byte : QByteArray();
}

void smaltisci()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void clicca(QWidget *w)
{
    QVERIFY(w);
    QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

// The family a widget's writing is really drawn in.
QString famigliaDisegnata(const QWidget *w)
{
    return w ? QFontInfo(w->font()).family() : QString();
}

// The program as it runs from a folder of the test's: two languages, the
// language choice and the font beside it, a data home of its own. Messages
// are answered and recorded; the program's end does nothing.
class Mondo {
  public:
    SupportoProva supporto; // first in, last out: unmounted after the rest
    QTemporaryDir cartella; // the medium when no small disk is needed
    QTemporaryDir blocchi;  // the lock that keeps a second copy out

    ~Mondo()
    {
        Chiudi();
        Messaggi::ImpostaRisponditore({});
        Avvio::ImpostaFine({});
        Cartelle::impostaRadici(QString(), QString());
    }

    void Prepara(const QString &radice)
    {
        const QString lingue = radice + u"/programma/lngLodrine/"_s;
        QVERIFY(QDir().mkpath(lingue) && QDir().mkpath(radice + u"/casa"_s));
        QVERIFY(Ansi::ScriviRighe(lingue + u"Italiano.lng"_s,
                                  {u"[Strings]"_s, u"0004=\"Esatte:\""_s, u"0005=\"Errori:\""_s,
                                   u"0006=\"Carattere installato.\""_s, u"0065=\"Vero o falso\""_s,
                                   u"0105=\"Livello:\""_s, u"[FormMenu]"_s,
                                   u"Command1(0).Caption=\"Vero o falso\""_s},
                                  nullptr));
        QVERIFY(Ansi::ScriviRighe(lingue + u"English.lng"_s,
                                  {u"[Strings]"_s, u"0065=\"True or false\""_s, u"[FormMenu]"_s,
                                   u"Command1(0).Caption=\"True or false\""_s},
                                  nullptr));
        QVERIFY(Ansi::ScriviByte(lingue + u"LangSetting.ini"_s,
                                 "[Language]\r\nCurrentLanguage=Italiano\r\n", nullptr));
        // The font and the pictures, as the build made them.
        QVERIFY(QDir().mkpath(radice + u"/programma/immagini"_s));
        const QDir dati(QStringLiteral(VELMORANDI_DATA_DIR));
        QStringList nomi = {Caratteri::NomeFile, u"lerka1-credit.txt"_s};
        for (const QString &nome : QDir(dati.filePath(u"immagini"_s)).entryList({u"*.svg"_s}))
            nomi << u"immagini/"_s + nome;
        for (const QString &nome : std::as_const(nomi)) {
            QVERIFY2(QFile::copy(dati.filePath(nome), radice + u"/programma/"_s + nome),
                     qPrintable(nome));
        }
        Cartelle::impostaRadici(radice + u"/casa"_s, radice + u"/programma"_s);
        Messaggi::ImpostaRisponditore([this](const Messaggi::Richiesta &r, QString *) {
            messaggi << r.testo;
            return QMessageBox::Ok;
        });
        Avvio::ImpostaFine([] {});
        Chiudi();
    }

    // One start of the program, up to the main menu opened from the start
    // window's button.
    FormMenu *Avvia()
    {
        avvio = std::make_unique<Avvio>();
        if (!avvio->Main(blocchi.filePath(u"velmorandi.lock"_s)))
            return nullptr;
        auto *inizio =
            qobject_cast<FormAvvio *>(GestoreFinestre::Caricata(FormAvvio::NomeFinestra));
        if (!inizio)
            return nullptr;
        inizio->Command1()->click();
        smaltisci();
        return Menu();
    }

    // The program ends: nothing of this run is left for the next start, nor
    // a font registered with the process.
    void Chiudi()
    {
        GestoreFinestre::ScaricaTutte();
        smaltisci();
        clsResize::Rilascia();
        avvio.reset();
        Programma::Stato().Azzera();
        Avvio::Azzera();
        Lingua::Azzera();
        FileIni::SvuotaMemoria();
        QFontDatabase::removeAllApplicationFonts();
    }

    static FormMenu *Menu()
    {
        return qobject_cast<FormMenu *>(GestoreFinestre::Caricata(FormMenu::NomeFinestra));
    }

    // The configuration window, opened from the menu.
    static FormConfigura *Configura()
    {
        FormMenu *menu = Menu();
        if (!menu)
            return nullptr;
        menu->mnuConfigura()->trigger();
        smaltisci();
        return qobject_cast<FormConfigura *>(
            GestoreFinestre::Caricata(FormConfigura::NomeFinestra));
    }

    // Leaves the configuration window ("Esci"): the menu comes back, loaded anew.
    static FormMenu *Esci(FormConfigura *configura)
    {
        if (!configura)
            return nullptr;
        controlloDi<QAction>(configura, u"mnuEsci"_s)->trigger();
        smaltisci();
        return Menu();
    }

    QStringList messaggi;
    std::unique_ptr<Avvio> avvio;
};

void pagina(FormConfigura *configura, int n)
{
    auto *schede = controlloDi<QTabBar>(configura, u"TabStrip1"_s);
    QVERIFY(schede);
    QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(n - 1).center());
    QCOMPARE(schede->currentIndex(), n - 1);
}

} // namespace

class TestScelteTenute : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        motivoSenzaDisco = SupportoProva::EntraInSpazioPrivato();
    }

    void sceltaTenuta_data();
    void sceltaTenuta();

  private:
    void soloDimensione();
    void linguaNonRegistrata(Disco disco);
    void temporaneoLingua();
    void utenteCambiato();
    void corsivoDopoDiscoPieno();
    void guasta(Disco disco);

    QString motivoSenzaDisco;
    std::unique_ptr<Mondo> mondo;
};

void TestScelteTenute::sceltaTenuta_data()
{
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<Disco>("disco");
    QTest::newRow("font dialog, only the size changed: the family stays arial")
        << Caso::SoloDimensione << Disco::Normale;
    QTest::newRow("language not recorded on a full disk: kept through a menu reload")
        << Caso::LinguaNonRegistrata << Disco::Pieno;
    QTest::newRow("language not recorded on a read-only disk: kept through a menu reload")
        << Caso::LinguaNonRegistrata << Disco::SoloLettura;
    QTest::newRow("temporary file in the user's language folder: removed at the next start")
        << Caso::TemporaneoLingua << Disco::Normale;
    QTest::newRow("another user chosen in the configuration window: the results are emptied")
        << Caso::UtenteCambiato << Disco::Normale;
    QTest::newRow("first start on a nearly full disk: the cursive is drawn, installed later")
        << Caso::CorsivoDopoDiscoPieno << Disco::QuasiPieno;
}

void TestScelteTenute::sceltaTenuta()
{
    QFETCH(Caso, caso);
    QFETCH(Disco, disco);
    mondo = std::make_unique<Mondo>();
    const auto fine = qScopeGuard([this] { mondo.reset(); });
    QString radice = mondo->cartella.path();
    if (disco != Disco::Normale) {
        if (!motivoSenzaDisco.isEmpty())
            QSKIP(qPrintable(motivoSenzaDisco));
        const QString motivo = mondo->supporto.Monta(SupportoProva::Tmpfs);
        if (!motivo.isEmpty())
            QSKIP(qPrintable(motivo));
        radice = mondo->supporto.Radice();
    }
    mondo->Prepara(radice);
    if (QTest::currentTestFailed())
        return;
    switch (caso) {
    case Caso::SoloDimensione:
        soloDimensione();
        break;
    case Caso::LinguaNonRegistrata:
        linguaNonRegistrata(disco);
        break;
    case Caso::TemporaneoLingua:
        temporaneoLingua();
        break;
    case Caso::UtenteCambiato:
        utenteCambiato();
        break;
    case Caso::CorsivoDopoDiscoPieno:
        corsivoDopoDiscoPieno();
        break;
    }
}

// The default font "arial" is drawn by a stand-in; the teacher changes only
// the size in the real font dialog and presses OK.
void TestScelteTenute::soloDimensione()
{
    QVERIFY(mondo->Avvia());
    FormConfigura *configura = Mondo::Configura();
    QVERIFY(configura);
    pagina(configura, 4);
    auto *esempio = controlloDi<QLabel>(configura, u"LabelFontSelezionato"_s, 0);
    QVERIFY(esempio);
    QCOMPARE(esempio->font().family(), u"arial"_s);
    const QString disegnata = famigliaDisegnata(esempio);

    QFont aperto;
    bool dimensioneScritta = false;
    quandoAperto<QFontDialog>([&](QFontDialog *d) {
        aperto = d->currentFont();
        for (QLineEdit *casella : d->findChildren<QLineEdit *>()) {
            if (casella->isReadOnly() || !casella->validator())
                continue;
            casella->selectAll();
            QTest::keyClicks(casella, u"30"_s);
            dimensioneScritta = true;
        }
        d->accept();
    });
    clicca(controlloDi<QPushButton>(configura, u"CommandSceltaFont"_s));
    QVERIFY2(dimensioneScritta, "the font dialog has no size box");
    const Impostazioni &imp = Programma::Stato().Imp;
    QCOMPARE(imp.DimensioneFont, qint16(30));
    QCOMPARE(imp.NomeFont, u"arial"_s);
    QCOMPARE(imp.NomeFontUtente, u"arial"_s);
    // The dialog showed the face the pupil sees, upright as it is.
    QCOMPARE(aperto.family(), disegnata);
    QVERIFY(!aperto.italic());
    QCOMPARE(aperto.weight(), QFont::Normal);
    QCOMPARE(esempio->font().family(), u"arial"_s);
    QVERIFY(!esempio->font().italic());
    QCOMPARE(famigliaDisegnata(esempio), disegnata);
}

// English is chosen while the disk refuses every write; leaving the
// configuration window loads the menu anew.
void TestScelteTenute::linguaNonRegistrata(Disco disco)
{
    FormMenu *menu = mondo->Avvia();
    QVERIFY(menu);
    guasta(disco);
    if (QTest::currentTestFailed())
        return;
    for (QAction *voce : menu->mnuLanguage()) {
        if (voce->data().toString() == u"English"_s)
            voce->trigger();
    }
    QCOMPARE(Lingua::LinguaCorrente(), u"English"_s);
    QVERIFY2(mondo->messaggi.join(u'\n').contains(u"non è stata registrata"_s),
             qPrintable(mondo->messaggi.join(u'\n')));
    QCOMPARE(Lingua::LinguaImpostata(), u"Italiano"_s); // nothing was written

    menu = Mondo::Esci(Mondo::Configura());
    QVERIFY(menu);
    QCOMPARE(Lingua::LinguaCorrente(), u"English"_s);
    QStringList spuntate;
    for (QAction *voce : menu->mnuLanguage()) {
        if (voce->isChecked())
            spuntate << voce->data().toString();
    }
    QCOMPARE(spuntate, QStringList{u"English"_s});
    QVERIFY2(menu->Command1(0)->text().contains(u"true or false"_s),
             qPrintable(menu->Command1(0)->text()));
}

// A save of the user's copy of the language choice was killed at its rename.
void TestScelteTenute::temporaneoLingua()
{
    QVERIFY(Cartelle::PreparaCartelle({}, nullptr)); // an earlier run
    const QString cartella = Cartelle::CartellaLinguaUtente();
    QVERIFY(QDir().mkpath(cartella));
    const QByteArray scelta = "[Language]\r\nCurrentLanguage=English\r\n";
    QVERIFY(Ansi::ScriviByte(cartella + u"LangSetting.ini"_s, scelta, nullptr));
    const QString avanzo = cartella + u"LangSetting.ini.k3XmQ9"_s;
    QVERIFY(Ansi::ScriviByte(avanzo, scelta.left(12), nullptr));
    const QString altro = cartella + u"appunti.txt.k3XmQ9"_s; // not a save of ours
    QVERIFY(Ansi::ScriviByte(altro, "appunti", nullptr));

    FormMenu *menu = mondo->Avvia();
    QVERIFY(menu);
    QVERIFY2(!QFileInfo::exists(avanzo), qPrintable(avanzo));
    QVERIFY(QFileInfo::exists(altro));
    QCOMPARE(leggi(cartella + u"LangSetting.ini"_s), scelta);
    QCOMPARE(Lingua::LinguaCorrente(), u"English"_s);
}

// ANNA plays; the configuration window is left first with ANNA picked again
// (in capitals), then with the new user BRUNO.
void TestScelteTenute::utenteCambiato()
{
    QVERIFY(Cartelle::PreparaCartelle({}, nullptr)); // an earlier run made two users
    Impostazioni predefinite;
    predefinite.ImpostazioniPredefinite(QString());
    for (const QString &nome : {u"_predefinito.INI"_s, u"anna.ini"_s})
        QVERIFY(Ansi::ScriviByte(Cartelle::CartellaImpostazioni() + nome, predefinite.TestoFile(),
                                 nullptr));
    FormMenu *menu = mondo->Avvia();
    QVERIFY(menu);
    QComboBox *utenti = menu->Combo1();
    const int anna = utenti->findText(u"anna"_s);
    QVERIFY(anna >= 0);
    utenti->setCurrentIndex(anna);
    emit utenti->activated(anna);
    Programma &stato = Programma::Stato();
    QCOMPARE(stato.NomeUtente, u"anna"_s);
    stato.Ris.AvviaEsercizio(Testo(u"0065"_s));
    stato.Ris.Esatte = 4;
    stato.Ris.ScriviRigaRisultati(1);
    QCOMPARE(stato.Ris.RigaRisultati(), 2);

    FormConfigura *configura = Mondo::Configura();
    QVERIFY(configura);
    clicca(controlloDi<QRadioButton>(configura, u"OptionUtente"_s, 1));
    auto *elenco = controlloDi<QListWidget>(configura, u"ListModificaUtente"_s);
    QVERIFY(elenco);
    const QList<QListWidgetItem *> trovati = elenco->findItems(u"ANNA"_s, Qt::MatchExactly);
    QCOMPARE(trovati.size(), 1);
    elenco->setCurrentItem(trovati.first());
    QCOMPARE(stato.NomeUtente, u"ANNA"_s);
    QVERIFY(Mondo::Esci(configura));
    QCOMPARE(stato.Ris.RigaRisultati(), 2); // the same pupil: his results stay
    QCOMPARE(stato.Ris.Cella(1, 0), u"Vero o falso"_s);

    configura = Mondo::Configura();
    QVERIFY(configura);
    clicca(controlloDi<QRadioButton>(configura, u"OptionUtente"_s, 2));
    auto *nuovo = controlloDi<QLineEdit>(configura, u"TextNuovoUtente"_s);
    QVERIFY(nuovo);
    QTest::keyClicks(nuovo, u"BRUNO"_s);
    QCOMPARE(stato.NomeUtente, u"BRUNO"_s);
    QVERIFY(Mondo::Esci(configura));
    QCOMPARE(stato.NomeUtente, u"BRUNO"_s);
    QCOMPARE(stato.Ris.RigaRisultati(), 0);
    for (int colonna = 0; colonna < Risultati::Colonne; ++colonna)
        QCOMPARE(stato.Ris.Cella(1, colonna), QString());
}

// The first start finds room for its folders but not for the font; the
// pupil's lettering is cursive. Space is freed before the next start.
void TestScelteTenute::corsivoDopoDiscoPieno()
{
    if (QFontDatabase::families().contains(Caratteri::NomeCarattere))
        QSKIP("the cursive is installed on this system: a missing copy could not show");
    const QString programma = Cartelle::CartellaApplicazione() + Caratteri::NomeFile;
    QVERIFY(QFileInfo(programma).size() > 2 * SpazioLasciato);
    guasta(Disco::QuasiPieno);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(mondo->Avvia());
    QVERIFY2(!QFileInfo::exists(Caratteri::FileInstallato()), "the font fitted on the disk");
    FormConfigura *configura = Mondo::Configura();
    QVERIFY(configura);
    pagina(configura, 3);
    clicca(controlloDi<QRadioButton>(configura, u"corsivo"_s));
    QCOMPARE(Programma::Stato().Imp.NomeFont, Caratteri::NomeCarattere);
    QCOMPARE(famigliaDisegnata(controlloDi<QLabel>(configura, u"LabelFontSelezionato"_s, 1)),
             Caratteri::NomeCarattere);
    FormMenu *menu = Mondo::Esci(configura);
    QVERIFY(menu);
    QCOMPARE(famigliaDisegnata(menu->Command1(0)), Caratteri::NomeCarattere);

    QVERIFY(mondo->supporto.Libera());
    mondo->Chiudi();
    menu = mondo->Avvia();
    QVERIFY(menu);
    QCOMPARE(leggi(Caratteri::FileInstallato()), leggi(programma));
    QCOMPARE(famigliaDisegnata(menu->Command1(0)), Caratteri::NomeCarattere);
    // The font message stays the first start's, after a copy made then.
    QVERIFY2(!mondo->messaggi.join(u'\n').contains(u"Carattere installato."_s),
             qPrintable(mondo->messaggi.join(u'\n')));
}

void TestScelteTenute::guasta(Disco disco)
{
    switch (disco) {
    case Disco::Normale:
        break;
    case Disco::Pieno:
        QCOMPARE(mondo->supporto.Riempi(), ENOSPC);
        break;
    case Disco::QuasiPieno: {
        QCOMPARE(mondo->supporto.Riempi(), ENOSPC);
        QFile riempitivo(mondo->supporto.Riempitivo());
        QVERIFY(riempitivo.resize(riempitivo.size() - SpazioLasciato));
        break;
    }
    case Disco::SoloLettura:
        QVERIFY(mondo->supporto.SoloLettura(true));
        break;
    }
}

QTEST_MAIN(TestScelteTenute)
#include "tst_sceltetenute.moc"
