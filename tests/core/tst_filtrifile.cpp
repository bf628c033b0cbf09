// The file types a file dialog offers, from pairs of description and pattern.

#include "filtrifile.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestFiltriFile : public QObject {
    Q_OBJECT

  private slots:
    void filtri_data();
    void filtri();
};

// Each row is a filter string and the dialog entries expected from it, each written as
// "description (patterns)". "*.*" becomes "*" and ";" between patterns becomes a space.
void TestFiltriFile::filtri_data()
{
    QTest::addColumn<QString>("filtro");
    QTest::addColumn<QStringList>("attesi");
    const QChar nul(0);
    QTest::newRow("pipe pairs") << u"Registro attività|*.rpt|Tutti i file|*.*"_s
                                << QStringList{u"Registro attività (*.rpt)"_s,
                                               u"Tutti i file (*)"_s};
    // In the NUL form an empty description ends the list, so the "Ignorato" pair is dropped.
    QTest::newRow("NUL pairs ended by an empty description")
        << u"Registro"_s + nul + u"*.rpt"_s + nul + u"Testo"_s + nul + u"*.txt"_s + nul + nul +
               u"Ignorato"_s + nul + u"*.x"_s
        << QStringList{u"Registro (*.rpt)"_s, u"Testo (*.txt)"_s};
    QTest::newRow("several patterns")
        << u"Testi|*.txt;*.rpt"_s << QStringList{u"Testi (*.txt *.rpt)"_s};
    // A pattern already in the description is not added again, but "(*.*)" inside it is still
    // rewritten as "(*)".
    QTest::newRow("description already names its pattern")
        << u"Registro (*.rpt)|*.rpt|Tutti (*.*)|*.*"_s
        << QStringList{u"Registro (*.rpt)"_s, u"Tutti (*)"_s};
    // A trailing description with no pattern after it yields no entry.
    QTest::newRow("pair without pattern dropped")
        << u"Registro|*.rpt|Solo descrizione"_s << QStringList{u"Registro (*.rpt)"_s};
    // An empty description is replaced by the pattern itself.
    QTest::newRow("empty description") << u"|*.rpt"_s << QStringList{u"*.rpt (*.rpt)"_s};
    QTest::newRow("nothing") << QString() << QStringList{};
}

void TestFiltriFile::filtri()
{
    QFETCH(QString, filtro);
    QFETCH(QStringList, attesi);
    QCOMPARE(FiltriFile::FiltriQt(filtro), attesi);
}

QTEST_GUILESS_MAIN(TestFiltriFile)
#include "tst_filtrifile.moc"
