#include "ambienteesercizi.h"
#include "casellatasti.h"
#include "schermounico.h"
#include "serverx.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A key pressed and released on the X server, as a switch gives it.
bool Tasto(const QString &tasto)
{
    return serverx::Xdotool({u"key"_s, tasto});
}

// Pixels of a picture that stand out from the background: the letters.
int Inchiostro(const QImage &immagine, const QColor &sfondo)
{
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            if (std::abs(c.red() - sfondo.red()) + std::abs(c.green() - sfondo.green()) +
                    std::abs(c.blue() - sfondo.blue()) >
                200)
                ++n;
        }
    }
    return n;
}

// Every line of the description in the text box as the pupil sees it: each
// of its eight sentences laid out inside the box's viewport, nothing scrolled
// away, and its letters on the X server's own pixels.
void DescrizioneVisibile(const QTextEdit *testo)
{
    const QWidget *vista = testo->viewport();
    const QRect dentro = vista->rect();
    const QPoint scorrimento(testo->horizontalScrollBar()->value(),
                             testo->verticalScrollBar()->value());
    QCOMPARE(scorrimento, QPoint(0, 0));
    const QColor sfondo = ColoreVB::InQColor(Programma::Stato().Imp.ColoreSfondoTesto);
    int frasi = 0;
    for (QTextBlock b = testo->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty())
            continue;
        ++frasi;
        const QTextLayout *layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRect riga =
                layout->lineAt(i).rect().translated(layout->position()).toAlignedRect();
            const QString dove = u"line %1 of \"%2\" at %3,%4 %5x%6 in %7x%8"_s.arg(i)
                                     .arg(b.text())
                                     .arg(riga.x())
                                     .arg(riga.y())
                                     .arg(riga.width())
                                     .arg(riga.height())
                                     .arg(dentro.width())
                                     .arg(dentro.height());
            QVERIFY2(dentro.contains(riga), qPrintable(dove)); // a line cut or scrolled away
            const QRect globale(vista->mapToGlobal(riga.topLeft()), riga.size());
            QVERIFY2(Inchiostro(serverx::Schermo(globale), sfondo) > 20, qPrintable(dove));
        }
    }
    QCOMPARE(frasi, 8);
}

} // namespace

// A switch user with 40-point letters reads the whole description of the
// house to find, on a real X server, on screens from 1024 x 768 to full HD
// and in the three letterings: "Indovina chi?" played by switch from one
// house to the next, "Trova gli intrusi" as it opens.
class TestDescrizioneIntera : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        if (const char *manca = serverx::Manca())
            QSKIP(manca);
        ambiente::Prepara();
        QVERIFY(QFontDatabase::addApplicationFont(
                    QStringLiteral(VELMORANDI_DATA_DIR "/lerka1.ttf")) >= 0);
    }
    void cleanup()
    {
        GestoreFinestre::ScaricaTutte();
        QTest::qWait(100);
    }

    void quarantaPunti_data();
    void quarantaPunti();
};

void TestDescrizioneIntera::quarantaPunti_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QSize>("schermo");
    QTest::addColumn<QString>("scrittura");
    const QSize pieno = QGuiApplication::primaryScreen()->geometry().size();
    for (const QSize schermo : {pieno, QSize(1280, 1024), QSize(1024, 768)}) {
        if (schermo.width() > pieno.width() || schermo.height() > pieno.height())
            continue;
        for (const QString &scrittura : {u"minuscolo"_s, u"maiuscolo"_s, u"corsivo"_s}) {
            for (const QString &finestra : {u"FormEs7"_s, u"FormEs6"_s}) {
                QTest::addRow("%s %dx%d %s", qPrintable(finestra), schermo.width(),
                              schermo.height(), qPrintable(scrittura))
                    << finestra << schermo << scrittura;
            }
        }
    }
}

void TestDescrizioneIntera::quarantaPunti()
{
    QFETCH(QString, finestra);
    QFETCH(QSize, schermo);
    QFETCH(QString, scrittura);
    ambiente::Azzera(qHash(QByteArray(QTest::currentDataTag())));
    Impostazioni &imp = Programma::Stato().Imp;
    imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    imp.DimensioneFont = 40;
    imp.TipoScrittura = scrittura;
    if (scrittura == u"corsivo"_s)
        imp.NomeFont = u"Lerka1"_s;
    imp.SuoniAttivi = false;
    SchermoUnico::Schermo()->setGeometry(QRect(QPoint(0, 0), schermo));

    auto *f = qobject_cast<FormGriglia *>(GestoreFinestre::Mostra(finestra));
    QVERIFY(f);
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window()));
    QTRY_COMPARE(f->size(), schermo);
    QTest::qWait(300); // drawn on the X server
    DescrizioneVisibile(f->Text1());
    if (QTest::currentTestFailed() || finestra != u"FormEs7"_s)
        return;
    // The house found by switch, then the next exercise, twice.
    for (int partita = 0; partita < 2; ++partita) {
        for (int i = 0; i < 24 && f->LodrinaCorrente() != f->LodrinaGiusta(); ++i) {
            const int da = f->LodrinaCorrente();
            QVERIFY(Tasto(u"space"_s));
            QTRY_VERIFY(f->LodrinaCorrente() != da);
        }
        QCOMPARE(f->LodrinaCorrente(), f->LodrinaGiusta());
        QVERIFY(Tasto(u"Return"_s));
        QTRY_VERIFY(f->Finito());
        const QString prima = f->Descrizione();
        QVERIFY(Tasto(u"Return"_s));
        QTRY_VERIFY(!f->Finito());
        QVERIFY(f->Descrizione() != prima);
        QTest::qWait(300);
        DescrizioneVisibile(f->Text1());
        if (QTest::currentTestFailed())
            return;
    }
}

AMBIENTE_MAIN(TestDescrizioneIntera)
#include "tst_x11_descrizioneintera.moc"
