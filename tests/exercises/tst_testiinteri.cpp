#include "ambienteesercizi.h"
#include "formcoppialodrine.h"
#include "schermounico.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// One way of showing an exercise window with its longest texts: the window,
// the key of its results name, the level, the input mode, and what the
// pupil does after every new exercise before reading.
struct Caso {
    QString finestra;
    QString chiave;
    int livello;
    int modo;
    enum class Dopo { Niente, RispostaGiusta, Istruzioni } dopo;
};

const QList<Caso> &Casi()
{
    using D = Caso::Dopo;
    static const QList<Caso> casi = {
        {u"FormEs1"_s, u"0065"_s, 6, 0, D::Niente},         // two clauses joined
        {u"FormEs2"_s, u"0066"_s, 3, 0, D::RispostaGiusta}, // the completed sentence
        {u"FormEs8"_s, u"0067"_s, 1, 0, D::Istruzioni},
        {u"FormEs3"_s, u"0068"_s, 1, 0, D::Istruzioni}, // "0101"
        {u"FormEs3"_s, u"0068"_s, 1, 1, D::Istruzioni}, // "0102"
        {u"FormEs4"_s, u"0069"_s, 4, 0, D::Niente},     // the six sentences at once
        {u"FormEs5"_s, u"0070"_s, 3, 0, D::Niente},
        {u"FormEs5"_s, u"0070"_s, 4, 0, D::Niente},
        {u"FormEs6"_s, u"0071"_s, 1, 0, D::Niente},
        {u"FormEs7"_s, u"0072"_s, 1, 0, D::Niente},
    };
    return casi;
}

// New exercises drawn in every case, each case from a seed of its own: over
// the whole table every kind of sentence and description comes up many times,
// its longest forms among them.
constexpr int Estrazioni = 5;

// What the text of a box needs in a font, and the room the box has: a
// label's text laid out inside the label's own margins; a text box's
// document at the width of its viewport without a scroll bar, breaking lines
// only between words, so a word wider than a line shows as too wide.
struct Misura {
    QSizeF serve;
    QSizeF spazio;
    bool Entra() const
    {
        return serve.height() <= spazio.height() && serve.width() <= spazio.width();
    }
};

Misura Misurata(const QWidget *w, const QFont &font)
{
    if (const auto *t = qobject_cast<const QTextEdit *>(w)) {
        std::unique_ptr<QTextDocument> copia(t->document()->clone());
        copia->setDefaultFont(font);
        QTextOption opzione = copia->defaultTextOption();
        opzione.setWrapMode(QTextOption::WordWrap);
        copia->setDefaultTextOption(opzione);
        const QSize spazio = t->contentsRect().size();
        copia->setTextWidth(spazio.width());
        return {copia->size(), spazio};
    }
    const auto *l = qobject_cast<const QLabel *>(w);
    const int m = l->margin();
    const QRect spazio = l->contentsRect().adjusted(m, m, -m, -m);
    const int flag = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return {QFontMetrics(font).boundingRect(spazio, flag, l->text()).size(), spazio.size()};
}

QString Testo(const QWidget *w)
{
    const auto *t = qobject_cast<const QTextEdit *>(w);
    return t ? t->toPlainText() : qobject_cast<const QLabel *>(w)->text();
}

// The box as it is on screen: its text fits in the font it shows, and a text
// box shows no scroll bar and its document, as laid out, within the viewport.
bool Intera(const QWidget *w, QString *perche)
{
    const Misura m = Misurata(w, w->font());
    bool intera = m.Entra();
    QString barra;
    if (const auto *t = qobject_cast<const QTextEdit *>(w)) {
        const QSizeF documento = t->document()->size();
        barra = u", laid out %1x%2 in %3x%4, scroll bar %5"_s.arg(documento.width())
                    .arg(documento.height())
                    .arg(t->viewport()->width())
                    .arg(t->viewport()->height())
                    .arg(t->verticalScrollBar()->isVisible());
        intera = intera && documento.height() <= t->viewport()->height() &&
                 !t->verticalScrollBar()->isVisible() && !t->horizontalScrollBar()->isVisible();
    }
    *perche = u"%1 needs %2x%3 in %4x%5 at %6 pt%7: %8"_s.arg(w->objectName())
                  .arg(m.serve.width())
                  .arg(m.serve.height())
                  .arg(m.spazio.width())
                  .arg(m.spazio.height())
                  .arg(w->font().pointSizeF())
                  .arg(barra, Testo(w));
    return intera;
}

} // namespace

