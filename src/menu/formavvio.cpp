#include "formavvio.h"

#include "applicatesti.h"
#include "aspetto.h"
#include "cartelle.h"
#include "clsresize.h"
#include "etichettaanticipata.h"
#include "gestorefinestre.h"
#include "iconaanticipata.h"
#include "immagine.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Design size of the inner area, in twips.
constexpr int Larghezza = 12000;
constexpr int Altezza = 7500;

const QColor ColoreFinestra(0, 0, 160);
const QColor ColoreTitolo(13, 42, 107);

EtichettaAnticipata *etichetta(EtichettaAnticipata *l, const QString &testo)
{
    l->setText(testo);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ColoreTitolo);
    l->setPalette(p);
    return l;
}

} // namespace

FormAvvio::FormAvvio(QWidget *parent) : Finestra(NomeFinestra, Larghezza, Altezza, parent)
{
    setWindowTitle(u"Velmorandi"_s);
    ImpostaSfondo(ColoreFinestra);

    titolo =
        etichetta(Crea<EtichettaAnticipata>(u"Label2"_s, 600, 300, 10800, 1500, 0), u"Lodrine"_s);
    sottotitolo = etichetta(Crea<EtichettaAnticipata>(u"Label2"_s, 600, 1800, 10800, 900, 1),
                            u"02/10/2005"_s);

    immagine = Crea<Immagine>(u"Image1"_s, 2700, 2850, 6600, 3150);
    immagine->CaricaImmagine(Cartelle::CartellaApplicazione() + u"immagini/avvio.svg"_s);

    pulsante = Crea<QPushButton>(u"Command1"_s, 4800, 6150, 2400, 1050);
    icona = IconaAnticipata::Crea(
        Cartelle::CartellaApplicazione() + u"immagini/pulsante-avvio.svg"_s, &iconaPulsante);
    pulsante->setIcon(icona);
    pulsante->setCursor(Qt::PointingHandCursor);
    Aspetto::PulsanteGrande(pulsante, u"rgba(255, 255, 255, 235)"_s, u"white"_s, 18, 6);
    connect(pulsante, &QPushButton::clicked, this, &FormAvvio::Command1_Click);

    ImpostaCaratteri();
}

// Fonts keep their size when the window is resized, so they are chosen for
// the screen the window will fill.
void FormAvvio::ImpostaCaratteri()
{
    titolo->setFont(Aspetto::CarattereSchermo(titolo->font(), 24, 9, true));
    sottotitolo->setFont(Aspetto::CarattereSchermo(sottotitolo->font(), 14, 26, false));
}

void FormAvvio::Form_Load()
{
    ApplicaTesti::MLSApplicaTesti(this);
    clsResize::Lega(this);
    // The window is shown full screen right away, rather than at the
    // resizer's 75 % first: one size less for the window system to settle
    // before the first frame.
    SchermoIntero();
}

void FormAvvio::Form_Activate()
{
    SchermoIntero();
    DisegnaSfondo();
    pulsante->setFocus();
}

void FormAvvio::Form_Resize()
{
    if (auto *r = clsResize::Ridimensiona())
        r->ResizeControls();
    if (!pulsante)
        return;
    const int lato = std::min(pulsante->width(), pulsante->height()) * 3 / 4;
    pulsante->setIconSize(QSize(lato * 2, lato));
    if (pulsante->devicePixelRatioF() == 1)
        iconaPulsante->Prepara(pulsante->iconSize());
    // The picture and the texts drawn ahead over the background as it will
    // stand beneath them, while the window is being shown.
    const auto sfumatura = [dimensione = Area()->size(), colore = Sfondo(),
                            origine = Area()->mapTo(window(), QPoint())](QPainter &p,
                                                                         const QRect &dove) {
        p.translate(origine);
        DisegnaSfumatura(p, dimensione, colore, dove.translated(-origine));
        p.translate(-origine);
    };
    immagine->PreparaSu(sfumatura);
    titolo->PreparaSu(sfumatura);
    sottotitolo->PreparaSu(sfumatura);
    // The picture is drawn for the window's size; a window that changes size
    // after its activation gets it again at the new size.
    if (!sfondo.isEmpty() && sfondo != Area()->size())
        DisegnaSfondo();
}

void FormAvvio::Command1_Click()
{
    GestoreFinestre::Mostra(u"FormMenu"_s);
    GestoreFinestre::Scarica(this);
}

void FormAvvio::DisegnaSfumatura(QPainter &painter, const QSize &dimensione, const QColor &colore,
                                 const QRect &zona)
{
    const int larghezza = dimensione.width();
    const double unita = dimensione.height() / 256.0;
    // Band i runs from height i - 1 to height i; band 0 lies above the window.
    // Every pixel is filled once: the bands, then the lowest unit alone in
    // the window's colour.
    int da = 0;
    for (int i = 1; i <= 255; ++i) {
        const int a = int(std::lround(i * unita));
        const QRect banda = QRect(0, da, larghezza, a - da).intersected(zona);
        if (!banda.isEmpty())
            painter.fillRect(banda, QColor(255 - i, 255 - i, 255));
        da = a;
    }
    const QRect fondo = QRect(0, da, larghezza, dimensione.height() - da).intersected(zona);
    if (!fondo.isEmpty())
        painter.fillRect(fondo, colore);
}

QImage FormAvvio::Sfumatura(const QSize &dimensione, const QColor &colore)
{
    QImage immagine(dimensione, QImage::Format_RGB32);
    QPainter painter(&immagine);
    DisegnaSfumatura(painter, dimensione, colore, immagine.rect());
    return immagine;
}

// The picture is kept as its size: drawing the bands again on every paint
// costs less than keeping a screen-sized image, and gives the same pixels.
void FormAvvio::DisegnaSfondo()
{
    sfondo = Area()->size();
    // The bands cover every pixel of the area: the background fill under
    // them would be drawn for nothing, a whole screen at the first frame.
    Area()->setAttribute(Qt::WA_OpaquePaintEvent);
    Area()->update();
}

bool FormAvvio::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == Area() && evento->type() == QEvent::Paint && !sfondo.isEmpty()) {
        QPainter painter(Area());
        DisegnaSfumatura(painter, sfondo, Sfondo(), static_cast<QPaintEvent *>(evento)->rect());
    }
    return Finestra::eventFilter(oggetto, evento);
}
