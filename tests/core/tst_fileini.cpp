// Single values of INI-style files: the profile rules up to 64000 bytes, the
// line scan above, writing one value, and the memory of parsed files that
// must never hide a change on disk.

#include "fileini.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Writes raw bytes with no text conversion, so every line ending and byte in the tests reaches the
// file exactly.
bool scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

// A missing or unreadable file reads as empty.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines given, then comment lines in a section of their own until the
// file has exactly dimensione bytes.
QByteArray riempi(const QByteArray &testa, qint64 dimensione)
{
    QByteArray byte = testa + "[Riempitivo]\r\n";
    // Each filler line is 62 bytes, and the loop stops once fewer than 64 bytes remain, so 2 to 63
    // are left for the last line. Precondition: dimensione is at least testa plus the 14-byte
    // header plus 2.
    while (byte.size() + 64 <= dimensione)
        byte += "; " + QByteArray(58, 'r') + "\r\n";
    // E.g. 40 bytes left give 38 semicolons and CR LF, reaching dimensione exactly.
    byte += QByteArray(dimensione - byte.size() - 2, ';') + "\r\n";
    return byte;
}

// FormEs2 comes first so that Label1.Caption appears twice, once per section; the other keys cover
// unquoted, one-character, empty, two-quote and padded values.
const QByteArray testaProva = "[FormEs2]\r\n"
                              "Label1.Caption=\"del secondo\"\r\n"
                              "[FormEs1]\r\n"
                              "Label1.Caption=\"del primo\"\r\n"
                              "Command1(3).Caption=\"Colora la lodrina\"\r\n"
                              "Senza=virgolette\r\n"
                              "Corto=x\r\n"
                              "Vuoto=\r\n"
                              "Coppia=\"\"\r\n"
                              "  Spazi   =   \"  dentro  \"   \r\n";

} // namespace

class TestFileIni : public QObject {
    Q_OBJECT

  private slots:
    void init();

    void lettura_data();
    void lettura();
    void file64000e64001_confine();
    void limite511_soloNelProfilo();
    void sezioniRipetute_primaRisponde();
    void fileVuotoOMancante();
    void fileDiMegabyte();
    void finiRigaLF();
    void finiRigaComeIlProfilo_data();
    void finiRigaComeIlProfilo();
    void soloCR_scansione();
    void soloCR_scritturaSostituisceLaRiga();
    void oltreLaDimensioneMassima_nonLetto();
    void scansione_righePatologiche_data();
    void scansione_righePatologiche();
    void scrittura_conservaAltreRighe();
    void scrittura_creaSezioneEFile();
    void scrittura_cartellaMancante_errore();
    void memoria_vedeStessaDimensioneAltraData_data();
    void memoria_vedeStessaDimensioneAltraData();
    void memoria_vedeFileRiscritto();
    void memoria_vedeSubitoLaPropriaScrittura();

  private:
    // One folder for the whole test object; tests reuse file names and overwrite what an earlier
    // test wrote.
    QTemporaryDir cartella;
    QString file(const QString &nome) const { return cartella.path() + u'/' + nome; }
};

void TestFileIni::init()
{
    QVERIFY(cartella.isValid());
    // Clears the memory of parsed files, so a file of the same name read by an earlier test cannot
    // answer from memory.
    FileIni::SvuotaMemoria();
}

