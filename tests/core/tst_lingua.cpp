// The current language, the numbered texts and what start-up builds from
// them: the sentence stems with their blanks and the status-bar labels.

#include "cartelle.h"
#include "fileini.h"
#include "lingua.h"
#include "programma.h"
#include "utenti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// True only if the file opens and every byte is written.
bool scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

// Stems 1 to 34: A = followed by one blank, E = one blank on each side,
// N = the text alone.
const char *const spazi = "AAAAANNNNNNNNENNNNNAAAAAAAAAAANEAN";

// Builds the expected stem from its text and the letter for its position in spazi. Any letter
// other than A or E leaves the text unchanged, so with empty text an N stem is empty and an E stem
// is two blanks.
QString conSpazi(const QString &testo, char tipo)
{
    if (tipo == 'A')
        return testo + u' ';
    if (tipo == 'E')
        return u' ' + testo + u' ';
    return testo;
}

// A language file whose key k holds "testo k" (k = 1 to 105).
QByteArray linguaCompleta()
{
    // Keys are padded to four digits (4 becomes 0004, 105 becomes 0105) and values are quoted. The
    // tests expect the text back without the quotes.
    QByteArray byte = "[Strings]\r\n";
    for (int k = 1; k <= 105; ++k)
        byte += QByteArray::number(k).rightJustified(4, '0') + "=\"testo " + QByteArray::number(k) +
                "\"\r\n";
    return byte;
}

} // namespace

class TestLingua : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void testo_leggeLangSettingFinoAllaPrimaLingua();
    void testo_senzaLangSetting_cercaOgniVolta();
    void testo_linguaSenzaFile_vuoto();
    void testo_chiaveNumerica();
    void testoControllo_nonCercaLaLingua();
    void caricaTesti_spazi_data();
    void caricaTesti_spazi();
    void caricaTesti_senzaLingua_soloSpazi();
    void etichette();
    void elencoLingue();
    void linguaTroppoGrande_nessunFileDiLingua();
    void scriviLinguaImpostata_vistaSubito();
    void scriviLinguaImpostata_cartellaNonScrivibile_copiaUtente();
    void linguaUtenteDiPrima_spostata();

  private:
    // Both roots, dati and app, sit under this one temporary folder.
    QTemporaryDir *casa = nullptr;
    // The languages folder, taken after the roots are set.
    QString lingue;
};

void TestLingua::init()
{
    casa = new QTemporaryDir;
    QVERIFY(casa->isValid());
    // The roots must be set first, because CartellaLingue is built from them.
    Cartelle::impostaRadici(casa->path() + u"/dati"_s, casa->path() + u"/app"_s);
    lingue = Cartelle::CartellaLingue();
    QVERIFY(QDir().mkpath(lingue));
    Lingua::Azzera();
    FileIni::SvuotaMemoria();
    Programma::Stato().Azzera();
}

void TestLingua::cleanup()
{
    delete casa;
    casa = nullptr;
    // Empty roots mean nothing in a later test resolves to the deleted folder.
    Cartelle::impostaRadici(QString(), QString());
    Lingua::Azzera();
    Programma::Stato().Azzera();
}

void TestLingua::testo_leggeLangSettingFinoAllaPrimaLingua()
{
    QVERIFY(scrivi(lingue + u"LangSetting.ini"_s, "[Language]\r\nCurrentLanguage=Italiano\r\n"));
    QVERIFY(scrivi(lingue + u"Italiano.lng"_s,
                   "[Strings]\r\n0001=\"Il programma \xE8 gi\xE0 aperto.\"\r\n"));
    QVERIFY(scrivi(lingue + u"English.lng"_s, "[Strings]\r\n0001=\"Already running.\"\r\n"));
    // Nothing has been read yet, so no language is current.
    QCOMPARE(Lingua::LinguaCorrente(), QString());
    QCOMPARE(Testo(u"0001"_s), u"Il programma è già aperto."_s);
    QCOMPARE(Lingua::LinguaCorrente(), u"Italiano"_s);
    // Once known, the language stays until it is chosen again.
    QVERIFY(scrivi(lingue + u"LangSetting.ini"_s, "[Language]\r\nCurrentLanguage=English\r\n"));
    QCOMPARE(Testo(u"0001"_s), u"Il programma è già aperto."_s);
    Lingua::ImpostaLinguaCorrente(u"English"_s);
    // ImpostaLinguaCorrente switches language at once, without reading LangSetting.ini.
    QCOMPARE(Testo(u"0001"_s), u"Already running."_s);
}

