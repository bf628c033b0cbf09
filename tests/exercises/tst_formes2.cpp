/*
 * Qt Test suite for the "Uguale - diverso" exercise window, which shows two houses in
 * ShockwaveFlash1 and ShockwaveFlash2 and a sentence about one part, ParteFrase. Command1(0) and
 * Command1(1) carry the answer words, and Command1(2) moves on. The helper Giusto works out the
 * expected button from the houses and the sentence's polarity, so it checks the form's
 * PulsanteGiusto() independently. The tests drive answers by mouse and by manual scanning, change
 * levels, leave the exercise and earn the reward, then read the label, the houses, the counters
 * and the results rows.
 */
#include "ambienteesercizi.h"
#include "barrastato.h"
#include "casellatasti.h"
#include "partilodrina.h"

#include <QMenu>
#include <QtTest>

using namespace Qt::StringLiterals;
using ambiente::Clic;
using ambiente::Evidenziati;
using ambiente::Riga;

// "Uguale - diverso" driven for real: the pair of houses, the answer words,
// the completed sentence, scanning, levels and the reward in the first house.
class TestFormEs2 : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ambiente::Prepara(); }
    void init() { ambiente::Azzera(7); }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void attivazione_coppiaDipinta();
    void rispostaGiusta_data();
    void rispostaGiusta();
    void quattroFrasi_quattroParti_poiNuovaCoppia();
    void paroleDellaParte();
    void scansione_nonCompletaLaFrase();
    void livelli_rigaEMenuDiTre();
    void premio_soloNellaPrimaCasa();
    void maiuscolo_ancheIPulsanti();

  private:
    // Opens the exercise by its window name and text key; the rows expect the name "Uguale -
    // diverso".
    static FormEs2 *Apri() { return ambiente::Apri<FormEs2>(u"FormEs2"_s, u"0066"_s); }

    // The right button judged from the two houses themselves.
    static int Giusto(const FormEs2 *f)
    {
        const EsercizioUgualeDiverso &es = f->Esercizio();
        // A positive sentence wants button 1 when the houses differ in the asked part, and button
        // 0 when they match; a negative sentence swaps them. Example: the parts match (perPositiva
        // 0) and the sentence is negative, so the answer is 1.
        const bool diversa = es.Case[0][es.ParteFrase] != es.Case[1][es.ParteFrase];
        const int perPositiva = diversa ? 1 : 0;
        return es.FraseNegativa ? 1 - perPositiva : perPositiva;
    }
};

void TestFormEs2::attivazione_coppiaDipinta()
{
    // On opening, both houses are painted, level 1 gives a positive first sentence with ContaFrasi
    // 1, and the sentence is left without a full stop.
    FormEs2 *f = Apri();
    QVERIFY(f);
    const EsercizioUgualeDiverso &es = f->Esercizio();
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), es.Case[0]));
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash2(), es.Case[1]));
    QCOMPARE(f->StatusBar1()->Pannello(3), u"Livello: 1"_s);
    QCOMPARE(f->mnuLivelli()->title(), u"Livelli"_s);
    QCOMPARE(es.ContaFrasi, 1);
    QVERIFY(!es.FraseNegativa);
    QCOMPARE(f->Label1()->text(), es.Frase);
    QVERIFY(!f->Label1()->text().endsWith(u'.')); // the sentence stays open
    QCOMPARE(f->PulsanteGiusto(), Giusto(f));
}

void TestFormEs2::rispostaGiusta_data()
{
    QTest::addColumn<int>("livello");
    QTest::newRow("positive") << 1;
    QTest::newRow("negative") << 2;
    QTest::newRow("miste") << 3;
}

// A wrong word counts an error and leaves the sentence; the right word
// completes it after the stem's blank and one more.
void TestFormEs2::rispostaGiusta()
{
    // Level 1 must give only positive sentences and level 2 only negative ones; level 3 mixes
    // them, so polarity isn't checked there.
    QFETCH(int, livello);
    FormEs2 *f = Apri();
    if (livello > 1)
        f->mnuLiv(livello)->trigger();
    for (int frase = 0; frase < 8; ++frase) {
        const int giusto = Giusto(f);
        QCOMPARE(f->PulsanteGiusto(), giusto);
        if (livello < 3)
            QCOMPARE(f->Esercizio().FraseNegativa, livello == 2);
        const QString frase0 = f->Label1()->text();
        // Each of the eight sentences gets one wrong and one right click, giving 8 and 8; eight
        // right answers stay below the ten that bring the reward.
        Clic(f->Command1(1 - giusto));
        QCOMPARE(f->Label1()->text(), frase0);
        Clic(f->Command1(giusto));
        // The completed sentence is the stem, a space and the word, and the stem itself already
        // ends with a blank.
        QCOMPARE(f->Label1()->text(), frase0 + u' ' + f->Command1(giusto)->text());
        QVERIFY(f->Label1()->text().contains(u"  "_s)); // the stem's blank and the joining one
        Clic(f->Command1(2));
    }
    QCOMPARE(Programma::Stato().Ris.Esatte, 8);
    QCOMPARE(Programma::Stato().Ris.Errori, 8);
}

void TestFormEs2::quattroFrasi_quattroParti_poiNuovaCoppia()
{
    FormEs2 *f = Apri();
    // Within a pair, the first house doesn't change over four sentences, which ask about four
    // different parts; the fifth sentence brings a new pair.
    for (int coppia = 0; coppia < 2; ++coppia) { // eight answers: no reward between
        QSet<int> parti;
        const Lodrina prima = f->Esercizio().Case[0];
        for (int i = 0; i < 4; ++i) {
            parti.insert(f->Esercizio().ParteFrase);
            QCOMPARE(f->Esercizio().Case[0], prima);
            Clic(f->Command1(f->PulsanteGiusto()));
            Clic(f->Command1(2));
        }
        QCOMPARE(parti.size(), 4);
        QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), f->Esercizio().Case[0]));
        QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash2(), f->Esercizio().Case[1]));
    }
}