void TestFileIni::lettura_data()
{
    // Up to 64000 bytes the rows expect the profile rules: section and key in any case, only the
    // named section's lines, blanks trimmed, quotes removed, an unquoted value whole. At 64001
    // bytes they expect the line scan: the first line in the file that starts with the key, with
    // case counting and sections ignored, then one character skipped and the rest kept without its
    // first and last characters. So virgolette gives irgolett, a rest shorter than two characters
    // is not found, and two quotes give empty.
    QTest::addColumn<qint64>("dimensione");
    QTest::addColumn<QString>("sezione");
    QTest::addColumn<QString>("chiave");
    QTest::addColumn<bool>("trovato");
    QTest::addColumn<QString>("valore");

    const qint64 piccolo = 64000;
    const qint64 grande = 64001;
    QTest::newRow("small: quoted")
        << piccolo << u"FormEs1"_s << u"Command1(3).Caption"_s << true << u"Colora la lodrina"_s;
    QTest::newRow("small: unquoted whole")
        << piccolo << u"FormEs1"_s << u"Senza"_s << true << u"virgolette"_s;
    QTest::newRow("small: section and key in any case")
        << piccolo << u"formes1"_s << u"COMMAND1(3).caption"_s << true << u"Colora la lodrina"_s;
    QTest::newRow("small: own section answers")
        << piccolo << u"FormEs1"_s << u"Label1.Caption"_s << true << u"del primo"_s;
    QTest::newRow("small: blanks trimmed outside quotes")
        << piccolo << u"FormEs1"_s << u"Spazi"_s << true << u"  dentro  "_s;
    QTest::newRow("small: one character")
        << piccolo << u"FormEs1"_s << u"Corto"_s << true << u"x"_s;
    QTest::newRow("small: empty value")
        << piccolo << u"FormEs1"_s << u"Vuoto"_s << true << QString();
    QTest::newRow("small: missing key")
        << piccolo << u"FormEs1"_s << u"Manca"_s << false << QString();
    QTest::newRow("small: key of another section")
        << piccolo << u"FormEs2"_s << u"Senza"_s << false << QString();
    QTest::newRow("small: missing section")
        << piccolo << u"FormEs9"_s << u"Senza"_s << false << QString();

    QTest::newRow("large: quoted")
        << grande << u"FormEs1"_s << u"Command1(3).Caption"_s << true << u"Colora la lodrina"_s;
    QTest::newRow("large: unquoted loses first and last")
        << grande << u"FormEs1"_s << u"Senza"_s << true << u"irgolett"_s;
    QTest::newRow("large: key case counts")
        << grande << u"FormEs1"_s << u"command1(3).Caption"_s << false << QString();
    QTest::newRow("large: sections ignored, first line answers")
        << grande << u"FormEs1"_s << u"Label1.Caption"_s << true << u"del secondo"_s;
    QTest::newRow("large: section need not exist")
        << grande << u"Nessuna"_s << u"Senza"_s << true << u"irgolett"_s;
    QTest::newRow("large: one character is malformed")
        << grande << u"FormEs1"_s << u"Corto"_s << false << QString();
    QTest::newRow("large: empty value is malformed")
        << grande << u"FormEs1"_s << u"Vuoto"_s << false << QString();
    QTest::newRow("large: two quotes give empty")
        << grande << u"FormEs1"_s << u"Coppia"_s << true << QString();
    QTest::newRow("large: leading blanks do not match")
        << grande << u"FormEs1"_s << u"Spazi"_s << false << QString();
    QTest::newRow("large: missing key")
        << grande << u"FormEs1"_s << u"Manca"_s << false << QString();
}

void TestFileIni::lettura()
{
    QFETCH(qint64, dimensione);
    QFETCH(QString, sezione);
    QFETCH(QString, chiave);
    QFETCH(bool, trovato);
    QFETCH(QString, valore);
    const QString f = file(u"prova.lng"_s);
    QVERIFY(scrivi(f, riempi(testaProva, dimensione)));
    // The size decides which rules apply, so riempi must hit it exactly.
    QCOMPARE(QFileInfo(f).size(), dimensione);
    // ok starts opposite to the expected result, so the comparison proves that MLSLeggiIni sets it
    // either way.
    bool ok = !trovato;
    QCOMPARE(FileIni::MLSLeggiIni(f, sezione, chiave, &ok), valore);
    QCOMPARE(ok, trovato);
}

void TestFileIni::file64000e64001_confine()
{
    // The same unquoted value on both sides of the limit.
    const QString piccolo = file(u"piccolo.lng"_s);
    const QString grande = file(u"grande.lng"_s);
    QVERIFY(scrivi(piccolo, riempi("[S]\r\nK=abcd\r\n", 64000)));
    QVERIFY(scrivi(grande, riempi("[S]\r\nK=abcd\r\n", 64001)));
    QCOMPARE(FileIni::MLSLeggiIni(piccolo, u"S"_s, u"K"_s), u"abcd"_s);
    // Above the limit, abcd loses its first and last characters and gives bc.
    QCOMPARE(FileIni::MLSLeggiIni(grande, u"S"_s, u"K"_s), u"bc"_s);
}