void TestLingua::testo_senzaLangSetting_cercaOgniVolta()
{
    QVERIFY(scrivi(lingue + u"Italiano.lng"_s, "[Strings]\r\n0004=\"Esatte:\"\r\n"));
    // With no LangSetting.ini the text is empty and no language is kept, so every call looks
    // again.
    QCOMPARE(Testo(u"0004"_s), QString());
    QCOMPARE(Lingua::LinguaCorrente(), QString());
    QCOMPARE(Testo(u"0004"_s), QString());
    // The file appears: the next call finds it.
    QVERIFY(scrivi(lingue + u"langsetting.INI"_s, "[language]\r\ncurrentlanguage=Italiano\r\n"));
    QCOMPARE(Testo(u"0004"_s), u"Esatte:"_s);
    QCOMPARE(Lingua::LinguaCorrente(), u"Italiano"_s);
}

void TestLingua::testo_linguaSenzaFile_vuoto()
{
    QVERIFY(scrivi(lingue + u"LangSetting.ini"_s, "[Language]\r\nCurrentLanguage=Klingon\r\n"));
    QCOMPARE(Testo(u"0004"_s), QString());
    // The named language becomes current even though no .lng file exists for it.
    QCOMPARE(Lingua::LinguaCorrente(), u"Klingon"_s);
    // A language file of 0 bytes.
    QVERIFY(scrivi(lingue + u"Klingon.lng"_s, QByteArray()));
    // An empty language file also gives empty text.
    QCOMPARE(Testo(u"0004"_s), QString());
}

void TestLingua::testo_chiaveNumerica()
{
    QVERIFY(scrivi(lingue + u"LangSetting.ini"_s, "[Language]\r\nCurrentLanguage=Italiano\r\n"));
    // The language file is found whatever the case of its name and extension.
    QVERIFY(scrivi(lingue + u"italiano.LNG"_s, linguaCompleta()));
    // A numeric key is padded to four digits. 106 is past the last key in the file, so it gives
    // empty text.
    QCOMPARE(Lingua::Testo(4), u"testo 4"_s);
    QCOMPARE(Lingua::Testo(105), u"testo 105"_s);
    QCOMPARE(Lingua::Testo(106), QString());
}

void TestLingua::testoControllo_nonCercaLaLingua()
{
    QVERIFY(scrivi(lingue + u"LangSetting.ini"_s, "[Language]\r\nCurrentLanguage=Italiano\r\n"));
    QVERIFY(scrivi(lingue + u"Italiano.lng"_s, "[FormMenu]\r\nLabel1.Caption=\"Menu\"\r\n"));
    // It starts as true so that a miss is seen to set it false.
    bool ok = true;
    QCOMPARE(Lingua::TestoControllo(u"FormMenu"_s, u"Label1.Caption"_s, &ok), QString());
    QVERIFY(!ok);
    // TestoControllo does not read LangSetting.ini, so it leaves no current language.
    QCOMPARE(Lingua::LinguaCorrente(), QString());
    Lingua::ImpostaLinguaCorrente(u"Italiano"_s);
    QCOMPARE(Lingua::TestoControllo(u"FormMenu"_s, u"Label1.Caption"_s, &ok), u"Menu"_s);
    QVERIFY(ok);
}

void TestLingua::caricaTesti_spazi_data()
{
    QTest::addColumn<int>("k");
    // One row for each stem from 1 to 34, matching the 34 letters of spazi.
    for (int k = 1; k <= 34; ++k)
        QTest::addRow("stem %d", k) << k;
}

void TestLingua::caricaTesti_spazi()
{
    QFETCH(int, k);
    QVERIFY(scrivi(lingue + u"LangSetting.ini"_s, "[Language]\r\nCurrentLanguage=Italiano\r\n"));
    QVERIFY(scrivi(lingue + u"Italiano.lng"_s, linguaCompleta()));
    Programma &p = Programma::Stato();
    p.CaricaTesti();
    QCOMPARE(p.Testi[0], u" "_s);
    // Stem k takes key k + 6, so stem 1 is "testo 7" and stem 34 is "testo 40". Slot 0 holds one
    // blank.
    QCOMPARE(p.Testi[k], conSpazi(u"testo %1"_s.arg(k + 6), spazi[k - 1]));
}

