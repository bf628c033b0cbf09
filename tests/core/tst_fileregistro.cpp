// The ".rpt" results log: its exact bytes, reading back what was written,
// names and titles holding commas, and damaged files that must end in an
// error without losing what was read before the fault.

#include "fileregistro.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Punto = FileRegistro::Punto;

namespace {

Registro registroDiProva()
{
    Registro r;
    r.Utente = u"Mario"_s;
    r.Titolo = u"Esercizi eseguiti il 14/12/26"_s;
    r.Righe = {{u"Vero o falso"_s, u"1"_s, u"7"_s, u"0"_s},
               {QString(), u"2"_s, u"3"_s, u"5"_s},
               {QString(), QString(), QString(), QString()},
               {u"Uguali - 1°"_s, u"1"_s, u"0"_s, u"0"_s}};
    r.Nota = QString();
    return r;
}

QByteArray leggiFile(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool scriviFile(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

} // namespace

Q_DECLARE_METATYPE(Registro)
Q_DECLARE_METATYPE(FileRegistro::Punto)

class TestFileRegistro : public QObject {
    Q_OBJECT

  private slots:
    void scrivi_byteEsatti_data();
    void scrivi_byteEsatti();
    void scrivi_rilettoUguale_data();
    void scrivi_rilettoUguale();
    void leggi_formaScrittaAltrove_data();
    void leggi_formaScrittaAltrove();
    void leggi_danneggiato_erroreConQuantoLetto_data();
    void leggi_danneggiato_erroreConQuantoLetto();
    void leggi_spazzaturaBinaria_maiUnCrash();
    void apri_fileEnorme_errore();
    void apri_mancanteOVuoto_errore();
    void salva_sostituisceIntero_senzaFileTemporanei();
    void salva_cartellaMancante_erroreENienteScritto();
};

// Each row gives a Registro and the exact bytes Scrivi must produce. Every line ends in CRLF, and
// the third line holds the row count with a space on each side.
void TestFileRegistro::scrivi_byteEsatti_data()
{
    QTest::addColumn<Registro>("registro");
    QTest::addColumn<QByteArray>("atteso");

    // With no rows the header count is still 1, and an empty Nota still writes its own empty line.
    // That makes four lines in all.
    Registro vuoto;
    vuoto.Utente = u"Mario"_s;
    vuoto.Titolo = u"Esercizi eseguiti il 14/12/26"_s;
    QTest::newRow("nessun esercizio: quattro righe")
        << vuoto << QByteArray("Mario\r\nEsercizi eseguiti il 14/12/26\r\n 1 \r\n\r\n");

    // The four rows give a count of 5, so the written count is the number of rows plus one. Each
    // row takes four lines. Empty QString cells become empty lines, and the degree sign is the
    // single byte 0xB0.
    QTest::newRow("righe, riga vuota tra due esercizi, Windows-1252")
        << registroDiProva()
        << QByteArray("Mario\r\nEsercizi eseguiti il 14/12/26\r\n 5 \r\n"
                      "Vero o falso\r\n1\r\n7\r\n0\r\n"
                      "\r\n2\r\n3\r\n5\r\n"
                      "\r\n\r\n\r\n\r\n"
                      "Uguali - 1\xb0\r\n1\r\n0\r\n0\r\n"
                      "\r\n");

    // The comma in the name is not quoted on write. In the note, € becomes the single byte 0x80,
    // and the CRLF pair is replaced by one space, not two.
    Registro conNota = vuoto;
    conNota.Utente = u"Rossi, Mario"_s;
    conNota.Nota = u"Prezzo € 5\r\nseconda"_s;
    QTest::newRow("virgola scritta com'è, a capo nella nota diventa uno spazio")
        << conNota
        << QByteArray("Rossi, Mario\r\nEsercizi eseguiti il 14/12/26\r\n 1 \r\n"
                      "Prezzo \x80 5 seconda\r\n");
}

void TestFileRegistro::scrivi_byteEsatti()
{
    QFETCH(Registro, registro);
    QFETCH(QByteArray, atteso);
    // Scrivi works on a Registro alone and returns bytes, so no file is involved here.
    QCOMPARE(FileRegistro::Scrivi(registro), atteso);
}

// Each row must survive Scrivi followed by Leggi unchanged. The cases are values that Leggi would
// otherwise alter: commas, quotes, blanks around name and title, and a full table.
void TestFileRegistro::scrivi_rilettoUguale_data()
{
    QTest::addColumn<Registro>("registro");

    QTest::newRow("righe di due esercizi") << registroDiProva();

    Registro virgole = registroDiProva();
    virgole.Utente = u"Rossi, Mario"_s;
    virgole.Titolo = u"Esercizi, eseguiti il 14/12/26"_s;
    virgole.Nota = u"una nota, con virgola"_s;
    QTest::newRow("nome e titolo con virgole") << virgole;

    // Name and title lose blanks and one pair of quotes around them when
    // read: written so, they are quoted once more.
    Registro virgolette = registroDiProva();
    virgolette.Utente = u"\"Mario\""_s;
    virgolette.Titolo = u"\"\"Esercizi\"\""_s;
    QTest::newRow("nome e titolo tra virgolette") << virgolette;
    // A trailing tab is trimmed on read just as a leading space is, so both must be protected on
    // write.
    Registro spazi = registroDiProva();
    spazi.Utente = u" Mario"_s;
    spazi.Titolo = u"Esercizi\t"_s;
    QTest::newRow("nome e titolo con spazi attorno") << spazi;
    // A lone quote mark and a bare pair of quotes are the edge cases for stripping one pair of
    // quotes on read.
    Registro soloVirgolette = registroDiProva();
    soloVirgolette.Utente = u"\""_s;
    soloVirgolette.Titolo = u"\"\""_s;
    QTest::newRow("nome e titolo di sole virgolette") << soloVirgolette;

    Registro pieno;
    pieno.Utente = u"Anna"_s;
    pieno.Titolo = u"Titolo"_s;
    // Appends RigheMassime - 1 rows, the most the table holds, so the written count equals
    // RigheMassime.
    for (int r = 1; r < FileRegistro::RigheMassime; ++r)
        pieno.Righe.append({u"Insiemi"_s, QString::number(r % 4 + 1), QString::number(r), u"2"_s});
    QTest::newRow("tabella piena, 501 righe") << pieno;
}

void TestFileRegistro::scrivi_rilettoUguale()
{
    QFETCH(Registro, registro);
    FileRegistro::Lettura lettura;
    QString errore;
    QVERIFY2(FileRegistro::Leggi(FileRegistro::Scrivi(registro), &lettura, &errore),
             qPrintable(errore));
    // Reaching Punto::Nota means every field up to the last was read. The count read from the
    // header must match the count the Registro derives from its rows.
    QCOMPARE(lettura.letto, Punto::Nota);
    QCOMPARE(lettura.NumeroRighe, registro.NumeroRighe());
    QCOMPARE(lettura.registro, registro);
}

// Bytes from other writers that Leggi must still accept: extra blanks, quotes, LF-only line
// endings, a signed count and trailing lines.
void TestFileRegistro::leggi_formaScrittaAltrove_data()
{
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<Registro>("atteso");

    Registro r;
    r.Utente = u"Mario"_s;
    r.Titolo = u"Esercizi eseguiti il 14/12/26"_s;
    // The cell " 1" keeps its leading space in every row below, so trimming applies to name, title
    // and count but not to row cells. Count 2 in the bytes means one row.
    r.Righe = {{u"Insiemi"_s, u"2"_s, u"4"_s, u" 1"_s}};
    r.Nota = u"nota"_s;
    QTest::newRow("spazi attorno a nome, titolo e numero")
        << QByteArray("  Mario \r\n\tEsercizi eseguiti il 14/12/26 \r\n 2 \r\n"
                      "Insiemi\r\n2\r\n4\r\n 1\r\nnota\r\n")
        << r;
    QTest::newRow("campi tra virgolette, righe chiuse da LF")
        << QByteArray("\"Mario\"\n\"Esercizi eseguiti il 14/12/26\"\n2\nInsiemi\n2\n4\n 1\nnota\n")
        << r;
    // The count may carry a plus sign. The "altro" line after the note is not read into the
    // Registro.
    QTest::newRow("ultima riga senza a capo, righe dopo la nota ignorate")
        << QByteArray("Mario\r\nEsercizi eseguiti il 14/12/26\r\n+2\r\nInsiemi\r\n2\r\n4\r\n 1\r\n"
                      "nota\r\naltro\r\n")
        << r;
}

void TestFileRegistro::leggi_formaScrittaAltrove()
{
    QFETCH(QByteArray, byte);
    QFETCH(Registro, atteso);
    FileRegistro::Lettura lettura;
    QString errore;
    QVERIFY2(FileRegistro::Leggi(byte, &lettura, &errore), qPrintable(errore));
    QCOMPARE(lettura.registro, atteso);
}

// letto is the last field fully read, numeroRighe the header count kept, and righeIniziate how
// many rows Righe holds when reading stops.
void TestFileRegistro::leggi_danneggiato_erroreConQuantoLetto_data()
{
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<FileRegistro::Punto>("letto");
    QTest::addColumn<int>("numeroRighe");
    QTest::addColumn<int>("righeIniziate");

    const QByteArray testa("Mario\r\nTitolo\r\n");
    QTest::newRow("vuoto") << QByteArray() << Punto::Niente << 0 << 0;
    QTest::newRow("solo il nome") << QByteArray("Mario\r\n") << Punto::Utente << 0 << 0;
    QTest::newRow("manca la terza riga") << testa << Punto::Titolo << 0 << 0;
    // Every rejected count leaves letto at Titolo and NumeroRighe at 0. Zero is rejected even
    // though it parses, since even an empty log writes 1.
    QTest::newRow("terza riga non è un numero") << testa + "tre\r\n\r\n" << Punto::Titolo << 0 << 0;
    QTest::newRow("terza riga vuota") << testa + "\r\n\r\n" << Punto::Titolo << 0 << 0;
    QTest::newRow("oltre i 16 bit") << testa + " 40000 \r\n" << Punto::Titolo << 0 << 0;
    QTest::newRow("zero righe") << testa + " 0 \r\n\r\n" << Punto::Titolo << 0 << 0;
    QTest::newRow("negativo") << testa + "-3\r\n\r\n" << Punto::Titolo << 0 << 0;
    QTest::newRow("oltre la tabella") << testa + " 502 \r\n" << Punto::Titolo << 0 << 0;
    // Count 3 means two rows. The first row is complete; the second gets an empty name and "4"
    // before the bytes end. So Righe has two entries, the second being {"", "4", "", ""}.
    QTest::newRow("finisce dentro la seconda riga")
        << testa + " 3 \r\nInsiemi\r\n1\r\n2\r\n0\r\n\r\n4\r\n"
        << Punto::NumeroRighe << 3 << 2;
    // No cell follows the count, yet Righe holds one row. A row therefore counts as begun before
    // its first cell is read.
    QTest::newRow("finisce prima della prima riga") << testa + " 501 \r\n"
                                                    << Punto::NumeroRighe << 501 << 1;
    // A complete row does not move letto past NumeroRighe. Only reading the note reaches Nota.
    QTest::newRow("manca la nota") << testa + " 2 \r\nInsiemi\r\n1\r\n2\r\n0\r\n"
                                   << Punto::NumeroRighe << 2 << 1;
}

void TestFileRegistro::leggi_danneggiato_erroreConQuantoLetto()
{
    QFETCH(QByteArray, byte);
    QFETCH(FileRegistro::Punto, letto);
    QFETCH(int, numeroRighe);
    QFETCH(int, righeIniziate);

    FileRegistro::Lettura lettura;
    QString errore;
    QVERIFY(!FileRegistro::Leggi(byte, &lettura, &errore));
    QVERIFY(!errore.isEmpty());
    QCOMPARE(lettura.letto, letto);
    QCOMPARE(lettura.NumeroRighe, numeroRighe);
    QCOMPARE(lettura.registro.Righe.size(), righeIniziate);
    // The >= comparisons rely on Punto's declaration order running Niente, Utente, Titolo,
    // NumeroRighe, Nota.
    if (letto >= Punto::Utente)
        QCOMPARE(lettura.registro.Utente, u"Mario"_s);
    if (letto >= Punto::Titolo)
        QCOMPARE(lettura.registro.Titolo, u"Titolo"_s);
    if (righeIniziate == 2) {
        // The second row broke off after two cells: what was read is kept.
        const std::array<QString, 4> parziale{QString(), u"4"_s, QString(), QString()};
        QCOMPARE(lettura.registro.Righe[1], parziale);
    }
}

void TestFileRegistro::leggi_spazzaturaBinaria_maiUnCrash()
{
    // The fixed seed gives the same 50 inputs on every run, so a failure can be repeated.
    QRandomGenerator caso(20261214);
    for (int prova = 0; prova < 50; ++prova) {
        // Sizes run from 1 to 199999 bytes, because the upper bound of bounded is exclusive.
        QByteArray byte(qsizetype(caso.bounded(1, 200000)), Qt::Uninitialized);
        for (char &b : byte)
            b = char(caso.bounded(256));
        // Some garbage starts like a log, so the row loop is reached too.
        if (prova % 2)
            byte.prepend("Mario\r\nTitolo\r\n 501 \r\n");
        FileRegistro::Lettura lettura;
        QString errore;
        const bool letto = FileRegistro::Leggi(byte, &lettura, &errore);
        // A failed read must always come with a message. The bounds below must hold even for
        // garbage.
        QVERIFY(letto || !errore.isEmpty());
        QVERIFY(lettura.NumeroRighe <= FileRegistro::RigheMassime);
        QVERIFY(lettura.registro.Righe.size() < FileRegistro::RigheMassime);
    }
}

// The 3 MiB body follows a header that would parse. So letto staying Niente shows that Apri
// refused the file before reading any of it.
void TestFileRegistro::apri_fileEnorme_errore()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString percorso = cartella.filePath(u"enorme.rpt"_s);
    QByteArray byte("Mario\r\nTitolo\r\n 2 \r\n");
    byte += QByteArray(3 * 1024 * 1024, 'x');
    QVERIFY(scriviFile(percorso, byte));

    FileRegistro::Lettura lettura;
    QString errore;
    QVERIFY(!FileRegistro::Apri(percorso, &lettura, &errore));
    QVERIFY(!errore.isEmpty());
    QCOMPARE(lettura.letto, Punto::Niente);
    QVERIFY(!FileRegistro::Leggi(byte, &lettura, &errore));
}

void TestFileRegistro::apri_mancanteOVuoto_errore()
{
    QTemporaryDir cartella;
    FileRegistro::Lettura lettura;
    QString errore;
    QVERIFY(!FileRegistro::Apri(cartella.filePath(u"manca.rpt"_s), &lettura, &errore));
    QVERIFY(!errore.isEmpty());
    // Cleared so the next check sees only the message of its own call.
    errore.clear();
    QVERIFY(!FileRegistro::Apri(QString(), &lettura, &errore));
    QVERIFY(!errore.isEmpty());
    // Only the result is checked for the folder case, not the message.
    QVERIFY(!FileRegistro::Apri(cartella.path(), &lettura, &errore)); // a folder
}

// The old file is 5000 bytes, far longer than the new content, so a leftover tail would show in
// the comparison. The listing includes hidden files so that no side file may remain next to the
// log.
void TestFileRegistro::salva_sostituisceIntero_senzaFileTemporanei()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(u"registro.rpt"_s);
    QVERIFY(scriviFile(percorso, QByteArray(5000, 'z')));

