// The configuration window, driven as a teacher would: opening on the users
// page, the tabs, the settings shown in the controls, the check boxes, and
// leaving with "Esci" (the 43-line file written, the menu shown again).

#include "ambienteconfigura.h"

#include "colorevb.h"
#include "regoleconfigurazione.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

class TestFormConfigura : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void apertura_paginaGiocatoriEUtenteInUso();
    void schede_mostranoUnaPaginaPerVolta();
    void impostaConfigurazioni_mostraLeImpostazioni();
    void caselle_scrivonoLaLoroImpostazione_data();
    void caselle_scrivonoLaLoroImpostazione();
    void esci_scriveIlFileETornaAlMenu();
    void esci_ogniImpostazioneModificabileArrivaAlFile();
    void esci_erroreDiScrittura_avvisaEProsegue();

  private:
    AmbienteConfigura *mondo = nullptr;
    // Shorthand for mondo->Controllo. The index defaults to -1 and is given for controls that
    // share one name, such as Option4 with 0 to 2.
    template <class T> T *c(const QString &nome, int indice = -1) const
    {
        return mondo->Controllo<T>(nome, indice);
    }
};

// Each test builds its own AmbienteConfigura and deletes it in cleanup, so settings, answers and
// windows do not carry over.
void TestFormConfigura::init()
{
    mondo = new AmbienteConfigura;
}

void TestFormConfigura::cleanup()
{
    delete mondo;
    mondo = nullptr;
}

void TestFormConfigura::apertura_paginaGiocatoriEUtenteInUso()
{
    // The user is set before opening, because the window reads it into Label4 when it opens.
    Programma::Stato().ImpostaUtente(u"Giulia"_s);
    FormConfigura *f = mondo->Apri();
    QVERIFY(f);
    QVERIFY(f->isVisible());
    // The window fills the screen.
    QCOMPARE(f->size(), f->screen()->size());
    QCOMPARE(f->windowTitle(), u"Configurazione"_s);
    QCOMPARE(c<QLabel>(u"Label4"_s)->text(), u"Giulia"_s);
    auto *schede = c<QTabBar>(u"TabStrip1"_s);
    QCOMPARE(schede->currentIndex(), 0);
    QCOMPARE(schede->count(), 6);
    QCOMPARE(schede->tabText(4), u"Suoni "_s);
    QCOMPARE(schede->tabText(5), u"Modalità di input"_s);
    QVERIFY(c<QFrame>(u"FrameUtente"_s)->isVisible());
    // The users page in its design state, whoever the current user is.
    QVERIFY(c<QRadioButton>(u"OptionUtente"_s, 0)->isChecked());
    QVERIFY(!c<QWidget>(u"ListModificaUtente"_s)->isEnabled());
    QVERIFY(!c<QWidget>(u"TextNuovoUtente"_s)->isEnabled());
    // The language file's texts, the trailing blank kept.
    QCOMPARE(c<QRadioButton>(u"Option4"_s, 1)->text(), u"Scansione manuale - spazio e invio "_s);
    QCOMPARE(f->menuBar()->actions().value(0)->text(), u"&Esci"_s);
}

void TestFormConfigura::schede_mostranoUnaPaginaPerVolta()
{
    mondo->Apri();
    const QStringList frame = {u"FrameUtente"_s, u"FrameLodrine"_s, u"FrameScelteDid"_s,
                               u"FrameFonts"_s,  u"FrameSuoni"_s,   u"FramePunt"_s};
    // An out-of-order sequence, so every page is reached from a different one. Page numbers start
    // at 1 and frame indexes at 0, hence n - 1.
    for (int n : {3, 6, 2, 5, 4, 1}) {
        mondo->Pagina(n);
        for (int i = 0; i < frame.size(); ++i)
            QCOMPARE(c<QFrame>(frame[i])->isVisible(), i == n - 1);
    }
}

