// The common dialogs: colour, font and file choosers, answered once through
// the test seam and once by driving Qt's real dialogs.

#include "dialoghicomuni.h"
#include "finestreprova.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Richiesta = DialoghiComuni::Richiesta;
using Risposta = DialoghiComuni::Risposta;

// Types a name into the dialog, as a pupil's teacher would, and presses its
// button. selectFile() on a dialog that has just opened races the dialog's
// own folder reading and can leave it open; a dialog still open afterwards
// is closed, so the test fails instead of waiting for ever.
void scriviEConferma(QFileDialog *d, const QString &nome)
{
    // The name goes straight into the dialog's file name field, found by its object name.
    d->findChild<QLineEdit *>(u"fileNameEdit"_s)->setText(nome);
    // In a save dialog, the overwrite question of vero_salvaSuFileEsistente_chiedePrima opens
    // during this call.
    static_cast<QDialog *>(d)->accept(); // QFileDialog's own accept()
    if (d->isVisible())
        d->reject();
}

// True only when the file opens for writing and its one byte is written; the open and save tests
// need a real file to choose.
bool crea(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

// The first installed font family, or empty when there is none, which makes vero_carattereScelto
// skip.
QString unaFamiglia()
{
    const QStringList famiglie = QFontDatabase::families();
    return famiglie.isEmpty() ? QString() : famiglie.first();
}

} // namespace

// Two groups of tests. In the first, the responder set by ImpostaRisponditore receives each
// Richiesta and fills a Risposta, and returning false means cancelled. In the vero_ tests,
// quandoAperto hands its callback the real Qt dialog once it opens.
class TestDialoghiComuni : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();

    void byteArrayToString_data();
    void byteArrayToString();

    void showColor_ok_cambiaSoloIlColoreDelTesto();
    void showColor_annulla_nonCambiaNulla();
    void showFont_data();
    void showFont();
    void showFont_annulla_nonCambiaNulla();
    void showFileDialog_richiesta_data();
    void showFileDialog_richiesta();
    void showFileDialog_annulla_vuoto();

    void vero_coloreScelto();
    void vero_coloreAnnullato();
    void vero_carattereScelto();
    void vero_apriFileEsistente();
    void vero_salvaSuFileEsistente_chiedePrima();
    void vero_salvaAggiungeEstensione();
    void vero_fileAnnullato_vuoto();
};

// An empty responder is set after every test, so no answer leaks into the next test and the vero_
// tests reach the real dialogs.
void TestDialoghiComuni::cleanup()
{
    DialoghiComuni::ImpostaRisponditore({});
}

// ByteArrayToString stops at the first zero byte and reads the rest as Windows-1252: 0xE0 becomes
// à and 0x80 the euro sign. A leading zero or no bytes at all give an empty string.
void TestDialoghiComuni::byteArrayToString_data()
{
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QString>("testo");
    QTest::newRow("stops at the first 0") << QByteArray("Arial\0\0xyz", 10) << u"Arial"_s;
    QTest::newRow("no 0: everything") << QByteArray("Comic Sans MS") << u"Comic Sans MS"_s;
    QTest::newRow("0 first") << QByteArray("\0abc", 4) << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("Windows-1252") << QByteArray("Citt\xE0 \x80", 7) << u"Città €"_s;
}

void TestDialoghiComuni::byteArrayToString()
{
    QFETCH(QByteArray, byte);
    QFETCH(QString, testo);
    QCOMPARE(DialoghiComuni::ByteArrayToString(byte), testo);
}

