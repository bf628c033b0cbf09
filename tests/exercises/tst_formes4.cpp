#include "../core/righecolora.h"
#include "ambienteesercizi.h"
#include "barrastato.h"
#include "casellatasti.h"
#include "formes4.h"

#include <QApplication>
#include <QDirIterator>
#include <QMenu>
#include <QTextEdit>
#include <QtTest>

using namespace Qt::StringLiterals;
using ambiente::Clic;
using ambiente::Evidenziati;
using ambiente::Riga;
using righecolora::RigaGiusta;
using righecolora::RigaSbagliata;

namespace {

// A point inside each part of the house drawing, in its own coordinates.
QPointF PuntoDellaParte(int parte)
{
    static const QPointF punti[] = {{0, 0},     {305, 130}, {200, 150}, {200, 250}, {95, 258},
                                    {190, 380}, {200, 436}, {364, 23},  {80, 48}};
    return punti[parte];
}

void ClicParte(FormEs4 *f, int parte)
{
    FilmatoLodrina *casa = f->ShockwaveFlash1();
    QTest::mouseClick(casa, Qt::LeftButton, {},
                      casa->puntoDelFilmato(PuntoDellaParte(parte)).toPoint());
}

// Clicks the part until it shows the colour row; the cycle is the house's,
// so it takes at most four clicks.
void ColoraColMouse(FormEs4 *f, int parte, int riga)
{
    for (int clic = 0; clic < 4 && f->Esercizio().ColoreDato[std::size_t(parte)] != riga; ++clic)
        ClicParte(f, parte);
    QCOMPARE(f->Esercizio().ColoreDato[std::size_t(parte)], riga);
}

// Steps the outlined part with the key until it has the colour row.
void ColoraColTasto(FormEs4 *f, Qt::Key tasto, int riga)
{
    const EsercizioColora &es = f->Esercizio();
    for (int passo = 0; passo < 4 && es.ColoreDato[std::size_t(es.ParteCorrente)] != riga; ++passo)
        ambiente::Tasto(f->PictureScansioneManuale(), tasto);
    QCOMPARE(es.ColoreDato[std::size_t(es.ParteCorrente)], riga);
}

QString Colore(int riga)
{
    return Programma::Stato().Imp.Colori(riga, 0);
}

// The house as the exercise says: every part in the colour given (grey when
// none), and the outline in the highlight colour on the outlined part only.
bool CasaComeEsercizio(const FormEs4 *f)
{
    const EsercizioColora &es = f->Esercizio();
    const FilmatoLodrina *casa = f->ShockwaveFlash1();
    for (int i = 1; i <= 6; ++i) {
        const int dato = es.ColoreDato[std::size_t(i)];
        if (casa->coloreClip(PartiLodrina::ClipInterno(i)) !=
            (dato ? Colore(dato) : FormEs4::Grigio))
            return false;
        const QString contorno = i == es.Contorno ? f->ColoreScansione() : FormEs4::Nero;
        if (casa->coloreClip(PartiLodrina::ClipContorno(i)) != contorno)
            return false;
    }
    return casa->clipVisibile(u"fumo"_s) == (es.ColoreFrase[7] == 1) &&
           casa->clipVisibile(u"nuvole"_s) == (es.ColoreFrase[8] == 1);
}

QString TestoMostrato(const FormEs4 *f)
{
    return f->Text1()->toPlainText();
}

QString TestoAtteso(const FormEs4 *f)
{
    QString testo = f->Esercizio().Testo;
    return testo.replace(u"\r\n"_s, u"\n"_s);
}

} // namespace

// "Colora la lodrina" driven for real: clicks on the house and the buttons,
// the three scanning modes, levels, results rows and the lettering.
class TestFormEs4 : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ambiente::Prepara(); }
    void init() { ambiente::Azzera(); }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void attivazione_mouse();
    void mouse_cicloDellaCasa();
    void mouse_livello1_fraseDopoFrase();
    void mouse_livello4_casaIntera();
    void clicInScansione_nonFannoNulla();
    void scansioneManuale_data();
    void scansioneManuale();
    void tastiera_quattroFrecceAvanti_data();
    void tastiera_quattroFrecceAvanti();
    void scansioneAutomatica_timerColoraSpazioVerifica();
    void menuLivelli_contornoRigaEContatori();
    void livelliAutomatici_saleConLaProssimaLodrina();
    void scrittura_data();
    void scrittura();
    void frameDelFilmato_data();
    void frameDelFilmato();
    void modaleChiusa_ricominciaConUnSoloContorno();
    void filmatoMancante_stessoGioco();

  private:
    static FormEs4 *Apri() { return ambiente::Apri<FormEs4>(u"FormEs4"_s, u"0069"_s); }
    // Two exercises at level 3 played by the arrow keys with one wrong
    // select per part: what was shown, and the counters afterwards.
    static QStringList Partita(bool *filmatoCaricato);
};

