#include "testoadattato.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>

TestoAdattato::TestoAdattato(QWidget *c) : QObject(c), casella(c), voluto(c->font())
{
    casella->installEventFilter(this);
}

TestoAdattato::TestoAdattato(QLabel *l) : TestoAdattato(static_cast<QWidget *>(l))
{
    etichetta = l;
}

TestoAdattato::TestoAdattato(QTextEdit *t) : TestoAdattato(static_cast<QWidget *>(t))
{
    testo = t;
    // The text is fitted to the whole width of the box. A scroll bar shown
    // for a moment, while a longer text was laid out at the larger size,
    // would take that width and keep itself shown; the fitted text never
    // needs one.
    testo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    testo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(testo->document(), &QTextDocument::contentsChanged, this, &TestoAdattato::Adatta);
}

TestoAdattato::~TestoAdattato() = default;

void TestoAdattato::ImpostaCarattere(const QFont &carattere)
{
    voluto = carattere;
    Adatta();
}

bool TestoAdattato::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == casella &&
        (evento->type() == QEvent::Resize || (etichetta && evento->type() == QEvent::Paint)))
        Adatta();
    return QObject::eventFilter(oggetto, evento);
}

QString TestoAdattato::Testo() const
{
    return etichetta ? etichetta->text() : testo->toPlainText();
}

// Where the text is laid out: a label's contents inside its margin; a text
// box's viewport as it is without a scroll bar.
QSize TestoAdattato::Spazio() const
{
    if (etichetta) {
        const int m = etichetta->margin();
        return etichetta->contentsRect().adjusted(m, m, -m, -m).size();
    }
    return testo->contentsRect().size();
}

// The box shows the font meant when its text fits, else the largest smaller
// size of the same font that fits. Nothing is measured again while the text,
// the room and the font meant are those already fitted.
void TestoAdattato::Adatta()
{
    if (adattando)
        return;
    const QString t = Testo();
    const QSize spazio = Spazio();
    if (adattato && t == testoAdattato && spazio == spazioAdattato && voluto == volutoAdattato)
        return;
    adattando = true;
    testoAdattato = t;
    spazioAdattato = spazio;
    volutoAdattato = voluto;
    adattato = true;
    if (testo) {
        prova.reset(testo->document()->clone());
        // Lines break only between words here: a word wider than the box
        // shows as too wide, and the size is made smaller for it.
        QTextOption opzione = prova->defaultTextOption();
        opzione.setWrapMode(QTextOption::WordWrap);
        prova->setDefaultTextOption(opzione);
        prova->setTextWidth(spazio.width());
    }
    const QFont scelto = t.isEmpty() || Entra(voluto) ? voluto : PiuGrandeCheEntra();
    if (casella->font() != scelto)
        casella->setFont(scelto);
    prova.reset();
    adattando = false;
}

bool TestoAdattato::Entra(const QFont &carattere) const
{
    const QSize spazio = spazioAdattato;
    QSizeF serve;
    if (prova) {
        prova->setDefaultFont(carattere);
        serve = prova->size();
    } else {
        const int allineamento =
            int(etichetta->alignment()) | (etichetta->wordWrap() ? int(Qt::TextWordWrap) : 0);
        serve = QFontMetrics(carattere)
                    .boundingRect(QRect(QPoint(0, 0), spazio), allineamento, testoAdattato)
                    .size();
    }
    return serve.height() <= spazio.height() && serve.width() <= spazio.width();
}

// A search over the whole sizes below the one meant (points, or pixels for a
// font given in pixels); at the smallest size the text is shown even when it
// does not fit there either.
QFont TestoAdattato::PiuGrandeCheEntra() const
{
    const int dimensione =
        voluto.pixelSize() > 0 ? voluto.pixelSize() : qRound(voluto.pointSizeF());
    int basso = 1;
    int alto = dimensione - 1;
    while (basso < alto) {
        const int mezzo = (basso + alto + 1) / 2;
        if (Entra(InDimensione(mezzo)))
            basso = mezzo;
        else
            alto = mezzo - 1;
    }
    return InDimensione(basso);
}

QFont TestoAdattato::InDimensione(int dimensione) const
{
    QFont f = voluto;
    if (voluto.pixelSize() > 0)
        f.setPixelSize(dimensione);
    else
        f.setPointSize(dimensione);
    return f;
}
