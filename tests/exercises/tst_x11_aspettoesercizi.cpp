#include "ambienteesercizi.h"

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using namespace Qt::StringLiterals;

// The two windows on a real full-HD screen, as a young pupil sees them: the
// houses large, the buttons big, the sentence whole in the user's font, no
// control over another. Each look is saved as a picture in the test output.
class TestAspettoEsercizi : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        ambiente::Prepara();
        QDir().mkpath(QStringLiteral(VELMORANDI_TEST_OUTPUT));
    }
    void init() { ambiente::Azzera(3); }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void aspetto_data();
    void aspetto();
};

void TestAspettoEsercizi::aspetto_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("premio");
    QTest::newRow("FormEs1-livello1") << u"FormEs1"_s << 1 << 0 << false;
    QTest::newRow("FormEs1-livello6-scansione") << u"FormEs1"_s << 6 << 1 << false;
    QTest::newRow("FormEs1-premio") << u"FormEs1"_s << 1 << 0 << true;
    QTest::newRow("FormEs2-livello1") << u"FormEs2"_s << 1 << 0 << false;
    QTest::newRow("FormEs2-livello2-scansione") << u"FormEs2"_s << 2 << 2 << false;
}

void TestAspettoEsercizi::aspetto()
{
    QFETCH(QString, finestra);
    QFETCH(int, livello);
    QFETCH(int, modo);
    QFETCH(bool, premio);
    const QSize schermo = QGuiApplication::primaryScreen()->geometry().size();
    if (schermo != QSize(1920, 1080))
        QSKIP("needs a 1920 x 1080 screen");
    Programma::Stato().Imp.ModoScansione = qint16(modo);
    Programma::Stato().Imp.NomeFont = u"DejaVu Sans"_s;
    Programma::Stato().Ris.AvviaEsercizio(finestra);
    auto *f = qobject_cast<FormConPremio *>(GestoreFinestre::Mostra(finestra));
    QVERIFY(f);
    QVERIFY(QTest::qWaitForWindowExposed(f));
    if (livello > 1)
        f->mnuLiv(livello)->trigger();
    // The longest sentences of the level, and a right mouse answer in "Uguale - diverso".
    for (int i = 0; i < 12; ++i)
        f->GeneraEsercizio();
    if (modo == 0 && finestra == u"FormEs2"_s)
        ambiente::Clic(f->Command1(f->PulsanteGiusto()));
    for (int i = 0; premio && i < 10; ++i) {
        if (i > 0)
            ambiente::Clic(f->Command1(2));
        ambiente::Clic(f->Command1(f->PulsanteGiusto()));
    }
    QCOMPARE(f->PremioMostrato(), premio);
    QTest::qWait(premio ? 1200 : 150);
    const QImage immagine = f->grab().toImage();
    QVERIFY(immagine.save(QStringLiteral(VELMORANDI_TEST_OUTPUT "/") +
                          QString::fromLatin1(QTest::currentDataTag()) + u".png"_s));

    QCOMPARE(f->size(), schermo);
    QList<QWidget *> controlli;
    for (FilmatoLodrina *casa : f->findChildren<FilmatoLodrina *>()) {
        QVERIFY2(casa->height() >= 600, qPrintable(QString::number(casa->height())));
        QVERIFY(casa->rettangoloFilmato().height() >= 580); // the drawing, not only its place
        controlli << casa;
    }
    for (int i = 0; i < 3; ++i) {
        QVERIFY(f->Command1(i)->height() >= 150 && f->Command1(i)->width() >= 220);
        controlli << f->Command1(i);
    }
    controlli << f->Label1();
    const QRect area = f->Area()->rect();
    for (int i = 0; i < controlli.size(); ++i) {
        QVERIFY(area.contains(controlli[i]->geometry()));
        for (int j = i + 1; j < controlli.size(); ++j)
            QVERIFY(!controlli[i]->geometry().intersects(controlli[j]->geometry()));
    }
    if (premio)
        return; // the sentence makes room for the reward
    // The sentence fits its place, at the user's size.
    const QLabel *l = f->Label1();
    const QRect spazio =
        l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QRect serve =
        QFontMetrics(l->font()).boundingRect(spazio, Qt::AlignCenter | Qt::TextWordWrap, l->text());
    QVERIFY2(serve.height() <= spazio.height(), qPrintable(l->text()));
}

AMBIENTE_MAIN(TestAspettoEsercizi)
#include "tst_x11_aspettoesercizi.moc"