void TestFileIni::limite511_soloNelProfilo()
{
    const QByteArray lungo = "\"" + QByteArray(600, 'a') + "\"";
    const QString piccolo = file(u"piccolo.lng"_s);
    const QString grande = file(u"grande.lng"_s);
    QVERIFY(scrivi(piccolo, "[S]\r\nK=" + lungo + "\r\n"));
    QVERIFY(scrivi(grande, riempi("[S]\r\nK=" + lungo + "\r\n", 70000)));
    // The 511-character cap applies only under the profile rules; the line scan returns all 600.
    QCOMPARE(FileIni::MLSLeggiIni(piccolo, u"S"_s, u"K"_s), QString(511, u'a'));
    QCOMPARE(FileIni::MLSLeggiIni(grande, u"S"_s, u"K"_s), QString(600, u'a'));
}

void TestFileIni::sezioniRipetute_primaRisponde()
{
    const QString f = file(u"ripetute.ini"_s);
    QVERIFY(scrivi(f, "[A]\r\nK=primo\r\n[B]\r\nK=b\r\n[a]\r\nK=secondo\r\nJ=solo nella seconda\r\n"
                      "[A]\r\nK=terzo\r\nK=doppio\r\n"));
    // The first section named A, in any case, answers; the later [a] and [A] sections and the
    // repeated key are not read.
    QCOMPARE(FileIni::MLSLeggiIni(f, u"A"_s, u"K"_s), u"primo"_s);
    QCOMPARE(FileIni::MLSLeggiIni(f, u"B"_s, u"K"_s), u"b"_s);
}

void TestFileIni::fileVuotoOMancante()
{
    const QString vuoto = file(u"vuoto.lng"_s);
    QVERIFY(scrivi(vuoto, QByteArray()));
    bool ok = true;
    QCOMPARE(FileIni::MLSLeggiIni(vuoto, u"Strings"_s, u"0001"_s, &ok), QString());
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(FileIni::MLSLeggiIni(file(u"manca.lng"_s), u"Strings"_s, u"0001"_s, &ok), QString());
    QVERIFY(!ok);
    ok = true;
    // A folder path is refused like a missing file.
    QCOMPARE(FileIni::MLSLeggiIni(cartella.path(), u"Strings"_s, u"0001"_s, &ok), QString());
    QVERIFY(!ok);
}

void TestFileIni::fileDiMegabyte()
{
    // Several megabytes, the key near the end, Windows-1252 letters.
    QByteArray byte = "[Strings]\r\n";
    for (int i = 0; byte.size() < 5 * 1024 * 1024; ++i)
        byte += "X" + QByteArray::number(i) + "=\"riempitivo della riga numero " +
                QByteArray::number(i) + "\"\r\n";
    byte += "0099=\"citt\xE0 \x80\"\r\n";
    const QString f = file(u"enorme.lng"_s);
    QVERIFY(scrivi(f, byte));
    QCOMPARE(FileIni::MLSLeggiIni(f, u"Strings"_s, u"0099"_s), u"città €"_s);
    // X12345 is not answered by earlier lines such as X1 or X1234, because a line must start with
    // the whole key.
    QCOMPARE(FileIni::MLSLeggiIni(f, u"Strings"_s, u"X12345"_s),
             u"riempitivo della riga numero 12345"_s);
    // "X1" is the start of "X1=", the first line that begins with it.
    QCOMPARE(FileIni::MLSLeggiIni(f, u"Strings"_s, u"X1"_s), u"riempitivo della riga numero 1"_s);
}

// LF alone ends lines under both sets of rules.
void TestFileIni::finiRigaLF()
{
    const QString piccolo = file(u"lf.ini"_s);
    QVERIFY(scrivi(piccolo, "[S]\nK=\"valore\"\nJ=altro\n"));
    QCOMPARE(FileIni::MLSLeggiIni(piccolo, u"S"_s, u"K"_s), u"valore"_s);
    QCOMPARE(FileIni::MLSLeggiIni(piccolo, u"S"_s, u"J"_s), u"altro"_s);
    const QString grande = file(u"lf.lng"_s);
    // The empty head leaves K and J after the filler section, so finding them under S also shows
    // that sections are ignored; the last line has no ending.
    QByteArray byte = riempi(QByteArray(), 70000) + "K=\"valore\"\nJ=\"altro\"";
    QVERIFY(scrivi(grande, byte));
    QCOMPARE(FileIni::MLSLeggiIni(grande, u"S"_s, u"K"_s), u"valore"_s);
    QCOMPARE(FileIni::MLSLeggiIni(grande, u"S"_s, u"J"_s), u"altro"_s);
}

