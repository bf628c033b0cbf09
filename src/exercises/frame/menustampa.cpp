/*
 * Builds the print menu from the window's own menu and item makers, gives each item a shortcut,
 * and sends each item's trigger to a static handler. Each handler gets the window through a
 * QPointer, so a handler run after the window is gone gets null and does nothing. The picture
 * picker is shown modally and may close or hide its caller, so the caller is checked before it is
 * activated again.
 */
#include "menustampa.h"

#include "finestra.h"
#include "form1.h"
#include "frmstampa.h"
#include "gestorefinestre.h"
#include "stampaveloce.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Qt::WindowShortcut makes the key act only while the item's own window is active, so two exercise
// windows can each hold Ctrl+S.
QAction *Voce(const MenuStampa::CreaVoce &crea, QMenu *menu, const QString &nome,
              const QString &caption, const QKeySequence &tasto)
{
    QAction *voce = crea(menu, nome, caption);
    voce->setShortcut(tasto);
    voce->setShortcutContext(Qt::WindowShortcut);
    return voce;
}

} // namespace

void MenuStampa::Crea(Finestra *f, const QString &voceFigura, const CreaMenu &menu,
                      const CreaVoce &voce)
{
    QMenu *mnuSt = menu(nullptr, u"mnuSt"_s, u"&Stampa"_s);
    QAction *veloce = Voce(voce, mnuSt, u"mnuStEserc"_s, u"veloce"_s, QKeySequence(u"Ctrl+S"_s));
    QMenu *opzioni = menu(mnuSt, u"mnuStPg"_s, u"con opzioni"_s);
    QAction *orizzontale =
        Voce(voce, opzioni, u"mnuStOr"_s, u"foglio orizzontale"_s, QKeySequence(u"Ctrl+O"_s));
    QAction *verticale =
        Voce(voce, opzioni, u"mnuStVer"_s, u"foglio verticale"_s, QKeySequence(u"Ctrl+V"_s));
    // An empty voceFigura falls back to the name mnuPag.
    QAction *figura = Voce(voce, mnuSt, voceFigura.isEmpty() ? u"mnuPag"_s : voceFigura,
                           u"figura da colorare"_s, QKeySequence(u"Ctrl+P"_s));
    // Each lambda holds a QPointer, not the raw pointer, and connecting with f as the context also
    // drops the connections when the window is destroyed.
    const QPointer<Finestra> finestra(f);
    QObject::connect(veloce, &QAction::triggered, f, [finestra] { mnuStEserc_Click(finestra); });
    QObject::connect(orizzontale, &QAction::triggered, f, [finestra] { mnuStOr_Click(finestra); });
    QObject::connect(verticale, &QAction::triggered, f, [finestra] { mnuStVer_Click(finestra); });
    QObject::connect(figura, &QAction::triggered, f, [finestra] { mnuCol_Click(finestra); });
}

void MenuStampa::mnuStEserc_Click(Finestra *finestra)
{
    if (finestra)
        StampaVeloce::Stampa(finestra);
}

void MenuStampa::mnuStOr_Click(Finestra *finestra)
{
    if (finestra)
        frmStampa::StampaFPB(finestra, 10, 10, 100, 100, 2, QString());
}

void MenuStampa::mnuStVer_Click(Finestra *finestra)
{
    if (finestra)
        frmStampa::StampaFPB(finestra, 10, 10, 100, 100, 1, QString());
}

void MenuStampa::mnuCol_Click(Finestra *finestra)
{
    Form1::Registra();
    const QPointer<Finestra> chiamante(finestra);
    GestoreFinestre::MostraModale(Form1::NomeFinestra, finestra);
    if (chiamante && chiamante->isVisible())
        chiamante->activateWindow();
}