void TestFormConfigura::impostaConfigurazioni_mostraLeImpostazioni()
{
    // Settings are changed before Apri, since the test expects the controls to show them as the
    // window opens.
    Impostazioni &imp = mondo->Imp();
    imp.SuoniAttivi = false;
    imp.LivelloAutomatico = true;
    imp.SalvaUtente = true;
    imp.DisabilitaMousePersonalizzato = true;
    // Colours are stored as 0xBBGGRR with red in the low byte: 0x0000CC shows as QColor(0xCC, 0,
    // 0), and 0xFF0000 is blue.
    imp.ColoreEvidenziato = 0x00FF00; // green
    imp.ColoreCasuale = false;
    imp.ColoreSfondo = 0x0000CC; // dark red
    imp.TipoScrittura = u"maiuscolo"_s;
    imp.NomeFont = u"Serif"_s;
    imp.DimensioneFont = 30;
    imp.ColoreTesto = 0xFF0000; // blue
    mondo->Apri();

    QVERIFY(!c<QCheckBox>(u"CheckSuoni"_s)->isChecked());
    QVERIFY(c<QCheckBox>(u"Check1"_s)->isChecked());
    QVERIFY(c<QCheckBox>(u"CheckSalvaUtente"_s)->isChecked());
    QVERIFY(c<QCheckBox>(u"CheckDisabilitaMousePersonalizzato"_s)->isChecked());
    // ColoreEvidenziato appears as the Command1 button colour.
    QCOMPARE(c<QPushButton>(u"Command1"_s)->palette().color(QPalette::Button), QColor(Qt::green));
    QVERIFY(c<QRadioButton>(u"OptionColoreCasualeFisso"_s, 1)->isChecked());
    QVERIFY(c<QPushButton>(u"CommandSceltaColori"_s)->isEnabled());
    QCOMPARE(c<QFrame>(u"FrameFonts"_s)->palette().color(QPalette::Window), QColor(0xCC, 0, 0));
    QCOMPARE(c<QFrame>(u"FrameLodrine"_s)->palette().color(QPalette::Window), QColor(0xCC, 0, 0));
    QVERIFY(c<QRadioButton>(u"maiuscolo"_s)->isChecked());
    // Both LabelFontSelezionato samples follow TipoScrittura maiuscolo, so their text is upper
    // case, along with the font and the text colour.
    for (int i : {0, 1}) {
        auto *esempio = c<QLabel>(u"LabelFontSelezionato"_s, i);
        QCOMPARE(esempio->text(), u"ESEMPIO DI FONT E COLORE DEL TESTO"_s);
        QCOMPARE(esempio->font().family(), u"Serif"_s);
        QCOMPARE(esempio->font().pointSize(), 30);
        QCOMPARE(esempio->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }
    QVERIFY(c<QRadioButton>(u"Option4"_s, 0)->isChecked());
}

void TestFormConfigura::caselle_scrivonoLaLoroImpostazione_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("casella");
    // The index into the campi array built in the test.
    QTest::addColumn<int>("campo");
    QTest::newRow("sounds") << 5 << u"CheckSuoni"_s << 0;
    QTest::newRow("automatic levels") << 3 << u"Check1"_s << 1;
    QTest::newRow("results log") << 1 << u"CheckSalvaUtente"_s << 2;
    QTest::newRow("system pointer") << 6 << u"CheckDisabilitaMousePersonalizzato"_s << 3;
}

void TestFormConfigura::caselle_scrivonoLaLoroImpostazione()
{
    QFETCH(int, pagina);
    QFETCH(QString, casella);
    QFETCH(int, campo);
    Impostazioni &imp = mondo->Imp();
    const std::array<bool *, 4> campi = {&imp.SuoniAttivi, &imp.LivelloAutomatico, &imp.SalvaUtente,
                                         &imp.DisabilitaMousePersonalizzato};
    mondo->Apri();
    mondo->Pagina(pagina);
    auto *box = c<QCheckBox>(casella);
    // A mouse click and then Space each flip the setting at once. The box and the field must stay
    // in step, and two flips bring back the starting value.
    const bool prima = *campi[campo];
    QCOMPARE(box->isChecked(), prima);
    mondo->Clicca(box);
    QCOMPARE(*campi[campo], !prima);
    QCOMPARE(box->isChecked(), !prima);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(*campi[campo], prima);
}

void TestFormConfigura::esci_scriveIlFileETornaAlMenu()
{
    FormConfigura *f = mondo->Apri();
    const QPointer<FormConfigura> guardia(f);
    mondo->Pagina(5);
    mondo->Clicca(c<QCheckBox>(u"CheckSuoni"_s));
    const QString file = Programma::Stato().PercorsoImpostazioni;
    // The file does not exist before leaving, so it can only be written by Esci.
    QVERIFY(!QFile::exists(file));
    // The first menu action is Esci.
    f->findChild<QMenuBar *>()->actions().value(0)->trigger();
    QCOMPARE(FormMenuProva::attivazioni(), 1);
    QVERIFY(GestoreFinestre::Caricata(u"FormMenu"_s));
    QVERIFY(!GestoreFinestre::Caricata(FormConfigura::NomeFinestra));
    // Processing deferred deletes lets the guard show that the window was destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guardia.isNull());

    QByteArray byte;
    QVERIFY(Ansi::Leggi(file, &byte, nullptr));
    // The file has 43 CRLF lines, and the first is False after the sounds box was clicked.
    QCOMPARE(byte.count("\r\n"), 43);
    QCOMPARE(Ansi::Righe(byte).value(0), u"False"_s);
    // The whole file is byte-for-byte equal to what TestoFile gives for the settings in memory.
    QCOMPARE(byte, mondo->Imp().TestoFile());
}

