// The configuration window's choices: the input modes and the speed bar
// (with stored values out of range), the lettering and font rules, and the
// colour buttons.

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

class TestFormConfiguraScelte : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void modalita_mostraENascondeBarraECursore_data();
    void modalita_mostraENascondeBarraECursore();
    void barraVelocita_da1a60ConISecondi();
    void valoriFuoriScala_mostratiAiLimitiENonPersi_data();
    void valoriFuoriScala_mostratiAiLimitiENonPersi();
    void corsivo_apertoEChiusoConservaIlCarattereDellUtente();
    void scrittura_sceltaDallUtente_data();
    void scrittura_sceltaDallUtente();
    void carattere_sceltoENonInCorsivo();
    void carattere_inCorsivoAvvisaERestaLerka();
    void carattere_annullato_nonCambiaNulla();
    void pulsantiColore_data();
    void pulsantiColore();
    void sfondoFinestre_variOFisso();

  private:
    AmbienteConfigura *mondo = nullptr;
    template <class T> T *c(const QString &nome, int indice = -1) const
    {
        return mondo->Controllo<T>(nome, indice);
    }
};

void TestFormConfiguraScelte::init()
{
    mondo = new AmbienteConfigura;
}

void TestFormConfiguraScelte::cleanup()
{
    delete mondo;
    mondo = nullptr;
}

// The mode is also the index of its radio button. The speed bar shows only with automatic
// scanning, and the cursor checkbox only with the mouse.
void TestFormConfiguraScelte::modalita_mostraENascondeBarraECursore_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("barra");
    QTest::addColumn<bool>("cursore");
    QTest::newRow("mouse") << 0 << false << true;
    QTest::newRow("manual scanning") << 1 << false << false;
    QTest::newRow("automatic scanning") << 2 << true << false;
    QTest::newRow("keyboard") << 3 << false << false;
}

void TestFormConfiguraScelte::modalita_mostraENascondeBarraECursore()
{
    QFETCH(int, modo);
    QFETCH(bool, barra);
    QFETCH(bool, cursore);
    // A speed of 6 is stored, so the bar and its label have a known value to show when they
    // appear.
    mondo->Imp().VelocitaScansione = 6;
    // The starting mode always differs from the one clicked: 2 for the mouse row and 0 for the
    // others. Each click is therefore a real change.
    mondo->Imp().ModoScansione = modo == 0 ? 2 : 0;
    mondo->Apri();
    mondo->Pagina(6);
    mondo->Clicca(c<QRadioButton>(u"Option4"_s, modo));
    QCOMPARE(int(mondo->Imp().ModoScansione), modo);
    QVERIFY(c<QRadioButton>(u"Option4"_s, modo)->isChecked());
    QCOMPARE(c<QScrollBar>(u"HScroll3"_s)->isVisible(), barra);
    QCOMPARE(c<QLabel>(u"Label7"_s)->isVisible(), barra);
    QCOMPARE(c<QCheckBox>(u"CheckDisabilitaMousePersonalizzato"_s)->isVisible(), cursore);
    if (barra) {
        QCOMPARE(c<QScrollBar>(u"HScroll3"_s)->value(), 6);
        // Each step is 0.25 seconds, so 6 shows as "1.50" with the system's decimal separator.
        QCOMPARE(c<QLabel>(u"Label7"_s)->text(),
                 u"Velocità scansione: 1"_s + QLocale::system().decimalPoint() + u"50 secondi"_s);
    }
    // Label1 stays visible in every mode.
    QVERIFY(c<QLabel>(u"Label1"_s)->isVisible());
}