    Registro r;
    r.Utente = u"Mario"_s;
    r.Titolo = u"Titolo"_s;
    QString errore;
    QVERIFY2(FileRegistro::Salva(percorso, r, &errore), qPrintable(errore));
    QCOMPARE(leggiFile(percorso), QByteArray("Mario\r\nTitolo\r\n 1 \r\n\r\n"));
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"registro.rpt"_s});

    FileRegistro::Lettura lettura;
    QVERIFY(FileRegistro::Apri(percorso, &lettura, &errore));
    QCOMPARE(lettura.registro, r);
}

// Salva must fail when the folder is missing and must leave no file at the path. An empty path
// must fail too.
void TestFileRegistro::salva_cartellaMancante_erroreENienteScritto()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(u"manca/registro.rpt"_s);
    QString errore;
    QVERIFY(!FileRegistro::Salva(percorso, registroDiProva(), &errore));
    QVERIFY(!errore.isEmpty());
    QVERIFY(!QFile::exists(percorso));
    errore.clear();
    QVERIFY(!FileRegistro::Salva(QString(), registroDiProva(), &errore));
    QVERIFY(!errore.isEmpty());
}

// Runs the tests with a console-only application object, with no GUI needed.
QTEST_GUILESS_MAIN(TestFileRegistro)
#include "tst_fileregistro.moc"
