// The sound player is a module of its own: nothing of Qt Multimedia is in
// the process until the first sound, and the first sound really reaches the
// player, which the program finds beside it.

#include "cartelle.h"
#include "ondaprova.h"
#include "programma.h"
#include "suoni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// True when a library whose file name contains nome is mapped in this
// process.
bool caricata(const QByteArray &nome)
{
    QFile mappe(u"/proc/self/maps"_s);
    if (!mappe.open(QIODevice::ReadOnly))
        return false;
    return mappe.readAll().contains(nome);
}

} // namespace

class TestSuoni : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();

    void modulo_accantoAlProgramma();
    void primoSuono_caricaIlLettore_data();
    void primoSuono_caricaIlLettore();

  private:
    QTemporaryDir cartella;
};

void TestSuoni::initTestCase()
{
    QVERIFY(cartella.isValid());
    const QString app = cartella.path() + u"/app/"_s;
    Cartelle::impostaRadici(cartella.path() + u"/casa"_s, app);
    for (const QString &sotto : {u"suoni/si"_s, u"suoni/no"_s}) {
        QVERIFY(QDir().mkpath(app + sotto));
        QFile f(app + sotto + u"/1.wav"_s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(ondaprova::OndaSilenziosa()) > 0);
    }
    Programma::Stato().Azzera();
}

void TestSuoni::cleanupTestCase()
{
    Cartelle::impostaRadici(QString(), QString());
    Programma::Stato().Azzera();
}

// The module is built where the program looks for it.
void TestSuoni::modulo_accantoAlProgramma()
{
    QVERIFY2(QFileInfo(Suoni::PercorsoModulo()).isFile(), qPrintable(Suoni::PercorsoModulo()));
}

void TestSuoni::primoSuono_caricaIlLettore_data()
{
    QTest::addColumn<bool>("attivi");
    QTest::addColumn<bool>("si");
    QTest::addColumn<QString>("cartella");
    QTest::addColumn<bool>("lettoreCaricato");
    // Sounds off: nothing is asked of the player, so it is not loaded.
    QTest::newRow("spenti") << false << true << QString() << false;
    QTest::newRow("si") << true << true << u"suoni/si/"_s << true;
    QTest::newRow("no") << true << false << u"suoni/no/"_s << true;
}

void TestSuoni::primoSuono_caricaIlLettore()
{
    QFETCH(bool, attivi);
    QFETCH(bool, si);
    QFETCH(QString, cartella);
    QFETCH(bool, lettoreCaricato);
    Programma::Stato().Imp.SuoniAttivi = attivi;
    Suoni::AzzeraUltimoSuono();
    si ? Suoni::SuonoSi() : Suoni::SuonoNo();
    QCOMPARE(caricata("libQt6Multimedia"), lettoreCaricato);
    if (!lettoreCaricato)
        return;
    const QString atteso = Cartelle::CartellaApplicazione() + cartella + u"1.wav"_s;
    QCOMPARE(Suoni::UltimoSuono(), atteso);
    QVERIFY(Suoni::Pronti());
    QCOMPARE(Suoni::InRiproduzione(), atteso);
}

QTEST_MAIN(TestSuoni)
#include "tst_suoni.moc"