void TestLingua::caricaTesti_senzaLingua_soloSpazi()
{
    Programma &p = Programma::Stato();
    p.CaricaTesti();
    p.CaricaEtichette();
    QCOMPARE(p.Testi[0], u" "_s);
    // With no language every text is empty, so each stem is only its blanks: stem 1 (A) is one
    // blank, stem 14 (E) is two and stem 6 (N) is empty.
    for (int k = 1; k <= 34; ++k)
        QCOMPARE(p.Testi[k], conSpazi(QString(), spazi[k - 1]));
    // Slots 35 to 100 exist and stay empty.
    for (int k = 35; k <= 100; ++k)
        QVERIFY(p.Testi[k].isEmpty());
    QCOMPARE(p.Testi[1], u" "_s);
    QCOMPARE(p.Testi[14], u"  "_s);
    QCOMPARE(p.Testi[6], QString());
    // Each label is its empty text plus one trailing blank.
    QCOMPARE(p.TestoEsatte, u" "_s);
    QCOMPARE(p.TestoErrori, u" "_s);
    QCOMPARE(p.TestoLivello, u" "_s);
}

void TestLingua::etichette()
{
    QVERIFY(scrivi(lingue + u"LangSetting.ini"_s, "[Language]\r\nCurrentLanguage=Italiano\r\n"));
    QVERIFY(scrivi(lingue + u"Italiano.lng"_s, linguaCompleta()));
    Programma &p = Programma::Stato();
    p.CaricaEtichette();
    // The labels come from keys 4, 5 and 105, each followed by one blank.
    QCOMPARE(p.TestoEsatte, u"testo 4 "_s);
    QCOMPARE(p.TestoErrori, u"testo 5 "_s);
    QCOMPARE(p.TestoLivello, u"testo 105 "_s);
    // Built once: a later language keeps them.
    QVERIFY(scrivi(lingue + u"English.lng"_s, "[Strings]\r\n0004=\"Right:\"\r\n"));
    Lingua::ImpostaLinguaCorrente(u"English"_s);
    // The label keeps the Italiano text while Testo already returns the English one.
    QCOMPARE(p.TestoEsatte, u"testo 4 "_s);
    QCOMPARE(Testo(u"0004"_s), u"Right:"_s);
}

void TestLingua::elencoLingue()
{
    QVERIFY(scrivi(lingue + u"Italiano.lng"_s, ""));
    QVERIFY(scrivi(lingue + u"English.LNG"_s, ""));
    QVERIFY(scrivi(lingue + u"note.txt"_s, ""));
    QVERIFY(scrivi(lingue + u"LangSetting.ini"_s, ""));
    // Only .lng files count, whatever the case of the extension. Names come without the extension,
    // in the order shown.
    QCOMPARE(Lingua::ElencoLingue(), (QStringList{u"English"_s, u"Italiano"_s}));
}

void TestLingua::linguaTroppoGrande_nessunFileDiLingua()
{
    // A file beyond the largest size read is no language file: not listed,
    // and every text it would give is empty.
    QByteArray byte = linguaCompleta();
    QByteArray grande = byte + "[Riempitivo]\r\n";
    // Filler comment lines in their own section grow the file until it is over DimensioneMassima,
    // while the real keys stay at the start.
    while (grande.size() <= FileIni::DimensioneMassima)
        grande += "; " + QByteArray(100, 'r') + "\r\n";
    QVERIFY(scrivi(lingue + u"Enorme.lng"_s, grande));
    QVERIFY(scrivi(lingue + u"LangSetting.ini"_s, "[Language]\r\nCurrentLanguage=Enorme\r\n"));
    QCOMPARE(Lingua::ElencoLingue(), QStringList());
    // The file is named in LangSetting.ini, yet its text is empty because the file is not read.
    QCOMPARE(Testo(u"0001"_s), QString());
    // At the largest size it is read.
    grande.truncate(FileIni::DimensioneMassima - 2);
    grande += "\r\n";
    QVERIFY(scrivi(lingue + u"Enorme.lng"_s, grande));
    QCOMPARE(Lingua::ElencoLingue(), QStringList{u"Enorme"_s});
    QCOMPARE(Testo(u"0001"_s), u"testo 1"_s);
}

