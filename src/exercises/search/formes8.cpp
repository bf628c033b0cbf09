#include "formes8.h"

#include "cartelle.h"
#include "famigliaesercizi.h"
#include "filmatolodrina.h"
#include "immagineesercizio.h"
#include "pulsanteesercizio.h"
#include "riquadro.h"

#include <QEvent>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int LatoImmagine = 615;  // twips
constexpr int PassoImmagini = 720; // 105 twips between two pictures
constexpr int BordoRiquadro = 3;   // pixels

} // namespace

// Design size 10455 x 6630 twips: the two houses side by side, and under them
// the strip of the eight part pictures, the instructions button and the
// new-exercise button; the instructions panel stands over the houses.
FormEs8::FormEs8() : FormCoppiaLodrine(*FamigliaEsercizi::Scheda(u"FormEs8"_s), 10455, 6630)
{
    setWindowTitle(u"Uguali - 1°"_s);
    ImpostaSfondo(QColor(0xFF, 0xF3, 0xE0));
    FilmatoLodrina *prima = CreaFilmato(u"ShockwaveFlash1"_s, 120, 120, 4935, 5655);
    FilmatoLodrina *seconda = CreaFilmato(u"ShockwaveFlash2"_s, 5280, 120, 4935, 5655);
    striscia = CreaContenitore(u"Picture1"_s, -1, 60, 5895, 10335, LatoImmagine);
    striscia->installEventFilter(this);
    const QString cartella = Cartelle::CartellaApplicazione() + u"immagini/"_s;
    for (int i = 0; i < PartiLodrina::Numero; ++i) {
        const int left = 120 + PassoImmagini * i;
        ImmagineEsercizio *immagine =
            CreaImmagine(u"Image1"_s, i, left, 0, LatoImmagine, LatoImmagine, striscia);
        immagine->setPicture(cartella + u"parte%1.svg"_s.arg(i + 1));
        connect(immagine, &ImmagineEsercizio::Click, this, [this](int k) { Image1_Click(k); });
        connect(immagine, &ImmagineEsercizio::MouseMove, this,
                [this](int k) { Image1_MouseMove(k); });
        immagini << immagine;
    }
    for (int i = 0; i < PartiLodrina::Numero; ++i) {
        const int left = 120 + PassoImmagini * i;
        Riquadro *r = CreaRiquadro(u"Shape1"_s, i, left, 0, LatoImmagine, LatoImmagine,
                                   BordoRiquadro, striscia);
        r->setBordoEsterno(false); // the strip would clip a border outside the picture
        riquadri << r;
    }
    CreaPulsante(PulsanteIstruzioni, 6240, 0, 975, LatoImmagine, striscia)
        ->setPicture(cartella + u"istruzioni.svg"_s);
    CreaPulsante(PulsanteAvanti, 7440, 0, 2775, LatoImmagine, striscia)
        ->setPicture(cartella + u"avanti.svg"_s);
    QWidget *istruzioni = CreaContenitore(u"Picture2"_s, -1, 3120, 1440, 3855, 3375);
    CreaTesto(0, 0, 3855, 3375, istruzioni);
    ImpostaControlli(prima, seconda, istruzioni);
}

FormEs8::~FormEs8() = default;

ImmagineEsercizio *FormEs8::Image1(int indice) const
{
    return indice >= 0 && indice < immagini.size() ? immagini[indice] : nullptr;
}

Riquadro *FormEs8::Shape1(int indice) const
{
    return indice >= 0 && indice < riquadri.size() ? riquadri[indice] : nullptr;
}

QList<int> FormEs8::RiquadriMostrati() const
{
    QList<int> mostrati;
    for (int i = 0; i < riquadri.size(); ++i) {
        if (!riquadri[i]->isHidden())
            mostrati << i;
    }
    return mostrati;
}

// A picture answers the mouse while the exercise is in progress.
void FormEs8::Image1_Click(int Index)
{
    if (RisposteDelMouse())
        Rispondi(Index + 1, CoppiaLodrine::SecondaCasa, true);
}

void FormEs8::Image1_MouseMove(int Index)
{
    if (ModoMouse())
        MostraSoloRiquadro(Index);
}

// Over the strip itself (the gaps between the pictures included) no square
// is shown, in every input mode.
void FormEs8::Picture1_MouseMove()
{
    for (Riquadro *r : std::as_const(riquadri))
        r->hide();
}

void FormEs8::ColoraSelezionato()
{
    MostraSoloRiquadro(PosizioneScansione);
}

void FormEs8::MostraSoloRiquadro(int indice)
{
    if (Riquadro *r = Shape1(indice); r && r->isHidden())
        r->show();
    for (int i = 0; i < riquadri.size(); ++i) {
        if (i != indice && !riquadri[i]->isHidden())
            riquadri[i]->hide();
    }
}

bool FormEs8::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == striscia && evento->type() == QEvent::MouseMove) {
        // A move over a picture or a button reaches the strip only when they
        // pass it on; it is theirs, not the strip's.
        const QPoint punto = static_cast<QMouseEvent *>(evento)->position().toPoint();
        if (!striscia->childAt(punto))
            Picture1_MouseMove();
    }
    return FormCoppiaLodrine::eventFilter(oggetto, evento);
}
