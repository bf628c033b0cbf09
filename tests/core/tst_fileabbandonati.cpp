// Temporary files left by a save that was stopped half-way: removed at
// start-up from the program's folders, and nothing else with them.

#include "cartelle.h"
#include "fileabbandonati.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Creates or truncates the file and writes the bytes in one call; true only when the open succeeds
// and every byte is written. The QFile closes the file when it goes out of scope.
bool scrivi(const QString &percorso, const QByteArray &byte = "x\r\n")
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

} // namespace

class TestFileAbbandonati : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void nomeTemporaneo_data();
    void nomeTemporaneo();
    void rimuovi_soloITemporaneiNelleCartelleDelProgramma();
    void rimuovi_lasciaCartelleECollegamenti();

  private:
    // Made in init and deleted in cleanup, so every test gets an empty tree; deleting the
    // QTemporaryDir removes it with everything in it.
    QTemporaryDir *casa = nullptr;
};

void TestFileAbbandonati::init()
{
    casa = new QTemporaryDir;
    QVERIFY(casa->isValid());
    // Points both roots inside the temporary folder so that Rimuovi never sees real folders; the
    // folders created below are the ones it scans, including a subfolder of the data folder.
    Cartelle::impostaRadici(casa->path() + u"/dati"_s, casa->path() + u"/app"_s);
    for (const QString &c : {Cartelle::CartellaImpostazioni(), Cartelle::CartellaDati(),
                             Cartelle::CartellaDati() + u"Mario/"_s, Cartelle::CartellaLingue()})
        QVERIFY(QDir().mkpath(c));
}

void TestFileAbbandonati::cleanup()
{
    delete casa;
    casa = nullptr;
    Cartelle::impostaRadici(QString(), QString());
}

void TestFileAbbandonati::nomeTemporaneo_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("finale");
    QTest::addColumn<bool>("temporaneo");
    // The rows expect a match only for a name that ends in finale, case aside, followed by a dot
    // and exactly six ASCII letters or digits. A suffix that is all lower case, all upper case or
    // all digits is rejected, so x1y2z3 passes but backup and 201512 do not. A finale starting
    // with a dot needs a name before it; any other finale must be the whole name.
    QTest::newRow("settings file") << u"Mario.ini.aB3xYz"_s << u".ini"_s << true;
    QTest::newRow("ending in another case") << u"_predefinito.INI.Q1w2E3"_s << u".ini"_s << true;
    QTest::newRow("letters of both cases") << u"Anna.ini.QwErTy"_s << u".ini"_s << true;
    QTest::newRow("lower case and digits") << u"Anna.ini.x1y2z3"_s << u".ini"_s << true;
    QTest::newRow("results log") << u"registro.rpt.Zx81Qa"_s << u".rpt"_s << true;
    QTest::newRow("whole name") << u"leggimi.txt.Ab12Cd"_s << u"leggimi.txt"_s << true;
    QTest::newRow("whole name, other case")
        << u"LANGSETTING.ini.Ab12Cd"_s << u"LangSetting.ini"_s << true;
    QTest::newRow("the file itself") << u"Mario.ini"_s << u".ini"_s << false;
    QTest::newRow("a word in lower case") << u"Mario.ini.backup"_s << u".ini"_s << false;
    QTest::newRow("a word in upper case") << u"Mario.ini.BACKUP"_s << u".ini"_s << false;
    QTest::newRow("a date") << u"Mario.ini.201512"_s << u".ini"_s << false;
    QTest::newRow("five characters") << u"Mario.ini.aB3xY"_s << u".ini"_s << false;
    QTest::newRow("seven characters") << u"Mario.ini.aB3xYz7"_s << u".ini"_s << false;
    QTest::newRow("not a letter or digit") << u"Mario.ini.aB3-Yz"_s << u".ini"_s << false;
    QTest::newRow("accented letter") << u"Mario.ini.aB3xYè"_s << u".ini"_s << false;
    QTest::newRow("another ending") << u"foto.jpg.aB3xYz"_s << u".ini"_s << false;
    QTest::newRow("no name before the ending") << u".ini.aB3xYz"_s << u".ini"_s << false;
    QTest::newRow("no ending") << u"Mario.aB3xYz"_s << u".ini"_s << false;
    QTest::newRow("other whole name") << u"leggimi2.txt.Ab12Cd"_s << u"leggimi.txt"_s << false;
    QTest::newRow("no dot before") << u"Mario.iniaB3xYz"_s << u".ini"_s << false;
}

