/*
 * Builds the fonts-and-colours page: five buttons down the left, two background options with a
 * colour button, and a writing sample. Each handler writes its choice straight into the settings,
 * held as the double form that ColoreVB converts to and from QColor. Then it either recolours its
 * own control or has the window redisplay every page, so that samples and backgrounds elsewhere
 * follow. Colour dialogs report their choice through the hidden LabelPerColore, read back by
 * ScegliColore.
 */
#include "paginafontcolori.h"

#include "colorevb.h"
#include "dialoghicomuni.h"
#include "formconfigura.h"
#include "lingua.h"
#include "messaggi.h"
#include "programma.h"
#include "regoleconfigurazione.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

PaginaFontColori::PaginaFontColori(FormConfigura *f) : PaginaConfigura(f, u"FrameFonts"_s) {}

// Every left-hand button has x 450 and size 3600×660 twips, and only the top differs, 840 apart:
// 450, 1290, 2130, 2970, 3810.
QPushButton *PaginaFontColori::Pulsante(const QString &nome, const QString &caption, int top,
                                        void (PaginaFontColori::*gestore)())
{
    auto *pulsante = Finestra()->CreaControllo<QPushButton>(nome, 450, top, 3600, 660, -1, Frame());
    pulsante->setText(caption);
    connect(pulsante, &QPushButton::clicked, this, gestore);
    return pulsante;
}

void PaginaFontColori::CreaControlli()
{
    FormConfigura *f = Finestra();
    Command1 =
        Pulsante(u"Command1"_s, u"Pulsanti selezionati"_s, 450, &PaginaFontColori::Command1_Click);
    CommandSceltaColoreBottoni = Pulsante(u"CommandSceltaColoreBottoni"_s, u"Pulsanti"_s, 1290,
                                          &PaginaFontColori::CommandSceltaColoreBottoni_Click);
    CommandSceltaSfondoTesto = Pulsante(u"CommandSceltaSfondoTesto"_s, u"Sfondo testo"_s, 2130,
                                        &PaginaFontColori::CommandSceltaSfondoTesto_Click);
    CommandSceltaColoreFont = Pulsante(u"CommandSceltaColoreFont"_s, u"Colore font"_s, 2970,
                                       &PaginaFontColori::CommandSceltaColoreFont_Click);
    CommandSceltaFont = Pulsante(u"CommandSceltaFont"_s, u"Font"_s, 3810,
                                 &PaginaFontColori::CommandSceltaFont_Click);

    Frame6 = f->CreaControllo<QGroupBox>(u"Frame6"_s, 4500, 450, 6750, 1950, -1, Frame());
    Frame6->setTitle(u"Colore sfondo"_s);
    auto *gruppo = new QButtonGroup(this);
    const std::array<QString, 2> caption = {u"Colori vari"_s, u"Colore fisso"_s};
    // Index 0 is varied colours and 1 is a fixed colour. The index is also the button id and the
    // value OptionColoreCasualeFisso_Click turns into ColoreCasuale; the tops are 450 and 1140.
    for (int i = 0; i < 2; ++i) {
        OptionColoreCasualeFisso[i] = f->CreaControllo<QRadioButton>(
            u"OptionColoreCasualeFisso"_s, 300, 450 + i * 690, 3300, 540, i, Frame6);
        OptionColoreCasualeFisso[i]->setText(caption[i]);
        gruppo->addButton(OptionColoreCasualeFisso[i], i);
        connect(OptionColoreCasualeFisso[i], &QRadioButton::clicked, this,
                [this, i] { OptionColoreCasualeFisso_Click(i); });
    }
    CommandSceltaColori =
        f->CreaControllo<QPushButton>(u"CommandSceltaColori"_s, 3900, 900, 2550, 660, -1, Frame6);
    CommandSceltaColori->setText(u"Colori"_s);
    connect(CommandSceltaColori, &QPushButton::clicked, this,
            &PaginaFontColori::CommandSceltaColori_Click);

    LabelFontSelezionato0 =
        f->CreaControllo<QLabel>(u"LabelFontSelezionato"_s, 4500, 2700, 6750, 4050, 0, Frame());
    LabelFontSelezionato0->setText(u"Esempio di font e colore del testo"_s);
    LabelFontSelezionato0->setWordWrap(true);
    LabelFontSelezionato0->setAlignment(Qt::AlignCenter);
    LabelFontSelezionato0->setAutoFillBackground(true);
    LabelFontSelezionato0->setFrameShape(QFrame::Box);

    // A hidden label used only to carry the colour picked in a dialog; ScegliColore reads it back
    // as the label's foreground colour.
    LabelPerColore = f->CreaControllo<QLabel>(u"LabelPerColore"_s, 0, 0, 150, 150, -1, Frame());
    LabelPerColore->hide();
}

