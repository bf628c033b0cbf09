// The users page of the configuration window: back to the default user,
// choosing an existing user, typing a new one; every switch saves the user
// left first, and no typed name reaches or replaces a file unasked.

#include "ambienteconfigura.h"

#include "nomenuovoutente.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>

class TestFormConfiguraUtenti : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void modificaUtente_elencoInMaiuscoloSenzaPredefinito();
    void sceltaDallElenco_salvaPrimaIlVecchioELeggeIlNuovo();
    void utentePredefinito_mostraLeSueImpostazioni();
    void nuovoUtente_letteraPerLettera();
    void nuovoUtente_soloSpazi_nonCambiaNulla();
    void nuovoUtente_caratteriVietati_data();
    void nuovoUtente_caratteriVietati();
    void nuovoUtente_incolla_rifiutaTuttoIlTesto();
    void nuovoUtente_nomeNonAncoraValido_restaIlPrecedente();
    void nuovoUtente_nomeEsistente_chiedePrimaDiPassare();
    void nuovoUtente_nomeEsistente_uscireNonSovrascrive();
    void nuovoUtente_nomeEsistente_chiestoLasciandoLaCasella();

  private:
    void scriviUtenti();
    void scegliOpzione(int i);
    void digita(const QString &testo);

    AmbienteConfigura *mondo = nullptr;
    template <class T> T *c(const QString &nome, int indice = -1) const
    {
        return mondo->Controllo<T>(nome, indice);
    }
};

void TestFormConfiguraUtenti::init()
{
    mondo = new AmbienteConfigura;
}

void TestFormConfiguraUtenti::cleanup()
{
    delete mondo;
    mondo = nullptr;
}

// _predefinito (sounds on) and anna (sounds off, automatic scanning).
void TestFormConfiguraUtenti::scriviUtenti()
{
    Impostazioni predefinito;
    // The default user's file is written with an upper-case .INI extension, so the later checks
    // prove it is found whatever the case of the extension.
    AmbienteConfigura::ScriviUtente(
        mondo->FileUtente(u"_predefinito"_s).replace(u".ini"_s, u".INI"_s), predefinito);
    Impostazioni anna;
    anna.SuoniAttivi = false;
    anna.ModoScansione = 2;
    AmbienteConfigura::ScriviUtente(mondo->FileUtente(u"anna"_s), anna);
    // The default user, with its .INI file, is made current and read, as at program start.
    Programma::Stato().ImpostaUtente(Utenti::Predefinito, u".INI"_s);
    Programma::Stato().LeggiImpostazioni();
}

void TestFormConfiguraUtenti::scegliOpzione(int i)
{
    mondo->Clicca(c<QRadioButton>(u"OptionUtente"_s, i));
}

void TestFormConfiguraUtenti::digita(const QString &testo)
{
    QTest::keyClicks(c<QLineEdit>(u"TextNuovoUtente"_s), testo);
}

void TestFormConfiguraUtenti::modificaUtente_elencoInMaiuscoloSenzaPredefinito()
{
    scriviUtenti();
    // A third user makes the list ordering visible.
    AmbienteConfigura::ScriviUtente(mondo->FileUtente(u"Bruno"_s), Impostazioni());
    mondo->Apri();
    scegliOpzione(1);
    auto *elenco = c<QListWidget>(u"ListModificaUtente"_s);
    QVERIFY(elenco->isEnabled());
    QVERIFY(!c<QLineEdit>(u"TextNuovoUtente"_s)->isEnabled());
    QStringList nomi;
    for (int i = 0; i < elenco->count(); ++i)
        nomi << elenco->item(i)->text();
    // The list shows the names in upper case and leaves out the default user.
    QCOMPARE(nomi, (QStringList{u"ANNA"_s, u"BRUNO"_s}));
    // No row is selected, so nothing is loaded until a name is clicked.
    QCOMPARE(elenco->currentRow(), -1);
    QCOMPARE(Programma::Stato().NomeUtente, Utenti::Predefinito);
}

