// The language texts put on a real window: captions of single controls and
// control-array members, tool tips, tags, tabs, menus and the window's own
// caption, from a small language file and from one read by the line scan.

#include "applicatesti.h"
#include "cartelle.h"
#include "fileini.h"
#include "finestra.h"
#include "lingua.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A test window whose control names match the keys of sezioneProva. Command1 is a four-member
// array, and Label1, Frame1, TabStrip1 and Text1 are single controls. mnuLanguage carries index 0,
// and there is a timer. The design texts set here are what the tests expect to survive when a key
// is missing or empty.
class FinestraProva final : public Finestra {
  public:
    explicit FinestraProva(const QString &nome, const QString &caption) : Finestra(nome, 9000, 6000)
    {
        setWindowTitle(caption);
        for (int i = 0; i < 4; ++i) {
            // The last argument makes each button a member of the Command1 array. nomeControllo
            // expects the index back as "Command1(3)".
            comandi << Crea<QPushButton>(u"Command1"_s, 120 + 1500 * i, 120, 1400, 600, i);
            comandi[i]->setText(u"C%1"_s.arg(i));
        }
        etichetta = Crea<QLabel>(u"Label1"_s, 120, 900, 4000, 600);
        etichetta->setText(u"Etichetta"_s);
        cornice = Crea<QGroupBox>(u"Frame1"_s, 120, 1600, 4000, 2000);
        cornice->setTitle(u"Cornice di progetto"_s);
        schede = Crea<QTabBar>(u"TabStrip1"_s, 4500, 1600, 4000, 500);
        for (const QString &t : {u"uno"_s, u"due"_s, u"tre"_s})
            schede->addTab(t);
        testo = Crea<QLineEdit>(u"Text1"_s, 120, 4000, 4000, 500);
        menu = CreaMenu(u"mnuFile"_s, u"&File"_s);
        esci = CreaVoce(menu, u"mnuEsci"_s, u"&Esci"_s);
        // The trailing 0 makes this entry read the indexed key mnuLanguage(0).Caption, not the
        // plain one.
        lingua = CreaVoce(menu, u"mnuLanguage"_s, u"Lingua"_s, 0);
        CreaTimer(u"Timer1"_s, 100);
    }

    QList<QPushButton *> comandi;
    QLabel *etichetta;
    QGroupBox *cornice;
    QTabBar *schede;
    QLineEdit *testo;
    QMenu *menu;
    QAction *esci;
    QAction *lingua;
};

const QByteArray sezioneProva = "[FormProva]\r\n"
                                "FormProva.Caption=\"Finestra di prova\"\r\n"
                                "FormProva.Tag=\"etichetta della finestra\"\r\n"
                                "Command1(3).Caption=\"Colora la lodrina\"\r\n"
                                "Command1(0).ToolTipText=\"Primo pulsante\"\r\n"
                                "Command1(1).Caption=\"\"\r\n"
                                "Command1(2).Tag=\"@\"\r\n"
                                "Command1.Caption=\"senza indice\"\r\n"
                                "Label1.Caption=\"Testo dell'etichetta: citt\xE0\"\r\n"
                                "Label1.Tag=\"@LT\"\r\n"
                                "Label1(0).Caption=\"indice che non c'\xE8\"\r\n"
                                "Frame1.Caption=\"Cornice\"\r\n"
                                "TabStrip1.TabCaption(0)=\"zero\"\r\n"
                                "TabStrip1.TabCaption(1)=\"Prima\"\r\n"
                                "TabStrip1.TabCaption(3)=\"Terza\"\r\n"
                                "TabStrip1.TabCaption(4)=\"oltre\"\r\n"
                                "mnuFile.Caption=\"&Archivio\"\r\n"
                                "mnuEsci.Caption=\"&Esci adesso\"\r\n"
                                "mnuEsci.ToolTipText=\"Torna al menu\"\r\n"
                                "mnuLanguage(0).Caption=\"Italiano\"\r\n"
                                "Text1.Caption=\"non ha caption\"\r\n"
                                "Text1.ToolTipText=\"Scrivi qui\"\r\n"
                                "Timer1.Caption=\"niente\"\r\n";

// Same helper as in the other tests. It fails when the file cannot be opened or the write is
// short.
bool scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

