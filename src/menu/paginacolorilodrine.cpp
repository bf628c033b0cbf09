/*
 * The configuration page for the colours of the preview house. A radio choice selects the
 * background or colour 2 to 5, and a click on a palette box stores that colour; for colours 2 to 5
 * it also asks for four forms of the colour's name. After each change, and after Command4 restores
 * the default names, PreparaLodrina reloads the preview, shows the names in the captions and sends
 * each part of the house the colour of its table row.
 */
#include "paginacolorilodrine.h"

#include "cartelle.h"
#include "colorevb.h"
#include "filmatolodrina.h"
#include "formconfigura.h"
#include "grigliatavolozza.h"
#include "lingua.h"
#include "messaggi.h"
#include "programma.h"
#include "regoleconfigurazione.h"
#include "tavolozza.h"
#include "tavolozzacolori.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// The parts of the preview house and the row of the colour table each takes.
struct ParteColorata {
    const char16_t *clip;
    int riga;
};
// Rows 1 to 4 of the colour table colour the house; row 0, the background, is sent separately in
// PreparaLodrina.
constexpr std::array<ParteColorata, 6> partiAnteprima = {{
    {u"tetto.interno", 1},
    {u"comignolo.interno", 2},
    {u"pareti.interno", 2},
    {u"porta.interno", 3},
    {u"finestre.interno", 4},
    {u"gradino.interno", 1},
}};

} // namespace

PaginaColoriLodrine::PaginaColoriLodrine(FormConfigura *f) : PaginaConfigura(f, u"FrameLodrine"_s)
{
}

void PaginaColoriLodrine::CreaControlli()
{
    FormConfigura *f = Finestra();
    LabelIstruzioni =
        f->CreaControllo<QLabel>(u"LabelIstruzioni"_s, 6150, 120, 5400, 690, -1, Frame());
    LabelIstruzioni->setText(u"Scegli che cosa colorare, poi fai clic su un colore."_s);
    LabelIstruzioni->setWordWrap(true);

    gruppoScelte = new QButtonGroup(this);
    const std::array<QString, NumeroScelte> caption = {u"Sfondo"_s, u"Colore 2"_s, u"Colore 3"_s,
                                                       u"Colore 4"_s, u"Colore 5"_s};
    for (int i = 0; i < NumeroScelte; ++i) {
        // Each button's id in the group is its row in the colour table, so checkedId names the row
        // to change.
        Option2[i] = f->CreaControllo<QRadioButton>(u"Option2"_s, 6150, 840 + i * 480, 5400, 450, i,
                                                    Frame());
        Option2[i]->setText(caption[i]);
        Option2[i]->setAutoFillBackground(true);
        gruppoScelte->addButton(Option2[i], i);
    }

    PictureTavolozza = f->CreaControllo<TavolozzaColori>(
        u"PictureTavolozza"_s, GrigliaTavolozza::Sinistra, GrigliaTavolozza::Alto,
        GrigliaTavolozza::Larghezza, GrigliaTavolozza::Altezza, -1, Frame());
    connect(PictureTavolozza, &TavolozzaColori::CasellaColorata_Click, this,
            &PaginaColoriLodrine::CasellaColorata_Click);

    Command4 = f->CreaControllo<QPushButton>(u"Command4"_s, 120, 6420, 3750, 600, -1, Frame());
    Command4->setText(u"Configurazione predefinita"_s);
    connect(Command4, &QPushButton::clicked, this, &PaginaColoriLodrine::Command4_Click);

    ShockwaveFlash1 =
        f->CreaControllo<FilmatoLodrina>(u"ShockwaveFlash1"_s, 6150, 3330, 4500, 3750, -1, Frame());
}

void PaginaColoriLodrine::ImpostaConfigurazioni()
{
    const QColor sfondo = ColoreVB::InQColor(Imp().ColoreSfondo);
    ImpostaSfondo(Frame(), sfondo);
    for (QRadioButton *scelta : Option2)
        ImpostaSfondo(scelta, sfondo);
}

void PaginaColoriLodrine::CasellaColorata_Click(int Index)
{
    const int i = gruppoScelte->checkedId();
    // With no choice checked, checkedId gives -1 and nothing changes; the palette index must also
    // be within Tavolozza::Numero.
    if (i < 0 || i >= NumeroScelte || Index < 0 || Index >= Tavolozza::Numero)
        return;
    TabellaColori &colori = Imp().Colori;
    // Column 0 of a row holds the colour's hex value, and columns 1 to 4 hold the name forms.
    colori(i, 0) = Tavolozza::TavolozzaHex().at(Index);
    if (i > 0) {
        // The four forms of the name; a box closed with Cancel leaves it empty.
        for (int j = 1; j <= 4; ++j) {
            // Prompts use texts 42 to 45, one for each of the four forms.
            const QString nome = Messaggi::InputBox(Finestra(), Lingua::Testo(41 + j),
                                                    Messaggi::TitoloPredefinito(), QString());
            colori(i, j) = RegoleConfigurazione::NomeColore(nome);
        }
    }
    PreparaLodrina();
}

void PaginaColoriLodrine::Command4_Click()
{
    // Applies the table's own ImpostaNomiColori, then shows the result in the captions and the
    // preview.
    Imp().Colori.ImpostaNomiColori();
    PreparaLodrina();
}

void PaginaColoriLodrine::PreparaLodrina()
{
    const TabellaColori &colori = Imp().Colori;
    // The preview is reloaded and set to frame 1 each time, so the colours below go onto a fresh
    // drawing.
    ShockwaveFlash1->setMovie(Cartelle::CartellaApplicazione() + u"swf/Lodrine1.svg"_s);
    ShockwaveFlash1->GotoFrame(1);
    // Choices 1 to 4 show their four name forms joined by " - "; choice 0 keeps its caption.
    for (int i = 1; i < NumeroScelte; ++i) {
        Option2[i]->setText(colori(i, 1) + u" - "_s + colori(i, 2) + u" - "_s + colori(i, 3) +
                            u" - "_s + colori(i, 4));
    }
    Finestra()->setCursor(Qt::WaitCursor);
    // Pending events run so the wait cursor appears before the recolouring starts.
    QCoreApplication::processEvents();
    ShockwaveFlash1->setBGColor(colori(0, 0));
    for (const ParteColorata &parte : partiAnteprima) {
        // For each part its name is set first, then the colour from its row, so every colour
        // follows the part it belongs to.
        ShockwaveFlash1->SetVariable(u"QualeOggetto"_s, QString::fromUtf16(parte.clip));
        ShockwaveFlash1->SetVariable(u"TestoColore.QualeColore"_s, colori(parte.riga, 0));
    }
    Finestra()->unsetCursor();
}
