/*
 * Shows the main menu for each of 18 rows (three screen sizes by three letterings by two
 * languages) and checks that each entry's caption fits the entry's contents rectangle,
 * word-wrapped in the entry's font. initTestCase copies the program's language and picture folders
 * into a temporary program folder, roots Cartelle in two temporary folders, adds the Lerka1 font
 * and registers the windows. Each row resets the language, the INI cache and the program state
 * before showing the menu, and cleanup unloads everything so the next row starts fresh.
 */
#include "avvio.h"
#include "cartelle.h"
#include "clsresize.h"
#include "fileini.h"
#include "formmenu.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "programma.h"
#include "schermounico.h"
#include "vocemenu.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The entries of the main menu, from the program's own language files, are
// whole in their places on every screen, in every lettering: each caption
// laid out in the entry's font within the entry's room.
class TestVociMenuIntere : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(casa.isValid() && programma.isValid());
        // The program's own texts and pictures, in a folder of the test's own:
        // the language chosen is written beside them.
        const QString dati = QStringLiteral(VELMORANDI_DATA_DIR);
        for (const QString &cartella : {u"lngLodrine"_s, u"immagini"_s}) {
            QDir().mkpath(programma.filePath(cartella));
            const QDir origine(dati + u"/"_s + cartella);
            for (const QString &nome : origine.entryList(QDir::Files))
                QVERIFY(QFile::copy(origine.filePath(nome),
                                    programma.filePath(cartella + u"/"_s + nome)));
        }
        // Cartelle is pointed at the two temporary folders before PreparaCartelle runs, so the
        // folders it prepares and the language file written later stay inside them.
        Cartelle::impostaRadici(casa.path(), programma.path());
        QVERIFY(Cartelle::PreparaCartelle({}, nullptr));
        // A negative id means the font file could not be loaded; the cursive rows need the Lerka1
        // family it provides.
        QVERIFY(QFontDatabase::addApplicationFont(
                    QStringLiteral(VELMORANDI_DATA_DIR "/lerka1.ttf")) >= 0);
        Avvio::RegistraFinestre();
    }
    void cleanup()
    {
        GestoreFinestre::ScaricaTutte();
        // Deferred deletes are run now, and clsResize is released, so the unloaded menu is gone
        // before the next row sizes a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clsResize::Rilascia();
    }

    void vociIntere_data();
    void vociIntere();

  private:
    QTemporaryDir casa;
    QTemporaryDir programma;
};

void TestVociMenuIntere::vociIntere_data()
{
    QTest::addColumn<QSize>("schermo");
    QTest::addColumn<QString>("scrittura");
    QTest::addColumn<QString>("lingua");
    // 3 × 3 × 2 = 18 rows, named like "1024x768 corsivo English".
    for (const QSize schermo : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
        for (const QString &scrittura : {u"minuscolo"_s, u"maiuscolo"_s, u"corsivo"_s}) {
            for (const QString &lingua : {u"Italiano"_s, u"English"_s}) {
                QTest::addRow("%dx%d %s %s", schermo.width(), schermo.height(),
                              qPrintable(scrittura), qPrintable(lingua))
                    << schermo << scrittura << lingua;
            }
        }
    }
}

void TestVociMenuIntere::vociIntere()
{
    QFETCH(QSize, schermo);
    QFETCH(QString, scrittura);
    QFETCH(QString, lingua);
    // Cached language and INI data are cleared first, so this row's language file is read afresh.
    Lingua::Azzera();
    FileIni::SvuotaMemoria();
    QVERIFY(Lingua::ScriviLinguaImpostata(lingua, nullptr)); // the menu reads it when it loads
    Lingua::ImpostaLinguaCorrente(lingua);
    Programma &p = Programma::Stato();
    p.Azzera();
    p.ImpostaUtente(u"_predefinito"_s);
    p.ImpostazioniPredefinite();
    p.CaricaTesti();
    p.Imp.TipoScrittura = scrittura;
    if (scrittura == u"corsivo"_s)
        p.Imp.NomeFont = u"Lerka1"_s;
    // The screen size is set before the menu is shown, and the menu is then expected to fill it
    // exactly.
    SchermoUnico::Schermo()->setGeometry(QRect(QPoint(0, 0), schermo));

    auto *menu = qobject_cast<FormMenu *>(GestoreFinestre::Mostra(FormMenu::NomeFinestra));
    QVERIFY(menu);
    QCOMPARE(menu->size(), schermo);
    // Entry 0 reads "vero" only in Italian, which proves the chosen language file was used.
    QCOMPARE(menu->Command1(0)->text().contains(u"vero"_s, Qt::CaseInsensitive),
             lingua == u"Italiano"_s);
    for (int i = 0; i < FormMenu::NumeroVoci; ++i) {
        const VoceMenu *voce = menu->Command1(i);
        const QRect spazio = voce->contentsRect();
        // The box the caption needs when wrapped at the entry's width with the entry's alignment.
        // The row fails if that box is taller or wider than the entry, and the message names the
        // entry, both sizes, the point size and the text.
        const QRect serve =
            QFontMetrics(voce->font())
                .boundingRect(spazio, int(voce->alignment()) | Qt::TextWordWrap, voce->text());
        QVERIFY2(serve.height() <= spazio.height() && serve.width() <= spazio.width(),
                 qPrintable(u"entry %1 needs %2x%3 in %4x%5 at %6 pt: %7"_s.arg(i)
                                .arg(serve.width())
                                .arg(serve.height())
                                .arg(spazio.width())
                                .arg(spazio.height())
                                .arg(voce->font().pointSize())
                                .arg(voce->text())));
    }
}

QTEST_MAIN(TestVociMenuIntere)
#include "tst_vocimenuintere.moc"