// Every text a pupil reads in an exercise window is whole in its box, with
// no scroll bar, whatever the letters' size, the screen, the lettering and
// the language: at the user's size where it fits there, else at the largest
// size that fits.
class TestTestiInteri : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        ambiente::Prepara();
        QVERIFY(QFontDatabase::addApplicationFont(
                    QStringLiteral(VELMORANDI_DATA_DIR "/lerka1.ttf")) >= 0);
    }
    void cleanupTestCase() { GestoreFinestre::ScaricaTutte(); }

    void testiInteri_data();
    void testiInteri();
};

void TestTestiInteri::testiInteri_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<int>("punti");
    QTest::addColumn<QSize>("schermo");
    QTest::addColumn<QString>("scrittura");
    QTest::addColumn<QString>("lingua");
    // 24 is the default size, 72 the largest in the font dialog's list; 512,
    // the largest its size box takes when typed, on the smallest screen only,
    // where every text is made smallest.
    for (int c = 0; c < Casi().size(); ++c) {
        for (int punti : {24, 40, 72, 512}) {
            for (const QSize schermo : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
                if (punti == 512 && schermo.width() > 1024)
                    continue;
                for (const QString &scrittura : {u"minuscolo"_s, u"maiuscolo"_s, u"corsivo"_s}) {
                    for (const QString &lingua : {u"Italiano"_s, u"English"_s}) {
                        const Caso &k = Casi()[c];
                        QTest::addRow("%s-liv%d-modo%d %dpt %dx%d %s %s", qPrintable(k.finestra),
                                      k.livello, k.modo, punti, schermo.width(), schermo.height(),
                                      qPrintable(scrittura), qPrintable(lingua))
                            << c << punti << schermo << scrittura << lingua;
                    }
                }
            }
        }
    }
}

void TestTestiInteri::testiInteri()
{
    QFETCH(int, caso);
    QFETCH(int, punti);
    QFETCH(QSize, schermo);
    QFETCH(QString, scrittura);
    QFETCH(QString, lingua);
    const Caso &k = Casi()[caso];
    ambiente::Azzera(qHash(QByteArray(QTest::currentDataTag())));
    Lingua::ImpostaLinguaCorrente(lingua);
    Programma &p = Programma::Stato();
    p.CaricaTesti();
    p.CaricaEtichette();
    p.Imp.DimensioneFont = qint16(punti);
    p.Imp.TipoScrittura = scrittura;
    if (scrittura == u"corsivo"_s)
        p.Imp.NomeFont = u"Lerka1"_s;
    p.Imp.ModoScansione = qint16(k.modo);
    p.Imp.SuoniAttivi = false;
    SchermoUnico::Schermo()->setGeometry(QRect(QPoint(0, 0), schermo));

    auto *f = ambiente::Apri<FormEsercizio>(k.finestra, k.chiave);
    QVERIFY(f);
    QCOMPARE(f->size(), schermo);
    if (k.livello != 1)
        f->mnuLiv_Click(k.livello);
    QFont utente(p.Imp.NomeFont);
    utente.setPointSize(punti);
    for (int n = 0; n < Estrazioni; ++n) {
        if (n > 0)
            f->GeneraEsercizio();
        if (k.dopo == Caso::Dopo::RispostaGiusta)
            ambiente::Clic(f->Command1(qobject_cast<FormConPremio *>(f)->PulsanteGiusto()));
        else if (k.dopo == Caso::Dopo::Istruzioni)
            ambiente::Clic(f->Command1(FormCoppiaLodrine::PulsanteIstruzioni));
        ambiente::DipingiOra(f);

        QList<QWidget *> caselle;
        for (QLabel *l : f->findChildren<QLabel *>()) {
            if (l->isVisible() && l->wordWrap() && !l->text().isEmpty())
                caselle << l;
        }
        for (QTextEdit *t : f->findChildren<QTextEdit *>()) {
            if (t->isVisible())
                caselle << t;
        }
        QVERIFY(caselle.contains(f->ControlloTesto()));
        for (QWidget *w : std::as_const(caselle)) {
            QString perche;
            QVERIFY2(Intera(w, &perche), qPrintable(perche));
        }
        // The exercise's text at the user's size where it fits there, else
        // just small enough: one point more would not fit.
        QWidget *testo = f->ControlloTesto();
        QCOMPARE(testo->font().family(), utente.family());
        if (Misurata(testo, utente).Entra()) {
            QCOMPARE(testo->font().pointSize(), punti);
        } else {
            QVERIFY(testo->font().pointSize() < punti);
            QFont unoInPiu = testo->font();
            unoInPiu.setPointSize(testo->font().pointSize() + 1);
            QVERIFY2(!Misurata(testo, unoInPiu).Entra(), qPrintable(Testo(testo)));
        }
    }
}

AMBIENTE_MAIN(TestTestiInteri)
#include "tst_testiinteri.moc"
