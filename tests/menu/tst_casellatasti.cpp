#include "casellatasti.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Plays a sequence of key events on the box: P a press, R a release, p and r
// the same marked as auto-repeat, W a wait past the hold-back, F the focus
// going elsewhere.
void Suona(CasellaTasti *casella, const QString &sequenza, int attesa)
{
    for (QChar passo : sequenza) {
        const char c = passo.toLatin1();
        if (c == 'W') {
            QTest::qWait(attesa + 150);
        } else if (c == 'F') {
            QFocusEvent e(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(casella, &e);
        } else {
            const bool premuto = c == 'P' || c == 'p';
            const bool ripetuto = c == 'p' || c == 'r';
            QKeyEvent e(premuto ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space,
                        Qt::NoModifier, u" "_s, ripetuto);
            QCoreApplication::sendEvent(casella, &e);
        }
    }
}

} // namespace

// A switch held down acts once, however the system reports the hold.
class TestCasellaTasti : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { CasellaTasti::ImpostaAttesaRilascio(-1); }

    void unaPressioneUnRilascio_data()
    {
        QTest::addColumn<int>("attesa");
        QTest::addColumn<QString>("sequenza");
        QTest::addColumn<QString>("segnali"); // D KeyDown, K KeyPress, U KeyUp

        QTest::newRow("a press and its release") << 0 << u"PR"_s << u"DKU"_s;
        QTest::newRow("a release whose press went elsewhere") << 0 << u"R"_s << u""_s;
        QTest::newRow("held: the press repeats alone") << 0 << u"PPPPPR"_s << u"DKU"_s;
        QTest::newRow("held: repeats marked") << 0 << u"PrprprpR"_s << u"DKU"_s;
        QTest::newRow("held: repeats unmarked, releases held back")
            << 150 << u"PRPRPRPRW"_s << u"DKU"_s;
        QTest::newRow("two holds") << 150 << u"PRWPRW"_s << u"DKUDKU"_s;
        QTest::newRow("held-back release before the wait ends") << 150 << u"PR"_s << u"DK"_s;
        QTest::newRow("a repeat of a hold begun elsewhere") << 0 << u"prprR"_s << u""_s;
        QTest::newRow("focus lost while held") << 0 << u"PFR"_s << u"DK"_s;
        QTest::newRow("focus lost during the hold-back") << 150 << u"PRF"_s << u"DKU"_s;
        QTest::newRow("focus lost, then a new hold") << 0 << u"PFPR"_s << u"DKDKU"_s;
    }
    void unaPressioneUnRilascio()
    {
        QFETCH(int, attesa);
        QFETCH(QString, sequenza);
        QFETCH(QString, segnali);
        CasellaTasti::ImpostaAttesaRilascio(attesa);
        CasellaTasti casella;
        QString visti;
        connect(&casella, &CasellaTasti::KeyDown, this, [&visti](int codice, int) {
            QCOMPARE(codice, CasellaTasti::Spazio);
            visti += u'D';
        });
        connect(&casella, &CasellaTasti::KeyPress, this, [&visti](int carattere) {
            QCOMPARE(carattere, CasellaTasti::Spazio);
            visti += u'K';
        });
        connect(&casella, &CasellaTasti::KeyUp, this, [&visti](int codice, int) {
            QCOMPARE(codice, CasellaTasti::Spazio);
            visti += u'U';
        });
        Suona(&casella, sequenza, attesa);
        QCOMPARE(visti, segnali);
    }

    // The platform decides the hold-back unless it is set.
    void attesaDellaPiattaforma()
    {
        CasellaTasti::ImpostaAttesaRilascio(40);
        QCOMPARE(CasellaTasti::AttesaRilascio(), 40);
        CasellaTasti::ImpostaAttesaRilascio(-1);
        // Off X11 a release is always a release.
        if (QGuiApplication::platformName() != u"xcb"_s)
            QCOMPARE(CasellaTasti::AttesaRilascio(), 0);
    }
};

QTEST_MAIN(TestCasellaTasti)
#include "tst_casellatasti.moc"
