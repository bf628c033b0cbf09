// The per-user settings file: its 43 lines byte for byte, the reading rules
// and the fall-back to every default.

#include "cartelle.h"
#include "fileini.h"
#include "impostazioni.h"
#include "lingua.h"
#include "programma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The defaults as the file holds them, one entry a line (without CR LF).
QList<QByteArray> righePredefinite(const QByteArray &testo0041)
{
    return {"True",      "False",  " 0 ",        " 4 ",    "FFFFCC",       "sfondo",
            "sfondo",    "sfondo", "sfondo",     "00FF00", "verde",        "verdi",
            "verde",     "verdi",  "FF0000",     "rosso",  "rossi",        "rossa",
            "rosse",     "0000FF", "blu",        "blu",    "blu",          "blu",
            "FFFF00",    "giallo", "gialli",     "gialla", "gialle",       " 16777088 ",
            "minuscolo", "arial",  "arial",      " 24 ",   "-2147483630 ", "-2147483633 ",
            "True",      " 255 ",  " 16777215 ", "False",  "False",        testo0041,
            "Merlin"};
}

// Every entry, the last one included, is followed by the line end, so 43 entries joined with CR LF
// end in a pair and hold 86 end bytes.
QByteArray unisci(const QList<QByteArray> &righe, const QByteArray &fine = "\r\n")
{
    QByteArray byte;
    for (const QByteArray &r : righe)
        byte += r + fine;
    return byte;
}

bool scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    // True only if the file opens and every byte is written.
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    // A file that cannot be opened reads as empty, and no expected content in these tests is
    // empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestImpostazioni : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void predefinite_scritteByteAByte();
    void predefinite_rilette_riscritteUguali();
    void lettura_data();
    void lettura();
    void letturaFallita_tuttePredefinite_data();
    void letturaFallita_tuttePredefinite();
    void fileMancante_predefinite();
    void windows1252_ritorno();
    void acapoNelTesto_diventaBlank();
    void salvataggio_cartellaMancante_erroreSenzaFileParziale();
    void salvataggio_sostituisceSenzaLasciareTemporanei();
    void utente_trovatoSenzaRiguardoMaiuscole();

  private:
    // These are new temporary folders for each test and serve as the two roots given to Cartelle.
    // Deleting them in cleanup removes every file a test wrote.
    QTemporaryDir *casa = nullptr;
    QTemporaryDir *applicazione = nullptr;
    // This is the file that user _predefinito with extension .INI is expected to save to and read
    // from.
    QString percorso;
};

void TestImpostazioni::init()
{
    casa = new QTemporaryDir;
    applicazione = new QTemporaryDir;
    QVERIFY(casa->isValid() && applicazione->isValid());
    // The roots are set before any folder is asked for, because both folder paths below are built
    // from them.
    Cartelle::impostaRadici(casa->path(), applicazione->path());
    // Every test starts from reset language, file and program state, so nothing read by the
    // previous test can leak in.
    Lingua::Azzera();
    FileIni::SvuotaMemoria();
    Programma::Stato().Azzera();
    QVERIFY(QDir().mkpath(Cartelle::CartellaImpostazioni()));
    QVERIFY(QDir().mkpath(Cartelle::CartellaLingue()));
    // A language whose key 0041 fills line 42.
    QVERIFY(scrivi(Cartelle::CartellaLingue() + u"LangSetting.ini"_s,
                   "[Language]\r\nCurrentLanguage=Italiano\r\n"));
    // The saved file and the defaults below are expected to hold this value without its quotes.
    QVERIFY(scrivi(Cartelle::CartellaLingue() + u"Italiano.lng"_s,
                   "[Strings]\r\n0041=\"Impostazione di prova\"\r\n"));
    // The path is built by hand from the same name and extension that ImpostaUtente gets, so tests
    // can compare against it.
    percorso = Cartelle::CartellaImpostazioni() + u"_predefinito.INI"_s;
    Programma::Stato().ImpostaUtente(u"_predefinito"_s, u".INI"_s);
}