// OK in the colour chooser changes only the text colour: ForeColor and ButtonText take the chosen
// colour, while the yellow background, the 31 pt font and the text stay as they were.
void TestDialoghiComuni::showColor_ok_cambiaSoloIlColoreDelTesto()
{
    QWidget proprietario;
    QLabel bersaglio(u"x"_s, &proprietario);
    QFont grande = bersaglio.font();
    grande.setPointSize(31);
    bersaglio.setFont(grande);
    QPalette p = bersaglio.palette();
    p.setColor(QPalette::Window, Qt::yellow);
    bersaglio.setPalette(p);

    QWidget *vistoProprietario = nullptr;
    // The responder records the owner it was given and answers only a colour request; any other
    // kind is treated as cancelled.
    DialoghiComuni::ImpostaRisponditore([&](const Richiesta &r, Risposta *risposta) {
        vistoProprietario = r.proprietario;
        if (r.tipo != Richiesta::Colore)
            return false;
        risposta->colore = QColor(0x12, 0x34, 0x56);
        return true;
    });
    QVERIFY(DialoghiComuni::ShowColor(&proprietario, &bersaglio));
    QCOMPARE(vistoProprietario, &proprietario);
    QCOMPARE(DialoghiComuni::ForeColor(&bersaglio), QColor(0x12, 0x34, 0x56));
    QCOMPARE(bersaglio.palette().color(QPalette::ButtonText), QColor(0x12, 0x34, 0x56));
    QCOMPARE(bersaglio.palette().color(QPalette::Window), QColor(Qt::yellow));
    QCOMPARE(bersaglio.font().pointSize(), 31);
    QCOMPARE(bersaglio.text(), u"x"_s);
}

// A cancelled answer is ignored even with a colour filled in: ShowColor returns false, the text
// colour stays, and a null owner is accepted.
void TestDialoghiComuni::showColor_annulla_nonCambiaNulla()
{
    QLabel bersaglio;
    const QColor prima = DialoghiComuni::ForeColor(&bersaglio);
    DialoghiComuni::ImpostaRisponditore([](const Richiesta &, Risposta *r) {
        r->colore = Qt::red; // ignored: the dialog was cancelled
        return false;
    });
    QVERIFY(!DialoghiComuni::ShowColor(nullptr, &bersaglio));
    QCOMPARE(DialoghiComuni::ForeColor(&bersaglio), prima);
}

// The chosen size is fractional and comes back as whole points: 10.5 gives 10 and 11.5 gives 12.
void TestDialoghiComuni::showFont_data()
{
    QTest::addColumn<double>("punti");
    QTest::addColumn<bool>("grassetto");
    QTest::addColumn<bool>("corsivo");
    QTest::addColumn<bool>("sottolineato");
    QTest::addColumn<int>("dimensione");
    QTest::newRow("10.5 gives 10") << 10.5 << false << false << false << 10;
    QTest::newRow("11.5 gives 12") << 11.5 << false << false << false << 12;
    QTest::newRow("bold italic") << 14.0 << true << true << false << 14;
    QTest::newRow("underlined") << 20.0 << false << false << true << 20;
}

void TestDialoghiComuni::showFont()
{
    QFETCH(double, punti);
    QFETCH(bool, grassetto);
    QFETCH(bool, corsivo);
    QFETCH(bool, sottolineato);
    QFETCH(int, dimensione);
    QLabel bersaglio;
    QFont iniziale(u"Serif"_s, 30);
    iniziale.setBold(true); // a regular choice must clear it
    iniziale.setStrikeOut(true);
    bersaglio.setFont(iniziale);

    QFont visto;
    // The responder keeps the font the dialog starts from and answers with a Sans Serif font of
    // the row's size and style; it returns true only for a font request.
    DialoghiComuni::ImpostaRisponditore([&](const Richiesta &r, Risposta *risposta) {
        visto = r.carattere;
        QFont f(u"Sans Serif"_s);
        f.setPointSizeF(punti);
        f.setBold(grassetto);
        f.setItalic(corsivo);
        f.setUnderline(sottolineato);
        risposta->carattere = f;
        return r.tipo == Richiesta::Carattere;
    });
    QVERIFY(DialoghiComuni::ShowFont(nullptr, &bersaglio));
    QCOMPARE(visto.pointSize(), 30); // the dialog starts from the target's font
    const QFont f = bersaglio.font();
    QCOMPARE(f.family(), u"Sans Serif"_s);
    QCOMPARE(f.pointSize(), dimensione);
    QCOMPARE(f.bold(), grassetto);
    QCOMPARE(f.italic(), corsivo);
    QCOMPARE(f.underline(), sottolineato);
    QVERIFY(f.strikeOut()); // not the dialog's to change
}