void TestFormEs4::attivazione_mouse()
{
    FormEs4 *f = Apri();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), u"Colora la lodrina"_s);
    QCOMPARE(f->Label2()->text(), u"Clicca sulla lodrina per modificarne il colore"_s);
    QCOMPARE(f->Label2()->font().pixelSize(), std::max(12, f->Label2()->height() * 3 / 10));
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 1"_s);
    QVERIFY(!f->Timer1()->isActive());
    QVERIFY(!f->PictureScansioneManuale()->isVisible());
    QVERIFY(f->Command1(0)->isEnabled() && !f->Command1(1)->isEnabled());
    QVERIFY(!f->Command1(0)->Picture().isEmpty() && !f->Command1(1)->Picture().isEmpty());
    QVERIFY(!f->Finito());
    QVERIFY(ambiente::FilmatoCasa(f->ShockwaveFlash1()));
    QCOMPARE(f->ShockwaveFlash1()->frameCorrente(), 2);
    QCOMPARE(f->ShockwaveFlash1()->BGColor(), Colore(0));
    QVERIFY(CasaComeEsercizio(f));
    const EsercizioColora &es = f->Esercizio();
    QCOMPARE(TestoMostrato(f), es.Frasi[std::size_t(es.ParteCorrente)][0]);
    QVERIFY(f->mnuLiv(6) && !f->mnuLiv(7));
}

// One colour cycle for the whole house: the first click gives row 1 whatever
// the part, every click the next row; smoke and clouds change nothing.
void TestFormEs4::mouse_cicloDellaCasa()
{
    FormEs4 *f = Apri();
    f->mnuLiv(4)->trigger();
    const QList<int> parti = {3, 1, 6, 7, 8, 3, 5, 2};
    const QList<int> attese = {1, 2, 3, 0, 0, 4, 1, 2};
    for (int k = 0; k < parti.size(); ++k) {
        ClicParte(f, parti[k]);
        if (attese[k])
            QCOMPARE(f->Esercizio().ColoreDato[std::size_t(parti[k])], attese[k]);
        QCOMPARE(f->Esercizio().ColoreCorrente, attese[k] ? attese[k] : 3);
        QVERIFY(CasaComeEsercizio(f));
    }
    QCOMPARE(Suoni::UltimoSuono(), QString());
    // A new exercise starts the cycle again with a grey house.
    f->mnuLiv(4)->trigger();
    QVERIFY(CasaComeEsercizio(f));
    ClicParte(f, 4);
    QCOMPARE(f->Esercizio().ColoreDato[4], 1);
}

// Level 1: the current sentence alone; a grey part is not checked, a wrong
// one is one error, a right one one right answer and the next sentence.
// After the sixth: the six sentences in part order, the buttons swapped.
void TestFormEs4::mouse_livello1_fraseDopoFrase()
{
    FormEs4 *f = Apri();
    const EsercizioColora &es = f->Esercizio();
    Clic(f->Command1(0)); // still grey
    QCOMPARE(Programma::Stato().Ris.Esatte + Programma::Stato().Ris.Errori, 0);
    QCOMPARE(Suoni::UltimoSuono(), QString());
    for (int k = 0; k < 6; ++k) {
        const int p = es.ParteCorrente;
        QCOMPARE(TestoMostrato(f), es.Frasi[std::size_t(p)][0]);
        ColoraColMouse(f, p, RigaSbagliata(es, p));
        Clic(f->Command1(0));
        QVERIFY(Suoni::UltimoSuono().contains(u"suoni/no/"_s));
        QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: %1"_s.arg(k + 1));
        ColoraColMouse(f, p, RigaGiusta(es, p));
        QVERIFY(CasaComeEsercizio(f));
        Clic(f->Command1(0));
        QVERIFY(Suoni::UltimoSuono().contains(u"suoni/si/"_s));
        QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: %1"_s.arg(k + 1));
    }
    QVERIFY(f->Finito());
    QCOMPARE(TestoMostrato(f), TestoAtteso(f));
    QVERIFY(TestoMostrato(f).startsWith(es.Frasi[1][0] + u'\n' + es.Frasi[2][0]));
    QVERIFY(!f->Command1(0)->isEnabled() && f->Command1(1)->isEnabled());
    const auto dati = es.ColoreDato;
    ClicParte(f, 2); // every part is locked now
    QCOMPARE(es.ColoreDato, dati);
    Clic(f->Command1(1));
    QVERIFY(!f->Finito());
    QVERIFY(f->Command1(0)->isEnabled() && !f->Command1(1)->isEnabled());
    QVERIFY(CasaComeEsercizio(f));
    QCOMPARE(es.ColoreDato, (std::array<int, 7>{}));
}