void TestImpostazioni::cleanup()
{
    delete casa;
    delete applicazione;
    casa = applicazione = nullptr;
    // Empty roots mean nothing in a later test resolves to the deleted folders.
    Cartelle::impostaRadici(QString(), QString());
    Lingua::Azzera();
    Programma::Stato().Azzera();
}

void TestImpostazioni::predefinite_scritteByteAByte()
{
    Programma &p = Programma::Stato();
    p.ImpostazioniPredefinite();
    QString errore;
    // The error text goes into the failure message, so a failed save says why.
    QVERIFY2(p.SalvaImpostazioni(&errore), qPrintable(errore));
    QCOMPARE(p.PercorsoImpostazioni, percorso);
    QCOMPARE(leggi(percorso), unisci(righePredefinite("Impostazione di prova")));
}

void TestImpostazioni::predefinite_rilette_riscritteUguali()
{
    const QByteArray originale = unisci(righePredefinite("Impostazione di prova"));
    QVERIFY(scrivi(percorso, originale));
    Programma &p = Programma::Stato();
    p.Imp.SuoniAttivi = false; // must be overwritten by the file
    p.LeggiImpostazioni();
    Impostazioni attese;
    attese.ImpostazioniPredefinite(u"Impostazione di prova"_s);
    QVERIFY(p.Imp == attese);
    // Saving what was just read gives back the same bytes, so a round trip of the defaults loses
    // nothing.
    QVERIFY(p.SalvaImpostazioni(nullptr));
    QCOMPARE(leggi(percorso), originale);
}

// One line of the default file replaced; the field that line fills.
void TestImpostazioni::lettura_data()
{
    QTest::addColumn<int>("riga");
    QTest::addColumn<QByteArray>("testo");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("atteso");

    QTest::newRow("true in small letters is false")
        << 1 << QByteArray("true") << u"SuoniAttivi"_s << u"false"_s;
    QTest::newRow("blank before True") << 1 << QByteArray(" True") << u"SuoniAttivi"_s << u"true"_s;
    QTest::newRow("any word with a capital T")
        << 2 << QByteArray("Tutto") << u"Disabilita"_s << u"true"_s;
    QTest::newRow("False") << 1 << QByteArray("False") << u"SuoniAttivi"_s << u"false"_s;
    // A numeric line may lack the blanks the writer puts around numbers.
    QTest::newRow("mode without blanks") << 3 << QByteArray("2") << u"ModoScansione"_s << u"2"_s;
    QTest::newRow("negative integer") << 34 << QByteArray("-5 ") << u"DimensioneFont"_s << u"-5"_s;
    // 32767 is the top of the accepted range, and the failing rows use 32768 and -32769.
    QTest::newRow("largest 16-bit")
        << 4 << QByteArray(" 32767 ") << u"VelocitaScansione"_s << u"32767"_s;
    // A colour value with decimals is taken as its whole number: 255.0 gives 255.
    QTest::newRow("colour with decimals")
        << 38 << QByteArray(" 255.0 ") << u"ColoreEvidenziato"_s << u"255"_s;
    // Only blanks at the ends are dropped, so the comma and the inner quotes stay in the name.
    QTest::newRow("colour name trimmed, comma kept")
        << 16 << QByteArray("  rosso, \"scuro\"  ") << u"Colori21"_s << u"rosso, \"scuro\""_s;
    // An empty final text line is read as empty text and is not a fault.
    QTest::newRow("empty text line") << 43 << QByteArray("") << u"Personaggio"_s << QString();
}

