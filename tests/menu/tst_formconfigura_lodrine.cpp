// The house colours page: the palette's 216 cells on their grid, the slots,
// the four names asked for a house colour, the default table and the
// preview house painted in the table's colours.

#include "ambienteconfigura.h"

#include "casellacolorata.h"
#include "colorevb.h"
#include "filmatolodrina.h"
#include "grigliatavolozza.h"
#include "tavolozzacolori.h"

#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

class TestFormConfiguraLodrine : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void tavolozza_216CaselleNellaGriglia();
    void tavolozza_coloriDipinti();
    void anteprima_dipintaConLaTabella();
    void casella_senzaScelta_nonCambiaNulla();
    void casella_sfondo_nonChiedeNomi();
    void casella_coloreConQuattroNomi();
    void casella_nomeAnnullatoOAdACapo_data();
    void casella_nomeAnnullatoOAdACapo();
    void stessaCasellaPerDueColori();
    void configurazionePredefinita();

  private:
    // Looks for the cell whose "Index" property equals k among all the cells of the window; it
    // returns null when no cell has that index.
    CasellaColorata *casella(int k) const;
    // A negative slot leaves the slot radios untouched, so the cell is clicked with no slot
    // chosen.
    void scegli(int slot, int k);
    // Compares the preview house and the five slot captions with the current colour table of the
    // settings.
    void controllaAnteprima() const;

    AmbienteConfigura *mondo = nullptr;
    template <class T> T *c(const QString &nome, int indice = -1) const
    {
        return mondo->Controllo<T>(nome, indice);
    }
};

void TestFormConfiguraLodrine::init()
{
    mondo = new AmbienteConfigura;
}

void TestFormConfiguraLodrine::cleanup()
{
    delete mondo;
    mondo = nullptr;
}

CasellaColorata *TestFormConfiguraLodrine::casella(int k) const
{
    // This is a linear search over all the cells on each call, so loops over k do about 216 × 216
    // lookups, which is small enough here.
    for (auto *cella : mondo->finestra->findChildren<CasellaColorata *>(u"CasellaColorata"_s)) {
        if (cella->property("Index").toInt() == k)
            return cella;
    }
    return nullptr;
}

void TestFormConfiguraLodrine::scegli(int slot, int k)
{
    if (slot >= 0)
        mondo->Clicca(c<QRadioButton>(u"Option2"_s, slot));
    QTest::mouseClick(casella(k), Qt::LeftButton);
}

void TestFormConfiguraLodrine::controllaAnteprima() const
{
    // A reference is held, so the checks see the table as it is after any pick or reset.
    const TabellaColori &colori = mondo->Imp().Colori;
    auto *lodrina = c<FilmatoLodrina>(u"ShockwaveFlash1"_s);
    QVERIFY(lodrina->filmatoCaricato());
    QVERIFY(lodrina->Movie().endsWith(u"/swf/Lodrine1.svg"_s));
    QCOMPARE(lodrina->frameCorrente(), 1);
    // Row 0, column 0 of the table holds the background colour. Column 0 of every row holds a hex
    // colour, and columns 1 to 4 hold names.
    QCOMPARE(lodrina->BGColor(), colori(0, 0));
    // Each part of the house is painted from the colour of one table row. The roof and the step
    // share row 1, and the chimney and the walls share row 2.
    const std::array<std::pair<QString, int>, 6> parti = {{{u"tetto.interno"_s, 1},
                                                           {u"comignolo.interno"_s, 2},
                                                           {u"pareti.interno"_s, 2},
                                                           {u"porta.interno"_s, 3},
                                                           {u"finestre.interno"_s, 4},
                                                           {u"gradino.interno"_s, 1}}};
    for (const auto &[clip, riga] : parti)
        QCOMPARE(lodrina->coloreClip(clip), colori(riga, 0));
    // The caption of slot i is the names of columns 1 to 4 of row i joined by " - ".
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(
            c<QRadioButton>(u"Option2"_s, i)->text(),
            QStringList({colori(i, 1), colori(i, 2), colori(i, 3), colori(i, 4)}).join(u" - "_s));
    }
    // Slot 0 keeps its fixed caption whatever the table holds.
    QCOMPARE(c<QRadioButton>(u"Option2"_s, 0)->text(), u"Sfondo"_s);
}

