/*
 * Builds the main menu's controls in their designed places, all sized in twips: nine entries each
 * with a picture to its left, a hidden user list, the scanning timer with two hidden key boxes, a
 * hidden font sample, and the menu bar with its information and language menus. posizioneVoce
 * places each entry and picture pair, and the constructor makes the entries, then the scanning
 * controls, then the menu bar. The derived window wires the behaviour through the getters and adds
 * numbered language items with AggiungiVoceLingua.
 */
#include "disegnomenu.h"

#include "cartelle.h"
#include "casellatasti.h"
#include "immagine.h"
#include "puntatore.h"
#include "scansione.h"
#include "vocemenu.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Design size of the inner area and of the entries, in twips.
constexpr int Larghezza = 12000;
// The pair of picture, gap and entry is 1140 + 150 + 2850 = 4140 wide, centred in a 5400 column
// with Rientro = (5400 - 4140) / 2 = 630.
constexpr int Altezza = 6750;
constexpr int Margine = 450;
constexpr int LarghezzaColonna = 5400;
constexpr int TraColonne = 300;
constexpr int PrimaRiga = 300;
constexpr int PassoRiga = 1260;
constexpr int AltezzaVoce = 1140;
constexpr int LatoImmagine = 1140;
constexpr int TraImmagineEVoce = 150;
constexpr int LarghezzaVoce = 2850;
constexpr int LarghezzaCoppia = LatoImmagine + TraImmagineEVoce + LarghezzaVoce;
constexpr int Rientro = (LarghezzaColonna - LarghezzaCoppia) / 2;

const QColor ColoreFinestra(255, 248, 225);

// Captions in entry order; the last one, index 8, is the exit entry.
const QStringList didascalie = {u"Vero o falso"_s,      u"Uguale - diverso"_s,  u"Uguali - 1°"_s,
                                u"Uguali - 2°"_s,       u"Colora la lodrina"_s, u"Insiemi"_s,
                                u"Trova gli intrusi"_s, u"Indovina chi?"_s,     u"esci"_s};

// Entries 0 to 3 stand in the left column, 4 to 7 in the right one, entry 8
// at the bottom of the right column.
QPoint posizioneVoce(int voce)
{
    const int colonna = voce < 4 ? 0 : 1;
    // Entry 5 gives column 1, row 1: x = 450 + 5700 + 630 = 6780, y = 300 + 1260 = 1560. The exit
    // entry takes row 4 at y = 5340 and ends at 6480, inside the 6750 height.
    const int riga = voce < 4 ? voce : (voce < 8 ? voce - 4 : 4);
    return {Margine + colonna * (LarghezzaColonna + TraColonne) + Rientro,
            PrimaRiga + riga * PassoRiga};
}

} // namespace

DisegnoMenu::DisegnoMenu(const QString &nome, QWidget *parent)
    : Finestra(nome, Larghezza, Altezza, parent)
{
    setWindowTitle(u"Velmorandi"_s);
    ImpostaSfondo(ColoreFinestra);
    // Mouse moves are reported even with no button held.
    Area()->setMouseTracking(true);
    CreaVoci();
    CreaScansione();
    CreaBarraMenu();
    // The controls stand on the area below the menu bar.
    resize(Pixel(Larghezza), Pixel(Altezza) + menuBar()->sizeHint().height());
}

void DisegnoMenu::CreaVoci()
{
    for (int i = 0; i < NumeroVoci; ++i) {
        const QPoint p = posizioneVoce(i);
        // The entry's text starts 1290 twips right of the pair's left edge, past the picture and
        // the gap. It is named Command1 with index i, and voci keeps the same order, so
        // Command1(i) returns entry i.
        auto *voce = Crea<VoceMenu>(u"Command1"_s, p.x() + LatoImmagine + TraImmagineEVoce, p.y(),
                                    LarghezzaVoce, AltezzaVoce, i);
        voce->setText(didascalie.at(i));
        voce->setCursor(Puntatore::Programma());
        voci << voce;
    }
    // All the entries are made before any picture, so the two kinds are created in two separate
    // runs.
    for (int i = 0; i < NumeroVoci; ++i) {
        const QPoint p = posizioneVoce(i);
        auto *immagine = Crea<Immagine>(u"Image1"_s, p.x(), p.y(), LatoImmagine, LatoImmagine, i);
        immagine->CaricaImmagine(Cartelle::CartellaApplicazione() +
                                 u"immagini/voce%1.svg"_s.arg(i));
        immagini << immagine;
    }
    const QPoint sotto = posizioneVoce(VoceEsci);
    // The list sits in the left column, 270 twips below the exit entry's top, at 5610, and takes
    // the pair's full width of 4140.
    combo = Crea<QComboBox>(u"Combo1"_s, Margine + Rientro, sotto.y() + 270, LarghezzaCoppia, 600);
    combo->hide();
}

void DisegnoMenu::CreaScansione()
{
    timer = CreaTimer(u"Timer1"_s, Scansione::IntervalloManuale);
    timer->setTimerType(Qt::PreciseTimer);
    // The two 150-twip boxes stand side by side, 210 twips above the bottom: from 6540 to 6690.
    casellaManuale = Crea<CasellaTasti>(u"PictureScansioneManuale"_s, 60, Altezza - 210, 150, 150);
    casellaAutomatica =
        Crea<CasellaTasti>(u"PictureScansioneAutomatica"_s, 240, Altezza - 210, 150, 150);
    casellaManuale->hide();
    casellaAutomatica->hide();
    campione = Crea<QLabel>(u"LabelDimensionaFont"_s, 0, 0, 1500, 375);
    campione->setFont(QFont(u"Arial"_s, 14));
    campione->hide();
}

void DisegnoMenu::CreaBarraMenu()
{
    QFont carattere = menuBar()->font();
    if (const QScreen *schermo = QGuiApplication::primaryScreen())
        carattere.setPixelSize(std::max(14, schermo->geometry().height() / 45));
    menuBar()->setFont(carattere);
    voceConfigura = CreaVoce(nullptr, u"mnuConfigura"_s, u"Configurazione"_s);
    voceEserciziEseguiti = CreaVoce(nullptr, u"mnuEserciziEseguiti"_s, u"Esercizi eseguiti"_s);
    menuInfo = CreaMenu(u"mnuInfo"_s, u"Informazioni"_s);
    // Each menu gets the same font as the bar, so the items in its list are the same size.
    menuInfo->setFont(carattere);
    voceDocum = CreaVoce(menuInfo, u"mnuDocum"_s, u"documentazione"_s);
    voceAbout = CreaVoce(menuInfo, u"mnuAbout"_s, u"about"_s);
    menuLingue = CreaMenu(u"mnuLanguages"_s, u"Lingua"_s);
    menuLingue->setFont(carattere);
    // The "(nessuna)" item is number 0 and comes first. Items added later in the order 1, 2, …
    // then sit in vociLingua at the index equal to their number.
    QAction *prima = CreaVoce(menuLingue, u"mnuLanguage"_s, u"(nessuna)"_s, 0);
    prima->setCheckable(true);
    vociLingua << prima;
}

QAction *DisegnoMenu::AggiungiVoceLingua(int n)
{
    QAction *voce = CreaVoce(menuLingue, u"mnuLanguage"_s, QString(), n);
    voce->setCheckable(true);
    vociLingua << voce;
    return voce;
}