void TestFormConfiguraScelte::barraVelocita_da1a60ConISecondi()
{
    mondo->Imp().ModoScansione = 2;
    mondo->Apri();
    mondo->Pagina(6);
    auto *barra = c<QScrollBar>(u"HScroll3"_s);
    QCOMPARE(barra->minimum(), 1);
    QCOMPARE(barra->maximum(), 60);
    const QString punto = QLocale::system().decimalPoint();
    barra->setFocus();
    QTest::keyClick(barra, Qt::Key_Home);
    QCOMPARE(int(mondo->Imp().VelocitaScansione), 1);
    // The lowest step, 1, is shown as 0.25 seconds.
    QCOMPARE(c<QLabel>(u"Label7"_s)->text(), u"Velocità scansione: 0"_s + punto + u"25 secondi"_s);
    QTest::keyClick(barra, Qt::Key_End);
    QCOMPARE(int(mondo->Imp().VelocitaScansione), 60);
    // The highest step, 60, is shown as 15.00 seconds.
    QCOMPARE(c<QLabel>(u"Label7"_s)->text(), u"Velocità scansione: 15"_s + punto + u"00 secondi"_s);
    // Right at the top stays at 60, because the bar stops at its maximum.
    QTest::keyClick(barra, Qt::Key_Right);
    QCOMPARE(int(mondo->Imp().VelocitaScansione), 60);
    QTest::keyClick(barra, Qt::Key_Left);
    QCOMPARE(int(mondo->Imp().VelocitaScansione), 59);
    // PageDown moves by a page step of 4: 59 becomes 55.
    QTest::keyClick(barra, Qt::Key_PageDown);
    QCOMPARE(int(mondo->Imp().VelocitaScansione), 55);
    QTest::keyClick(barra, Qt::Key_Right);
    QCOMPARE(int(mondo->Imp().VelocitaScansione), 56);
}

void TestFormConfiguraScelte::valoriFuoriScala_mostratiAiLimitiENonPersi_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("velocita");
    QTest::addColumn<int>("modoMostrato");
    QTest::addColumn<int>("velocitaMostrata");
    // Out-of-range speeds are shown at the nearest end of the bar (0 shows as 1, 200 as 60).
    // Out-of-range modes show the nearest radio (7 as 3, -2 as 0).
    QTest::newRow("speed 0") << 2 << 0 << 2 << 1;
    QTest::newRow("speed 200") << 2 << 200 << 2 << 60;
    QTest::newRow("mode 7") << 7 << 4 << 3 << 4;
    QTest::newRow("mode -2") << -2 << 4 << 0 << 4;
}

void TestFormConfiguraScelte::valoriFuoriScala_mostratiAiLimitiENonPersi()
{
    QFETCH(int, modo);
    QFETCH(int, velocita);
    QFETCH(int, modoMostrato);
    QFETCH(int, velocitaMostrata);
    // The settings fields are 16-bit, hence the casts.
    mondo->Imp().ModoScansione = qint16(modo);
    mondo->Imp().VelocitaScansione = qint16(velocita);
    FormConfigura *f = mondo->Apri();
    mondo->Pagina(6);
    QVERIFY(c<QRadioButton>(u"Option4"_s, modoMostrato)->isChecked());
    // Only automatic scanning shows the bar and the seconds label, so the speed can be checked
    // only in that row.
    if (modoMostrato == 2) {
        QCOMPARE(c<QScrollBar>(u"HScroll3"_s)->value(), velocitaMostrata);
        QVERIFY(c<QLabel>(u"Label7"_s)
                    ->text()
                    .contains(RegoleConfigurazione::Secondi(velocitaMostrata, QLocale::system())));
    }
    // Showing is no choice: the stored values survive, up to the file.
    f->ImpostaConfigurazioni();
    QCOMPARE(int(mondo->Imp().ModoScansione), modo);
    QCOMPARE(int(mondo->Imp().VelocitaScansione), velocita);
    // The first action of the menu bar closes the window and writes the file; reading it back must
    // give the raw stored values.
    f->findChild<QMenuBar *>()->actions().value(0)->trigger();
    const auto letto = AmbienteConfigura::LeggiUtente(Programma::Stato().PercorsoImpostazioni);
    QVERIFY(letto);
    QCOMPARE(int(letto->ModoScansione), modo);
    QCOMPARE(int(letto->VelocitaScansione), velocita);
}