void TestImpostazioni::lettura()
{
    QFETCH(int, riga);
    QFETCH(QByteArray, testo);
    QFETCH(QString, campo);
    QFETCH(QString, atteso);
    QList<QByteArray> righe = righePredefinite("x");
    righe[riga - 1] = testo;
    Impostazioni imp;
    QVERIFY(imp.LeggiTestoFile(unisci(righe)));
    // Each checked field becomes text, so one string column covers booleans, numbers and names.
    const QHash<QString, QString> valori = {
        {u"SuoniAttivi"_s, imp.SuoniAttivi ? u"true"_s : u"false"_s},
        {u"Disabilita"_s, imp.DisabilitaMousePersonalizzato ? u"true"_s : u"false"_s},
        {u"ModoScansione"_s, QString::number(imp.ModoScansione)},
        {u"VelocitaScansione"_s, QString::number(imp.VelocitaScansione)},
        {u"DimensioneFont"_s, QString::number(imp.DimensioneFont)},
        {u"ColoreEvidenziato"_s, QString::number(imp.ColoreEvidenziato)},
        {u"Colori21"_s, imp.Colori(2, 1)},
        {u"Personaggio"_s, imp.Personaggio},
    };
    QCOMPARE(valori.value(campo), atteso);
}

void TestImpostazioni::letturaFallita_tuttePredefinite_data()
{
    QTest::addColumn<QByteArray>("byte");
    QList<QByteArray> righe = righePredefinite("x");
    righe[5] = "viola"; // a colour name read before the fault must not survive

    // A file one line short makes the whole read fail.
    QList<QByteArray> corte = righe;
    corte.removeLast();
    QTest::newRow("42 lines") << unisci(corte);

    QList<QByteArray> grande = righe;
    // One step past either end of the 16-bit range, 32768 here and -32769 below, is a fault.
    grande[3] = " 32768 ";
    QTest::newRow("above 32767 on line 4") << unisci(grande);

    QList<QByteArray> piccolo = righe;
    piccolo[2] = "-32769 ";
    QTest::newRow("below -32768 on line 3") << unisci(piccolo);

    QList<QByteArray> lettere = righe;
    lettere[29] = "giallo";
    QTest::newRow("word for a colour value") << unisci(lettere);

    QList<QByteArray> vuota = righe;
    vuota[33] = "";
    QTest::newRow("empty number line") << unisci(vuota);

    QTest::newRow("empty file") << QByteArray();
    QByteArray spazzatura;
    // These are 4000 fixed bytes. 7919 is odd, so every 256 steps of i give each byte value once.
    for (int i = 0; i < 4000; ++i)
        spazzatura += char((i * 7919) % 256);
    QTest::newRow("binary garbage") << spazzatura;
    // 86 line feeds, replaced pair by pair, give 43 CR LF pairs: the right number of lines, all of
    // them empty.
    QTest::newRow("43 empty lines") << QByteArray(43 * 2, '\n').replace("\n\n", "\r\n");
}

void TestImpostazioni::letturaFallita_tuttePredefinite()
{
    QFETCH(QByteArray, byte);
    QVERIFY(scrivi(percorso, byte));
    Programma &p = Programma::Stato();
    // Two fields are changed before reading, to show that the fall-back replaces them rather than
    // keeping them.
    p.Imp.SuoniAttivi = false;
    p.Imp.Colori(0, 1) = u"cambiato"_s;
    p.LeggiImpostazioni();
    Impostazioni attese;
    attese.ImpostazioniPredefinite(u"Impostazione di prova"_s);
    QVERIFY(p.Imp == attese);
    QCOMPARE(p.Imp.Colori(0, 1), u"sfondo"_s);
}

void TestImpostazioni::fileMancante_predefinite()
{
    Programma &p = Programma::Stato();
    // A mode other than the default is set before reading, to show that the missing file leads to
    // the full defaults.
    p.Imp.ModoScansione = Impostazioni::ModoTastiera;
    p.LeggiImpostazioni();
    Impostazioni attese;
    attese.ImpostazioniPredefinite(u"Impostazione di prova"_s);
    QVERIFY(p.Imp == attese);
    QVERIFY(!QFile::exists(percorso)); // reading creates nothing
}

