/*
 * Qt Test cases for the information window, each starting from the environment that
 * AmbienteMenu::Pronto returns in init and dropped in cleanup. A case opens the window through
 * GestoreFinestre, then checks the labels, the picture that opens a document and the close button
 * that hands control back to the menu. The last case goes through the menu itself, to show that
 * the credits are read again at each opening and follow the chosen language.
 */
#include "ambientemenu.h"
#include "forminfo.h"
#include "formmenu.h"
#include "immagine.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <memory>

class TestFormInfo : public QObject {
    Q_OBJECT

  private:
    // Owned here and reset after every case, so no language written by one case is seen by the
    // next.
    std::unique_ptr<AmbienteMenu> ambiente;

    FormInfo *MostraInfo()
    {
        // qobject_cast yields null if the shown window is not a FormInfo, and the cases
        // dereference the result unchecked.
        return qobject_cast<FormInfo *>(GestoreFinestre::Mostra(FormInfo::NomeFinestra));
    }

  private slots:
    void init() { ambiente = AmbienteMenu::Pronto(); }
    void cleanup() { ambiente.reset(); }

    // Only the keys 9996 to 9999 that have a text add a line, in key order.
    void creditiDellaLingua_data()
    {
        QTest::addColumn<QStringList>("testi");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("9996 and 9998") << QStringList{u"9996=A"_s, u"9998=C"_s} << u"A\r\nC\r\n"_s;
        // Keys given out of order come back in key order, each followed by CR LF: 9999, 9997,
        // 9996, 9998 give A, B, C, D.
        QTest::newRow("all four") << QStringList{u"9999=D"_s, u"9997=B"_s, u"9996=A"_s, u"9998=C"_s}
                                  << u"A\r\nB\r\nC\r\nD\r\n"_s;
        // 9996 has no text, so it adds no line, not even an empty one.
        QTest::newRow("an empty one") << QStringList{u"9996="_s, u"9997=B"_s} << u"B\r\n"_s;
        QTest::newRow("none") << QStringList{} << QString();
    }
    void creditiDellaLingua()
    {
        QFETCH(QStringList, testi);
        QFETCH(QString, atteso);
        // Written before the window opens, because the credits are read when it is shown.
        ambiente->ScriviLingua(u"Italiano"_s, {{u"Strings"_s, testi}});
        FormInfo *info = MostraInfo();
        QCOMPARE(info->Label4()->text(), atteso);
        QCOMPARE(info->Label2()->text(), QString());
        QCOMPARE(info->Label1()->text(), FormInfo::TestoAutori());
        // Label3 holds exactly three lines, so it has two line breaks.
        QCOMPARE(info->Label3()->text().count(u'\n'), 2);
        // The window fills the whole screen it is on.
        QCOMPARE(info->geometry(), info->screen()->geometry());
    }

    void immagineApreIlDocumento()
    {
        FormInfo *info = MostraInfo();
        QTest::mouseClick(info->Image1(), Qt::LeftButton);
        QCOMPARE(Documenti::UltimoDocumento(),
                 Cartelle::CartellaApplicazione() + u"documento.pdf"_s);
        // Opening the document leaves the window loaded.
        QVERIFY(GestoreFinestre::Caricata(FormInfo::NomeFinestra));
    }

    void chiudiTornaAlMenu_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::newRow("click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void chiudiTornaAlMenu()
    {
        QFETCH(int, tasto);
        FormInfo *info = MostraInfo();
        QCOMPARE(info->Command1()->text(), u"Chiudi"_s);
        // Zero stands for a mouse click, and any other value for a key pressed on the button.
        if (tasto == 0)
            QTest::mouseClick(info->Command1(), Qt::LeftButton);
        else
            QTest::keyClick(info->Command1(), Qt::Key(tasto));
        QVERIFY(GestoreFinestre::Caricata(FormMenu::NomeFinestra));
        QVERIFY(!GestoreFinestre::Caricata(FormInfo::NomeFinestra));
    }

    // After a change of language in the menu, the next opening shows the new
    // language's credits.
    void creditiDopoIlCambioDiLingua()
    {
        auto *menu = qobject_cast<FormMenu *>(GestoreFinestre::Mostra(FormMenu::NomeFinestra));
        menu->mnuAbout()->trigger();
        FormInfo *info =
            qobject_cast<FormInfo *>(GestoreFinestre::Caricata(FormInfo::NomeFinestra));
        QVERIFY(info);
        QCOMPARE(info->Label4()->text(), u"Lingua: italiano\r\nVersione 1\r\n"_s);
        // Closing returns to the menu, which is then fetched again with Caricata rather than shown
        // anew.
        QTest::mouseClick(info->Command1(), Qt::LeftButton);
        Smaltisci();
        menu = qobject_cast<FormMenu *>(GestoreFinestre::Caricata(FormMenu::NomeFinestra));
        menu->mnuLanguage().at(0)->trigger(); // English
        menu->mnuAbout()->trigger();
        info = qobject_cast<FormInfo *>(GestoreFinestre::Caricata(FormInfo::NomeFinestra));
        QCOMPARE(info->Label4()->text(),
                 u"Language: English\r\nTexts: us\r\nVersion 1\r\nWrite to us\r\n"_s);
    }
};

QTEST_MAIN(TestFormInfo)
#include "tst_forminfo.moc"
