/*
 * Builds the input page and keeps it in step with the scanning mode. Four options store the mode
 * number and then have the window redisplay. ImpostaConfigurazioni then shows only the controls
 * that mode uses: the speed bar and its label for automatic scanning, and the system-pointer box
 * for the mouse. The bar writes each new speed into the settings as it moves.
 */
#include "paginainput.h"

#include "formconfigura.h"
#include "regoleconfigurazione.h"
#include "testiconfigura.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

PaginaInput::PaginaInput(FormConfigura *f) : PaginaConfigura(f, u"FramePunt"_s) {}

void PaginaInput::CreaControlli()
{
    FormConfigura *f = Finestra();
    gruppoModo = new QButtonGroup(this);
    const std::array<QString, 4> caption = {u"Mouse"_s, u"Scansione manuale - spazio e invio "_s,
                                            u"Scansione automatica - spazio"_s,
                                            u"Tastiera - frecce e invio"_s};
    for (int i = 0; i < 4; ++i) {
        // Option i sits 600 twips below the previous one (tops 450, 1050, 1650, 2250), and i is
        // the mode number stored in ModoScansione.
        Option4[i] =
            f->CreaControllo<QRadioButton>(u"Option4"_s, 450, 450 + i * 600, 7500, 480, i, Frame());
        Option4[i]->setText(caption[i]);
        gruppoModo->addButton(Option4[i], i);
        connect(Option4[i], &QRadioButton::clicked, this, [this, i] { Option4_Click(i); });
    }

    HScroll3 = f->CreaControllo<QScrollBar>(u"HScroll3"_s, 450, 3150, 6750, 360, -1, Frame());
    HScroll3->setOrientation(Qt::Horizontal);
    HScroll3->setRange(RegoleConfigurazione::VelocitaMinima, RegoleConfigurazione::VelocitaMassima);
    HScroll3->setSingleStep(1);
    HScroll3->setPageStep(RegoleConfigurazione::PassoVelocita);
    // Right and Page Up make the step longer, as the bar fills to the right.
    HScroll3->setInvertedControls(false);
    // Set before valueChanged is connected, so this starting value never reaches the settings.
    // ImpostaConfigurazioni replaces it when the mode is automatic.
    HScroll3->setValue(4);
    connect(HScroll3, &QScrollBar::valueChanged, this, &PaginaInput::HScroll3_Change);

    Label7 = f->CreaControllo<QLabel>(u"Label7"_s, 450, 3600, 6750, 450, -1, Frame());

    // Placed where the bar stands (top 3150). ImpostaConfigurazioni shows this box only in mouse
    // mode and the bar only in automatic mode.
    CheckDisabilitaMousePersonalizzato = f->CreaControllo<QCheckBox>(
        u"CheckDisabilitaMousePersonalizzato"_s, 450, 3150, 6750, 450, -1, Frame());
    CheckDisabilitaMousePersonalizzato->setText(u"Usa cursore di sistema"_s);
    connect(CheckDisabilitaMousePersonalizzato, &QCheckBox::clicked, this,
            &PaginaInput::CheckDisabilitaMousePersonalizzato_Click);

    Label1 = f->CreaControllo<QLabel>(u"Label1"_s, 450, 4950, 10500, 900, -1, Frame());
    Label1->setText(u"La scansione utilizza il colore scelto per i 'pulsanti selezionati'."_s);
    Label1->setWordWrap(true);
}

void PaginaInput::ImpostaConfigurazioni()
{
    const Impostazioni &imp = Imp();
    // A stored mode or speed outside what the controls offer is shown at the
    // nearest end and stays stored until the user chooses another.
    const int modo = RegoleConfigurazione::ModoMostrato(imp.ModoScansione);
    Option4[modo]->setChecked(true);
    CheckDisabilitaMousePersonalizzato->setChecked(imp.DisabilitaMousePersonalizzato);
    const bool automatica = modo == Impostazioni::ModoScansioneAutomatica;
    CheckDisabilitaMousePersonalizzato->setVisible(modo == Impostazioni::ModoMouse);
    HScroll3->setVisible(automatica);
    Label7->setVisible(automatica);
    if (automatica) {
        // The blocker keeps setValue from reaching HScroll3_Change, which would otherwise store
        // the shown, possibly clamped, speed in place of the stored one.
        const QSignalBlocker blocco(HScroll3);
        HScroll3->setValue(RegoleConfigurazione::VelocitaMostrata(imp.VelocitaScansione));
        // The label describes the bar's value, so a clamped speed is described as shown, not as
        // stored.
        Label7->setText(TestiConfigura::TestoVelocita(HScroll3->value()));
    }
}

void PaginaInput::Option4_Click(int Index)
{
    // The window redisplay is what shows or hides the speed bar and the pointer box for the new
    // mode.
    Imp().ModoScansione = qint16(Index);
    Finestra()->ImpostaConfigurazioni();
}

void PaginaInput::HScroll3_Change(int valore)
{
    // Every change is stored at once, including each step of a drag.
    Imp().VelocitaScansione = qint16(valore);
    Label7->setText(TestiConfigura::TestoVelocita(valore));
}

void PaginaInput::CheckDisabilitaMousePersonalizzato_Click()
{
    Imp().DisabilitaMousePersonalizzato = CheckDisabilitaMousePersonalizzato->isChecked();
}