void TestFormConfigura::esci_ogniImpostazioneModificabileArrivaAlFile()
{
    FormConfigura *f = mondo->Apri();
    mondo->Clicca(c<QCheckBox>(u"CheckSalvaUtente"_s));
    mondo->Pagina(2);
    mondo->Clicca(c<QRadioButton>(u"Option2"_s, 3));
    // Answers queued for the text prompts that clicking coloured box 132 opens. They become its
    // name, read back at Colori(3, 2) as celesti.
    mondo->risposteInput = {u"celeste"_s, u"celesti"_s, u"celeste"_s, u"celesti"_s};
    QTest::mouseClick(f->findChildren<QWidget *>(u"CasellaColorata"_s).value(132), Qt::LeftButton);
    mondo->Pagina(3);
    mondo->Clicca(c<QCheckBox>(u"Check1"_s));
    mondo->Clicca(c<QRadioButton>(u"maiuscolo"_s));
    mondo->Pagina(4);
    mondo->Clicca(c<QRadioButton>(u"OptionColoreCasualeFisso"_s, 1));
    // Each button gets a different colour from the colour dialog (mondo->colore), so each setting
    // can be told apart in the file.
    const std::array<std::pair<QString, QColor>, 5> colori = {{
        {u"Command1"_s, QColor(1, 2, 3)},
        {u"CommandSceltaColoreBottoni"_s, QColor(4, 5, 6)},
        {u"CommandSceltaColoreFont"_s, QColor(7, 8, 9)},
        {u"CommandSceltaSfondoTesto"_s, QColor(10, 11, 12)},
        {u"CommandSceltaColori"_s, QColor(13, 14, 15)},
    }};
    for (const auto &[pulsante, colore] : colori) {
        mondo->colore = colore;
        mondo->Clicca(c<QPushButton>(pulsante));
    }
    mondo->carattere = QFont(u"Serif"_s, 17);
    mondo->Clicca(c<QPushButton>(u"CommandSceltaFont"_s));
    mondo->Pagina(5);
    mondo->Clicca(c<QCheckBox>(u"CheckSuoni"_s));
    mondo->Pagina(6);
    mondo->Clicca(c<QCheckBox>(u"CheckDisabilitaMousePersonalizzato"_s));
    mondo->Clicca(c<QRadioButton>(u"Option4"_s, 2));
    c<QScrollBar>(u"HScroll3"_s)->setFocus();
    // End moves the scroll bar to its maximum, read back as speed 60.
    QTest::keyClick(c<QScrollBar>(u"HScroll3"_s), Qt::Key_End);

    const QString file = Programma::Stato().PercorsoImpostazioni;
    f->findChild<QMenuBar *>()->actions().value(0)->trigger();
    const auto letto = AmbienteConfigura::LeggiUtente(file);
    QVERIFY(letto);
    QCOMPARE(letto->SuoniAttivi, false);
    QCOMPARE(letto->DisabilitaMousePersonalizzato, true);
    QCOMPARE(int(letto->ModoScansione), 2);
    QCOMPARE(int(letto->VelocitaScansione), 60);
    QCOMPARE(letto->Colori(3, 0), u"99CCFF"_s);
    QCOMPARE(letto->Colori(3, 2), u"celesti"_s);
    // QColor(13, 14, 15) is stored with red low: 0x0F0E0D.
    QCOMPARE(letto->ColoreSfondo, double(0x0F0E0D));
    QCOMPARE(letto->TipoScrittura, u"maiuscolo"_s);
    QCOMPARE(letto->NomeFont, u"Serif"_s);
    QCOMPARE(letto->NomeFontUtente, u"Serif"_s);
    QCOMPARE(int(letto->DimensioneFont), 17);
    QCOMPARE(letto->ColoreTesto, double(0x090807));
    QCOMPARE(letto->ColorePulsanti, double(0x060504));
    QCOMPARE(letto->ColoreCasuale, false);
    QCOMPARE(letto->ColoreEvidenziato, double(0x030201));
    QCOMPARE(letto->ColoreSfondoTesto, double(0x0C0B0A));
    QCOMPARE(letto->LivelloAutomatico, true);
    QCOMPARE(letto->SalvaUtente, true);
}

void TestFormConfigura::esci_erroreDiScrittura_avvisaEProsegue()
{
    FormConfigura *f = mondo->Apri();
    // Points at a subfolder this test does not create, so saving is expected to fail.
    Programma::Stato().PercorsoImpostazioni =
        Cartelle::CartellaImpostazioni() + u"manca/_predefinito.INI"_s;
    f->findChild<QMenuBar *>()->actions().value(0)->trigger();
    // The failure must produce exactly one warning box, whose text names the settings file's user.
    const auto domande = mondo->Domande();
    QCOMPARE(domande.size(), 1);
    QCOMPARE(domande[0].icona, QMessageBox::Warning);
    QVERIFY2(domande[0].testo.startsWith(
                 u"Non è stato possibile salvare le impostazioni di _predefinito."_s),
             qPrintable(domande[0].testo));
    // Even after the failed save, the menu is shown again and the configuration window is
    // unloaded.
    QCOMPARE(FormMenuProva::attivazioni(), 1);
    QVERIFY(!GestoreFinestre::Caricata(FormConfigura::NomeFinestra));
}

QTEST_MAIN(TestFormConfigura)
#include "tst_formconfigura.moc"