// The section alone, or after enough of another section that the file is
// read by the line scan.
QByteArray fileLingua(bool grande)
{
    // The small file is the section after one short line of [Strings]. The large one adds filler
    // lines of about 17 to 20 bytes each until the total passes 70000 bytes, and only then appends
    // the section, so the section lies well past the start of the file.
    if (!grande)
        return "[Strings]\r\n0001=\"uno\"\r\n" + sezioneProva;
    QByteArray byte = "[Strings]\r\n";
    for (int i = 0; byte.size() < 70000; ++i)
        byte += "X" + QByteArray::number(i) + "=\"riempitivo\"\r\n";
    return byte + sezioneProva;
}

} // namespace

class TestFinestreTesti : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void testiApplicati_data();
    void testiApplicati();
    void captionVuotaDiProgetto_restaVuota();
    void chiaviMancanti_testiDiProgettoCaptionVuota_data();
    void chiaviMancanti_testiDiProgettoCaptionVuota();
    void controlloDistruttoDuranteGliEventi();
    void nomeControllo();

  private:
    QTemporaryDir *cartella = nullptr;
    // Prova.lng in the language folder. init makes "Prova" the current language, so
    // MLSApplicaTesti reads this file.
    QString fileProva;
};

void TestFinestreTesti::init()
{
    cartella = new QTemporaryDir;
    QVERIFY(cartella->isValid());
    // The language folder is asked for only after the roots are set, so it lies inside the
    // temporary folder that cleanup deletes.
    Cartelle::impostaRadici(cartella->path() + u"/casa"_s, cartella->path() + u"/app"_s);
    QVERIFY(QDir().mkpath(Cartelle::CartellaLingue()));
    fileProva = Cartelle::CartellaLingue() + u"Prova.lng"_s;
    // Empties FileIni's memory so that a file from an earlier test is not used in place of the one
    // this test writes.
    FileIni::SvuotaMemoria();
    Lingua::Azzera();
    Lingua::ImpostaLinguaCorrente(u"Prova"_s);
}

void TestFinestreTesti::cleanup()
{
    delete cartella;
    cartella = nullptr;
    Cartelle::impostaRadici(QString(), QString());
    Lingua::Azzera();
}

void TestFinestreTesti::testiApplicati_data()
{
    QTest::addColumn<bool>("grande");
    QTest::newRow("small file") << false;
    QTest::newRow("large file, line scan") << true;
}

void TestFinestreTesti::testiApplicati()
{
    QFETCH(bool, grande);
    const QByteArray byte = fileLingua(grande);
    // Keeps each data row honest: only the large file passes 64000 bytes, so each row really takes
    // the reading path its name says.
    QCOMPARE(byte.size() > 64000, grande);
    QVERIFY(scrivi(fileProva, byte));
    // "Prova" is the design caption that FormProva.Caption must replace.
    FinestraProva f(u"FormProva"_s, u"Prova"_s);
    ApplicaTesti::MLSApplicaTesti(&f);

    QCOMPARE(f.windowTitle(), u"Finestra di prova"_s);
    QCOMPARE(ApplicaTesti::Tag(&f), u"etichetta della finestra"_s);
    // Members of a control array take the indexed keys only.
    QCOMPARE(f.comandi[0]->text(), u"C0"_s);
    QCOMPARE(f.comandi[0]->toolTip(), u"Primo pulsante"_s);
    QCOMPARE(f.comandi[1]->text(), u"C1"_s); // an empty text keeps the design one
    QCOMPARE(f.comandi[2]->text(), u"C2"_s);
    QCOMPARE(ApplicaTesti::Tag(f.comandi[2]), u"@"_s);
    QCOMPARE(f.comandi[3]->text(), u"Colora la lodrina"_s);
    // There is no ToolTipText key for member 3, so its tool tip stays empty.
    QCOMPARE(f.comandi[3]->toolTip(), QString());
    // A single control takes the plain keys.
    QCOMPARE(f.etichetta->text(), u"Testo dell'etichetta: città"_s);
    QCOMPARE(ApplicaTesti::Tag(f.etichetta), u"@LT"_s);
    QCOMPARE(f.cornice->title(), u"Cornice"_s);
    // Tabs counted from 1; a tab whose key is missing keeps its design text.
    QCOMPARE(f.schede->count(), 3);
    // TabCaption(1) lands on tab 0 and TabCaption(3) on tab 2. Tab 1 has no key (2), so it keeps
    // "due".
    QCOMPARE(f.schede->tabText(0), u"Prima"_s);
    QCOMPARE(f.schede->tabText(1), u"due"_s);
    QCOMPARE(f.schede->tabText(2), u"Terza"_s);
    QCOMPARE(f.menu->title(), u"&Archivio"_s);
    QCOMPARE(f.esci->text(), u"&Esci adesso"_s);
    QCOMPARE(f.esci->toolTip(), u"Torna al menu"_s);
    QCOMPARE(f.lingua->text(), u"Italiano"_s);
    // A control without a caption takes its tool tip only.
    QCOMPARE(f.testo->text(), QString());
    QCOMPARE(f.testo->toolTip(), u"Scrivi qui"_s);
}

