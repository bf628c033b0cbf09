// The configuration window's rules that need no window: the speed bar and
// its text, out-of-range modes, lettering and font choices, colour names.

#include "impostazioni.h"
#include "regoleconfigurazione.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

class TestRegoleConfigurazione : public QObject {
    Q_OBJECT

  private slots:
    void velocitaMostrata_data();
    void velocitaMostrata();
    void modoMostrato_data();
    void modoMostrato();
    void testoVelocita_data();
    void testoVelocita();

    void corsivo_conservaIlCarattereDellUtente();
    void corsivoDueVolte_nonPerdeIlCarattereDellUtente();
    void minuscoloEMaiuscolo_riportanoIlCarattereDellUtente();
    void carattereScelto_data();
    void carattereScelto();
    void dimensioneCarattere_data();
    void dimensioneCarattere();

    void nomeColore_data();
    void nomeColore();
    void nomeColore_ilFileRestaDi43Righe();
};

void TestRegoleConfigurazione::velocitaMostrata_data()
{
    QTest::addColumn<int>("memorizzata");
    QTest::addColumn<int>("mostrata");
    // Stored speeds outside the bar's 1..60 are shown clamped to the nearer end, however far out
    // they are.
    QTest::newRow("design value") << 4 << 4;
    QTest::newRow("lowest offered") << 1 << 1;
    QTest::newRow("highest offered") << 60 << 60;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -7 << 1;
    QTest::newRow("above the bar") << 61 << 60;
    QTest::newRow("beyond the timer's range") << 32767 << 60;
}

void TestRegoleConfigurazione::velocitaMostrata()
{
    QFETCH(int, memorizzata);
    QFETCH(int, mostrata);
    QCOMPARE(RegoleConfigurazione::VelocitaMostrata(memorizzata), mostrata);
}

void TestRegoleConfigurazione::modoMostrato_data()
{
    QTest::addColumn<int>("memorizzato");
    QTest::addColumn<int>("mostrato");
    // Modes 0..3 are shown as stored; anything else is clamped to 0 or 3.
    for (int m = 0; m <= 3; ++m)
        QTest::addRow("mode %d", m) << m << m;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("four") << 4 << 3;
    QTest::newRow("large") << 32767 << 3;
}

void TestRegoleConfigurazione::modoMostrato()
{
    QFETCH(int, memorizzato);
    QFETCH(int, mostrato);
    QCOMPARE(RegoleConfigurazione::ModoMostrato(memorizzato), mostrato);
}

void TestRegoleConfigurazione::testoVelocita_data()
{
    QTest::addColumn<int>("velocita");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("testo");
    // The C locale gives a decimal point and Italian a decimal comma, so the same speed yields two
    // texts.
    const QLocale c = QLocale::c();
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    // The seconds shown are the speed divided by 4, with two decimals: 6 → 1.50, 60 → 15.00.
    QTest::newRow("6 is 1.50") << 6 << c << u"Velocità scansione: 1.50 secondi"_s;
    QTest::newRow("4 is one second") << 4 << c << u"Velocità scansione: 1.00 secondi"_s;
    QTest::newRow("1 keeps the leading 0") << 1 << c << u"Velocità scansione: 0.25 secondi"_s;
    QTest::newRow("60 is 15 seconds") << 60 << c << u"Velocità scansione: 15.00 secondi"_s;
    QTest::newRow("Italian comma") << 6 << italiano << u"Velocità scansione: 1,50 secondi"_s;
    // 32767 / 4 = 8191.75, written with the locale's decimal comma but with no thousands
    // separator.
    QTest::newRow("no grouping") << 32767 << italiano << u"Velocità scansione: 8191,75 secondi"_s;
}

void TestRegoleConfigurazione::testoVelocita()
{
    QFETCH(int, velocita);
    QFETCH(QLocale, locale);
    QFETCH(QString, testo);
    QCOMPARE(RegoleConfigurazione::TestoVelocita(velocita, u"Velocità scansione: "_s, u" secondi"_s,
                                                 locale),
             testo);
}

void TestRegoleConfigurazione::corsivo_conservaIlCarattereDellUtente()
{
    Impostazioni imp;
    imp.NomeFont = u"Comic"_s;
    imp.NomeFontUtente = u"Comic"_s;
    // Choosing cursive puts Lerka1 in NomeFont but leaves the user's own font in NomeFontUtente.
    RegoleConfigurazione::ScegliScrittura(imp, u"corsivo"_s);
    QCOMPARE(imp.TipoScrittura, u"corsivo"_s);
    QCOMPARE(imp.NomeFont, u"Lerka1"_s);
    QCOMPARE(imp.NomeFontUtente, u"Comic"_s);
}

void TestRegoleConfigurazione::corsivoDueVolte_nonPerdeIlCarattereDellUtente()
{
    // NomeFontUtente starts empty here, so the first cursive choice must save Comic into it and
    // the second must not overwrite it with Lerka1; going back to small letters then restores
    // Comic.
    Impostazioni imp;
    imp.NomeFont = u"Comic"_s;
    RegoleConfigurazione::ScegliScrittura(imp, u"corsivo"_s);
    RegoleConfigurazione::ScegliScrittura(imp, u"corsivo"_s);
    QCOMPARE(imp.NomeFontUtente, u"Comic"_s);
    RegoleConfigurazione::ScegliScrittura(imp, u"minuscolo"_s);
    QCOMPARE(imp.NomeFont, u"Comic"_s);
}