void TestFileIni::finiRigaComeIlProfilo_data()
{
    // How the profile functions of Windows cut a file into lines: a line ends
    // after the next LF; where no LF follows any more, after the next CR.
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QString>("sezione");
    QTest::addColumn<QString>("chiave");
    QTest::addColumn<bool>("trovato");
    QTest::addColumn<QString>("valore");
    // CR alone ends lines where no LF follows anywhere later, as with every line of this file.
    QTest::newRow("CR alone ends every line")
        << QByteArray("[S]\rK=valore\rJ=altro\r") << u"S"_s << u"J"_s << true << u"altro"_s;
    QTest::newRow("CR alone, quoted value") << QByteArray("[S]\rK=\"tra virgolette\"\r") << u"S"_s
                                            << u"K"_s << true << u"tra virgolette"_s;
    QTest::newRow("CR alone, last line without ending")
        << QByteArray("[S]\rK=ultimo") << u"S"_s << u"K"_s << true << u"ultimo"_s;
    QTest::newRow("CR alone, second section")
        << QByteArray("[A]\rK=a\r[B]\rK=b\r") << u"B"_s << u"K"_s << true << u"b"_s;
    QTest::newRow("CR alone, blank lines and blanks")
        << QByteArray("\r\r  [S]  \r\r  K =  v  \r\r") << u"s"_s << u"k"_s << true << u"v"_s;
    QTest::newRow("CR alone after CR LF lines")
        << QByteArray("[S]\r\nK=a\r\nJ=b\rL=c") << u"S"_s << u"L"_s << true << u"c"_s;
    QTest::newRow("CR LF lines before CR alone")
        << QByteArray("[S]\r\nK=a\r\nJ=b\rL=c") << u"S"_s << u"K"_s << true << u"a"_s;
    // An LF follows later, so the CRs stay inside one long line that begins with [S] and holds
    // K=v; no line starts with K.
    QTest::newRow("CR before a later LF stays in the line: section")
        << QByteArray("[S]\rK=v\rJ=w\n") << u"S"_s << u"K"_s << false << QString();
    // The value runs to the LF and carries the CR and the text after it.
    QTest::newRow("CR before a later LF stays in the line: value")
        << QByteArray("[S]\nK=a\rJ=b\n") << u"S"_s << u"K"_s << true << u"a\rJ=b"_s;
    QTest::newRow("CR CR LF") << QByteArray("[S]\r\r\nK=v\r\r\n") << u"S"_s << u"K"_s << true
                              << u"v"_s;
    QTest::newRow("LF CR") << QByteArray("[S]\n\rK=v\n\r") << u"S"_s << u"K"_s << true << u"v"_s;
    QTest::newRow("section name up to the last bracket")
        << QByteArray("[a]b]\r\nK=v\r\n") << u"a]b"_s << u"K"_s << true << u"v"_s;
    // [T has no closing bracket, so J=2 still belongs to S.
    QTest::newRow("a line without bracket starts no section")
        << QByteArray("[S]\r\nK=1\r\n[T\r\nJ=2\r\n") << u"S"_s << u"J"_s << true << u"2"_s;
}

void TestFileIni::finiRigaComeIlProfilo()
{
    QFETCH(QByteArray, byte);
    QFETCH(QString, sezione);
    QFETCH(QString, chiave);
    QFETCH(bool, trovato);
    QFETCH(QString, valore);
    const QString f = file(u"profilo.ini"_s);
    QVERIFY(scrivi(f, byte));
    bool ok = !trovato;
    QCOMPARE(FileIni::MLSLeggiIni(f, sezione, chiave, &ok), valore);
    QCOMPARE(ok, trovato);
}