void TestFinestreTesti::captionVuotaDiProgetto_restaVuota()
{
    QVERIFY(scrivi(fileProva, fileLingua(false)));
    // An empty design caption stays empty even though the section has FormProva.Caption, while the
    // controls are still translated.
    FinestraProva f(u"FormProva"_s, QString());
    ApplicaTesti::MLSApplicaTesti(&f);
    QCOMPARE(f.windowTitle(), QString());
    QCOMPARE(f.comandi[3]->text(), u"Colora la lodrina"_s);
}

void TestFinestreTesti::chiaviMancanti_testiDiProgettoCaptionVuota_data()
{
    QTest::addColumn<QByteArray>("contenuto"); // "-" means no language file
    QTest::newRow("no section for the window")
        << fileLingua(false).replace("[FormProva]", "[FormAltra]");
    QTest::newRow("no language file") << QByteArray("-");
    // An empty array is still written (it is not "-"), which gives a file of 0 bytes.
    QTest::newRow("language file of 0 bytes") << QByteArray();
}

void TestFinestreTesti::chiaviMancanti_testiDiProgettoCaptionVuota()
{
    QFETCH(QByteArray, contenuto);
    if (contenuto != "-")
        QVERIFY(scrivi(fileProva, contenuto));
    FinestraProva f(u"FormProva"_s, u"Prova"_s);
    // The window's Tag is set beforehand. With no keys, both the window caption and the Tag end
    // empty, while the controls keep their design texts.
    f.setProperty("Tag", u"vecchio"_s);
    ApplicaTesti::MLSApplicaTesti(&f);
    QCOMPARE(f.windowTitle(), QString());
    QCOMPARE(ApplicaTesti::Tag(&f), QString());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.comandi[i]->text(), u"C%1"_s.arg(i));
    QCOMPARE(f.etichetta->text(), u"Etichetta"_s);
    QCOMPARE(f.cornice->title(), u"Cornice di progetto"_s);
    QCOMPARE(f.menu->title(), u"&File"_s);
    QCOMPARE(f.esci->text(), u"&Esci"_s);
    // Every tab key is missing: the tabs keep their design texts.
    const QStringList progetto = {u"uno"_s, u"due"_s, u"tre"_s};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f.schede->tabText(i), progetto[i]);
}

void TestFinestreTesti::controlloDistruttoDuranteGliEventi()
{
    // Pending events run between controls: a timer that destroys a control
    // still to be reached must not bring the application down.
    QVERIFY(scrivi(fileProva, fileLingua(false)));
    FinestraProva f(u"FormProva"_s, u"Prova"_s);
    // The QPointer becomes null when the button is deleted. The timer is tied to the button and
    // fires only when pending events are processed, so isNull afterwards proves the deletion
    // happened during MLSApplicaTesti.
    QPointer<QPushButton> terzo = f.comandi[3];
    QTimer::singleShot(0, terzo, [terzo] { delete terzo.data(); });
    ApplicaTesti::MLSApplicaTesti(&f);
    QVERIFY(terzo.isNull());
    // The controls that were not deleted still receive their texts.
    QCOMPARE(f.etichetta->text(), u"Testo dell'etichetta: città"_s);
}

void TestFinestreTesti::nomeControllo()
{
    FinestraProva f(u"FormProva"_s, u"Prova"_s);
    // Array members and indexed menu entries get their index in parentheses, and single controls
    // get their plain name. Caption gives the group box's design title and an empty string for the
    // line edit.
    QCOMPARE(ApplicaTesti::NomeControllo(f.comandi[3]), u"Command1(3)"_s);
    QCOMPARE(ApplicaTesti::NomeControllo(f.etichetta), u"Label1"_s);
    QCOMPARE(ApplicaTesti::NomeControllo(f.lingua), u"mnuLanguage(0)"_s);
    QCOMPARE(ApplicaTesti::Caption(f.cornice), u"Cornice di progetto"_s);
    QCOMPARE(ApplicaTesti::Caption(f.testo), QString());
}

QTEST_MAIN(TestFinestreTesti)
#include "tst_finestre_testi.moc"