void TestFormConfiguraScelte::corsivo_apertoEChiusoConservaIlCarattereDellUtente()
{
    Impostazioni &imp = mondo->Imp();
    // In cursive the font in use is Lerka1, while the user's own font is kept apart in
    // NomeFontUtente.
    imp.TipoScrittura = u"corsivo"_s;
    imp.NomeFont = u"Lerka1"_s;
    imp.NomeFontUtente = u"Verdana"_s;
    FormConfigura *f = mondo->Apri();
    mondo->Pagina(3);
    // The cursive option is drawn in the font it stands for.
    QVERIFY(c<QRadioButton>(u"corsivo"_s)->isChecked());
    QCOMPARE(c<QRadioButton>(u"corsivo"_s)->font().family(), u"Lerka1"_s);
    // Choosing cursive again is no change either.
    mondo->Clicca(c<QRadioButton>(u"corsivo"_s));
    // Closing writes the file, and both font names must come through unchanged.
    f->findChild<QMenuBar *>()->actions().value(0)->trigger();
    const auto letto = AmbienteConfigura::LeggiUtente(Programma::Stato().PercorsoImpostazioni);
    QVERIFY(letto);
    QCOMPARE(letto->NomeFont, u"Lerka1"_s);
    QCOMPARE(letto->NomeFontUtente, u"Verdana"_s);

    // Opened again: small letters bring the user's own font back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The closed window was deleted by the deferred events just sent, so Apri builds a new one
    // from the saved state.
    mondo->Apri();
    mondo->Pagina(3);
    mondo->Clicca(c<QRadioButton>(u"minuscolo"_s));
    QCOMPARE(imp.TipoScrittura, u"minuscolo"_s);
    // Small letters put the user's own font back as the font in use, and the sample label shows
    // it.
    QCOMPARE(imp.NomeFont, u"Verdana"_s);
    QCOMPARE(c<QLabel>(u"LabelFontSelezionato"_s, 1)->font().family(), u"Verdana"_s);
}

void TestFormConfiguraScelte::scrittura_sceltaDallUtente_data()
{
    QTest::addColumn<QString>("opzione");
    QTest::addColumn<QString>("nomeFont");
    QTest::addColumn<QString>("nomeFontUtente");
    QTest::addColumn<QString>("caption");
    // Starting from Serif in use and Mono as the user's font. Cursive switches to Lerka1 and keeps
    // Serif as the user's font. Capitals take the user's font Mono and write the sample in upper
    // case.
    QTest::newRow("cursive") << u"corsivo"_s << u"Lerka1"_s << u"Serif"_s
                             << u"esempio di font e colore del testo"_s;
    QTest::newRow("capitals") << u"maiuscolo"_s << u"Mono"_s << u"Mono"_s
                              << u"ESEMPIO DI FONT E COLORE DEL TESTO"_s;
}

void TestFormConfiguraScelte::scrittura_sceltaDallUtente()
{
    QFETCH(QString, opzione);
    QFETCH(QString, nomeFont);
    QFETCH(QString, nomeFontUtente);
    QFETCH(QString, caption);
    Impostazioni &imp = mondo->Imp();
    imp.NomeFont = u"Serif"_s;
    imp.NomeFontUtente = u"Mono"_s;
    mondo->Apri();
    mondo->Pagina(3);
    mondo->Clicca(c<QRadioButton>(opzione));
    QCOMPARE(imp.TipoScrittura, opzione);
    QCOMPARE(imp.NomeFont, nomeFont);
    QCOMPARE(imp.NomeFontUtente, nomeFontUtente);
    // Both sample labels show the same caption, and label 1 is drawn in the font now in use.
    QCOMPARE(c<QLabel>(u"LabelFontSelezionato"_s, 1)->text(), caption);
    QCOMPARE(c<QLabel>(u"LabelFontSelezionato"_s, 1)->font().family(), nomeFont);
    QCOMPARE(c<QLabel>(u"LabelFontSelezionato"_s, 0)->text(), caption);
}