void TestFileIni::soloCR_scansione()
{
    // Above 64000 bytes a CR alone ends a line too.
    QByteArray byte = "[Strings]\r";
    // CR-only lines, each numbered by the current size so that every key is unique, until the file
    // passes 70000 bytes; the last key has no line ending.
    while (byte.size() <= 70000)
        byte += "Riga" + QByteArray::number(byte.size()) + "=\"riempitivo\"\r";
    byte += "0001=\"primo\"\r0002=\"secondo\"";
    const QString f = file(u"cr.lng"_s);
    QVERIFY(scrivi(f, byte));
    QCOMPARE(FileIni::MLSLeggiIni(f, u"Strings"_s, u"0001"_s), u"primo"_s);
    QCOMPARE(FileIni::MLSLeggiIni(f, u"Strings"_s, u"0002"_s), u"secondo"_s);
}

void TestFileIni::soloCR_scritturaSostituisceLaRiga()
{
    const QString f = file(u"LangSetting.ini"_s);
    QVERIFY(scrivi(f, "[Language]\rCurrentLanguage=Italiano\r"));
    QCOMPARE(FileIni::MLSLeggiIni(f, u"Language"_s, u"CurrentLanguage"_s), u"Italiano"_s);
    QVERIFY(FileIni::MLSScriviIni(f, u"Language"_s, u"CurrentLanguage"_s, u"English"_s));
    // The write replaces the CR-only line endings with CR LF in the whole file.
    QCOMPARE(leggi(f), QByteArray("[Language]\r\nCurrentLanguage=English\r\n"));
}

void TestFileIni::oltreLaDimensioneMassima_nonLetto()
{
    QByteArray byte = "[Strings]\r\n0001=\"trovato\"\r\n";
    const QString alLimite = file(u"limite.lng"_s);
    const QString oltre = file(u"oltre.lng"_s);
    // A file of exactly DimensioneMassima bytes is read; one byte more and it is refused with ok
    // false.
    QVERIFY(scrivi(alLimite, riempi(byte, FileIni::DimensioneMassima)));
    QVERIFY(scrivi(oltre, riempi(byte, FileIni::DimensioneMassima + 1)));
    QCOMPARE(FileIni::MLSLeggiIni(alLimite, u"Strings"_s, u"0001"_s), u"trovato"_s);
    bool ok = true;
    QCOMPARE(FileIni::MLSLeggiIni(oltre, u"Strings"_s, u"0001"_s, &ok), QString());
    QVERIFY(!ok);
}

void TestFileIni::scansione_righePatologiche_data()
{
    // Files that the line index must still answer exactly: every line with
    // the same start, lines shorter than the index's four bytes, endings alone.
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QString>("chiave");
    QTest::addColumn<bool>("trovato");
    QTest::addColumn<QString>("valore");
    QByteArray stessaTesta;
    for (int i = 0; i < 10000; ++i)
        stessaTesta += "Command1(" + QByteArray::number(i) + ").Caption=\"c" +
                       QByteArray::number(i) + "\"\r\n";
    QTest::newRow("same start: first")
        << stessaTesta << u"Command1(0).Caption"_s << true << u"c0"_s;
    QTest::newRow("same start: last")
        << stessaTesta << u"Command1(9999).Caption"_s << true << u"c9999"_s;
    QTest::newRow("same start: prefix of many lines")
        << stessaTesta << u"Command1(1"_s << true << u"Caption=\"c1"_s;
    QTest::newRow("same start: none") << stessaTesta << u"Command2"_s << false << QString();
    // 40000 LF and 40000 CR endings push the file past LimiteProfilo, while the keys sit on short
    // lines between them; K="q" ends with a CR alone.
    const QByteArray corte = QByteArray("\n", 1).repeated(40000) + "a\nab\nK=\"q\"\r" +
                             QByteArray("\r", 1).repeated(40000) + "Kx=\"later\"\n";
    QTest::newRow("short lines: key of one byte") << corte << u"K"_s << true << u"q"_s;
    QTest::newRow("short lines: key of two bytes") << corte << u"Kx"_s << true << u"later"_s;
    // The line ab is shorter than the key ab=, and a match never runs on into the next line.
    QTest::newRow("short lines: a line shorter than the key")
        << corte << u"ab="_s << false << QString();
    QTest::newRow("short lines: key with a line break")
        << corte << u"ab\nK"_s << false << QString();
    const QByteArray soloFini = QByteArray("\r\n", 2).repeated(40000);
    QTest::newRow("only line endings") << soloFini << u"0001"_s << false << QString();
    // One 80000-byte quoted value is returned whole, with no cap.
    QTest::newRow("one long line") << QByteArray("0001=\"" + QByteArray(80000, 'x') + "\"")
                                   << u"0001"_s << true << QString(80000, u'x');
}