// On cancel the font is left exactly as before, even though the responder filled in a 40 pt one.
void TestDialoghiComuni::showFont_annulla_nonCambiaNulla()
{
    QLabel bersaglio;
    const QFont prima(u"Serif"_s, 17);
    bersaglio.setFont(prima);
    DialoghiComuni::ImpostaRisponditore([](const Richiesta &, Risposta *r) {
        r->carattere = QFont(u"Sans Serif"_s, 40);
        return false;
    });
    QVERIFY(!DialoghiComuni::ShowFont(nullptr, &bersaglio));
    QCOMPARE(bersaglio.font(), prima);
}

// Mode 1 asks to open, and modes 2 and 0 ask to save. The extension reaches the request without a
// leading dot whether or not one was given.
void TestDialoghiComuni::showFileDialog_richiesta_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("estensione");
    QTest::newRow("1 opens") << 1 << int(Richiesta::ApriFile) << u"rpt"_s;
    QTest::newRow("2 saves") << 2 << int(Richiesta::SalvaFile) << u".rpt"_s;
    QTest::newRow("0 saves") << 0 << int(Richiesta::SalvaFile) << u"rpt"_s;
}

void TestDialoghiComuni::showFileDialog_richiesta()
{
    QFETCH(int, modo);
    QFETCH(int, tipo);
    QFETCH(QString, estensione);
    Richiesta vista;
    DialoghiComuni::ImpostaRisponditore([&](const Richiesta &r, Risposta *risposta) {
        vista = r;
        risposta->percorso = u"/tmp/scelto.rpt"_s;
        return true;
    });
    QWidget proprietario;
    // The filter text pairs names with patterns, split on |: "Registro|*.rpt|Tutti i file|*.*"
    // becomes "Registro (*.rpt)" and "Tutti i file (*)", with *.* turning into *.
    const QString scelto = DialoghiComuni::ShowFileDialog(
        &proprietario, modo, u"Registro"_s, u"anna.rpt"_s, u"Registro|*.rpt|Tutti i file|*.*"_s,
        u"/tmp/cartella"_s, estensione);
    QCOMPARE(scelto, u"/tmp/scelto.rpt"_s);
    QCOMPARE(int(vista.tipo), tipo);
    QCOMPARE(vista.proprietario, &proprietario);
    QCOMPARE(vista.titolo, u"Registro"_s);
    QCOMPARE(vista.nomeFile, u"anna.rpt"_s);
    QCOMPARE(vista.filtri, (QStringList{u"Registro (*.rpt)"_s, u"Tutti i file (*)"_s}));
    QCOMPARE(vista.cartella, u"/tmp/cartella"_s);
    QCOMPARE(vista.estensione, u"rpt"_s);
}

// A cancelled answer gives an empty path however the responder filled it, even with every text
// argument empty.
void TestDialoghiComuni::showFileDialog_annulla_vuoto()
{
    DialoghiComuni::ImpostaRisponditore([](const Richiesta &, Risposta *r) {
        r->percorso = u"/tmp/ignorato"_s;
        return false;
    });
    QCOMPARE(DialoghiComuni::ShowFileDialog(nullptr, 1, {}, {}, {}, {}, {}), QString());
}

// The callback checks that the real colour dialog is modal and parented to the owner, then picks a
// colour and accepts.
void TestDialoghiComuni::vero_coloreScelto()
{
    QWidget proprietario;
    QLabel bersaglio(&proprietario);
    bool modaleAlProprietario = false;
    quandoAperto<QColorDialog>([&](QColorDialog *d) {
        modaleAlProprietario = d->parentWidget() == &proprietario && d->isModal();
        d->setCurrentColor(QColor(0x33, 0x66, 0x99));
        d->accept();
    });
    QVERIFY(DialoghiComuni::ShowColor(&proprietario, &bersaglio));
    QVERIFY(modaleAlProprietario);
    QCOMPARE(DialoghiComuni::ForeColor(&bersaglio), QColor(0x33, 0x66, 0x99));
}