void TestFormConfiguraUtenti::sceltaDallElenco_salvaPrimaIlVecchioELeggeIlNuovo()
{
    scriviUtenti();
    mondo->Apri();
    // A change for the default user, not yet in his file.
    mondo->Clicca(c<QCheckBox>(u"CheckSalvaUtente"_s));
    QVERIFY(mondo->Imp().SalvaUtente);
    // Changing option saves the user being left before anything else happens.
    scegliOpzione(1);
    // Choosing the option saved the default user.
    QVERIFY(AmbienteConfigura::LeggiUtente(
                mondo->FileUtente(u"_predefinito"_s).replace(u".ini"_s, u".INI"_s))
                ->SalvaUtente);

    auto *elenco = c<QListWidget>(u"ListModificaUtente"_s);
    // The click lands at the centre of the first row, ANNA, in viewport coordinates.
    QTest::mouseClick(elenco->viewport(), Qt::LeftButton, {},
                      elenco->visualItemRect(elenco->item(0)).center());
    const Programma &stato = Programma::Stato();
    QCOMPARE(stato.NomeUtente, u"ANNA"_s);
    // The name is shown in upper case, while the path is that of the lower-case file already on
    // disk.
    QCOMPARE(stato.PercorsoImpostazioni, mondo->FileUtente(u"anna"_s));
    QCOMPARE(c<QLabel>(u"Label4"_s)->text(), u"ANNA"_s);
    QVERIFY(!mondo->Imp().SuoniAttivi);
    QCOMPARE(int(mondo->Imp().ModoScansione), 2);
    // Anna's own file has SalvaUtente off, so the default user's change did not come along.
    QVERIFY(!mondo->Imp().SalvaUtente);
    QVERIFY(!c<QCheckBox>(u"CheckSalvaUtente"_s)->isChecked());
    QVERIFY(c<QRadioButton>(u"Option4"_s, 2)->isChecked());
    QVERIFY(!c<QCheckBox>(u"CheckSuoni"_s)->isChecked());

    // Anna's change reaches her own file, the one found whatever its case.
    mondo->Clicca(c<QCheckBox>(u"CheckSalvaUtente"_s));
    mondo->finestra->findChild<QMenuBar *>()->actions().value(0)->trigger();
    QVERIFY(AmbienteConfigura::LeggiUtente(mondo->FileUtente(u"anna"_s))->SalvaUtente);
    // No second file is made for the upper-case name.
    QVERIFY(!QFile::exists(mondo->FileUtente(u"ANNA"_s)));
}

void TestFormConfiguraUtenti::utentePredefinito_mostraLeSueImpostazioni()
{
    scriviUtenti();
    // Anna is the current user when the window opens.
    Programma::Stato().ImpostaUtente(u"anna"_s);
    Programma::Stato().LeggiImpostazioni();
    mondo->Apri();
    mondo->Clicca(c<QCheckBox>(u"CheckSalvaUtente"_s)); // anna's change
    scegliOpzione(1);
    // Going through option 1 and back to 0 switches to the default user, and Anna's change is
    // saved on the way out.
    scegliOpzione(0);
    const Programma &stato = Programma::Stato();
    QCOMPARE(stato.NomeUtente, Utenti::Predefinito);
    QVERIFY(stato.PercorsoImpostazioni.endsWith(u"_predefinito.INI"_s));
    QCOMPARE(c<QLabel>(u"Label4"_s)->text(), Utenti::Predefinito);
    QVERIFY(mondo->Imp().SuoniAttivi);
    QVERIFY(c<QCheckBox>(u"CheckSuoni"_s)->isChecked());
    // The list is disabled when the default user is chosen.
    QVERIFY(!c<QWidget>(u"ListModificaUtente"_s)->isEnabled());
    QVERIFY(AmbienteConfigura::LeggiUtente(mondo->FileUtente(u"anna"_s))->SalvaUtente);
}