void TestFormConfiguraScelte::carattere_sceltoENonInCorsivo()
{
    QFont scelto(u"Sans Serif"_s);
    scelto.setPointSizeF(11.5);
    scelto.setBold(true);
    // The environment answers the font dialog with this font.
    mondo->carattere = scelto;
    mondo->Apri();
    mondo->Pagina(4);
    mondo->Clicca(c<QPushButton>(u"CommandSceltaFont"_s));
    QCOMPARE(mondo->dialoghi.size(), 1);
    // The dialog is owned by the configuration window.
    QCOMPARE(mondo->dialoghi[0].proprietario, mondo->finestra);
    const Impostazioni &imp = mondo->Imp();
    QCOMPARE(imp.NomeFont, u"Sans Serif"_s);
    QCOMPARE(imp.NomeFontUtente, u"Sans Serif"_s);
    // The two font tests show halves rounded to the even size: 11.5 gives 12 here and 10.5 gives
    // 10 below.
    QCOMPARE(int(imp.DimensioneFont), 12);
    // Outside cursive, choosing a font raises no message.
    QVERIFY(mondo->Domande().isEmpty());
    // Bold stays on the sample the dialog wrote; it is no setting.
    QVERIFY(c<QLabel>(u"LabelFontSelezionato"_s, 0)->font().bold());
    QVERIFY(!c<QLabel>(u"LabelFontSelezionato"_s, 1)->font().bold());
    // Label 1 takes only the stored name and size, so it shows 12 points and no bold.
    QCOMPARE(c<QLabel>(u"LabelFontSelezionato"_s, 1)->font().pointSize(), 12);
}