void PaginaFontColori::ImpostaConfigurazioni()
{
    const Impostazioni &imp = Imp();
    ImpostaSfondo(Command1, ColoreVB::InQColor(imp.ColoreEvidenziato));
    ImpostaSfondo(CommandSceltaColoreBottoni, ColoreVB::InQColor(imp.ColorePulsanti));
    // ColoreCasuale true checks option 0 (varied colours), and false checks option 1 (fixed
    // colour).
    OptionColoreCasualeFisso[imp.ColoreCasuale ? 0 : 1]->setChecked(true);
    MostraSfondoFrame();
    MostraEsempio(LabelFontSelezionato0, CaptionEsempio(LabelFontSelezionato0));
}

void PaginaFontColori::MostraSfondoFrame()
{
    const Impostazioni &imp = Imp();
    // With varied colours the frame shows the standard button face and the colour button is
    // disabled. Only with a fixed colour does the stored ColoreSfondo appear.
    ImpostaSfondo(Frame(), ColoreVB::InQColor(imp.ColoreCasuale ? double(ColoreVB::FacciaPulsante)
                                                                : imp.ColoreSfondo));
    CommandSceltaColori->setEnabled(!imp.ColoreCasuale);
}

bool PaginaFontColori::ScegliColore(double *colore)
{
    if (!DialoghiComuni::ShowColor(Finestra(), LabelPerColore))
        return false;
    *colore = ColoreVB::DaQColor(DialoghiComuni::ForeColor(LabelPerColore));
    return true;
}

void PaginaFontColori::Command1_Click()
{
    Impostazioni &imp = Imp();
    // The result is ignored: after a cancelled dialog the setting keeps its old value and the
    // button is simply repainted with it.
    ScegliColore(&imp.ColoreEvidenziato);
    ImpostaSfondo(Command1, ColoreVB::InQColor(imp.ColoreEvidenziato));
}

void PaginaFontColori::CommandSceltaColoreBottoni_Click()
{
    Impostazioni &imp = Imp();
    ScegliColore(&imp.ColorePulsanti);
    ImpostaSfondo(CommandSceltaColoreBottoni, ColoreVB::InQColor(imp.ColorePulsanti));
}

void PaginaFontColori::CommandSceltaColoreFont_Click()
{
    // This dialog works on the sample label itself, so the sample's text colour changes with it
    // and the setting takes the label's new foreground.
    if (DialoghiComuni::ShowColor(Finestra(), LabelFontSelezionato0))
        Imp().ColoreTesto = ColoreVB::DaQColor(DialoghiComuni::ForeColor(LabelFontSelezionato0));
}

void PaginaFontColori::CommandSceltaSfondoTesto_Click()
{
    double colore = 0;
    if (!ScegliColore(&colore))
        return;
    // Only the sample's palette is changed here, so its text colour and font stay as they are.
    QPalette p = LabelFontSelezionato0->palette();
    p.setColor(QPalette::Window, ColoreVB::InQColor(colore));
    LabelFontSelezionato0->setPalette(p);
    Imp().ColoreSfondoTesto = ColoreVB::DaQColor(p.color(QPalette::Window));
}

void PaginaFontColori::CommandSceltaColori_Click()
{
    // A cancelled dialog leaves ColoreSfondo unchanged. The window redisplay repaints this frame
    // through MostraSfondoFrame.
    ScegliColore(&Imp().ColoreSfondo);
    Finestra()->ImpostaConfigurazioni();
}

void PaginaFontColori::CommandSceltaFont_Click()
{
    if (!DialoghiComuni::ShowFont(Finestra(), LabelFontSelezionato0))
        return;
    const QFont scelto = LabelFontSelezionato0->font();
    if (RegoleConfigurazione::ScegliCarattere(Imp(), scelto.family(), scelto.pointSizeF())) {
        // Cursive always writes with its own font; the one chosen waits.
        Messaggi::Mostra(Finestra(), Lingua::Testo(u"0051"_s) + u'\n' + Lingua::Testo(u"0052"_s),
                         Messaggi::TitoloPredefinito(), QMessageBox::Information);
    }
    // The window is redisplayed whether or not the message was shown, so the samples on every page
    // take whatever font the settings now hold.
    Finestra()->ImpostaConfigurazioni();
}

void PaginaFontColori::OptionColoreCasualeFisso_Click(int Index)
{
    // Only index 0, varied colours, sets ColoreCasuale; the frame and the colour button follow at
    // once.
    Imp().ColoreCasuale = Index == 0;
    MostraSfondoFrame();
}
