/*
 * Builds the sounds page, one checkbox tied to SuoniAttivi: ImpostaConfigurazioni shows the
 * setting and each click stores the box's new state at once.
 */
#include "paginasuoni.h"

#include "formconfigura.h"
#include "impostazioni.h"

#include <QCheckBox>
#include <QFrame>

using namespace Qt::StringLiterals;

PaginaSuoni::PaginaSuoni(FormConfigura *f) : PaginaConfigura(f, u"FrameSuoni"_s) {}

void PaginaSuoni::CreaControlli()
{
    CheckSuoni =
        Finestra()->CreaControllo<QCheckBox>(u"CheckSuoni"_s, 450, 450, 7500, 450, -1, Frame());
    CheckSuoni->setText(u"Attiva suoni"_s);
    connect(CheckSuoni, &QCheckBox::clicked, this, &PaginaSuoni::CheckSuoni_Click);
}

void PaginaSuoni::ImpostaConfigurazioni()
{
    CheckSuoni->setChecked(Imp().SuoniAttivi);
}

void PaginaSuoni::CheckSuoni_Click()
{
    Imp().SuoniAttivi = CheckSuoni->isChecked();
}
