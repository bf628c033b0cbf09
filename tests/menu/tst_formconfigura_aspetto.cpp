// The configuration window at a large and a small screen: every page's
// writing fits its controls, nothing leaves its frame, and a picture of
// each page is kept in the test output for a look.

#include "ambienteconfigura.h"

#include "paginaconfigura.h"

#include <QAbstractButton>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>

class TestFormConfiguraAspetto : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void pagine_testiInteriEControlliDentro_data();
    void pagine_testiInteriEControlliDentro();

  private:
    // A new environment is built by init and deleted by cleanup; QtTest runs that pair around
    // every data row, so each screen size starts from fresh settings.
    AmbienteConfigura *mondo = nullptr;
};

void TestFormConfiguraAspetto::init()
{
    mondo = new AmbienteConfigura;
}

void TestFormConfiguraAspetto::cleanup()
{
    delete mondo;
    mondo = nullptr;
}

void TestFormConfiguraAspetto::pagine_testiInteriEControlliDentro_data()
{
    QTest::addColumn<QSize>("schermo");
    QTest::addColumn<QString>("lingua");
    // The small screen is also tried in English, so the size checks cover a second set of texts of
    // different lengths.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << u"Italiano"_s;
    QTest::newRow("1024x768") << QSize(1024, 768) << u"Italiano"_s;
    QTest::newRow("1024x768 English") << QSize(1024, 768) << u"English"_s;
}

void TestFormConfiguraAspetto::pagine_testiInteriEControlliDentro()
{
    QFETCH(QSize, schermo);
    QFETCH(QString, lingua);
    Lingua::ImpostaLinguaCorrente(lingua);
    Impostazioni &imp = mondo->Imp();
    imp.ModoScansione = 2; // the speed bar shown
    // Long names in row 4 of the colour table make slot 4's caption as wide as it can be; that
    // caption is the four names of columns 1 to 4 joined by " - ".
    imp.Colori(4, 1) = u"giallo limone"_s;
    imp.Colori(4, 2) = u"gialli limone"_s;
    imp.Colori(4, 3) = u"gialla limone"_s;
    imp.Colori(4, 4) = u"gialle limone"_s;
    FormConfigura *f = mondo->Apri();
    QVERIFY(f);
    // The window is given the whole screen. QTRY_COMPARE waits until the size is really applied,
    // and processEvents lets the layouts settle before anything is measured.
    f->setGeometry(QRect(QPoint(0, 0), schermo));
    QTRY_COMPARE(f->size(), schermo);
    QCoreApplication::processEvents();

    // The longest note of the users page under the new user's box.
    mondo->Clicca(mondo->Controllo<QWidget>(u"OptionUtente"_s, 2));
    QTest::keyClicks(mondo->Controllo<QLineEdit>(u"TextNuovoUtente"_s), u"_Predefinito"_s);
    QVERIFY(!mondo->Controllo<QLabel>(u"LabelAvvisoUtente"_s)->text().isEmpty());

    // The output folder comes from the build macro and is created if it is missing; the saves
    // later fail without it.
    const QString cartella = QStringLiteral(VELMORANDI_TEST_OUTPUT);
    QDir().mkpath(cartella);
    // Every tab must lie wholly inside the tab bar, so no page title is clipped or scrolled out of
    // sight.
    auto *schede = mondo->Controllo<QTabBar>(u"TabStrip1"_s);
    for (int i = 0; i < schede->count(); ++i)
        QVERIFY(schede->rect().contains(schede->tabRect(i)));

    // Pages are numbered from 1 to NumeroPagine, and each one is shown before its controls are
    // measured.
    for (int n = 1; n <= FormConfigura::NumeroPagine; ++n) {
        mondo->Pagina(n);
        QCoreApplication::processEvents();
        QWidget *frame = f->Pagina(n)->Frame();
        const QString pagina =
            u"page %1 at %2x%3"_s.arg(n).arg(schermo.width()).arg(schermo.height());
        for (QWidget *w : frame->findChildren<QWidget *>()) {
            // Hidden controls and controls without a name are skipped. The palette cells are
            // skipped too: there are 216 of them, and the house colours test checks where they
            // sit.
            if (!w->isVisible() || w->objectName().isEmpty() ||
                w->objectName() == u"CasellaColorata"_s)
                continue;
            const QString dove = pagina + u": "_s + w->objectName();
            // The geometry is in the parent's coordinates and the parent's rect starts at 0,0, so
            // this proves the control lies wholly inside its parent.
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(dove));
            auto *etichetta = qobject_cast<QLabel *>(w);
            // Buttons and single-line labels need at least their size hint. One pixel is allowed
            // in each direction for rounding.
            if (qobject_cast<QAbstractButton *>(w) || (etichetta && !etichetta->wordWrap())) {
                QVERIFY2(w->sizeHint().width() <= w->width() + 1, qPrintable(dove));
                QVERIFY2(w->sizeHint().height() <= w->height() + 1, qPrintable(dove));
            } else if (etichetta && !etichetta->text().isEmpty()) {
                // A wrapping label may be narrower than its hint, but the height its text needs at
                // the label's actual width must fit.
                QVERIFY2(etichetta->heightForWidth(w->width()) <= w->height() + 1,
                         qPrintable(dove));
            }
        }
        // For example, page 3 in Italian on the small screen is saved as
        // formconfigura-Italiano-1024x768-pagina3.png.
        const QString file = cartella + u"/formconfigura-%1-%2x%3-pagina%4.png"_s.arg(lingua)
                                            .arg(schermo.width())
                                            .arg(schermo.height())
                                            .arg(n);
        // The whole window is grabbed after each page switch, so each picture shows the tab bar
        // with that page.
        QVERIFY(f->grab().save(file));
    }
}

QTEST_MAIN(TestFormConfiguraAspetto)
#include "tst_formconfigura_aspetto.moc"
