/*
 * Gives every configuration page its frame and shared helpers. The constructor asks the window for
 * a frame at one fixed place. The static helpers read the program's settings and paint sample
 * labels and control backgrounds from them.
 */
#include "paginaconfigura.h"

#include "colorevb.h"
#include "formconfigura.h"
#include "programma.h"
#include "regoleconfigurazione.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Twips of a page frame: every page stands at the same place under the tabs.
constexpr int FrameLeft = 150;
constexpr int FrameTop = 1080;
constexpr int FrameWidth = 11700;
constexpr int FrameHeight = 7170;

// Property that keeps a sample's first caption, since MostraEsempio overwrites the label's text on
// every call.
constexpr const char *CaptionOriginale = "velmorandi_caption";

} // namespace

PaginaConfigura::PaginaConfigura(FormConfigura *f, const QString &nomeFrame)
    : QObject(f), finestra(f),
      frame(f->CreaControllo<QFrame>(nomeFrame, FrameLeft, FrameTop, FrameWidth, FrameHeight))
{
    frame->setFrameShape(QFrame::StyledPanel);
}

PaginaConfigura::~PaginaConfigura() = default;

Impostazioni &PaginaConfigura::Imp()
{
    return Programma::Stato().Imp;
}

QString PaginaConfigura::CaptionEsempio(QLabel *esempio)
{
    // The first call stores the label's current text, and every later call returns that stored
    // text whatever the label shows by then.
    const QVariant salvata = esempio->property(CaptionOriginale);
    if (salvata.isValid())
        return salvata.toString();
    esempio->setProperty(CaptionOriginale, esempio->text());
    return esempio->text();
}

void PaginaConfigura::MostraEsempio(QLabel *esempio, const QString &caption)
{
    const Impostazioni &imp = Imp();
    QFont carattere = esempio->font();
    carattere.setFamilies({imp.NomeFont});
    carattere.setPointSize(RegoleConfigurazione::DimensioneMostrata(imp.DimensioneFont));
    esempio->setFont(carattere);
    QPalette p = esempio->palette();
    p.setColor(QPalette::WindowText, ColoreVB::InQColor(imp.ColoreTesto));
    p.setColor(QPalette::Window, ColoreVB::InQColor(imp.ColoreSfondoTesto));
    esempio->setPalette(p);
    esempio->setText(imp.Didascalia(caption));
}

void PaginaConfigura::ImpostaSfondo(QWidget *controllo, const QColor &colore)
{
    // Black or white writing, whichever reads better on the colour.
    const QColor scritta = colore.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white);
    // For example, a pale yellow of lightness 230 gets black writing and a navy of lightness 50
    // gets white.
    QPalette p = controllo->palette();
    if (qobject_cast<QPushButton *>(controllo)) {
        p.setColor(QPalette::Button, colore);
        p.setColor(QPalette::ButtonText, scritta);
    } else {
        // Option buttons fill their background with the Button role.
        p.setColor(controllo->backgroundRole(), colore);
        p.setColor(QPalette::WindowText, scritta);
        // Without autofill, widgets other than buttons would not paint the background colour set
        // in the palette.
        controllo->setAutoFillBackground(true);
    }
    controllo->setPalette(p);
}
