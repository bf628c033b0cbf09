/*
 * Shows the information window: four plain-text labels in dark blue on pale blue, a picture that
 * opens the program's PDF document when clicked, and a close button that goes back to the menu.
 * The fonts are chosen once, for the screen, when the window is built. The texts are set again at
 * every activation, and resizing only moves and sizes the controls.
 */
#include "forminfo.h"

#include "applicatesti.h"
#include "aspetto.h"
#include "cartelle.h"
#include "clsresize.h"
#include "documenti.h"
#include "gestorefinestre.h"
#include "immagine.h"
#include "lingua.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

constexpr int Larghezza = 12000;
constexpr int Altezza = 6750;

const QColor ColoreFinestra(227, 242, 253);
const QColor ColoreScritte(13, 42, 107);

// Plain text keeps any text from being read as rich text. The colour goes on the palette's
// WindowText, the role a label draws its text in.
QLabel *etichetta(QLabel *l)
{
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ColoreScritte);
    l->setPalette(p);
    return l;
}

} // namespace

FormInfo::FormInfo(QWidget *parent) : Finestra(NomeFinestra, Larghezza, Altezza, parent)
{
    setWindowTitle(u"Informazioni"_s);
    ImpostaSfondo(ColoreFinestra);
    // In the right column at x 4800, the labels stand at 450 to 2100 (authors), 2100 to 2400 (an
    // empty spacer), 2400 to 4050 (terms) and 4200 to 5700 (credits). The close button sits below
    // them, from 5700 to 6375.
    autori = etichetta(Crea<QLabel>(u"Label1"_s, 4800, 450, 6750, 1650));
    vuota = etichetta(Crea<QLabel>(u"Label2"_s, 4800, 2100, 6750, 300));
    condizioni = etichetta(Crea<QLabel>(u"Label3"_s, 4800, 2400, 6750, 1650));
    crediti = etichetta(Crea<QLabel>(u"Label4"_s, 4800, 4200, 6750, 1500));
    immagine = Crea<Immagine>(u"Image1"_s, 600, 600, 3600, 3600);
    immagine->CaricaImmagine(Cartelle::CartellaApplicazione() + u"immagini/info.svg"_s);
    immagine->setCursor(Qt::PointingHandCursor);
    connect(immagine, &Immagine::Click, this, &FormInfo::Image1_Click);
    chiudi = Crea<QPushButton>(u"Command1"_s, 9150, 5700, 2400, 675);
    chiudi->setText(u"Chiudi"_s);
    Aspetto::PulsanteGrande(chiudi, u"white"_s, u"#fff8e1"_s, 14, 5);
    connect(chiudi, &QPushButton::clicked, this, &FormInfo::Command1_Click);
    ImpostaCaratteri();
}

// Fonts keep their size when the window is resized, so they are chosen for
// the screen the window will fill.
void FormInfo::ImpostaCaratteri()
{
    // Every font starts from the authors label's font. The close button takes the normal size in
    // bold, and the authors text is larger and bold.
    const QFont normale = Aspetto::CarattereSchermo(autori->font(), 12, 40, false);
    for (QLabel *l : {vuota, condizioni, crediti})
        l->setFont(normale);
    chiudi->setFont(Aspetto::CarattereSchermo(normale, 12, 40, true));
    autori->setFont(Aspetto::CarattereSchermo(normale, 14, 30, true));
}

QString FormInfo::TestoAutori()
{
    return u"Velmorandi 1.0\n"
           "Un programma per imparare giocando con le lodrine,\n"
           "scritto dal gruppo di Velmorandi."_s;
}

QString FormInfo::TestoCondizioni()
{
    return u"Velmorandi si può usare, copiare e regalare liberamente, a scuola e a casa.\n"
           "È offerto così com'è, senza alcuna garanzia.\n"
           "Tocca l'immagine per leggere le condizioni d'uso complete."_s;
}

QString FormInfo::CreditiLingua()
{
    QString testo;
    // Lines whose key gives empty text are left out, and each line kept ends in CR LF. If only two
    // keys have text, the result is two lines; if none does, it is an empty string.
    for (const QString &chiave : {u"9996"_s, u"9997"_s, u"9998"_s, u"9999"_s}) {
        const QString riga = Testo(chiave);
        if (!riga.isEmpty())
            testo += riga + u"\r\n"_s;
    }
    return testo;
}

void FormInfo::Form_Load()
{
    ApplicaTesti::MLSApplicaTesti(this);
    clsResize::Lega(this);
    SchermoIntero(); // shown full screen at once, not at 75 % first
}

void FormInfo::Form_Activate()
{
    SchermoIntero();
    // The credits are looked up again at each activation.
    autori->setText(TestoAutori());
    vuota->setText(QString());
    condizioni->setText(TestoCondizioni());
    crediti->setText(CreditiLingua());
    chiudi->setFocus();
}

void FormInfo::Form_Resize()
{
    // Only the controls are resized; the fonts keep the size chosen at construction.
    if (auto *r = clsResize::Ridimensiona())
        r->ResizeControls();
}

void FormInfo::Image1_Click()
{
    Documenti::ApriDocumento(this, Cartelle::CartellaApplicazione() + u"documento.pdf"_s);
}

void FormInfo::Command1_Click()
{
    // The menu is shown first, and then this window is unloaded.
    GestoreFinestre::Mostra(u"FormMenu"_s);
    GestoreFinestre::Scarica(this);
}