void TestFormConfiguraScelte::carattere_inCorsivoAvvisaERestaLerka()
{
    Impostazioni &imp = mondo->Imp();
    imp.TipoScrittura = u"corsivo"_s;
    imp.NomeFont = u"Lerka1"_s;
    imp.NomeFontUtente = u"arial"_s;
    QFont scelto(u"Serif"_s);
    scelto.setPointSizeF(10.5);
    mondo->carattere = scelto;
    mondo->Apri();
    mondo->Pagina(4);
    mondo->Clicca(c<QPushButton>(u"CommandSceltaFont"_s));
    // In cursive the chosen font becomes only the user's font; the font in use stays Lerka1 until
    // cursive is left.
    QCOMPARE(imp.NomeFont, u"Lerka1"_s);
    QCOMPARE(imp.NomeFontUtente, u"Serif"_s);
    QCOMPARE(int(imp.DimensioneFont), 10);
    const auto domande = mondo->Domande();
    QCOMPARE(domande.size(), 1);
    // The notice joins two language texts with a newline and comes with an information icon and
    // only an OK button.
    QCOMPARE(domande[0].testo, Lingua::Testo(u"0051"_s) + u'\n' + Lingua::Testo(u"0052"_s));
    QVERIFY(!Lingua::Testo(u"0051"_s).isEmpty());
    QCOMPARE(domande[0].icona, QMessageBox::Information);
    QCOMPARE(domande[0].titolo, u"Velmorandi"_s);
    QCOMPARE(domande[0].pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestFormConfiguraScelte::carattere_annullato_nonCambiaNulla()
{
    // No font is given to the environment here, and the dialog counts as cancelled: one dialog is
    // shown and no setting changes.
    mondo->Apri();
    mondo->Pagina(4);
    const Impostazioni prima = mondo->Imp();
    mondo->Clicca(c<QPushButton>(u"CommandSceltaFont"_s));
    QCOMPARE(mondo->dialoghi.size(), 1);
    QVERIFY(mondo->Imp() == prima);
}

void TestFormConfiguraScelte::pulsantiColore_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<int>("campo");
    QTest::newRow("highlighted buttons") << u"Command1"_s << 0;
    QTest::newRow("buttons") << u"CommandSceltaColoreBottoni"_s << 1;
    QTest::newRow("font colour") << u"CommandSceltaColoreFont"_s << 2;
    QTest::newRow("text background") << u"CommandSceltaSfondoTesto"_s << 3;
    QTest::newRow("window background") << u"CommandSceltaColori"_s << 4;
}

void TestFormConfiguraScelte::pulsantiColore()
{
    QFETCH(QString, pulsante);
    QFETCH(int, campo);
    Impostazioni &imp = mondo->Imp();
    imp.ColoreCasuale = false; // "Colori" is enabled with a fixed colour only
    // The pointers follow the order of the data rows' field index: 0 is the highlighted buttons
    // and 4 is the window background.
    const std::array<double *, 5> campi = {&imp.ColoreEvidenziato, &imp.ColorePulsanti,
                                           &imp.ColoreTesto, &imp.ColoreSfondoTesto,
                                           &imp.ColoreSfondo};
    mondo->Apri();
    mondo->Pagina(4);
    auto *p = c<QPushButton>(pulsante);

    // Cancel keeps the setting.
    const double prima = *campi[campo];
    mondo->Clicca(p);
    QCOMPARE(mondo->dialoghi.size(), 1);
    QCOMPARE(mondo->dialoghi[0].proprietario, mondo->finestra);
    QCOMPARE(*campi[campo], prima);

    // Colours are stored as a number with red in the low byte: red 0x12, green 0x34 and blue 0x56
    // give 0x563412.
    const QColor scelto(0x12, 0x34, 0x56);
    mondo->colore = scelto;
    mondo->Clicca(p);
    QCOMPARE(*campi[campo], double(0x563412));
    auto *esempio = c<QLabel>(u"LabelFontSelezionato"_s, 0);
    // Each button recolours its own preview: the button itself, the sample's text or background,
    // or the frames of both pages.
    switch (campo) {
    case 0:
    case 1:
        QCOMPARE(p->palette().color(QPalette::Button), scelto);
        break;
    case 2:
        QCOMPARE(esempio->palette().color(QPalette::WindowText), scelto);
        break;
    case 3:
        QCOMPARE(esempio->palette().color(QPalette::Window), scelto);
        break;
    case 4:
        QCOMPARE(c<QFrame>(u"FrameFonts"_s)->palette().color(QPalette::Window), scelto);
        QCOMPARE(c<QFrame>(u"FrameLodrine"_s)->palette().color(QPalette::Window), scelto);
        break;
    }
}

void TestFormConfiguraScelte::sfondoFinestre_variOFisso()
{
    // With red in the low byte, 0x00FFFF has full red and green and no blue.
    mondo->Imp().ColoreSfondo = 0x00FFFF; // yellow
    mondo->Apri();
    mondo->Pagina(4);
    auto *colori = c<QPushButton>(u"CommandSceltaColori"_s);
    auto *frame = c<QFrame>(u"FrameFonts"_s);
    // With varied colours (option 0) the colour button is disabled and the frame uses the standard
    // button face colour.
    QVERIFY(c<QRadioButton>(u"OptionColoreCasualeFisso"_s, 0)->isChecked());
    QVERIFY(!colori->isEnabled());
    QCOMPARE(frame->palette().color(QPalette::Window),
             ColoreVB::InQColor(ColoreVB::FacciaPulsante));

    // Option 1 fixes the colour: the button becomes enabled and the frame shows the stored colour.
    mondo->Clicca(c<QRadioButton>(u"OptionColoreCasualeFisso"_s, 1));
    QVERIFY(!mondo->Imp().ColoreCasuale);
    QVERIFY(colori->isEnabled());
    QCOMPARE(frame->palette().color(QPalette::Window), QColor(Qt::yellow));

    mondo->Clicca(c<QRadioButton>(u"OptionColoreCasualeFisso"_s, 0));
    QVERIFY(mondo->Imp().ColoreCasuale);
    QVERIFY(!colori->isEnabled());
    // Going back to varied colours keeps the stored colour for the next time the fixed colour is
    // chosen.
    QCOMPARE(mondo->Imp().ColoreSfondo, double(0x00FFFF));
}

QTEST_MAIN(TestFormConfiguraScelte)
#include "tst_formconfigura_scelte.moc"