// Levels 4 to 6: the six sentences at once; one check of the whole house
// counts one error per wrong part, and a right house six right answers.
void TestFormEs4::mouse_livello4_casaIntera()
{
    FormEs4 *f = Apri();
    f->mnuLiv(4)->trigger();
    const EsercizioColora &es = f->Esercizio();
    QCOMPARE(TestoMostrato(f).split(u'\n', Qt::SkipEmptyParts).size(), 6);
    QCOMPARE(TestoMostrato(f), TestoAtteso(f));
    for (int i = 1; i <= 6; ++i)
        ColoraColMouse(f, i, i == 2 || i == 5 ? RigaSbagliata(es, i) : RigaGiusta(es, i));
    Clic(f->Command1(0));
    QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: 2"_s);
    QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: 0"_s);
    QVERIFY(Suoni::UltimoSuono().contains(u"suoni/no/"_s));
    QVERIFY(!f->Finito());
    ColoraColMouse(f, 2, RigaGiusta(es, 2));
    ColoraColMouse(f, 5, RigaGiusta(es, 5));
    QVERIFY(CasaComeEsercizio(f));
    Suoni::AzzeraUltimoSuono();
    Clic(f->Command1(0));
    QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: 6"_s);
    QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: 2"_s);
    QVERIFY(Suoni::UltimoSuono().contains(u"suoni/si/"_s));
    QVERIFY(f->Finito());
    QVERIFY(!f->Command1(0)->isEnabled() && f->Command1(1)->isEnabled());
    QCOMPARE(TestoMostrato(f), TestoAtteso(f)); // the same six lines
}

void TestFormEs4::clicInScansione_nonFannoNulla()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    FormEs4 *f = Apri();
    QCOMPARE(f->ShockwaveFlash1()->frameCorrente(), 0);
    for (int parte = 1; parte <= 6; ++parte)
        ClicParte(f, parte);
    Clic(f->Command1(0));
    Clic(f->Command1(1));
    QCOMPARE(f->Esercizio().ColoreCorrente, 0);
    QCOMPARE(Programma::Stato().Ris.Esatte + Programma::Stato().Ris.Errori, 0);
    QVERIFY(CasaComeEsercizio(f));
}

// Manual scanning at a level of each kind: the current part outlined, Enter
// before Space does nothing, Space steps the colour, a wrong Enter is one
// error, a right one moves the outline on. At the end the new-exercise
// button is highlighted and Enter starts the next exercise.
void TestFormEs4::scansioneManuale_data()
{
    QTest::addColumn<int>("livello");
    QTest::newRow("livello 1") << 1;
    QTest::newRow("livello 3") << 3;
    QTest::newRow("livello 4") << 4;
    QTest::newRow("livello 6") << 6;
}