void TestRegoleConfigurazione::minuscoloEMaiuscolo_riportanoIlCarattereDellUtente()
{
    for (const QString &tipo : {u"minuscolo"_s, u"maiuscolo"_s}) {
        Impostazioni imp;
        // Both non-cursive styles put the user's saved font back into NomeFont, whatever cursive
        // font was active.
        imp.TipoScrittura = u"corsivo"_s;
        imp.NomeFont = u"Lerka1"_s;
        imp.NomeFontUtente = u"Verdana"_s;
        RegoleConfigurazione::ScegliScrittura(imp, tipo);
        QCOMPARE(imp.TipoScrittura, tipo);
        QCOMPARE(imp.NomeFont, u"Verdana"_s);
        QCOMPARE(imp.NomeFontUtente, u"Verdana"_s);
    }
}

void TestRegoleConfigurazione::carattereScelto_data()
{
    QTest::addColumn<QString>("scrittura");
    QTest::addColumn<double>("punti");
    QTest::addColumn<QString>("nomeFont");
    QTest::addColumn<int>("dimensione");
    QTest::addColumn<bool>("avviso");
    // A chosen font always becomes the user's font, and the size is rounded to a whole point; in
    // cursive, NomeFont stays Lerka1 and ScegliCarattere returns true (the avviso column).
    QTest::newRow("small letters") << u"minuscolo"_s << 18.0 << u"Verdana"_s << 18 << false;
    QTest::newRow("capitals") << u"maiuscolo"_s << 11.5 << u"Verdana"_s << 12 << false;
    QTest::newRow("cursive keeps Lerka1") << u"corsivo"_s << 10.5 << u"Lerka1"_s << 10 << true;
}

void TestRegoleConfigurazione::carattereScelto()
{
    QFETCH(QString, scrittura);
    QFETCH(double, punti);
    QFETCH(QString, nomeFont);
    QFETCH(int, dimensione);
    QFETCH(bool, avviso);
    Impostazioni imp;
    imp.TipoScrittura = scrittura;
    // The starting font matches the style, Lerka1 when cursive and another font otherwise, so the
    // cursive row checks that Lerka1 survives the choice.
    imp.NomeFont = scrittura == u"corsivo"_s ? u"Lerka1"_s : u"arial"_s;
    QCOMPARE(RegoleConfigurazione::ScegliCarattere(imp, u"Verdana"_s, punti), avviso);
    QCOMPARE(imp.NomeFont, nomeFont);
    QCOMPARE(imp.NomeFontUtente, u"Verdana"_s);
    QCOMPARE(int(imp.DimensioneFont), dimensione);
    QCOMPARE(imp.TipoScrittura, scrittura);
}

void TestRegoleConfigurazione::dimensioneCarattere_data()
{
    QTest::addColumn<double>("punti");
    QTest::addColumn<int>("intero");
    // Halves round to the even neighbour (10.5 → 10, 11.5 → 12); 0.5 gives 1 rather than 0, and
    // sizes beyond 32767 are held at 32767.
    QTest::newRow("10.5 down to even") << 10.5 << 10;
    QTest::newRow("11.5 up to even") << 11.5 << 12;
    QTest::newRow("12.5 down to even") << 12.5 << 12;
    QTest::newRow("10.4") << 10.4 << 10;
    QTest::newRow("10.6") << 10.6 << 11;
    QTest::newRow("whole") << 24.0 << 24;
    QTest::newRow("half a point") << 0.5 << 1;
    QTest::newRow("huge") << 1e9 << 32767;
}

void TestRegoleConfigurazione::dimensioneCarattere()
{
    QFETCH(double, punti);
    QFETCH(int, intero);
    QCOMPARE(RegoleConfigurazione::DimensioneCarattere(punti), intero);
}

void TestRegoleConfigurazione::nomeColore_data()
{
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("memorizzato");
    // Typed colour names keep their inner blanks and commas; each run of line breaks, U+2028
    // included, becomes one blank, and breaks at either end vanish.
    QTest::newRow("plain") << u"verde"_s << u"verde"_s;
    QTest::newRow("inner blanks and comma kept") << u"verde, chiaro"_s << u"verde, chiaro"_s;
    QTest::newRow("break at the end") << u"verde\r\n"_s << u"verde"_s;
    QTest::newRow("break inside") << u"verde\nchiaro"_s << u"verde chiaro"_s;
    QTest::newRow("several breaks") << u"\nverde\r\n\r\nchiaro\r"_s << u"verde chiaro"_s;
    QTest::newRow("only a break") << u"\r\n"_s << QString();
    // An empty input, as from Cancel, stays empty.
    QTest::newRow("empty (Cancel)") << QString() << QString();
    QTest::newRow("unicode line separator") << u"blu\u2028scuro"_s << u"blu scuro"_s;
}

void TestRegoleConfigurazione::nomeColore()
{
    QFETCH(QString, digitato);
    QFETCH(QString, memorizzato);
    QCOMPARE(RegoleConfigurazione::NomeColore(digitato), memorizzato);
}

void TestRegoleConfigurazione::nomeColore_ilFileRestaDi43Righe()
{
    Impostazioni imp;
    // A line break kept in the name would reach the file text; after NomeColore the file still has
    // exactly 43 CRLF line ends and reads back with a blank in place of the break.
    imp.Colori(2, 3) = RegoleConfigurazione::NomeColore(u"rossa\r\nscura"_s);
    const QByteArray testo = imp.TestoFile();
    QCOMPARE(testo.count("\r\n"), 43);
    Impostazioni letto;
    QVERIFY(letto.LeggiTestoFile(testo));
    QCOMPARE(letto.Colori(2, 3), u"rossa scura"_s);
}

QTEST_GUILESS_MAIN(TestRegoleConfigurazione)
#include "tst_regoleconfigurazione.moc"