void TestFileIni::scansione_righePatologiche()
{
    QFETCH(QByteArray, byte);
    QFETCH(QString, chiave);
    QFETCH(bool, trovato);
    QFETCH(QString, valore);
    // Every row must be large enough for the line scan; the section passed is ignored there, which
    // is why none of these files has one.
    QVERIFY(byte.size() > FileIni::LimiteProfilo);
    const QString f = file(u"patologico.lng"_s);
    QVERIFY(scrivi(f, byte));
    bool ok = !trovato;
    QCOMPARE(FileIni::MLSLeggiIni(f, u"Strings"_s, chiave, &ok), valore);
    QCOMPARE(ok, trovato);
}

void TestFileIni::scrittura_conservaAltreRighe()
{
    const QString f = file(u"LangSetting.ini"_s);
    QVERIFY(scrivi(f, "; commento\r\n[Altro]\r\nCurrentLanguage=resta\r\n\r\n[language]\r\n"
                      "currentlanguage=Italiano\r\nX=1\r\n\r\n[Fine]\r\nY=2\r\n"));
    // The section is found in any case and its header is kept as written; the key line is replaced
    // and written in the caller's case, while the same key in [Altro], the comment and the blank
    // lines stay.
    QVERIFY(FileIni::MLSScriviIni(f, u"Language"_s, u"CurrentLanguage"_s, u"English"_s));
    QCOMPARE(leggi(f),
             QByteArray("; commento\r\n[Altro]\r\nCurrentLanguage=resta\r\n\r\n[language]\r\n"
                        "CurrentLanguage=English\r\nX=1\r\n\r\n[Fine]\r\nY=2\r\n"));
    // A new key goes after the section's last key and before its blank line; the value is written
    // one byte per letter, as the expected bytes show, and reads back the same.
    QVERIFY(FileIni::MLSScriviIni(f, u"LANGUAGE"_s, u"Nuova"_s, u"città"_s));
    QCOMPARE(
        leggi(f),
        QByteArray("; commento\r\n[Altro]\r\nCurrentLanguage=resta\r\n\r\n[language]\r\n"
                   "CurrentLanguage=English\r\nX=1\r\nNuova=citt\xE0\r\n\r\n[Fine]\r\nY=2\r\n"));
    QCOMPARE(FileIni::MLSLeggiIni(f, u"Language"_s, u"Nuova"_s), u"città"_s);
    QCOMPARE(FileIni::MLSLeggiIni(f, u"Altro"_s, u"CurrentLanguage"_s), u"resta"_s);
}

// A missing file is created with the section; a missing section is appended at the end with no
// blank line before it, and every line ends in CR LF.
void TestFileIni::scrittura_creaSezioneEFile()
{
    const QString f = file(u"nuovo.ini"_s);
    QString errore;
    QVERIFY2(FileIni::MLSScriviIni(f, u"Language"_s, u"CurrentLanguage"_s, u"Italiano"_s, &errore),
             qPrintable(errore));
    QCOMPARE(FileIni::MLSLeggiIni(f, u"Language"_s, u"CurrentLanguage"_s), u"Italiano"_s);
    QVERIFY(FileIni::MLSScriviIni(f, u"Altra"_s, u"K"_s, u"v"_s));
    QCOMPARE(leggi(f), QByteArray("[Language]\r\nCurrentLanguage=Italiano\r\n[Altra]\r\nK=v\r\n"));
}

void TestFileIni::scrittura_cartellaMancante_errore()
{
    QString errore;
    // With the folder missing, the write fails and errore gets a message.
    QVERIFY(!FileIni::MLSScriviIni(file(u"manca/x.ini"_s), u"S"_s, u"K"_s, u"v"_s, &errore));
    QVERIFY(!errore.isEmpty());
}