// The buttons carry the words in the part's gender and number.
void TestFormEs2::paroleDellaParte()
{
    FormEs2 *f = Apri();
    QSet<int> viste;
    // Up to 60 sentences, until all 8 parts have been seen; parts 3 and 4 take their own pair of
    // texts, and part 5 takes its own text for the "different" word.
    for (int i = 0; i < 60 && viste.size() < 8; ++i) {
        const int parte = f->Esercizio().ParteFrase;
        viste.insert(parte);
        const QString uguale = parte == 3 || parte == 4 ? Testo(u"0023"_s) : Testo(u"0014"_s);
        const QString diverso = parte == 3 || parte == 4 ? Testo(u"0024"_s)
                                : parte == 5             ? Testo(u"0025"_s)
                                                         : Testo(u"0015"_s);
        QCOMPARE(f->Command1(0)->text(), uguale);
        QCOMPARE(f->Command1(1)->text(), diverso);
        Clic(f->Command1(f->PulsanteGiusto()));
        Clic(f->Command1(2));
    }
    QCOMPARE(viste.size(), 8);
}

void TestFormEs2::scansione_nonCompletaLaFrase()
{
    // In manual scanning, a right answer is counted but the sentence isn't completed; Return on
    // the moving-on button then loads sentence 2.
    Programma::Stato().Imp.ModoScansione = Impostazioni::ModoScansioneManuale;
    FormEs2 *f = Apri();
    QCOMPARE(Evidenziati(f), QList<int>{0});
    const QString frase = f->Label1()->text();
    if (f->PulsanteGiusto() == 1)
        ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Space);
    ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Return);
    QCOMPARE(Programma::Stato().Ris.Esatte, 1);
    QCOMPARE(f->Label1()->text(), frase);
    QCOMPARE(Evidenziati(f), QList<int>{2});
    ambiente::Tasto(f->PictureScansioneManuale(), Qt::Key_Return);
    QCOMPARE(Evidenziati(f), QList<int>{0});
    QCOMPARE(f->Esercizio().ContaFrasi, 2);
}

void TestFormEs2::livelli_rigaEMenuDiTre()
{
    FormEs2 *f = Apri();
    // This exercise has only three levels.
    QVERIFY(f->mnuLiv(3) && !f->mnuLiv(4));
    Clic(f->Command1(1 - f->PulsanteGiusto()));
    // One wrong answer and then level 2 write the row: name, level 1, no right answers, one error.
    // The pair stays and ContaFrasi goes to 2.
    f->mnuLiv(2)->trigger();
    QCOMPARE(Riga(1), (QStringList{u"Uguale - diverso"_s, u"1"_s, u"0"_s, u"1"_s}));
    QVERIFY(f->Esercizio().FraseNegativa);
    QCOMPARE(f->Esercizio().ContaFrasi, 2); // the pair stays
    // Leaving writes level 2's row with zero counts and no name.
    f->mnuEsci()->trigger();
    QCOMPARE(Riga(2), (QStringList{u""_s, u"2"_s, u"0"_s, u"0"_s}));
}

// The reward plays in the first house; the second keeps its house; the
// button that moves on brings a new pair.
void TestFormEs2::premio_soloNellaPrimaCasa()
{
    FormEs2 *f = Apri();
    // Nine right answers, then the tenth shows the reward in the first house only, clears the
    // completed sentence and leaves the second house unchanged.
    for (int i = 0; i < 9; ++i) {
        Clic(f->Command1(f->PulsanteGiusto()));
        Clic(f->Command1(2));
    }
    const Lodrina seconda = f->Esercizio().Case[1];
    Clic(f->Command1(f->PulsanteGiusto()));
    QVERIFY(f->PremioMostrato());
    QCOMPARE(f->Label1()->text(), QString()); // the completed sentence goes too
    QVERIFY(f->ShockwaveFlash1()->Movie().contains(u"/animazioni/"_s));
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash2(), seconda));
    // Moving on ends the reward and paints a new pair with ContaFrasi 1.
    Clic(f->Command1(2));
    QVERIFY(!f->PremioMostrato());
    QCOMPARE(f->Esercizio().ContaFrasi, 1);
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash1(), f->Esercizio().Case[0]));
    QVERIFY(ambiente::MostraCasa(f->ShockwaveFlash2(), f->Esercizio().Case[1]));
}

void TestFormEs2::maiuscolo_ancheIPulsanti()
{
    // Upper-case writing applies to the answer buttons too; the non-empty check keeps the
    // comparison from passing on empty text.
    Programma::Stato().Imp.TipoScrittura = u"maiuscolo"_s;
    FormEs2 *f = Apri();
    QCOMPARE(f->Label1()->text(), f->Label1()->text().toUpper());
    QCOMPARE(f->Command1(0)->text(), f->Command1(0)->text().toUpper());
    QCOMPARE(f->Command1(1)->text(), f->Command1(1)->text().toUpper());
    QVERIFY(!f->Command1(1)->text().isEmpty());
}

// AMBIENTE_MAIN supplies main; the .moc include is needed for the Q_OBJECT class declared in this
// .cpp file.
AMBIENTE_MAIN(TestFormEs2)
#include "tst_formes2.moc"