void TestFormConfiguraUtenti::nuovoUtente_letteraPerLettera()
{
    scriviUtenti();
    mondo->Imp().DimensioneFont = 31; // the settings in use go with the new user
    mondo->Apri();
    // Option 2 enables the text box and gives it the focus.
    scegliOpzione(2);
    auto *testo = c<QLineEdit>(u"TextNuovoUtente"_s);
    QVERIFY(testo->isEnabled());
    QVERIFY(testo->hasFocus());
    QVERIFY(!c<QWidget>(u"ListModificaUtente"_s)->isEnabled());
    const QStringList prima = QDir(Cartelle::CartellaImpostazioni()).entryList(QDir::Files);
    QString atteso;
    // After each key the current user is the text so far ("L", "Lu", …, "Luca B"), and the path
    // and the label follow.
    for (const QChar lettera : u"Luca B"_s) {
        atteso += lettera;
        QTest::keyClick(testo, lettera.toLatin1());
        QCOMPARE(Programma::Stato().NomeUtente, atteso);
        QCOMPARE(Programma::Stato().PercorsoImpostazioni, mondo->FileUtente(atteso));
        QCOMPARE(c<QLabel>(u"Label4"_s)->text(), atteso);
    }
    // Nothing is written while typing.
    QCOMPARE(QDir(Cartelle::CartellaImpostazioni()).entryList(QDir::Files), prima);
    QVERIFY(mondo->Domande().isEmpty());
    mondo->finestra->findChild<QMenuBar *>()->actions().value(0)->trigger();
    const auto letto = AmbienteConfigura::LeggiUtente(mondo->FileUtente(u"Luca B"_s));
    QVERIFY(letto);
    QCOMPARE(int(letto->DimensioneFont), 31);
    // On closing, exactly one file is added: the new user's.
    QCOMPARE(QDir(Cartelle::CartellaImpostazioni()).entryList(QDir::Files).size(),
             prima.size() + 1);
}

void TestFormConfiguraUtenti::nuovoUtente_soloSpazi_nonCambiaNulla()
{
    mondo->Apri();
    scegliOpzione(2);
    // A name of spaces only changes neither the user nor the label.
    digita(u"   "_s);
    QCOMPARE(Programma::Stato().NomeUtente, Utenti::Predefinito);
    QCOMPARE(c<QLabel>(u"Label4"_s)->text(), Utenti::Predefinito);
    // Emptied again after a name: the user before the new name comes back.
    digita(u"Eva"_s);
    // Leading spaces are kept in the name.
    QCOMPARE(Programma::Stato().NomeUtente, u"   Eva"_s);
    auto *testo = c<QLineEdit>(u"TextNuovoUtente"_s);
    // Six backspaces remove the three spaces and the three letters.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(testo, Qt::Key_Backspace);
    QCOMPARE(testo->text(), QString());
    QCOMPARE(Programma::Stato().NomeUtente, Utenti::Predefinito);
    QVERIFY(Programma::Stato().PercorsoImpostazioni.endsWith(u"_predefinito.INI"_s));
}

void TestFormConfiguraUtenti::nuovoUtente_caratteriVietati_data()
{
    QTest::addColumn<QString>("carattere");
    // There is one data row for each forbidden character, named after that character.
    for (const QChar c : NomeNuovoUtente::CaratteriVietati)
        QTest::addRow("%c", char(c.unicode())) << QString(c);
}

