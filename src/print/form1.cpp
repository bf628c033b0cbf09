/*
 * Builds a fixed-size window with a centred caption above a two-column grid of clickable picture
 * boxes. The constructor lays out and wires the boxes, Form_Load centres the window and loads one
 * SVG drawing into each box, and a click passes that box to frmStampa::StampaFPB for printing. The
 * window stays open until its exit menu entry unloads it through GestoreFinestre.
 */
#include "form1.h"

#include "applicatesti.h"
#include "cartelle.h"
#include "casellafigura.h"
#include "frmstampa.h"
#include "gestorefinestre.h"

#include <QAction>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QScreen>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcForm1, "velmorandi.print.pictures")

namespace {

// Each drawing is 284 by 276 pixels, two to a row.
constexpr int LarghezzaFigura = 284 * 15;
constexpr int AltezzaFigura = 276 * 15;
constexpr int Spazio = 240;
constexpr int AltezzaEtichetta = 480;

} // namespace

// The window is three gaps plus two drawings wide, and three gaps, the caption and two drawings
// high: 3*240 + 2*4260 = 9240 by 720 + 480 + 2*4140 = 9480.
Form1::Form1()
    : Finestra(NomeFinestra, 3 * Spazio + 2 * LarghezzaFigura,
               3 * Spazio + AltezzaEtichetta + 2 * AltezzaFigura)
{
    setWindowTitle(u"Velmorandi"_s);
    Label1 = Crea<QLabel>(u"Label1"_s, Spazio, Spazio / 2, 2 * LarghezzaFigura + Spazio,
                          AltezzaEtichetta);
    Label1->setText(u"Clicca sulla lodrina che vuoi stampare"_s);
    Label1->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < Figure; ++i) {
        // Even indices go in the left column and odd ones in the right, two to a row: index 3
        // gives left 240 + 4500 = 4740 and top 240 + 480 + 4380 = 5100.
        const int left = Spazio + (i % 2) * (LarghezzaFigura + Spazio);
        const int top = Spazio + AltezzaEtichetta + (i / 2) * (AltezzaFigura + Spazio);
        auto *figura =
            Crea<CasellaFigura>(u"Picture1"_s, left, top, LarghezzaFigura, AltezzaFigura, i);
        figura->setCursor(Qt::PointingHandCursor);
        // The lambda captures i, so the shared handler knows which box was clicked.
        connect(figura, &CasellaFigura::Click, this, [this, i] { Picture1_Click(i); });
        figure << figura;
    }
    QAction *esci = CreaVoce(nullptr, u"mnuEsci"_s, u"&Esci"_s);
    connect(esci, &QAction::triggered, this, &Form1::mnuEsci_Click);
    // The window grows by the menu bar's height before its size is fixed, so the laid-out area
    // below the menu keeps its full height.
    resize(width(), height() + menuBar()->sizeHint().height());
    setFixedSize(size());
}

Form1::~Form1() = default;

void Form1::Registra()
{
    // The static is initialised only on the first call, so repeated calls register the factory
    // once.
    static const bool fatto = [] {
        GestoreFinestre::Registra(NomeFinestra, [] { return new Form1; });
        return true;
    }();
    Q_UNUSED(fatto)
}

void Form1::Form_Load()
{
    ApplicaTesti::MLSApplicaTesti(this);
    if (const QScreen *schermo = screen()) {
        const QRect s = schermo->geometry();
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
    for (int i = 0; i < Figure; ++i) {
        // The files are disegno1.svg up to disegno4.svg. A failed load is only logged: the box
        // stays empty, and printing it later gets the error from MotoreStampa::PreparaFigura.
        const QString file =
            Cartelle::CartellaApplicazione() + u"immagini/disegno%1.svg"_s.arg(i + 1);
        if (!figure[i]->CaricaFile(file))
            qCWarning(lcForm1) << "the picture" << file << "cannot be read";
    }
}

void Form1::Picture1_Click(int Index)
{
    // The call prints with 10 mm margins, a 100 by 100 mm area and orientation 1. QString() still
    // fills the optional, so the job name is empty instead of the box's name.
    frmStampa::StampaFPB(Picture1(Index), 10, 10, 100, 100, 1, QString());
}

void Form1::mnuEsci_Click()
{
    GestoreFinestre::Scarica(this);
}