void TestFormConfiguraLodrine::tavolozza_216CaselleNellaGriglia()
{
    mondo->Apri();
    mondo->Pagina(2);
    const auto celle = mondo->finestra->findChildren<CasellaColorata *>(u"CasellaColorata"_s);
    QCOMPARE(celle.size(), 216);
    const CasellaColorata *prima = casella(0);
    QVERIFY(prima);
    // The pitch is 360/375 of a cell: neighbours' borders overlap.
    const double passo = prima->width() * 360.0 / 375.0;
    // A pitch of at least 8 pixels keeps an error of a pixel or two well below half a step, so
    // dividing the offsets by the pitch and rounding gives whole grid steps.
    QVERIFY(passo >= 8);
    for (int k = 0; k < 216; ++k) {
        const CasellaColorata *cella = casella(k);
        QVERIFY(cella);
        QVERIFY(cella->isVisible());
        QVERIFY(qAbs(cella->width() - cella->height()) <= 1);
        const QPoint posizione = GrigliaTavolozza::Posizione(k);
        // The offset from cell 0, divided by the pitch, must round to the column and row that
        // GrigliaTavolozza gives for index k.
        QCOMPARE(qRound((cella->x() - prima->x()) / passo), posizione.x());
        QCOMPARE(qRound((cella->y() - prima->y()) / passo), posizione.y());
        // The name "#ccffff" becomes "CCFFFF" here, the form the hex table uses.
        QCOMPARE(cella->Colore().name().mid(1).toUpper(), Tavolozza::TavolozzaHex().at(k));
    }
    const CasellaColorata *seconda = casella(1);
    QVERIFY(seconda->x() < prima->x() + prima->width()); // overlapping borders
    QCOMPARE(casella(10)->x(), prima->x());              // row 1 starts at column 0
    QCOMPARE(casella(11)->x(), casella(5)->x());         // and goes on at column 5
    QCOMPARE(casella(215)->x(), casella(9)->x());        // the last sits under column 9
}

void TestFormConfiguraLodrine::tavolozza_coloriDipinti()
{
    mondo->Apri();
    mondo->Pagina(2);
    auto *tavolozza = c<TavolozzaColori>(u"PictureTavolozza"_s);
    // The grabbed image is in device pixels while the cell geometry is in logical pixels, so the
    // centre of each cell is scaled by the image's pixel ratio before sampling.
    const QImage quadro = tavolozza->grab().toImage();
    for (int k = 0; k < 216; ++k) {
        const QRect r = casella(k)->geometry();
        const QColor visto = quadro.pixelColor(r.center() * quadro.devicePixelRatio());
        QCOMPARE(visto.name().mid(1).toUpper(), Tavolozza::TavolozzaHex().at(k));
    }
    // These three entries pin the ends and one fixed point of the table, so a shifted or reordered
    // table fails even if cells and pixels agree.
    QCOMPARE(Tavolozza::TavolozzaHex().at(0), u"FFFFFF"_s);
    QCOMPARE(Tavolozza::TavolozzaHex().at(5), u"000000"_s);
    QCOMPARE(Tavolozza::TavolozzaHex().at(215), u"0033FF"_s);
}