void TestLingua::scriviLinguaImpostata_vistaSubito()
{
    // No LangSetting.ini exists yet, so no language is chosen.
    QCOMPARE(Lingua::LinguaImpostata(), QString());
    QString errore;
    QVERIFY2(Lingua::ScriviLinguaImpostata(u"English"_s, &errore), qPrintable(errore));
    QCOMPARE(Lingua::LinguaImpostata(), u"English"_s);
    // Each new choice is seen by the very next read, with no older value left over.
    QVERIFY(Lingua::ScriviLinguaImpostata(u"Deutsch"_s, &errore));
    QCOMPARE(Lingua::LinguaImpostata(), u"Deutsch"_s);
    QVERIFY(Lingua::ScriviLinguaImpostata(u"Italian"_s, &errore));
    QCOMPARE(Lingua::LinguaImpostata(), u"Italian"_s);
}

// An installed program cannot write beside itself: the choice goes to the
// user's settings folder and is read from there from then on.
void TestLingua::scriviLinguaImpostata_cartellaNonScrivibile_copiaUtente()
{
    QVERIFY(QDir().mkpath(lingue + u"LangSetting.ini"_s)); // cannot be written over
    QVERIFY(QDir().mkpath(Cartelle::CartellaImpostazioni()));
    QVERIFY(scrivi(lingue + u"English.lng"_s, "[Strings]\r\n0004=\"Right\"\r\n"));

    // Writing into the languages folder fails here, so the choice goes to CartellaLinguaUtente
    // instead.
    QVERIFY(Lingua::ScriviLinguaImpostata(u"English"_s));
    // Kept apart from the users' settings files: no user list sees it.
    QVERIFY(QFileInfo(Cartelle::CartellaLinguaUtente() + u"LangSetting.ini"_s).isFile());
    QVERIFY(!QFileInfo::exists(Cartelle::CartellaImpostazioni() + u"LangSetting.ini"_s));
    QVERIFY(Utenti::ElencoUtenti().isEmpty());
    // The choice is read back from the user copy, and the texts come from the English file in the
    // languages folder.
    QCOMPARE(Lingua::LinguaImpostata(), u"English"_s);
    QCOMPARE(Lingua::Testo(u"0004"_s), u"Right"_s);

    // Later choices also go to the user copy, because the languages folder is still blocked.
    QVERIFY(Lingua::ScriviLinguaImpostata(u"Italiano"_s));
    QCOMPARE(Lingua::LinguaImpostata(), u"Italiano"_s);
}

// A choice that an earlier run kept among the users' settings files moves to
// its own folder and goes on being read.
void TestLingua::linguaUtenteDiPrima_spostata()
{
    QVERIFY(QDir().mkpath(lingue + u"LangSetting.ini"_s)); // cannot be written over
    QVERIFY(QDir().mkpath(Cartelle::CartellaImpostazioni()));
    // A LangSetting.ini is placed in the folder where the users' settings files live.
    QVERIFY(scrivi(Cartelle::CartellaImpostazioni() + u"LangSetting.ini"_s,
                   "[Language]\r\nCurrentLanguage=English\r\n"));
    // Reading the choice moves the file, which leaves the settings folder and appears in
    // CartellaLinguaUtente.
    QCOMPARE(Lingua::LinguaImpostata(), u"English"_s);
    QVERIFY(!QFileInfo::exists(Cartelle::CartellaImpostazioni() + u"LangSetting.ini"_s));
    QVERIFY(QFileInfo(Cartelle::CartellaLinguaUtente() + u"LangSetting.ini"_s).isFile());
    // Writing afterwards updates the moved copy.
    QVERIFY(Lingua::ScriviLinguaImpostata(u"Italiano"_s));
    QCOMPARE(Lingua::LinguaImpostata(), u"Italiano"_s);
    // The moved file is not taken for a user.
    QVERIFY(Utenti::ElencoUtenti().isEmpty());
}

QTEST_GUILESS_MAIN(TestLingua)
#include "tst_lingua.moc"