void TestFileIni::memoria_vedeStessaDimensioneAltraData_data()
{
    QTest::addColumn<qint64>("dimensione");
    // Covers both sets of rules: 2000 bytes fall under the profile rules, 200000 under the line
    // scan.
    QTest::newRow("profile") << qint64(2000);
    QTest::newRow("line scan") << qint64(200000);
}

void TestFileIni::memoria_vedeStessaDimensioneAltraData()
{
    QFETCH(qint64, dimensione);
    const QString f = file(u"cambia.lng"_s);
    // The times are set by hand, a minute back and then one second later, so the two versions
    // differ in modification time even on a file system with coarse timestamps, while the size
    // stays the same.
    const QDateTime prima = QDateTime::currentDateTime().addSecs(-60);
    QVERIFY(scrivi(f, riempi("[S]\r\nK=\"uno\"\r\n", dimensione)));
    {
        QFile h(f);
        QVERIFY(h.open(QIODevice::ReadWrite));
        QVERIFY(h.setFileTime(prima, QFileDevice::FileModificationTime));
    }
    QCOMPARE(FileIni::MLSLeggiIni(f, u"S"_s, u"K"_s), u"uno"_s);
    // The second read may come from memory.
    QCOMPARE(FileIni::MLSLeggiIni(f, u"S"_s, u"K"_s), u"uno"_s);
    // Same size, other bytes, another modification time.
    QVERIFY(scrivi(f, riempi("[S]\r\nK=\"due\"\r\n", dimensione)));
    {
        QFile h(f);
        QVERIFY(h.open(QIODevice::ReadWrite));
        QVERIFY(h.setFileTime(prima.addSecs(1), QFileDevice::FileModificationTime));
    }
    QCOMPARE(QFileInfo(f).size(), dimensione);
    // Same size with a later time: memory must not answer with the old value.
    QCOMPARE(FileIni::MLSLeggiIni(f, u"S"_s, u"K"_s), u"due"_s);
}

// One file name passes through each state, small, past the limit, removed and back again, and
// every read must follow the file on disk.
void TestFileIni::memoria_vedeFileRiscritto()
{
    const QString f = file(u"riscritto.lng"_s);
    QVERIFY(scrivi(f, "[S]\r\nK=\"uno\"\r\n"));
    QCOMPARE(FileIni::MLSLeggiIni(f, u"S"_s, u"K"_s), u"uno"_s);
    // Grows past the limit: from the profile rules to the line scan.
    QVERIFY(scrivi(f, riempi("[S]\r\nK=tre!\r\n", 100000)));
    // Above the limit, K=tre! gives tre! without its first and last characters: re.
    QCOMPARE(FileIni::MLSLeggiIni(f, u"S"_s, u"K"_s), u"re"_s);
    // Removed: nothing answers any more.
    QVERIFY(QFile::remove(f));
    bool ok = true;
    // After the removal nothing answers and ok is false.
    QCOMPARE(FileIni::MLSLeggiIni(f, u"S"_s, u"K"_s, &ok), QString());
    QVERIFY(!ok);
    // Back, small again.
    QVERIFY(scrivi(f, "[S]\r\nK=quattro\r\n"));
    QCOMPARE(FileIni::MLSLeggiIni(f, u"S"_s, u"K"_s), u"quattro"_s);
}

void TestFileIni::memoria_vedeSubitoLaPropriaScrittura()
{
    // Values of equal length written in quick succession: the file keeps its
    // size and may keep its modification time.
    const QString f = file(u"LangSetting.ini"_s);
    // The two names have eight letters each, so the file size never changes, and each read right
    // after a write must still return the new name.
    for (int i = 0; i < 50; ++i) {
        const QString nome = i % 2 ? u"Italiano"_s : u"Francese"_s;
        QVERIFY(FileIni::MLSScriviIni(f, u"Language"_s, u"CurrentLanguage"_s, nome));
        QCOMPARE(FileIni::MLSLeggiIni(f, u"Language"_s, u"CurrentLanguage"_s), nome);
    }
}

QTEST_GUILESS_MAIN(TestFileIni)
#include "tst_fileini.moc"