void TestFormConfiguraLodrine::anteprima_dipintaConLaTabella()
{
    // The table is changed before the window opens, so the page must read it when it is first
    // shown.
    TabellaColori &colori = mondo->Imp().Colori;
    colori(0, 0) = u"CCFFFF"_s;
    colori(1, 0) = u"993366"_s;
    colori(2, 0) = u"336699"_s;
    colori(3, 0) = u"FF9900"_s;
    colori(4, 0) = u"000000"_s;
    // Only the first name of row 2 changes; the caption of slot 2 keeps the default names for the
    // other three.
    colori(2, 1) = u"azzurro"_s;
    mondo->Apri();
    // The slots show their design texts until the page is first shown.
    QCOMPARE(c<QRadioButton>(u"Option2"_s, 1)->text(), u"Colore 2"_s);
    QVERIFY(!c<FilmatoLodrina>(u"ShockwaveFlash1"_s)->filmatoCaricato());
    mondo->Pagina(2);
    controllaAnteprima();
    QCOMPARE(c<QRadioButton>(u"Option2"_s, 2)->text(), u"azzurro - rossi - rossa - rosse"_s);
    // No slot starts checked, so a palette click before any choice has no target.
    for (int i = 0; i < 5; ++i)
        QVERIFY(!c<QRadioButton>(u"Option2"_s, i)->isChecked());
    // The slots stand on the windows' background colour, as the page does.
    for (int i = 0; i < 5; ++i) {
        // A pixel near the right edge, at half height, lies beyond the caption text; it must show
        // the background colour of the settings.
        const QImage slot = c<QRadioButton>(u"Option2"_s, i)->grab().toImage();
        QCOMPARE(slot.pixelColor(slot.width() - 2, slot.height() / 2),
                 ColoreVB::InQColor(mondo->Imp().ColoreSfondo));
    }
    // Showing the page and filling the captions asks the user for no names.
    QVERIFY(mondo->richieste.isEmpty());
}

void TestFormConfiguraLodrine::casella_senzaScelta_nonCambiaNulla()
{
    mondo->Apri();
    mondo->Pagina(2);
    // A full copy of the settings is taken and compared with operator== after the click.
    const Impostazioni prima = mondo->Imp();
    // A slot of -1 chooses no slot; 31 is any cell of the palette.
    scegli(-1, 31);
    QVERIFY(mondo->Imp() == prima);
    QVERIFY(mondo->richieste.isEmpty());
}

void TestFormConfiguraLodrine::casella_sfondo_nonChiedeNomi()
{
    mondo->Apri();
    mondo->Pagina(2);
    // Slot 0 is the background: the hex colour is stored with the fixed name "sfondo", and no
    // names are asked.
    scegli(0, 1); // CCCCCC
    QCOMPARE(mondo->Imp().Colori(0, 0), u"CCCCCC"_s);
    QCOMPARE(mondo->Imp().Colori(0, 1), u"sfondo"_s);
    QVERIFY(mondo->richieste.isEmpty());
    QCOMPARE(c<FilmatoLodrina>(u"ShockwaveFlash1"_s)->BGColor(), u"CCCCCC"_s);
}

void TestFormConfiguraLodrine::casella_coloreConQuattroNomi()
{
    mondo->Apri();
    mondo->Pagina(2);
    // Four answers are queued, one for each of the four name prompts that a house colour raises.
    mondo->risposteInput = {u"viola"_s, u"viola"_s, u"viola"_s, u"viola"_s};
    scegli(2, 108); // 990099
    const auto richieste = mondo->richieste;
    QCOMPARE(richieste.size(), 4);
    for (int j = 0; j < 4; ++j) {
        QVERIFY(richieste[j].inserimento);
        QCOMPARE(richieste[j].titolo, u"Velmorandi"_s);
        // The prompts are language texts 42 to 45, one for each of the four names in table order.
        QCOMPARE(richieste[j].testo, Lingua::Testo(42 + j));
        QVERIFY(!richieste[j].testo.isEmpty());
    }
    const TabellaColori &colori = mondo->Imp().Colori;
    QCOMPARE(colori(2, 0), u"990099"_s);
    for (int j = 1; j <= 4; ++j)
        QCOMPARE(colori(2, j), u"viola"_s);
    QCOMPARE(c<QRadioButton>(u"Option2"_s, 2)->text(), u"viola - viola - viola - viola"_s);
    controllaAnteprima();
    // The walls take their colour from row 2, so they show the colour just picked.
    QCOMPARE(c<FilmatoLodrina>(u"ShockwaveFlash1"_s)->coloreClip(u"pareti.interno"_s), u"990099"_s);
}

