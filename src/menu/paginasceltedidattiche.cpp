/*
 * Builds the teaching-choices page: a checkbox for the automatic level change, three exclusive
 * lettering options and a writing sample. Each option passes its RegoleConfigurazione name to
 * Scrittura_Click. That handler applies the choice through ScegliScrittura and has the window
 * redisplay every page, so all samples show the new lettering. The cursive option is drawn in its
 * own font, resized whenever the window's writing changes size.
 */
#include "paginasceltedidattiche.h"

#include "formconfigura.h"
#include "regoleconfigurazione.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

PaginaScelteDidattiche::PaginaScelteDidattiche(FormConfigura *f)
    : PaginaConfigura(f, u"FrameScelteDid"_s)
{
}

void PaginaScelteDidattiche::CreaControlli()
{
    FormConfigura *f = Finestra();
    Check1 = f->CreaControllo<QCheckBox>(u"Check1"_s, 450, 450, 7500, 450, -1, Frame());
    Check1->setText(u"Attiva passaggio livelli"_s);
    connect(Check1, &QCheckBox::clicked, this, &PaginaScelteDidattiche::Check1_Click);

    FrameScelte = f->CreaControllo<QGroupBox>(u"FrameScelte"_s, 450, 1200, 4500, 2850, -1, Frame());
    FrameScelte->setTitle(u"Tipo di carattere"_s);
    gruppoScrittura = new QButtonGroup(this);
    auto crea = [&](QRadioButton *&opzione, const QString &nome, const QString &caption, int top,
                    int altezza) {
        opzione = f->CreaControllo<QRadioButton>(nome, 300, top, 3900, altezza, -1, FrameScelte);
        opzione->setText(caption);
        gruppoScrittura->addButton(opzione);
        // Capturing the name lets one handler serve all three options while each passes its own
        // lettering type.
        connect(opzione, &QRadioButton::clicked, this, [this, nome] { Scrittura_Click(nome); });
    };
    crea(corsivo, RegoleConfigurazione::Corsivo, u"corsivo"_s, 450, 750);
    crea(maiuscolo, RegoleConfigurazione::Maiuscolo, u"MAIUSCOLO"_s, 1350, 540);
    crea(minuscolo, RegoleConfigurazione::Minuscolo, u"minuscolo"_s, 2040, 540);
    // Applies the cursive font at once from the option's current size, so the option is drawn in
    // cursive before any size change reaches the page.
    CaratteriCambiati(corsivo->font().pointSizeF());

    LabelFontSelezionato1 =
        f->CreaControllo<QLabel>(u"LabelFontSelezionato"_s, 5400, 1200, 5850, 4500, 1, Frame());
    LabelFontSelezionato1->setText(u"Esempio di font e colore del testo"_s);
    LabelFontSelezionato1->setWordWrap(true);
    LabelFontSelezionato1->setAlignment(Qt::AlignCenter);
    LabelFontSelezionato1->setAutoFillBackground(true);
    LabelFontSelezionato1->setFrameShape(QFrame::Box);
}

void PaginaScelteDidattiche::ImpostaConfigurazioni()
{
    const Impostazioni &imp = Imp();
    Check1->setChecked(imp.LivelloAutomatico);
    // The option of the lettering in use, none for a text of another kind.
    QRadioButton *scelta = imp.TipoScrittura == RegoleConfigurazione::Corsivo     ? corsivo
                           : imp.TipoScrittura == RegoleConfigurazione::Maiuscolo ? maiuscolo
                           : imp.TipoScrittura == RegoleConfigurazione::Minuscolo ? minuscolo
                                                                                  : nullptr;
    // An exclusive group will not let the checked option be unchecked. Exclusivity is therefore
    // lifted while the checks are set, so that a lettering of another kind can leave all three
    // unchecked.
    gruppoScrittura->setExclusive(false);
    for (QAbstractButton *opzione : gruppoScrittura->buttons())
        opzione->setChecked(opzione == scelta);
    gruppoScrittura->setExclusive(true);
    MostraEsempio(LabelFontSelezionato1, CaptionEsempio(LabelFontSelezionato1));
}

// The cursive option is written in the cursive it chooses, larger than the
// rest: school cursive has small letters.
void PaginaScelteDidattiche::CaratteriCambiati(double punti)
{
    QFont lerka;
    lerka.setFamilies({RegoleConfigurazione::FontCorsivo});
    // For example, writing of 8 points gives the cursive option 12 points.
    lerka.setPointSizeF(punti * 1.5);
    corsivo->setFont(lerka);
}

void PaginaScelteDidattiche::Check1_Click()
{
    Imp().LivelloAutomatico = Check1->isChecked();
}

void PaginaScelteDidattiche::Scrittura_Click(const QString &tipo)
{
    // ScegliScrittura decides how the settings change for the type; the redisplay then shows the
    // outcome on every page.
    RegoleConfigurazione::ScegliScrittura(Imp(), tipo);
    Finestra()->ImpostaConfigurazioni();
}