void TestFileAbbandonati::nomeTemporaneo()
{
    QFETCH(QString, nome);
    QFETCH(QString, finale);
    QFETCH(bool, temporaneo);
    QCOMPARE(FileAbbandonati::NomeTemporaneo(nome, finale), temporaneo);
}

void TestFileAbbandonati::rimuovi_soloITemporaneiNelleCartelleDelProgramma()
{
    const QString impostazioni = Cartelle::CartellaImpostazioni();
    const QString risultati = Cartelle::CartellaDati();
    const QString mario = risultati + u"Mario/"_s;
    // One leftover for each kind of folder: the shared folder only for leggimi.txt, settings for
    // .ini names (a name starting with a dot still counts), the data folder and its user
    // subfolders for .rpt, and the language folder only for LangSetting.ini.
    const QStringList via = {Cartelle::CartellaComune() + u"leggimi.txt.Ab12Cd"_s,
                             impostazioni + u"Mario.ini.aB3xYz"_s,
                             impostazioni + u"_predefinito.INI.Q1w2E3"_s,
                             impostazioni + u".nascosto.ini.Rt5Yu6"_s,
                             risultati + u"registro.rpt.Zx81Qa"_s,
                             mario + u"Lunedi.rpt.kK9mM0"_s,
                             Cartelle::CartellaLingue() + u"LangSetting.ini.pQ7rS8"_s};
    // Kept: the real files, suffixes that fail the six-character rule, temporary names whose
    // ending is not the one their folder takes, and a matching name outside the program's folders.
    const QStringList restano = {Cartelle::CartellaComune() + u"leggimi.txt"_s,
                                 Cartelle::CartellaComune() + u"x.ini.aB3xYz"_s,
                                 impostazioni + u"Mario.ini"_s,
                                 impostazioni + u"Mario.ini.backup"_s,
                                 impostazioni + u"Mario.rpt.aB3xYz"_s,
                                 impostazioni + u"foto.jpg.aB3xYz"_s,
                                 mario + u"Lunedi.rpt"_s,
                                 mario + u"Lunedi.ini.kK9mM0"_s,
                                 mario + u"appunti.txt.kK9mM0"_s,
                                 Cartelle::CartellaLingue() + u"Italiano.lng.pQ7rS8"_s,
                                 casa->path() + u"/Mario.ini.aB3xYz"_s};
    for (const QString &f : via + restano)
        QVERIFY2(scrivi(f), qPrintable(f));
    // Rimuovi returns how many files it removed; the second call finds none left and returns 0.
    QCOMPARE(FileAbbandonati::Rimuovi(), int(via.size()));
    for (const QString &f : via)
        QVERIFY2(!QFile::exists(f), qPrintable(f));
    for (const QString &f : restano)
        QVERIFY2(QFile::exists(f), qPrintable(f));
    QCOMPARE(FileAbbandonati::Rimuovi(), 0);
}

// A link named like a leftover stays a link and its target outside is kept, a folder with such a
// name is not removed, and a linked folder inside the data folder is not entered, so the file it
// leads to stays.
void TestFileAbbandonati::rimuovi_lasciaCartelleECollegamenti()
{
    const QString impostazioni = Cartelle::CartellaImpostazioni();
    const QString fuori = casa->path() + u"/tenere.ini.aB3xYz"_s;
    QVERIFY(scrivi(fuori));
    QVERIFY(QFile::link(fuori, impostazioni + u"Link.ini.Cd34Ef"_s));
    QVERIFY(QDir().mkpath(impostazioni + u"Cartella.ini.Gh56Ij"_s));
    QVERIFY(QDir().mkpath(casa->path() + u"/altrove"_s));
    QVERIFY(scrivi(casa->path() + u"/altrove/Anna.rpt.Kl78Mn"_s));
    QVERIFY(QFile::link(casa->path() + u"/altrove"_s, Cartelle::CartellaDati() + u"Anna"_s));
    QCOMPARE(FileAbbandonati::Rimuovi(), 0);
    QVERIFY(QFileInfo(impostazioni + u"Link.ini.Cd34Ef"_s).isSymLink());
    QVERIFY(QFileInfo(impostazioni + u"Cartella.ini.Gh56Ij"_s).isDir());
    QVERIFY(QFile::exists(fuori));
    QVERIFY(QFile::exists(casa->path() + u"/altrove/Anna.rpt.Kl78Mn"_s));
}

QTEST_GUILESS_MAIN(TestFileAbbandonati)
#include "tst_fileabbandonati.moc"