// Rejecting the real dialog after changing its colour returns false and keeps the old text colour.
void TestDialoghiComuni::vero_coloreAnnullato()
{
    QLabel bersaglio;
    const QColor prima = DialoghiComuni::ForeColor(&bersaglio);
    quandoAperto<QColorDialog>([](QColorDialog *d) {
        d->setCurrentColor(Qt::red);
        d->reject();
    });
    QVERIFY(!DialoghiComuni::ShowColor(nullptr, &bersaglio));
    QCOMPARE(DialoghiComuni::ForeColor(&bersaglio), prima);
}

// Skipped when no font family is installed. The callback sets a 16 pt italic font of that family
// on the real dialog, and the label takes its size and family.
void TestDialoghiComuni::vero_carattereScelto()
{
    const QString famiglia = unaFamiglia();
    if (famiglia.isEmpty())
        QSKIP("no font installed");
    QLabel bersaglio;
    bersaglio.setFont(QFont(famiglia, 9));
    quandoAperto<QFontDialog>([famiglia](QFontDialog *d) {
        QFont f(famiglia);
        f.setPointSize(16);
        f.setItalic(true);
        d->setCurrentFont(f);
        d->accept();
    });
    QVERIFY(DialoghiComuni::ShowFont(nullptr, &bersaglio));
    QCOMPARE(bersaglio.font().pointSize(), 16);
    QCOMPARE(bersaglio.font().family(), famiglia);
}

// An existing file typed into the real open dialog comes back as its full path in the starting
// folder, and the dialog carries the given title.
void TestDialoghiComuni::vero_apriFileEsistente()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(u"anna.rpt"_s);
    QVERIFY(crea(percorso));
    QString titolo;
    quandoAperto<QFileDialog>([&](QFileDialog *d) {
        titolo = d->windowTitle();
        scriviEConferma(d, u"anna.rpt"_s);
    });
    QCOMPARE(DialoghiComuni::ShowFileDialog(nullptr, 1, u"Apri registro"_s, QString(),
                                            u"Registro|*.rpt"_s, cartella.path(), u"rpt"_s),
             percorso);
    QCOMPARE(titolo, u"Apri registro"_s);
}

void TestDialoghiComuni::vero_salvaSuFileEsistente_chiedePrima()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(u"esistente.rpt"_s);
    QVERIFY(crea(percorso));
    bool chiesto = false;
    // The message box watcher is set from inside the file dialog callback, ready for the overwrite
    // question that accepting an existing name raises; Yes lets the save go through.
    quandoAperto<QFileDialog>([&](QFileDialog *d) {
        quandoAperto<QMessageBox>([&](QMessageBox *domanda) {
            chiesto = true;
            domanda->button(QMessageBox::Yes)->click();
        });
        scriviEConferma(d, u"esistente.rpt"_s);
    });
    QCOMPARE(DialoghiComuni::ShowFileDialog(nullptr, 2, u"Salva"_s, u"esistente.rpt"_s,
                                            u"Registro|*.rpt"_s, cartella.path(), u"rpt"_s),
             percorso);
    QVERIFY(chiesto);
}

// A name typed without an extension in a save dialog comes back with .rpt added.
void TestDialoghiComuni::vero_salvaAggiungeEstensione()
{
    QTemporaryDir cartella;
    quandoAperto<QFileDialog>([&](QFileDialog *d) { scriviEConferma(d, u"nuovo"_s); });
    QCOMPARE(DialoghiComuni::ShowFileDialog(nullptr, 2, u"Salva"_s, QString(), u"Registro|*.rpt"_s,
                                            cartella.path(), u"rpt"_s),
             cartella.filePath(u"nuovo.rpt"_s));
}

// Rejecting the real open dialog returns an empty string; an empty filter and an empty extension
// are accepted.
void TestDialoghiComuni::vero_fileAnnullato_vuoto()
{
    QTemporaryDir cartella;
    quandoAperto<QFileDialog>([](QFileDialog *d) { d->reject(); });
    QCOMPARE(DialoghiComuni::ShowFileDialog(nullptr, 1, u"Apri"_s, QString(), QString(),
                                            cartella.path(), QString()),
             QString());
}

QTEST_MAIN(TestDialoghiComuni)
#include "tst_dialoghicomuni.moc"