void TestFormConfiguraUtenti::nuovoUtente_caratteriVietati()
{
    QFETCH(QString, carattere);
    mondo->Apri();
    scegliOpzione(2);
    digita(u"Ann"_s);
    digita(carattere);
    auto *testo = c<QLineEdit>(u"TextNuovoUtente"_s);
    QCOMPARE(testo->text(), u"Ann"_s);
    // The refused character is not inserted and the cursor stays after "Ann".
    QCOMPARE(testo->cursorPosition(), 3);
    QCOMPARE(Programma::Stato().NomeUtente, u"Ann"_s);
    const auto domande = mondo->Domande();
    QCOMPARE(domande.size(), 1);
    QCOMPARE(domande[0].icona, QMessageBox::Warning);
    // The warning lists all the forbidden characters.
    QVERIFY2(domande[0].testo.contains(u"/ \\ : * ? \" < > |"_s), qPrintable(domande[0].testo));
    // Typing goes on after the refusal.
    digita(u"a"_s);
    QCOMPARE(Programma::Stato().NomeUtente, u"Anna"_s);
}

void TestFormConfiguraUtenti::nuovoUtente_incolla_rifiutaTuttoIlTesto()
{
    mondo->Apri();
    scegliOpzione(2);
    digita(u"Eva"_s);
    // Each text holds a forbidden character or a tab. The whole paste is refused, and the box and
    // the user stay "Eva".
    for (const QString &incollato : {u"../../x"_s, u"a\tb"_s}) {
        QGuiApplication::clipboard()->setText(incollato);
        QTest::keyClick(c<QLineEdit>(u"TextNuovoUtente"_s), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(c<QLineEdit>(u"TextNuovoUtente"_s)->text(), u"Eva"_s);
        QCOMPARE(Programma::Stato().NomeUtente, u"Eva"_s);
    }
    // One warning is shown for each refused paste.
    QCOMPARE(mondo->Domande().size(), 2);
}

void TestFormConfiguraUtenti::nuovoUtente_nomeNonAncoraValido_restaIlPrecedente()
{
    mondo->Apri();
    scegliOpzione(2);
    auto *avviso = c<QLabel>(u"LabelAvvisoUtente"_s);
    // A name ending in a dot is not taken; the notice mentions the dot and the previous user
    // stays.
    digita(u"Lu."_s);
    QCOMPARE(Programma::Stato().NomeUtente, Utenti::Predefinito);
    QVERIFY(avviso->text().contains(u"punto"_s));
    QVERIFY(avviso->isVisible());
    digita(u"ca"_s);
    // Once the dot is inside the name, the name is taken and the notice is cleared.
    QCOMPARE(Programma::Stato().NomeUtente, u"Lu.ca"_s);
    QCOMPARE(avviso->text(), QString());
    QVERIFY(mondo->Domande().isEmpty());
}

void TestFormConfiguraUtenti::nuovoUtente_nomeEsistente_chiedePrimaDiPassare()
{
    scriviUtenti();
    // The raw bytes of Anna's file are kept to prove below that they are not rewritten.
    const QByteArray fileAnna = [this] {
        QByteArray b;
        Ansi::Leggi(mondo->FileUtente(u"anna"_s), &b, nullptr);
        return b;
    }();
    mondo->Apri();
    mondo->Clicca(c<QCheckBox>(u"CheckSalvaUtente"_s)); // the default user's change
    scegliOpzione(2);
    digita(u"Anna"_s);
    // "A", "An", "Ann" were new names; "Anna" is an existing user: not taken.
    QCOMPARE(Programma::Stato().NomeUtente, Utenti::Predefinito);
    QVERIFY(c<QLabel>(u"LabelAvvisoUtente"_s)->text().contains(u"anna"_s));
    QVERIFY(mondo->Domande().isEmpty());

    // Return asks whether to switch to the existing user. Answering No keeps the default user.
    mondo->rispostaDomanda = QMessageBox::No;
    QTest::keyClick(c<QLineEdit>(u"TextNuovoUtente"_s), Qt::Key_Return);
    QCOMPARE(mondo->Domande().size(), 1);
    QCOMPARE(mondo->Domande()[0].icona, QMessageBox::Question);
    QVERIFY(mondo->Domande()[0].testo.contains(u"anna"_s));
    QCOMPARE(Programma::Stato().NomeUtente, Utenti::Predefinito);

    mondo->rispostaDomanda = QMessageBox::Yes;
    QTest::keyClick(c<QLineEdit>(u"TextNuovoUtente"_s), Qt::Key_Return);
    QCOMPARE(mondo->Domande().size(), 2);
    // Answering Yes switches to Anna: upper-case name, lower-case file.
    QCOMPARE(Programma::Stato().NomeUtente, u"ANNA"_s);
    QCOMPARE(Programma::Stato().PercorsoImpostazioni, mondo->FileUtente(u"anna"_s));
    // Anna's own settings, read and not replaced; the default user was saved.
    QVERIFY(!mondo->Imp().SuoniAttivi);
    QVERIFY(!c<QCheckBox>(u"CheckSuoni"_s)->isChecked());
    QByteArray dopo;
    QVERIFY(Ansi::Leggi(mondo->FileUtente(u"anna"_s), &dopo, nullptr));
    QCOMPARE(dopo, fileAnna);
    QVERIFY(AmbienteConfigura::LeggiUtente(
                mondo->FileUtente(u"_predefinito"_s).replace(u".ini"_s, u".INI"_s))
                ->SalvaUtente);
    // The text box is emptied after the switch.
    QCOMPARE(c<QLineEdit>(u"TextNuovoUtente"_s)->text(), QString());
}

void TestFormConfiguraUtenti::nuovoUtente_nomeEsistente_uscireNonSovrascrive()
{
    scriviUtenti();
    const auto annaPrima = AmbienteConfigura::LeggiUtente(mondo->FileUtente(u"anna"_s));
    mondo->Apri();
    scegliOpzione(2);
    // The trailing space does not stop the match with Anna, so the name is not taken and the
    // default user stays current.
    digita(u"ANNA "_s);
    mondo->Imp().DimensioneFont = 40; // a change made meanwhile
    mondo->finestra->findChild<QMenuBar *>()->actions().value(0)->trigger();
    // Leaving the window asks nothing.
    QVERIFY(mondo->Domande().isEmpty());
    QVERIFY(AmbienteConfigura::LeggiUtente(mondo->FileUtente(u"anna"_s)) == annaPrima);
    QVERIFY(!QFile::exists(mondo->FileUtente(u"ANNA "_s)));
    const auto predefinito = AmbienteConfigura::LeggiUtente(
        mondo->FileUtente(u"_predefinito"_s).replace(u".ini"_s, u".INI"_s));
    // The change made meanwhile goes to the default user's file, not to Anna's.
    QCOMPARE(int(predefinito->DimensioneFont), 40);
}

void TestFormConfiguraUtenti::nuovoUtente_nomeEsistente_chiestoLasciandoLaCasella()
{
    scriviUtenti();
    FormConfigura *f = mondo->Apri();
    // The window must be active for the focus changes below to reach its controls.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    scegliOpzione(2);
    digita(u"anna"_s);
    QVERIFY(mondo->Domande().isEmpty());
    mondo->rispostaDomanda = QMessageBox::No;
    // Going on to another control of the window ends the typing: asked once.
    c<QCheckBox>(u"CheckSalvaUtente"_s)->setFocus(Qt::TabFocusReason);
    QCOMPARE(mondo->Domande().size(), 1);
    // Coming back to the box and leaving again with the same text asks nothing more.
    c<QLineEdit>(u"TextNuovoUtente"_s)->setFocus(Qt::TabFocusReason);
    c<QCheckBox>(u"CheckSalvaUtente"_s)->setFocus(Qt::TabFocusReason);
    QCOMPARE(mondo->Domande().size(), 1);
    QCOMPARE(Programma::Stato().NomeUtente, Utenti::Predefinito);
}

QTEST_MAIN(TestFormConfiguraUtenti)
#include "tst_formconfigura_utenti.moc"
