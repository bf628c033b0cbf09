/*
 * Checks that TraduzioniQt turns a language name into a locale code and loads Qt's translations,
 * so that standard dialogs built afterwards show their buttons in that language. dialogo builds
 * one of four dialogs in Qt's own widgets, and pulsanti reads the button captions from them. Each
 * dialog is built only after Carica has run, because the captions are set when the dialog is made.
 * cleanup calls Carica with an empty name after every test.
 */
#include "traduzioniqt.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<QDialog> dialogo(const QString &tipo)
{
    if (tipo == u"colore"_s) {
        auto d = std::make_unique<QColorDialog>();
        // A native dialog has no QPushButton children to read. This option keeps Qt's own widgets,
        // so findChildren can reach the buttons.
        d->setOption(QColorDialog::DontUseNativeDialog);
        return d;
    }
    if (tipo == u"carattere"_s) {
        auto d = std::make_unique<QFontDialog>();
        d->setOption(QFontDialog::DontUseNativeDialog);
        return d;
    }
    if (tipo == u"file"_s) {
        auto d = std::make_unique<QFileDialog>();
        d->setOption(QFileDialog::DontUseNativeDialog);
        return d;
    }
    // Any other tipo, "testo" included, gives an input dialog.
    auto d = std::make_unique<QInputDialog>();
    d->setLabelText(u"Nome:"_s);
    d->sizeHint(); // the dialog builds its buttons here
    return d;
}

// The captions of the dialog's buttons, without their shortcut marks.
QStringList pulsanti(QDialog *d)
{
    QStringList testi;
    // The mnemonic mark is dropped so that a caption such as "&Annulla" compares equal to
    // "Annulla".
    for (const QPushButton *p : d->findChildren<QPushButton *>())
        testi << p->text().remove(u'&');
    return testi;
}

} // namespace

// The standard dialogs speak the language the user has chosen.
class TestTraduzioniQt : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { TraduzioniQt::Carica(QString()); }

    void codici_data()
    {
        QTest::addColumn<QString>("lingua");
        QTest::addColumn<QString>("codice");
        QTest::newRow("Italiano") << u"Italiano"_s << u"it"_s;
        QTest::newRow("English") << u"English"_s << u"en"_s;
        // The match ignores case, and it takes a language's own name ("Deutsch") as well as its
        // English one ("French").
        QTest::newRow("lower case") << u"italiano"_s << u"it"_s;
        QTest::newRow("Deutsch, in its own name") << u"Deutsch"_s << u"de"_s;
        QTest::newRow("French, in English") << u"French"_s << u"fr"_s;
        // An unknown name and an empty name both give an empty code.
        QTest::newRow("no language") << u"Lodrinese"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void codici()
    {
        QFETCH(QString, lingua);
        QFETCH(QString, codice);
        QCOMPARE(TraduzioniQt::CodiceLingua(lingua), codice);
    }

    void dialoghi_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("lingua");
        QTest::addColumn<QString>("annulla");
        for (const QString &tipo : {u"colore"_s, u"carattere"_s, u"file"_s, u"testo"_s}) {
            QTest::addRow("%s, Italiano", qPrintable(tipo))
                << tipo << u"Italiano"_s << u"Annulla"_s;
            QTest::addRow("%s, English", qPrintable(tipo)) << tipo << u"English"_s << u"Cancel"_s;
        }
    }
    void dialoghi()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, lingua);
        QFETCH(QString, annulla);
        // Another language first: the choice replaces it.
        TraduzioniQt::Carica(lingua == u"English"_s ? u"Italiano"_s : u"English"_s);
        TraduzioniQt::Carica(lingua);
        // The dialog is built after the second Carica, so its buttons must show the chosen
        // language and not the one loaded first.
        const auto d = dialogo(tipo);
        const QStringList testi = pulsanti(d.get());
        QVERIFY2(testi.contains(annulla), qPrintable(testi.join(u", "_s)));
    }

    // A language Qt has no translations of leaves Qt's own English.
    void linguaSconosciuta_inglese()
    {
        QVERIFY(TraduzioniQt::Carica(u"Italiano"_s));
        // Carica reports false for a language it has no translations of. The check that follows
        // shows the Italian loaded just before no longer applies.
        QVERIFY(!TraduzioniQt::Carica(u"Lodrinese"_s));
        const auto d = dialogo(u"testo"_s);
        QVERIFY(pulsanti(d.get()).contains(u"Cancel"_s));
    }
};

QTEST_MAIN(TestTraduzioniQt)
#include "tst_traduzioniqt.moc"
