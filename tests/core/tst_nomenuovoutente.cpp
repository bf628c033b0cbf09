// A new user's name checked as it is typed: refused, not yet usable, an
// existing user's, or a new user.

#include "nomenuovoutente.h"
#include "utenti.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Esito = NomeNuovoUtente::Esito;
using Motivo = NomeNuovoUtente::Motivo;

// Data-driven check of NomeNuovoUtente::Controlla against an expected outcome, reason and matched
// existing name, plus a cross-check that each name it accepts also passes Utenti::NomeValido.
class TestNomeNuovoUtente : public QObject {
    Q_OBJECT

  private slots:
    void controlla_data();
    void controlla();
    void accettato_soloSeNomeValido_data();
    void accettato_soloSeNomeValido();
};

void TestNomeNuovoUtente::controlla_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<Esito>("esito");
    QTest::addColumn<Motivo>("motivo");
    QTest::addColumn<QString>("esistente");

    QTest::newRow("plain") << u"Luca"_s << Esito::Valido << Motivo::Nessuno << QString();
    // Surrounding blanks do not make a name invalid: " Luca B " is expected to be Valido, while
    // the existence lookup in the rows below does ignore them.
    QTest::newRow("blanks kept, accepted")
        << u" Luca B "_s << Esito::Valido << Motivo::Nessuno << QString();
    QTest::newRow("inner dots") << u"a..b"_s << Esito::Valido << Motivo::Nessuno << QString();
    QTest::newRow("accents") << u"Nicolò"_s << Esito::Valido << Motivo::Nessuno << QString();
    QTest::newRow("empty") << QString() << Esito::Vuoto << Motivo::Nessuno << QString();
    QTest::newRow("only blanks") << u"   "_s << Esito::Vuoto << Motivo::Nessuno << QString();

    // One row per entry of CaratteriVietati, each set inside "anna", so only that character can
    // cause the refusal.
    for (const QChar c : NomeNuovoUtente::CaratteriVietati) {
        QTest::addRow("character %c", char(c.unicode()))
            << u"an"_s + c + u"na"_s << Esito::Vietato << Motivo::Caratteri << QString();
    }
    QTest::newRow("leaves the folder")
        << u"../altro"_s << Esito::Vietato << Motivo::Caratteri << QString();
    QTest::newRow("control character")
        << u"an\tna"_s << Esito::Vietato << Motivo::Caratteri << QString();
    QTest::newRow("line break") << u"anna\n"_s << Esito::Vietato << Motivo::Caratteri << QString();
    QTest::newRow("delete character")
        << u"anna\x7F"_s << Esito::Vietato << Motivo::Caratteri << QString();
    // 64 characters is the longest accepted length: 65 gives TroppoLungo, 64 is still Valido.
    QTest::newRow("65 characters")
        << QString(65, u'a') << Esito::Vietato << Motivo::TroppoLungo << QString();
    QTest::newRow("64 characters")
        << QString(64, u'a') << Esito::Valido << Motivo::Nessuno << QString();

    // Incompleto covers refusals that are not caused by a forbidden character: only dots, a
    // trailing dot, or a reserved device name.
    QTest::newRow("one dot") << u"."_s << Esito::Incompleto << Motivo::SoloPunti << QString();
    QTest::newRow("two dots") << u".."_s << Esito::Incompleto << Motivo::SoloPunti << QString();
    QTest::newRow("ends with a dot")
        << u"Anna."_s << Esito::Incompleto << Motivo::FinePunto << QString();
    // Only the whole name "con" is reserved; "Connie", which merely starts with it, is Valido.
    QTest::newRow("device name") << u"con"_s << Esito::Incompleto << Motivo::Riservato << QString();
    QTest::newRow("device name, longer")
        << u"Connie"_s << Esito::Valido << Motivo::Nessuno << QString();

    // Existing names match ignoring case and surrounding blanks, and esistente reports the stored
    // spelling ("marco"), not what was typed.
    QTest::newRow("existing, other case")
        << u"MARCO"_s << Esito::Esistente << Motivo::Nessuno << u"marco"_s;
    QTest::newRow("existing, with blanks")
        << u" Marco "_s << Esito::Esistente << Motivo::Nessuno << u"marco"_s;
    // A prefix of an existing name is no match, so "Marc" is a new user.
    QTest::newRow("prefix of existing")
        << u"Marc"_s << Esito::Valido << Motivo::Nessuno << QString();
    // _PREDEFINITO counts as existing even though the list given to Controlla holds only Anna and
    // marco, so the default user is known without any settings file.
    QTest::newRow("default user, no file yet")
        << u"_PREDEFINITO"_s << Esito::Esistente << Motivo::Nessuno << u"_predefinito"_s;
}

void TestNomeNuovoUtente::controlla()
{
    QFETCH(QString, testo);
    QFETCH(Esito, esito);
    QFETCH(Motivo, motivo);
    QFETCH(QString, esistente);
    // Every row is judged against the same two existing users, Anna and marco.
    const auto c = NomeNuovoUtente::Controlla(testo, {u"Anna"_s, u"marco"_s});
    QCOMPARE(c.esito, esito);
    QCOMPARE(c.motivo, motivo);
    QCOMPARE(c.esistente, esistente);
}

void TestNomeNuovoUtente::accettato_soloSeNomeValido_data()
{
    QTest::addColumn<QString>("testo");
    for (const QString &t : {u"Luca"_s, u"a..b"_s, u"x/y"_s, u"c:"_s, u"lpt1"_s, u"a."_s, u".."_s,
                             u"\u0001"_s, u"Giulia Rossi"_s, QString(70, u'z')})
        QTest::newRow(qPrintable(t)) << t;
}

// Whatever the window lets become a user's name is a valid file name.
void TestNomeNuovoUtente::accettato_soloSeNomeValido()
{
    QFETCH(QString, testo);
    // An empty list of users keeps Esistente out of the results, so each name is judged on its
    // form alone.
    const auto c = NomeNuovoUtente::Controlla(testo, {});
    const bool accettato = c.esito == Esito::Valido;
    // Vuoto is left unchecked: only the outcomes that say something about the name's form are
    // compared with Utenti::NomeValido.
    if (accettato)
        QVERIFY(Utenti::NomeValido(testo));
    else if (c.esito == Esito::Vietato || c.esito == Esito::Incompleto)
        QVERIFY(!Utenti::NomeValido(testo));
}

QTEST_GUILESS_MAIN(TestNomeNuovoUtente)
#include "tst_nomenuovoutente.moc"
