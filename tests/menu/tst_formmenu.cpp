/*
 * Qt Test cases for the main menu window: the entry captions, the entries that open exercises and
 * write results rows, the mouse highlight, colours and font sizing, the list of users read from
 * settings files, the language menu and the menu bar items. The cases share the program state from
 * Programma::Stato(): Imp holds the settings, Ris the results and NomeUtente the chosen user.
 * Settings are changed through imp() before MostraMenu, because the window reads them when it is
 * shown. FinestraDiProva is registered with GestoreFinestre where a case needs a target window to
 * exist, and AmbienteMenu records messages and the end of the program so the cases can check them.
 */
#include "ambientemenu.h"
#include "casellatasti.h"
#include "colorevb.h"
#include "formmenu.h"
#include "immagine.h"
#include "vocemenu.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <memory>

namespace {

// Stands in for an exercise window that does not exist yet.
class FinestraDiProva final : public Finestra {
  public:
    // Only the name varies between instances; the size passed to Finestra is the same for all.
    explicit FinestraDiProva(const QString &nome) : Finestra(nome, 3000, 3000) {}
};

// Sends a move event with no button pressed straight to the widget's centre, without a real cursor
// or event loop: a 100 by 40 widget gets the point (50, 20).
void MuoviMouse(QWidget *w)
{
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Converts a colour kept in the settings format to the QColor that widgets report, so the two can
// be compared.
QColor Colore(double vb)
{
    return ColoreVB::InQColor(vb);
}

} // namespace

class TestFormMenu : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<AmbienteMenu> ambiente;

    // A reference into the shared state: a change made here is what the next shown menu reads.
    static Impostazioni &imp() { return Programma::Stato().Imp; }

    FormMenu *MostraMenu()
    {
        return qobject_cast<FormMenu *>(GestoreFinestre::Mostra(FormMenu::NomeFinestra));
    }

    void ScriviUtente(const QString &file, const Impostazioni &impostazioni)
    {
        // Writes the settings exactly as their file text, into the user file that the fixture
        // places.
        QVERIFY(Ansi::ScriviByte(ambiente->FileUtente(file), impostazioni.TestoFile(), nullptr));
    }

  private slots:
    void init() { ambiente = AmbienteMenu::Pronto(); }
    void cleanup() { ambiente.reset(); }

    void didascalieDelleVoci_data()
    {
        QTest::addColumn<QString>("scrittura");
        QTest::addColumn<QStringList>("attese");
        QTest::newRow("minuscolo")
            << u"minuscolo"_s
            << QStringList{u"\nvero o falso"_s, u"trova le\ndifferenze\n1°"_s,
                           u"trova le\ndifferenze\n2°"_s, u"\ntrova gli\nintrusi"_s, u"\nesci"_s};
        QTest::newRow("maiuscolo")
            << u"maiuscolo"_s
            << QStringList{u"\nVERO O FALSO"_s, u"TROVA LE\nDIFFERENZE\n1°"_s,
                           u"TROVA LE\nDIFFERENZE\n2°"_s, u"\nTROVA GLI\nINTRUSI"_s, u"\nESCI"_s};
    }
    void didascalieDelleVoci()
    {
        QFETCH(QString, scrittura);
        QFETCH(QStringList, attese);
        imp().TipoScrittura = scrittura;
        FormMenu *menu = MostraMenu();
        // Only entries 0, 2, 3, 6 and 8 are checked, one of each caption shape.
        QCOMPARE(menu->Command1(0)->text(), attese.at(0));
        QCOMPARE(menu->Command1(2)->text(), attese.at(1));
        QCOMPARE(menu->Command1(3)->text(), attese.at(2));
        QCOMPARE(menu->Command1(6)->text(), attese.at(3));
        QCOMPARE(menu->Command1(8)->text(), attese.at(4));
        QCOMPARE(menu->windowTitle(), u"Menu"_s);
    }