void TestFormEs4::scansioneManuale()
{
    QFETCH(int, livello);
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    FormEs4 *f = Apri();
    CasellaTasti *tasti = f->PictureScansioneManuale();
    QVERIFY(tasti->isVisible());
    QCOMPARE(f->ColoreScansione(), u"FF0000"_s);
    if (livello != 1)
        f->mnuLiv(livello)->trigger();
    const EsercizioColora &es = f->Esercizio();
    QCOMPARE(Evidenziati(f), QList<int>{0});
    for (int k = 0; k < 6; ++k) {
        const int p = es.ParteCorrente;
        QCOMPARE(es.Contorno, p);
        QVERIFY(CasaComeEsercizio(f));
        ambiente::Tasto(tasti, Qt::Key_Return); // still grey
        QCOMPARE(Programma::Stato().Ris.Errori, k);
        ColoraColTasto(f, Qt::Key_Space, RigaSbagliata(es, p));
        ambiente::Tasto(tasti, Qt::Key_Return);
        QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: %1"_s.arg(k + 1));
        QCOMPARE(es.Contorno, p);
        ColoraColTasto(f, Qt::Key_Space, RigaGiusta(es, p));
        QVERIFY(CasaComeEsercizio(f));
        ambiente::Tasto(tasti, Qt::Key_Return);
        QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: %1"_s.arg(k + 1));
        QVERIFY(Suoni::UltimoSuono().contains(u"suoni/si/"_s));
    }
    QVERIFY(f->Finito());
    QCOMPARE(es.Contorno, 0);
    QVERIFY(CasaComeEsercizio(f)); // no outline left in the highlight colour
    QCOMPARE(Evidenziati(f), QList<int>{1});
    QCOMPARE(f->Command1(0)->isEnabled(), livello >= 4);
    QCOMPARE(f->Command1(1)->isEnabled(), livello <= 3);
    const auto dati = es.ColoreDato;
    ambiente::Tasto(tasti, Qt::Key_Space);
    QCOMPARE(es.ColoreDato, dati);
    ambiente::Tasto(tasti, Qt::Key_Return);
    QVERIFY(!f->Finito());
    QCOMPARE(Evidenziati(f), QList<int>{0});
    QCOMPARE(es.ColoreDato, (std::array<int, 7>{}));
    QVERIFY(es.Contorno != 0);
    QVERIFY(CasaComeEsercizio(f));
    QCOMPARE(f->Livello(), livello);
}

// In arrow-key mode all four arrows step the colour forward.
void TestFormEs4::tastiera_quattroFrecceAvanti_data()
{
    QTest::addColumn<int>("tasto");
    QTest::newRow("destra") << int(Qt::Key_Right);
    QTest::newRow("giù") << int(Qt::Key_Down);
    QTest::newRow("sinistra") << int(Qt::Key_Left);
    QTest::newRow("su") << int(Qt::Key_Up);
}

void TestFormEs4::tastiera_quattroFrecceAvanti()
{
    QFETCH(int, tasto);
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoTastiera;
    FormEs4 *f = Apri();
    const EsercizioColora &es = f->Esercizio();
    const int p = es.ParteCorrente;
    QList<int> colori;
    for (int k = 0; k < 5; ++k) {
        ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key(tasto));
        colori << es.ColoreDato[std::size_t(p)];
    }
    QCOMPARE(colori, (QList<int>{1, 2, 3, 4, 1}));
    ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Space); // not a key of this mode
    QCOMPARE(es.ColoreDato[std::size_t(p)], 1);
    ColoraColTasto(f, Qt::Key(tasto), RigaGiusta(es, p));
    ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Enter);
    QCOMPARE(Programma::Stato().Ris.Esatte, 1);
    QVERIFY(es.ParteCorrente != p);
}

// Automatic scanning: the timer steps the outlined part's colour; Space held
// freezes it, and its release checks the colour shown.
void TestFormEs4::scansioneAutomatica_timerColoraSpazioVerifica()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneAutomatica;
    Programma::Stato().Imp.VelocitaScansione = 1;
    FormEs4 *f = Apri();
    QCOMPARE(f->Timer1()->interval(), 250);
    QVERIFY(f->PictureScansioneAutomatica()->isVisible());
    const EsercizioColora &es = f->Esercizio();
    const int p = es.ParteCorrente;
    const int giusta = RigaGiusta(es, p);
    QTRY_COMPARE_WITH_TIMEOUT(es.ColoreDato[std::size_t(p)], giusta, 3000);
    CasellaTasti *tasti = f->PictureScansioneAutomatica();
    QTest::keyPress(tasti, Qt::Key_Space);
    QVERIFY(!f->Timer1()->isActive());
    const int fermo = es.ColoreDato[std::size_t(p)];
    QTest::qWait(600);
    QCOMPARE(es.ColoreDato[std::size_t(p)], fermo);
    QVERIFY(CasaComeEsercizio(f));
    QTest::keyRelease(tasti, Qt::Key_Space);
    QVERIFY(f->Timer1()->isActive());
    const bool giusto = es.ColoriValidi[std::size_t(p)][std::size_t(fermo)];
    QCOMPARE(Programma::Stato().Ris.Esatte, giusto ? 1 : 0);
    QCOMPARE(Programma::Stato().Ris.Errori, giusto ? 0 : 1);
    if (giusto) {
        QVERIFY(es.ParteCorrente != p);
        QCOMPARE(es.Contorno, es.ParteCorrente);
        QVERIFY(CasaComeEsercizio(f));
    }
}