void TestFormConfiguraLodrine::casella_nomeAnnullatoOAdACapo_data()
{
    QTest::addColumn<QStringList>("risposte");
    QTest::addColumn<QStringList>("nomi");
    // A cancelled prompt is given as a null string, and an empty name is stored for it.
    QTest::newRow("cancel stores an empty name")
        << QStringList{u"arancio"_s, QString(), u"arancio"_s, u"aranci"_s}
        << QStringList{u"arancio"_s, QString(), u"arancio"_s, u"aranci"_s};
    // A CRLF at the end is dropped and a lone LF becomes a space: "aran\ncioni" is stored as "aran
    // cioni".
    QTest::newRow("line breaks dropped")
        << QStringList{u"arancio\r\n"_s, u"aran\ncioni"_s, u"arancio"_s, u"aranci"_s}
        << QStringList{u"arancio"_s, u"aran cioni"_s, u"arancio"_s, u"aranci"_s};
}

void TestFormConfiguraLodrine::casella_nomeAnnullatoOAdACapo()
{
    QFETCH(QStringList, risposte);
    QFETCH(QStringList, nomi);
    mondo->Apri();
    mondo->Pagina(2);
    mondo->risposteInput = risposte;
    // Slot 4 with cell 7, whose colour is FF9900.
    scegli(4, 7); // FF9900
    const TabellaColori &colori = mondo->Imp().Colori;
    QCOMPARE(colori(4, 0), u"FF9900"_s);
    for (int j = 1; j <= 4; ++j)
        QCOMPARE(colori(4, j), nomi[j - 1]);
    // The file keeps its 43 lines.
    QCOMPARE(mondo->Imp().TestoFile().count("\r\n"), 43);
}

void TestFormConfiguraLodrine::stessaCasellaPerDueColori()
{
    mondo->Apri();
    mondo->Pagina(2);
    // Eight answers are queued, four for each of the two picks.
    mondo->risposteInput = {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    // The same cell, 00FF00, goes to rows 1 and 3; picking a colour already used by another slot
    // is allowed.
    scegli(1, 100);
    scegli(3, 100);
    QCOMPARE(mondo->Imp().Colori(1, 0), u"00FF00"_s);
    QCOMPARE(mondo->Imp().Colori(3, 0), u"00FF00"_s);
    controllaAnteprima();
}

void TestFormConfiguraLodrine::configurazionePredefinita()
{
    TabellaColori &colori = mondo->Imp().Colori;
    // Three entries differ from the defaults, so the reset is visible in the table, the captions
    // and the preview.
    colori(0, 0) = u"000000"_s;
    colori(2, 1) = u"nero"_s;
    colori(4, 0) = u"333333"_s;
    mondo->Apri();
    mondo->Pagina(2);
    // Command4 restores the default table: afterwards the table equals a default-built
    // TabellaColori.
    mondo->Clicca(c<QPushButton>(u"Command4"_s));
    QVERIFY(colori == TabellaColori());
    QCOMPARE(c<QRadioButton>(u"Option2"_s, 2)->text(), u"rosso - rossi - rossa - rosse"_s);
    QCOMPARE(c<QRadioButton>(u"Option2"_s, 3)->text(), u"blu - blu - blu - blu"_s);
    controllaAnteprima();
    // The defaults give the roof (row 1) 00FF00 and the background FFFFCC.
    QCOMPARE(c<FilmatoLodrina>(u"ShockwaveFlash1"_s)->coloreClip(u"tetto.interno"_s), u"00FF00"_s);
    QCOMPARE(c<FilmatoLodrina>(u"ShockwaveFlash1"_s)->BGColor(), u"FFFFCC"_s);
}

QTEST_MAIN(TestFormConfiguraLodrine)
#include "tst_formconfigura_lodrine.moc"
