#include "formconfigura.h"

#include "applicatesti.h"
#include "avvio.h"
#include "clsresize.h"
#include "gestorefinestre.h"
#include "paginacolorilodrine.h"
#include "paginafontcolori.h"
#include "paginainput.h"
#include "paginasceltedidattiche.h"
#include "paginasuoni.h"
#include "paginautenti.h"
#include "programma.h"
#include "stileindicatori.h"
#include "testiconfigura.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

FormConfigura::FormConfigura(QWidget *parent)
    : Finestra(NomeFinestra, LarghezzaTwips, AltezzaTwips, parent)
{
    setWindowTitle(u"Configurazione"_s);
    puntiBase = std::max(9.0, QApplication::font().pointSizeF());
    CreaControlli();
}

FormConfigura::~FormConfigura()
{
    // The controls that use the style go with the window's base class, after
    // this destructor: the style leaves once they are gone.
    stile->deleteLater();
}

void FormConfigura::CreaControlli()
{
    Label3 = Crea<QLabel>(u"Label3"_s, 150, 150, 2100, 420);
    Label3->setText(u"Utente attuale:"_s);
    Label4 = Crea<QLabel>(u"Label4"_s, 2250, 150, 9600, 420);
    QFont grassetto;
    grassetto.setBold(true);
    Label4->setFont(grassetto);

    TabStrip1 = Crea<QTabBar>(u"TabStrip1"_s, 150, 600, 11700, 480);
    TabStrip1->setExpanding(true);
    TabStrip1->setDrawBase(false);
    for (const QString &caption : {u"Giocatori"_s, u"Colori lodrine"_s, u"Scelte didattiche"_s,
                                   u"Font e colori"_s, u"Suoni "_s, u"Modalità di input"_s})
        TabStrip1->addTab(caption);

    paginaUtenti = new PaginaUtenti(this);
    paginaLodrine = new PaginaColoriLodrine(this);
    paginaScelte = new PaginaScelteDidattiche(this);
    paginaFont = new PaginaFontColori(this);
    paginaSuoni = new PaginaSuoni(this);
    paginaInput = new PaginaInput(this);
    pagine = {paginaUtenti, paginaLodrine, paginaScelte, paginaFont, paginaSuoni, paginaInput};
    for (PaginaConfigura *pagina : pagine)
        pagina->CreaControlli();

    stile = new StileIndicatori;
    for (QWidget *w : Area()->findChildren<QWidget *>()) {
        if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w) ||
            qobject_cast<QScrollBar *>(w))
            w->setStyle(stile);
    }

    mnuEsci = CreaVoce(nullptr, u"mnuEsci"_s, u"&Esci"_s);
    connect(mnuEsci, &QAction::triggered, this, &FormConfigura::mnuEsci_Click);
    connect(TabStrip1, &QTabBar::currentChanged, this, &FormConfigura::TabStrip1_Click);
}

PaginaConfigura *FormConfigura::Pagina(int n) const
{
    return n >= 1 && n <= NumeroPagine ? pagine[n - 1] : nullptr;
}

void FormConfigura::Form_Load()
{
    utenteIniziale = Programma::Stato().NomeUtente;
    ApplicaTesti::MLSApplicaTesti(this);
    clsResize::Lega(this);
    // The window goes full screen when it becomes active; taking the screen's
    // size before it is first shown spares drawing it once at 75 %.
    SchermoIntero();
}

void FormConfigura::Form_Activate()
{
    SchermoIntero();
    MostraUtente();
    NascondiFrame();
    ImpostaConfigurazioni();
    {
        const QSignalBlocker blocco(TabStrip1);
        TabStrip1->setCurrentIndex(0);
    }
    paginaUtenti->Frame()->show();
    paginaUtenti->Frame()->raise();
}

void FormConfigura::Form_Resize()
{
    clsResize *r = clsResize::Ridimensiona();
    if (r && r->SourceForm() == this)
        r->ResizeControls();
    ScalaCaratteri();
}

// The controls grow with the window; so does the writing on them (the
// lettering samples keep the size the exercises use).
void FormConfigura::ScalaCaratteri()
{
    const double x = Area()->width() / (LarghezzaTwips / 15.0);
    const double y = Area()->height() / (AltezzaTwips / 15.0);
    const double fattore = std::clamp(std::min(x, y), 0.6, 4.0);
    const double punti = std::round(puntiBase * fattore * 2.0) / 2.0;
    if (punti == puntiAttuali)
        return;
    puntiAttuali = punti;
    stile->ImpostaScala(punti / puntiBase);
    QFont carattere = font();
    carattere.setPointSizeF(punti);
    setFont(carattere);
    for (PaginaConfigura *pagina : pagine)
        pagina->CaratteriCambiati(punti);
}

void FormConfigura::ImpostaConfigurazioni()
{
    // The order of the settings file: sounds and levels first, the input
    // mode last (it shows or hides the speed bar).
    paginaSuoni->ImpostaConfigurazioni();
    paginaUtenti->ImpostaConfigurazioni();
    paginaLodrine->ImpostaConfigurazioni();
    paginaFont->ImpostaConfigurazioni();
    paginaScelte->ImpostaConfigurazioni();
    paginaInput->ImpostaConfigurazioni();
}

void FormConfigura::NascondiFrame()
{
    for (PaginaConfigura *pagina : pagine)
        pagina->Frame()->hide();
}

void FormConfigura::PreparaLodrina()
{
    paginaLodrine->PreparaLodrina();
}

void FormConfigura::TabStrip1_Click()
{
    const int n = TabStrip1->currentIndex() + 1;
    PaginaConfigura *pagina = Pagina(n);
    // The preview house is made ready before its page is shown, so the page
    // is drawn once, in the user's colours.
    if (pagina == paginaLodrine)
        PreparaLodrina();
    NascondiFrame();
    if (!pagina)
        return;
    pagina->Frame()->show();
    pagina->Frame()->raise();
}

bool FormConfigura::SalvaImpostazioni()
{
    return Avvio::SalvaImpostazioni(this, &TestiConfigura::ErroreSalvataggio);
}

void FormConfigura::MostraUtente()
{
    Label4->setText(Programma::Stato().NomeUtente);
}

void FormConfigura::mnuEsci_Click()
{
    uscita = true;
    SalvaImpostazioni();
    // The results of the run belong to the user the window was opened with,
    // as when the user is changed in the menu.
    Programma::Stato().SvuotaRisultatiSeAltroUtente(utenteIniziale);
    GestoreFinestre::Mostra(u"FormMenu"_s);
    GestoreFinestre::Scarica(this);
}