// A level chosen in the menu writes the row of the level left, takes the
// outline back and outlines the first part of the new exercise only.
void TestFormEs4::menuLivelli_contornoRigaEContatori()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    FormEs4 *f = Apri();
    const EsercizioColora &es = f->Esercizio();
    ColoraColTasto(f, Qt::Key_Space, RigaSbagliata(es, es.ParteCorrente));
    ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Return);
    for (int livello : {5, 2, 2}) {
        f->mnuLiv(livello)->trigger();
        QCOMPARE(f->Livello(), livello);
        QVERIFY(f->mnuLiv(livello)->isChecked());
        QCOMPARE(es.ColoreCorrente, 0);
        QVERIFY(CasaComeEsercizio(f)); // one outline, on the new current part
        QCOMPARE(f->StatusBar1()->Pannello(2), u"Errori: 0"_s);
    }
    QCOMPARE(Riga(1), (QStringList{u"Colora la lodrina"_s, u"1"_s, u"0"_s, u"1"_s}));
    QCOMPARE(Riga(2), (QStringList{u""_s, u"5"_s, u"0"_s, u"0"_s}));
    QCOMPARE(Riga(3), (QStringList{u""_s, u"2"_s, u"0"_s, u"0"_s}));
}

// Automatic levels: fourteen right answers more than errors move up one
// level, with the next house, never in the middle of one.
void TestFormEs4::livelliAutomatici_saleConLaProssimaLodrina()
{
    Programma::Stato().Imp.LivelloAutomatico = true;
    FormEs4 *f = Apri();
    QVERIFY(!f->mnuLivelli()->isEnabled());
    const EsercizioColora &es = f->Esercizio();
    for (int esercizio = 0; esercizio < 3; ++esercizio) {
        QCOMPARE(f->Livello(), 1);
        while (!f->Finito()) {
            ColoraColMouse(f, es.ParteCorrente, RigaGiusta(es, es.ParteCorrente));
            Clic(f->Command1(0));
        }
        QCOMPARE(f->Livello(), 1);
        Clic(f->Command1(1));
    }
    QCOMPARE(f->Livello(), 2);
    QCOMPARE(Riga(1), (QStringList{u"Colora la lodrina"_s, u"1"_s, u"18"_s, u"0"_s}));
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 2"_s);
    QVERIFY(!es.Testo.isEmpty());
}

// The sentences keep the letter case of the stems and the colour names, also
// in cursive (the school font); "maiuscolo" writes them in capitals.
void TestFormEs4::scrittura_data()
{
    QTest::addColumn<QString>("scrittura");
    QTest::addColumn<QString>("font");
    QTest::newRow("minuscolo") << u"minuscolo"_s << u"arial"_s;
    QTest::newRow("corsivo") << u"corsivo"_s << u"Lerka1"_s;
    QTest::newRow("maiuscolo") << u"maiuscolo"_s << u"arial"_s;
}

void TestFormEs4::scrittura()
{
    QFETCH(QString, scrittura);
    QFETCH(QString, font);
    Impostazioni &imp = Programma::Stato().Imp;
    imp.TipoScrittura = scrittura;
    imp.NomeFont = font;
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c)
            imp.Colori(r, c) = u"Colore %1 Ben Chiaro"_s.arg(r);
    }
    FormEs4 *f = Apri();
    f->mnuLiv(3)->trigger();
    const EsercizioColora &es = f->Esercizio();
    const QString &t22 = Programma::Stato().Testi[22]; // "Il tetto non è "
    const QString &t1 = Programma::Stato().Testi[1];   // "Il tetto è "
    const QString stem = es.ColoriValidi[2][std::size_t(es.ColoreFrase[2])] ? t1 : t22;
    QString attesa = stem + u"Colore %1 Ben Chiaro."_s.arg(es.ColoreFrase[2]);
    if (scrittura == u"maiuscolo"_s)
        attesa = attesa.toUpper();
    QCOMPARE(es.Frasi[2][0], attesa);
    QCOMPARE(TestoMostrato(f), es.Frasi[std::size_t(es.ParteCorrente)][0]);
    QCOMPARE(f->Text1()->font().family(), font);
}