void TestImpostazioni::windows1252_ritorno()
{
    // LF only, Windows-1252 letters, lines beyond the 43rd ignored.
    QList<QByteArray> righe = righePredefinite("Citt\xE0 \x80 \x9C");
    righe[10] = "citt\xE0";
    righe[30] = "maiuscolo";
    righe << "riga in pi\xF9";
    Impostazioni imp;
    // The lines are joined with LF only, and the read must still take 43 lines and ignore the
    // 44th.
    QVERIFY(imp.LeggiTestoFile(unisci(righe, "\n")));
    QCOMPARE(imp.Colori(1, 1), u"città"_s);
    QCOMPARE(imp.ImpostazioneTesto0041, u"Città € œ"_s);
    QVERIFY(imp.MaiuscoloAttivo());
    righe.removeLast();
    // Writing back uses CR LF and only the 43 lines, and gives the same single-byte letters that
    // were read.
    QCOMPARE(imp.TestoFile(), unisci(righe));
}

void TestImpostazioni::acapoNelTesto_diventaBlank()
{
    Impostazioni imp;
    imp.Colori(4, 1) = u"giallo\r\nlimone"_s;
    const QByteArray byte = imp.TestoFile();
    // The CR LF inside the value must not reach the file as a line end, so the pair count stays
    // equal to the line count.
    QCOMPARE(byte.count("\r\n"), Impostazioni::RigheFile);
    Impostazioni letto;
    QVERIFY(letto.LeggiTestoFile(byte));
    // The embedded pair is read back as one blank.
    QCOMPARE(letto.Colori(4, 1), u"giallo limone"_s);
}

void TestImpostazioni::salvataggio_cartellaMancante_erroreSenzaFileParziale()
{
    Programma &p = Programma::Stato();
    // This path lies inside a folder that does not exist under the temporary root.
    p.PercorsoImpostazioni = casa->path() + u"/manca/_predefinito.INI"_s;
    QString errore;
    QVERIFY(!p.SalvaImpostazioni(&errore));
    QVERIFY(!errore.isEmpty());
    QVERIFY(!QFile::exists(p.PercorsoImpostazioni));

    // A name that is a folder cannot be written either.
    QVERIFY(QDir().mkpath(percorso));
    p.PercorsoImpostazioni = percorso;
    // The text is cleared so the check below sees only the message from this second save.
    errore.clear();
    QVERIFY(!p.SalvaImpostazioni(&errore));
    QVERIFY(!errore.isEmpty());
}

void TestImpostazioni::salvataggio_sostituisceSenzaLasciareTemporanei()
{
    // 5000 bytes is far longer than the defaults, so any leftover tail would show in the
    // comparison.
    QVERIFY(scrivi(percorso, QByteArray(5000, 'x')));
    Programma &p = Programma::Stato();
    p.Imp.ImpostazioniPredefinite(u"y"_s);
    QVERIFY(p.SalvaImpostazioni(nullptr));
    QCOMPARE(leggi(percorso), unisci(righePredefinite("y")));
    // Only the settings file remains in the folder, with no temporary or extra file beside it.
    QCOMPARE(QDir(Cartelle::CartellaImpostazioni()).entryList(QDir::Files),
             QStringList{u"_predefinito.INI"_s});
}

void TestImpostazioni::utente_trovatoSenzaRiguardoMaiuscole()
{
    // The file has a lower-case extension, while ImpostaUtente is asked for .INI.
    const QString minuscolo = Cartelle::CartellaImpostazioni() + u"_predefinito.ini"_s;
    QList<QByteArray> righe = righePredefinite("x");
    righe[0] = "False";
    QVERIFY(scrivi(minuscolo, unisci(righe)));
    Programma &p = Programma::Stato();
    p.ImpostaUtente(u"_predefinito"_s, u".INI"_s);
    // The path names the file as it exists on disk, with the case of its own extension.
    QCOMPARE(p.PercorsoImpostazioni, minuscolo);
    p.LeggiImpostazioni();
    QVERIFY(!p.Imp.SuoniAttivi);
}

QTEST_GUILESS_MAIN(TestImpostazioni)
#include "tst_impostazioni.moc"
