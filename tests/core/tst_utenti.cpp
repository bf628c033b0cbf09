// The users: the settings files of the settings folder, and the names that
// may become one.

#include "cartelle.h"
#include "utenti.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestUtenti : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void elenco_tuttoTranneIPunti();
    void elenco_sceltaDellaLinguaNonUtente();
    void elenco_cartellaMancante_vuoto();
    void percorso_senzaRiguardoMaiuscole();
    void nomeValido_data();
    void nomeValido();

  private:
    // Owned by the test: init creates a fresh temporary directory for each test and cleanup
    // deletes it, together with its files.
    QTemporaryDir *casa = nullptr;
};

void TestUtenti::init()
{
    casa = new QTemporaryDir;
    QVERIFY(casa->isValid());
    // Pointing the first root at the new directory gives each test its own settings folder, which
    // no earlier test has filled.
    Cartelle::impostaRadici(casa->path(), QString());
}

void TestUtenti::cleanup()
{
    delete casa;
    casa = nullptr;
    // Clearing the roots keeps later tests from resolving paths inside a directory that was just
    // deleted.
    Cartelle::impostaRadici(QString(), QString());
}

void TestUtenti::elenco_tuttoTranneIPunti()
{
    const QString cartella = Cartelle::CartellaImpostazioni();
    QVERIFY(QDir().mkpath(cartella + u"dati"_s));
    // A folder named cartella.ini is still listed as the user "cartella", while the folder dati is
    // not.
    QVERIFY(QDir().mkpath(cartella + u"cartella.ini"_s));
    // Extensions match ignoring case and hidden files count; note.txt and x.ini.bak do not.
    for (const QString &nome :
         {u"_predefinito.INI"_s, u"Anna.ini"_s, u"marco.Ini"_s, u".nascosto.ini"_s, u"città.ini"_s,
          u"note.txt"_s, u"x.ini.bak"_s}) {
        QFile f(cartella + nome);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The expected order puts .nascosto and _predefinito before Anna, so names are not compared by
    // raw code point, where 'A' comes before '_'.
    QCOMPARE(Utenti::ElencoUtenti(), (QStringList{u".nascosto"_s, u"_predefinito"_s, u"Anna"_s,
                                                  u"cartella"_s, u"città"_s, u"marco"_s}));
    // Esiste ignores case and surrounding blanks.
    QVERIFY(Utenti::Esiste(u"ANNA"_s));
    QVERIFY(Utenti::Esiste(u" marco "_s));
    QVERIFY(!Utenti::Esiste(u"note"_s));
}

// A language choice left among the settings files by an earlier run is no user.
void TestUtenti::elenco_sceltaDellaLinguaNonUtente()
{
    const QString cartella = Cartelle::CartellaImpostazioni();
    QVERIFY(QDir().mkpath(cartella));
    for (const QString &nome : {u"LangSetting.ini"_s, u"Anna.ini"_s}) {
        QFile f(cartella + nome);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // LangSetting.ini is left out of the list and is not a user, even though its file exists.
    QCOMPARE(Utenti::ElencoUtenti(), QStringList{u"Anna"_s});
    QVERIFY(!Utenti::Esiste(u"LangSetting"_s));
}

void TestUtenti::elenco_cartellaMancante_vuoto()
{
    QVERIFY(Utenti::ElencoUtenti().isEmpty());
    // With no folder, even the default user does not exist here, unlike in
    // NomeNuovoUtente::Controlla, which counts it as existing.
    QVERIFY(!Utenti::Esiste(Utenti::Predefinito));
}

void TestUtenti::percorso_senzaRiguardoMaiuscole()
{
    const QString cartella = Cartelle::CartellaImpostazioni();
    QVERIFY(QDir().mkpath(cartella));
    QFile f(cartella + u"Anna.INI"_s);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // An existing file is found ignoring case and returned with its own spelling; an unknown user
    // gets the typed name plus ".ini".
    QCOMPARE(Utenti::PercorsoUtente(u"anna"_s), cartella + u"Anna.INI"_s);
    QCOMPARE(Utenti::PercorsoUtente(u"Bruno"_s), cartella + u"Bruno.ini"_s);
}

void TestUtenti::nomeValido_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("valido");
    QTest::newRow("plain") << u"Anna"_s << true;
    QTest::newRow("accents and blanks") << u"Nicolò De Rossi"_s << true;
    QTest::newRow("dots inside") << u"a..b"_s << true;
    QTest::newRow("default user") << u"_predefinito"_s << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks only") << u"   "_s << false;
    QTest::newRow("slash") << u"a/b"_s << false;
    QTest::newRow("leading slash") << u"/etc"_s << false;
    QTest::newRow("backslash") << u"a\\b"_s << false;
    QTest::newRow("dot dot") << u".."_s << false;
    QTest::newRow("dot") << u"."_s << false;
    QTest::newRow("dot dot slash") << u"../x"_s << false;
    QTest::newRow("trailing dot") << u"anna."_s << false;
    QTest::newRow("newline") << u"an\nna"_s << false;
    QTest::newRow("tab") << u"an\tna"_s << false;
    QTest::newRow("NUL") << u"an"_s + QChar(0) + u"na"_s << false;
    QTest::newRow("DEL") << u"an"_s + QChar(0x7F) << false;
    // Each character of the literal gets its own row, set between "a" and "b".
    for (const char16_t c : u":*?\"<>|")
        QTest::addRow("character %c", char(c)) << u"a"_s + QChar(c) + u"b"_s << false;
    QTest::newRow("reserved name") << u"con"_s << false;
    // LangSetting is refused in any letter case, so no user can take the language file's name.
    QTest::newRow("the language choice's name") << u"LangSetting"_s << false;
    QTest::newRow("the language choice's name, other case") << u"langsetting"_s << false;
    QTest::newRow("too long") << QString(65, u'a') << false;
    QTest::newRow("longest") << QString(64, u'a') << true;
}

void TestUtenti::nomeValido()
{
    QFETCH(QString, nome);
    QFETCH(bool, valido);
    QString motivo;
    QCOMPARE(Utenti::NomeValido(nome, &motivo), valido);
    // A reason is filled in exactly when the name is refused.
    QCOMPARE(motivo.isEmpty(), valido);
}

QTEST_GUILESS_MAIN(TestUtenti)
#include "tst_utenti.moc"