    void ogniVoceHaLaSuaFinestra()
    {
        // Entry 2 opens FormEs8, so the window order does not follow the exercise numbers.
        const QStringList finestre = {u"FormEs1"_s, u"FormEs2"_s, u"FormEs8"_s, u"FormEs3"_s,
                                      u"FormEs4"_s, u"FormEs5"_s, u"FormEs6"_s, u"FormEs7"_s};
        FormMenu *menu = MostraMenu();
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(FormMenu::FinestraVoce(i), finestre.at(i));
            menu->AvviaEsercizi(i);
            // Entry i writes into row i + 1 the text whose key is 65 + i padded to four digits: i
            // = 0 reads key "0065" and i = 7 reads key "0072".
            QCOMPARE(Programma::Stato().Ris.Cella(i + 1, 0),
                     Testo(u"%1"_s.arg(65 + i, 4, 10, QChar(u'0'))));
        }
        // Row 8 is the text of key "0072" in the fixture's Italian language.
        QCOMPARE(Programma::Stato().Ris.Cella(8, 0), u"Indovina chi?"_s);
        // Indexes 9 and -1 add no row, so RigaRisultati stays 8, and they do not end the program
        // either.
        menu->AvviaEsercizi(9);
        menu->AvviaEsercizi(-1);
        QCOMPARE(Programma::Stato().Ris.RigaRisultati(), 8);
        QCOMPARE(AmbienteMenu::finito(), 0);
    }

    // Opening an exercise writes its name into the next results row; the
    // menu goes only when the exercise window exists. (The window manager
    // keeps a registered window for the whole run: rows without it first.)
    void vociApronoGliEsercizi_data()
    {
        // The rows run in this order because a registered window stays for the whole run, so the
        // rows without it must come first.
        QTest::addColumn<bool>("immagine");
        QTest::addColumn<bool>("esiste");
        QTest::newRow("entry, window missing") << false << false;
        QTest::newRow("picture, window missing") << true << false;
        QTest::newRow("entry, window there") << false << true;
        QTest::newRow("picture, window there") << true << true;
    }
    void vociApronoGliEsercizi()
    {
        QFETCH(bool, immagine);
        QFETCH(bool, esiste);
        if (esiste)
            GestoreFinestre::Registra(u"FormEs8"_s,
                                      [] { return new FinestraDiProva(u"FormEs8"_s); });
        FormMenu *menu = MostraMenu();
        // The cast gives both branches of the conditional one type; the picture and the caption of
        // entry 2 must act alike.
        QWidget *voce = immagine ? static_cast<QWidget *>(menu->Image1(2)) : menu->Command1(2);
        QTest::mouseClick(voce, Qt::LeftButton);
        // Row 0 stays empty, and the exercise name goes to row 1.
        QCOMPARE(Programma::Stato().Ris.RigaRisultati(), 1);
        QCOMPARE(Programma::Stato().Ris.Cella(1, 0), u"Uguali - 1°"_s);
        QCOMPARE(Programma::Stato().Ris.Cella(0, 0), QString());
        QCOMPARE(bool(GestoreFinestre::Caricata(u"FormEs8"_s)), esiste);
        // The menu is unloaded only when the exercise window could be loaded in its place.
        QCOMPARE(bool(GestoreFinestre::Caricata(FormMenu::NomeFinestra)), !esiste);
    }

    void passaggioDelMouse()
    {
        FormMenu *menu = MostraMenu();
        const QColor evidenziato = Colore(imp().ColoreEvidenziato);
        // Hovering over picture 3 lights caption 3 as well, and every other caption keeps the menu
        // background.
        MuoviMouse(menu->Image1(3));
        for (int i = 0; i < FormMenu::NumeroVoci; ++i)
            QCOMPARE(menu->Command1(i)->Sfondo(), i == 3 ? evidenziato : menu->Sfondo());
        MuoviMouse(menu->Command1(5));
        // Moving to another entry moves the highlight instead of adding one.
        QCOMPARE(menu->Command1(3)->Sfondo(), menu->Sfondo());
        QCOMPARE(menu->Command1(5)->Sfondo(), evidenziato);
        // Hovering over the free area clears every highlight.
        MuoviMouse(menu->Area());
        for (int i = 0; i < FormMenu::NumeroVoci; ++i)
            QCOMPARE(menu->Command1(i)->Sfondo(), menu->Sfondo());
    }

    void coloriDellUtente()
    {
        // Random colour is switched off, or the fixed colours below would not be used.
        imp().ColoreCasuale = false;
        imp().ColoreSfondo = ColoreVB::DaQColor(QColor(0x12, 0x34, 0x56));
        imp().ColoreTesto = ColoreVB::DaQColor(QColor(0xAA, 0xBB, 0xCC));
        FormMenu *menu = MostraMenu();
        QCOMPARE(menu->Sfondo(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(menu->Command1(4)->ColoreTesto(), QColor(0xAA, 0xBB, 0xCC));
        QCOMPARE(menu->Command1(4)->Sfondo(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(menu->Command1(4)->font().family(), QFont(imp().NomeFont).family());
    }

    // The entries grow from 14 points while the sample is narrower than
    // entry 0, and never beyond three lines in its height.
    void caratteriAdattati()
    {
        FormMenu *menu = MostraMenu();
        const int punti = menu->Command1(0)->font().pointSize();
        // The sizing grew the font past its 14-point start.
        QVERIFY(punti > 14);
        QLabel *campione = menu->LabelDimensionaFont();
        QVERIFY(campione->isHidden());
        QCOMPARE(campione->text(), u"a DIFFERENZE  "_s);
        // The sizing stops when the sample reaches the width of entry 0, or when three lines one
        // point larger no longer fit its height; at least one must hold.
        const bool largo = campione->width() >= menu->Command1(0)->width();
        const bool alto = QFontMetrics(QFont(imp().NomeFont, punti + 1)).lineSpacing() * 3 >
                          menu->Command1(0)->height();
        QVERIFY(largo || alto);
        for (int i = 1; i < FormMenu::NumeroVoci; ++i)
            QCOMPARE(menu->Command1(i)->font().pointSize(), punti);
        // The list is set 10 points smaller, but never under 14: 30 points give 20 and 20 points
        // give 14.
        QCOMPARE(menu->Combo1()->font().pointSize(), std::max(14, punti - 10));

        // Entry 0 is made too narrow for the sample at any size, so a new sizing cannot grow
        // beyond the 14-point start.
        menu->Command1(0)->resize(20, menu->Command1(0)->height());
        menu->ImpostaUtente();
        for (int i = 0; i < FormMenu::NumeroVoci; ++i)
            QCOMPARE(menu->Command1(i)->font().pointSize(), 14);
        QCOMPARE(menu->Combo1()->font().pointSize(), 14);
    }

    void registroSoloConSalvaUtente_data()
    {
        QTest::addColumn<bool>("salva");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    void registroSoloConSalvaUtente()
    {
        QFETCH(bool, salva);
        imp().SalvaUtente = salva;
        FormMenu *menu = MostraMenu();
        // The results item is shown only when the user's results are kept.
        QCOMPARE(menu->mnuEserciziEseguiti()->isVisible(), salva);
    }

    void attivazioneAzzeraIContatori()
    {
        Programma::Stato().Ris.Esatte = 5;
        Programma::Stato().Ris.Errori = 3;
        // Showing the menu sets the right and wrong answer counters back to zero.
        MostraMenu();
        QCOMPARE(Programma::Stato().Ris.Esatte, 0);
        QCOMPARE(Programma::Stato().Ris.Errori, 0);
    }

    // "esci" writes the current user's file, unchanged settings included,
    // and ends the program.
    void esciScriveLeImpostazioni()
    {
        FormMenu *menu = MostraMenu();
        // Entry 8 is "esci", the last caption checked above.
        QTest::mouseClick(menu->Command1(8), Qt::LeftButton);
        QCOMPARE(AmbienteMenu::finito(), 1);
        QVERIFY(!clsResize::Ridimensiona());
        QByteArray scritto;
        QVERIFY(Ansi::Leggi(ambiente->FileUtente(u"_predefinito.INI"_s), &scritto, nullptr));
        Impostazioni predefinite;
        predefinite.ImpostazioniPredefinite(u"Testo 41"_s);
        // With nothing changed, the file equals the defaults built from the same text, byte for
        // byte.
        QCOMPARE(scritto, predefinite.TestoFile());
        const QStringList righe = Ansi::Righe(scritto);
        // 43 lines: the first reads True, the one at index 41 holds the text passed to
        // ImpostazioniPredefinite, and the file ends with Merlin.
        QCOMPARE(righe.size(), 43);
        QCOMPARE(righe.at(0), u"True"_s);
        QCOMPARE(righe.at(2), u" 0 "_s);
        QCOMPARE(righe.at(3), u" 4 "_s);
        QCOMPARE(righe.at(34), u"-2147483630 "_s);
        QCOMPARE(righe.at(41), u"Testo 41"_s);
        QVERIFY(scritto.endsWith("Merlin\r\n"));
        // Leaving also clears the results rows.
        QCOMPARE(Programma::Stato().Ris.RigaRisultati(), 0);
    }

    // Users

    void elencoUtenti_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QString>("scrittura");
        QTest::addColumn<QStringList>("nomi");
        QTest::newRow("none") << QStringList{} << u"minuscolo"_s << QStringList{};
        QTest::newRow("one") << QStringList{u"_predefinito.INI"_s} << u"minuscolo"_s
                             << QStringList{u"_predefinito"_s};
        QTest::newRow("two") << QStringList{u"_predefinito.INI"_s, u"Maria.ini"_s} << u"minuscolo"_s
                             << QStringList{u"_predefinito"_s, u"Maria"_s};
        QTest::newRow("two, capitals")
            << QStringList{u"_predefinito.INI"_s, u"Maria.ini"_s} << u"maiuscolo"_s
            << QStringList{u"_PREDEFINITO"_s, u"MARIA"_s};
    }
    void elencoUtenti()
    {
        QFETCH(QStringList, file);
        QFETCH(QString, scrittura);
        QFETCH(QStringList, nomi);
        imp().TipoScrittura = scrittura;
        for (const QString &f : file)
            ScriviUtente(f, imp());
        FormMenu *menu = MostraMenu();
        QStringList elenco;
        for (int i = 0; i < menu->Combo1()->count(); ++i)
            elenco << menu->Combo1()->itemText(i);
        QCOMPARE(elenco, nomi);
        // The list is visible only when there is more than one user to choose from.
        QCOMPARE(menu->Combo1()->isVisible(), nomi.size() > 1);
        // Without any user file nothing is selected, which Qt reports as -1.
        QCOMPARE(menu->Combo1()->currentIndex(), file.isEmpty() ? -1 : 0);
    }

    // Choosing another user saves the old one, reads the new one, empties the
    // results and restyles the menu; choosing the same user keeps the results.
    void cambioUtente_data()
    {
        QTest::addColumn<int>("scelta");
        QTest::addColumn<bool>("svuotati");
        QTest::newRow("another user") << 1 << true;
        QTest::newRow("the same user") << 0 << false;
    }
    void cambioUtente()
    {
        QFETCH(int, scelta);
        QFETCH(bool, svuotati);
        ScriviUtente(u"_predefinito.INI"_s, imp());
        Impostazioni maria;
        // The second user differs from the first in colour, in background and in scanning mode, so
        // a switch can be seen in each.
        maria.ImpostazioniPredefinite(u"x"_s);
        maria.ColoreCasuale = false;
        maria.ColoreSfondo = ColoreVB::DaQColor(QColor(0, 128, 0));
        maria.ModoScansione = Impostazioni::ModoTastiera;
        ScriviUtente(u"Maria.ini"_s, maria);
        FormMenu *menu = MostraMenu();
        // Fills row 1, which a switch to another user must empty.
        Programma::Stato().Ris.AvviaEsercizio(u"Vero o falso"_s);
        imp().SuoniAttivi = false; // a change the switch must save

        // What a choice in the drop-down list does.
        menu->Combo1()->setCurrentIndex(scelta);
        // setCurrentIndex does not emit activated, since Qt sends it only for a user's choice, so
        // the signal is emitted by hand as a real choice would.
        emit menu->Combo1()->activated(scelta);
        QCOMPARE(menu->Combo1()->currentIndex(), scelta);
        QByteArray salvato;
        QVERIFY(Ansi::Leggi(ambiente->FileUtente(u"_predefinito.INI"_s), &salvato, nullptr));
        // The first line of the old user's file, True until now, turns to False after SuoniAttivi
        // was cleared, so the user was saved even when the choice was the same user.
        QCOMPARE(Ansi::Righe(salvato).at(0), u"False"_s);
        QCOMPARE(Programma::Stato().NomeUtente, scelta == 0 ? u"_predefinito"_s : u"Maria"_s);
        QCOMPARE(Programma::Stato().Ris.RigaRisultati(), svuotati ? 0 : 1);
        QCOMPARE(Programma::Stato().Ris.Cella(1, 0), svuotati ? QString() : u"Vero o falso"_s);
        if (svuotati) {
            QCOMPARE(imp(), maria);
            QCOMPARE(menu->Sfondo(), QColor(0, 128, 0));
            // Keyboard scanning shows the manual scanning picture, and the highlight restarts at
            // entry 0.
            QVERIFY(menu->PictureScansioneManuale()->isVisible());
            QCOMPARE(menu->VoceCorrente(), 0);
        } else {
            QCOMPARE(imp().SuoniAttivi, false);
        }
    }

    // A settings file that cannot be written: a clear message, once, and the
    // program goes on.
    void erroreDiScrittura()
    {
        // A folder placed where the file should go makes writing it fail.
        QVERIFY(QDir().mkpath(ambiente->FileUtente(u"_predefinito.INI"_s)));
        ScriviUtente(u"Maria.ini"_s, imp());
        FormMenu *menu = MostraMenu();
        // One message, and it names the user whose file failed.
        QCOMPARE(AmbienteMenu::messaggi().size(), 1);
        QVERIFY(AmbienteMenu::messaggi().first().contains(u"_predefinito"_s));
        // A second activation gives no further message.
        menu->Form_Activate();
        QCOMPARE(AmbienteMenu::messaggi().size(), 1);
        QVERIFY(GestoreFinestre::Caricata(FormMenu::NomeFinestra));
        // The menu stays loaded, and the program does not end.
        QCOMPARE(AmbienteMenu::finito(), 0);
    }

    // Languages

    void menuDelleLingue()
    {
        FormMenu *menu = MostraMenu();
        const QList<QAction *> &voci = menu->mnuLanguage();
        // One entry for each language file, in alphabetical order, with the one in use checked.
        QCOMPARE(voci.size(), 2);
        QCOMPARE(voci.at(0)->text(), u"English"_s);
        QCOMPARE(voci.at(1)->text(), u"Italiano"_s);
        QVERIFY(!voci.at(0)->isChecked());
        QVERIFY(voci.at(1)->isChecked());
        QCOMPARE(menu->mnuConfigura()->text(), u"Configurazione"_s);

        voci.at(0)->trigger();
        // The choice moves the check mark and becomes both the current and the stored language.
        QVERIFY(voci.at(0)->isChecked());
        QVERIFY(!voci.at(1)->isChecked());
        QCOMPARE(Lingua::LinguaCorrente(), u"English"_s);
        QCOMPARE(Lingua::LinguaImpostata(), u"English"_s);
        // The menu bar, the title and the captions switch to the new language straight away.
        QCOMPARE(menu->mnuConfigura()->text(), u"Settings"_s);
        QCOMPARE(menu->windowTitle(), u"Main menu"_s);
        QCOMPARE(menu->Command1(0)->text(), u"True or false"_s);
    }

    void senzaLinguaImpostata()
    {
        // Without the stored choice and with the language state reset, the texts stay empty until
        // a language is picked from the menu.
        QVERIFY(QFile::remove(ambiente->Lingue() + u"LangSetting.ini"_s));
        Lingua::Azzera();
        FormMenu *menu = MostraMenu();
        QCOMPARE(menu->mnuLanguage().size(), 2);
        for (QAction *voce : menu->mnuLanguage())
            QVERIFY(!voce->isChecked());
        QCOMPARE(Testo(u"0065"_s), QString());
        menu->mnuLanguage().at(1)->trigger();
        QCOMPARE(Lingua::LinguaImpostata(), u"Italiano"_s);
        QCOMPARE(Testo(u"0065"_s), u"Vero o falso"_s);
    }

    void senzaFileDiLingua()
    {
        // With no language file left there is one message and a single entry, "(nessuna)".
        QVERIFY(QFile::remove(ambiente->Lingue() + u"Italiano.lng"_s));
        QVERIFY(QFile::remove(ambiente->Lingue() + u"English.lng"_s));
        FormMenu *menu = MostraMenu();
        QCOMPARE(AmbienteMenu::messaggi(),
                 QStringList{u"Non è presente alcun file di linguaggio!"_s});
        QCOMPARE(menu->mnuLanguage().size(), 1);
        QCOMPARE(menu->mnuLanguage().at(0)->text(), u"(nessuna)"_s);
        // The captions still show, equal to the Italian lower-case ones above.
        QCOMPARE(menu->Command1(0)->text(), u"\nvero o falso"_s);
    }

    // Menu bar

    void documentazione()
    {
        FormMenu *menu = MostraMenu();
        menu->mnuDocum()->trigger();
        // The manual opens from the program folder, and the menu stays loaded.
        QCOMPARE(Documenti::UltimoDocumento(),
                 Cartelle::CartellaApplicazione() + u"velmorandi.pdf"_s);
        QVERIFY(GestoreFinestre::Caricata(FormMenu::NomeFinestra));
    }

    void finestreDelMenu_data()
    {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<bool>("delMenu"); // registered by the start-up with the menu
        QTest::newRow("about") << u"mnuAbout"_s << u"FormInfo"_s << true;
        QTest::newRow("configuration") << u"mnuConfigura"_s << u"FormConfigura"_s << true;
        QTest::newRow("results") << u"mnuEserciziEseguiti"_s << u"FormEserciziEseguiti"_s << false;
    }
    void finestreDelMenu()
    {
        QFETCH(QString, voce);
        QFETCH(QString, finestra);
        QFETCH(bool, delMenu);
        // Each item is tried first without its window registered, then with it.
        for (bool esiste : {false, true}) {
            if (esiste && !GestoreFinestre::Caricata(FormMenu::NomeFinestra))
                MostraMenu();
            // The information and settings windows are already registered at start-up, so only the
            // results window is registered here.
            if (esiste && !delMenu)
                GestoreFinestre::Registra(finestra,
                                          [finestra] { return new FinestraDiProva(finestra); });
            FormMenu *menu = MostraMenu();
            QAction *azione = menu->findChild<QAction *>(voce);
            QVERIFY(azione);
            azione->trigger();
            const bool aperta = GestoreFinestre::Caricata(finestra);
            // The window opens when it is registered, in either pass for the menu's own windows;
            // the menu is unloaded exactly when the window opened.
            QCOMPARE(aperta, esiste || delMenu);
            QCOMPARE(bool(GestoreFinestre::Caricata(FormMenu::NomeFinestra)), !aperta);
            if (!aperta) {
                // When the window cannot open, the menu must not stay disabled or keep a wait
                // cursor.
                QVERIFY(menu->isEnabled());
                QVERIFY(menu->cursor().shape() != Qt::WaitCursor);
            }
            // Every window is unloaded before the next pass; the registration stays.
            GestoreFinestre::ScaricaTutte();
            Smaltisci();
        }
    }
};

QTEST_MAIN(TestFormMenu)
#include "tst_formmenu.moc"