// The movie's frame follows the input mode and the pointer setting.
void TestFormEs4::frameDelFilmato_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("puntatoreStandard");
    QTest::addColumn<int>("frame");
    QTest::newRow("mouse") << int(Impostazioni::ModoMouse) << false << 2;
    QTest::newRow("mouse, puntatore standard") << int(Impostazioni::ModoMouse) << true << 3;
    QTest::newRow("manuale") << int(Impostazioni::ModoScansioneManuale) << false << 0;
    QTest::newRow("automatica") << int(Impostazioni::ModoScansioneAutomatica) << true << 0;
    QTest::newRow("tastiera") << int(Impostazioni::ModoTastiera) << false << 0;
}

void TestFormEs4::frameDelFilmato()
{
    QFETCH(int, modo);
    QFETCH(bool, puntatoreStandard);
    QFETCH(int, frame);
    Programma::Stato().Imp.ModoScansione = qint16(modo);
    Programma::Stato().Imp.DisabilitaMousePersonalizzato = puntatoreStandard;
    FormEs4 *f = Apri();
    QCOMPARE(f->ShockwaveFlash1()->frameCorrente(), frame);
    QCOMPARE(f->Esercizio().Contorno != 0, modo != Impostazioni::ModoMouse);
    QVERIFY(CasaComeEsercizio(f));
}

// A modal window closed over the exercise starts it again at level 1 with a
// reloaded grey house that shows one outline only.
void TestFormEs4::modaleChiusa_ricominciaConUnSoloContorno()
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoTastiera;
    FormEs4 *f = Apri();
    f->mnuLiv(5)->trigger();
    const EsercizioColora &es = f->Esercizio();
    ColoraColTasto(f, Qt::Key_Down, RigaGiusta(es, es.ParteCorrente));
    ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Return);
    QCOMPARE(Programma::Stato().Ris.Esatte, 1);
    QTimer::singleShot(50, [] { GestoreFinestre::Scarica(u"ModaleProva"_s); });
    GestoreFinestre::MostraModale(u"ModaleProva"_s, f);
    QCOMPARE(f->Livello(), 1);
    QCOMPARE(f->StatusBar1()->Pannello(1), u"Esatte: 0"_s);
    QCOMPARE(es.ColoreCorrente, 0);
    QCOMPARE(es.FrasiFatte, 0);
    QCOMPARE(TestoMostrato(f), es.Frasi[std::size_t(es.ParteCorrente)][0]);
    QVERIFY(CasaComeEsercizio(f));
    QCOMPARE(Evidenziati(f), QList<int>{0});
}

QStringList TestFormEs4::Partita(bool *filmatoCaricato)
{
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoTastiera;
    FormEs4 *f = Apri();
    f->mnuLiv(3)->trigger();
    const EsercizioColora &es = f->Esercizio();
    QStringList partita;
    for (int esercizio = 0; esercizio < 2; ++esercizio) {
        while (!f->Finito()) {
            partita << TestoMostrato(f) + u" | %1 %2"_s.arg(es.ParteCorrente).arg(es.Contorno);
            ColoraColTasto(f, Qt::Key_Right, RigaSbagliata(es, es.ParteCorrente));
            ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Return);
            ColoraColTasto(f, Qt::Key_Right, RigaGiusta(es, es.ParteCorrente));
            ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Return);
        }
        partita << TestoMostrato(f);
        ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Return);
    }
    const Risultati &ris = Programma::Stato().Ris;
    partita << u"%1 %2 %3"_s.arg(ris.Esatte).arg(ris.Errori).arg(f->Livello());
    *filmatoCaricato = f->ShockwaveFlash1()->filmatoCaricato();
    return partita;
}

// Without the house movie the game goes exactly as with it: each exercise is
// drawn whole before it is painted.
void TestFormEs4::filmatoMancante_stessoGioco()
{
    bool caricato = false;
    const QStringList conFilmato = Partita(&caricato);
    QVERIFY(caricato);
    QCOMPARE(conFilmato.last(), u"12 12 3"_s);

    QTemporaryDir copia;
    const QString origine = QStringLiteral(VELMORANDI_DATA_DIR);
    QVERIFY(ambiente::DatiSenzaFilmato(copia.path()));
    Cartelle::impostaRadici(ambiente::casa()->path(), copia.path());
    ambiente::Azzera();
    const QStringList senzaFilmato = Partita(&caricato);
    Cartelle::impostaRadici(ambiente::casa()->path(), origine);
    QVERIFY(!caricato);
    QCOMPARE(senzaFilmato, conFilmato);
}

AMBIENTE_MAIN(TestFormEs4)
#include "tst_formes4.moc"
