#include "formgriglia.h"

#include "cartelle.h"
#include "filmatolodrina.h"
#include "pitturalodrina.h"
#include "programma.h"
#include "pulsanteesercizio.h"
#include "riquadro.h"
#include "suoni.h"
#include "testoadattato.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Design window 8355 x 6390 twips: the houses on the left, the description
// to their right with the new-exercise button under it, the instruction line
// under the houses.
constexpr int LarghezzaDesign = 8355;
constexpr int AltezzaDesign = 6390;
constexpr int BordoRiquadro = 9; // pixels

QString FilmatoSwf(const QString &nome)
{
    return Cartelle::TrovaSenzaMaiuscole(Cartelle::CartellaApplicazione() + u"swf/"_s, nome);
}

} // namespace

FormGriglia::FormGriglia(const SchedaEsercizio &scheda, const QString &titolo,
                         const QString &istruzione)
    : FormEsercizio(scheda, LarghezzaDesign, AltezzaDesign)
{
    setWindowTitle(titolo);
    ImpostaSfondo(QColor(0xFF, 0xF8, 0xE1));
    for (int livello = 1; livello <= GrigliaCase::LivelloMassimo; ++livello) {
        const QString nome = u"Frame%1"_s.arg(livello);
        for (int k = 0; k < GrigliaCase::NumeroLodrine(livello); ++k) {
            const QRect c = GrigliaCase::Cella(livello, k);
            QWidget *cella = CreaContenitore(nome, k, c.x(), c.y(), c.width(), c.height());
            cella->hide();
            celle[std::size_t(livello - 1)] << cella;
        }
    }
    for (int k = 0; k < GrigliaCase::MassimoLodrine; ++k) {
        const QRect c = GrigliaCase::Cella(GrigliaCase::LivelloMassimo, k);
        FilmatoLodrina *f =
            CreaFilmato(u"ShockwaveFlash1"_s, c.x(), c.y(), c.width(), c.height(), k);
        connect(f, &FilmatoLodrina::FSCommand, this, [this, k] {
            if (ModoMouse())
                ShockwaveFlash1_FSCommand(k);
        });
        case_[std::size_t(k)] = f;
    }
    const QRect c0 = GrigliaCase::Cella(GrigliaCase::LivelloMassimo, 0);
    riquadro =
        CreaRiquadro(u"Shape1"_s, -1, c0.x(), c0.y(), c0.width(), c0.height(), BordoRiquadro);
    CreaTesto(5520, 120, 2715, 4440);
    CreaPulsante(0, 6150, 4680, 1455, 1080)
        ->setPicture(Cartelle::CartellaApplicazione() + u"immagini/avanti.svg"_s);
    istruzioni = Crea<QLabel>(u"Label1"_s, 120, 5535, 5175, 735);
    istruzioni->setText(istruzione);
    istruzioni->setWordWrap(true);
    istruzioni->setAlignment(Qt::AlignCenter);
    QFont carattere = istruzioni->font();
    carattere.setBold(true);
    carattere.setPointSize(12);
    (new TestoAdattato(istruzioni))->ImpostaCarattere(carattere);
}

FormGriglia::~FormGriglia() = default;

FilmatoLodrina *FormGriglia::ShockwaveFlash1(int k) const
{
    return k >= 0 && k < GrigliaCase::MassimoLodrine ? case_[std::size_t(k)] : nullptr;
}

QWidget *FormGriglia::Cella(int livello, int k) const
{
    if (livello < 1 || livello > GrigliaCase::LivelloMassimo)
        return nullptr;
    const QList<QWidget *> &c = celle[std::size_t(livello - 1)];
    return k >= 0 && k < c.size() ? c[k] : nullptr;
}

bool FormGriglia::CasaMostrata(int k) const
{
    const FilmatoLodrina *f = ShockwaveFlash1(k);
    return f && !f->isHidden();
}

// ---- a new exercise ------------------------------------------------------

void FormGriglia::Genera()
{
    riquadro->hide();
    casaRiquadro = -1;
    if (Imp().LivelloAutomatico)
        CambiaLivello();
    // After a solved exercise the houses load the house movie again.
    DisegnaDopo(case_, [this] {
        ImpostaLivelli();
        Command1(0)->setEnabled(false);
        ImpostaColori();
    });
    if (!ModoMouse()) {
        if (!Timer1()->isActive())
            Timer1()->start();
        PosizioneScansione = 0;
        SistemaRiquadro();
    }
    ScriviFrase();
}

// The grid of the level in force: its houses on its cells, the others
// hidden. A house that is already where it must be, as it must be, is left
// alone: showing and hiding a widget costs far more than looking at it.
void FormGriglia::ImpostaLivelli()
{
    livelloGriglia = std::clamp(Livello(), 1, GrigliaCase::LivelloMassimo);
    numeroLodrine = GrigliaCase::NumeroLodrine(livelloGriglia);
    for (int k = numeroLodrine; k < GrigliaCase::MassimoLodrine; ++k) {
        if (!case_[std::size_t(k)]->isHidden())
            case_[std::size_t(k)]->hide();
    }
    PosizionaCase();
    for (int k = 0; k < numeroLodrine; ++k) {
        if (case_[std::size_t(k)]->isHidden())
            case_[std::size_t(k)]->show();
    }
    ApriFileLodrine();
}

// The houses of the grid on the cells as they stand now, and the highlight
// sized from the first house (and kept on the house it frames).
void FormGriglia::PosizionaCase()
{
    for (int k = 0; k < numeroLodrine; ++k) {
        if (QWidget *c = Cella(livelloGriglia, k))
            case_[std::size_t(k)]->setGeometry(c->geometry());
    }
    if (numeroLodrine == 0)
        return;
    // The border's pixel count is added as a plain number of twips.
    const int extra = Pixel(2 * BordoRiquadro);
    riquadro->resize(case_[0]->width() + extra, case_[0]->height() + extra);
    if (casaRiquadro >= 0)
        riquadro->move(case_[std::size_t(casaRiquadro)]->pos());
}

// A house that already holds the house movie keeps it: its painting is
// renewed whole by ImpostaColori, so loading it again would change nothing.
void FormGriglia::ApriFileLodrine()
{
    const QString casa = FilmatoSwf(u"Lodrine1.svg"_s);
    const int frame = ModoMouse() && !Imp().DisabilitaMousePersonalizzato ? 1 : 0;
    for (int k = 0; k < numeroLodrine; ++k) {
        FilmatoLodrina *f = case_[std::size_t(k)];
        if (f->Movie() != casa || !f->filmatoCaricato())
            f->setMovie(casa);
        if (f->frameCorrente() != frame)
            f->GotoFrame(frame);
    }
    QCoreApplication::processEvents();
}

// The houses drawn in core first, then painted.
void FormGriglia::ImpostaColori()
{
    modello.ImpostaColori(numeroLodrine);
    for (int k = 0; k < numeroLodrine; ++k)
        PitturaLodrina::Dipingi(case_[std::size_t(k)], modello.Case[k]);
}

void FormGriglia::ScriviFrase()
{
    descrizione = modello.ScriviFrase(Imp().MaiuscoloAttivo(), ChiaveSenzaNuvole());
    QString righe = descrizione;
    righe.replace(u"\r\n"_s, u"\n"_s);
    Text1()->setPlainText(righe);
}

// The blank movie into the houses of the exercise just played.
void FormGriglia::CaricaVuoto()
{
    const QString vuoto = FilmatoSwf(u"Lodrina0.svg"_s);
    for (int k = 0; k < numeroLodrine; ++k)
        case_[std::size_t(k)]->setMovie(vuoto);
}

// ---- the highlight ---------------------------------------------------------

void FormGriglia::SistemaRiquadro()
{
    RiquadroSu(LodrinaCorrente());
}

void FormGriglia::RiquadroSu(int k)
{
    const FilmatoLodrina *f = ShockwaveFlash1(k);
    if (!f)
        return;
    casaRiquadro = k;
    riquadro->move(f->pos());
    riquadro->show();
    riquadro->raise();
}

void FormGriglia::Form_Resize()
{
    FormEsercizio::Form_Resize();
    PosizionaCase();
}

// ---- answers -----------------------------------------------------------------

void FormGriglia::ContaEsatta()
{
    ++Programma::Stato().Ris.Esatte;
    AggiornaPannelli(1);
}

void FormGriglia::ContaErrore()
{
    Suoni::SuonoNo();
    ++Programma::Stato().Ris.Errori;
    AggiornaPannelli(2);
}

void FormGriglia::NascondiCasa(int k)
{
    if (FilmatoLodrina *f = ShockwaveFlash1(k))
        f->hide();
}

void FormGriglia::Risolto()
{
    SegnaFinito();
    RiquadroSu(LodrinaGiusta());
    if (ModoMouse())
        Command1(0)->setEnabled(true);
    else
        Command1(0)->setBackColor(ColoreEvidenziato());
}

// The button, once mouse mode has enabled it: the next exercise.
void FormGriglia::Command1_Click(int)
{
    if (!ModoMouse())
        return;
    CaricaVuoto();
    GeneraEsercizio();
}

void FormGriglia::Seleziona()
{
    if (Finito()) {
        CaricaVuoto();
        Command1(0)->setBackColor(ColorePulsanti());
        GeneraEsercizio();
        return;
    }
    SelezionaCasa();
}

// ---- moving the highlight ----------------------------------------------------

void FormGriglia::Muovi(GrigliaCase::Mossa mossa)
{
    if (Finito() || numeroLodrine == 0)
        return; // the highlight stays on the button until it is selected
    const std::optional<int> k = GrigliaCase::Muovi(LodrinaCorrente(), mossa, livelloGriglia,
                                                    [this](int i) { return CasaMostrata(i); });
    if (!k)
        return;
    PosizioneScansione = *k;
    SistemaRiquadro();
}

void FormGriglia::PassoAvanti()
{
    Muovi(GrigliaCase::Mossa::Avanti);
}

void FormGriglia::PassoIndietro()
{
    Muovi(GrigliaCase::Mossa::Indietro);
}

void FormGriglia::PassoFreccia(int KeyCode)
{
    switch (KeyCode) {
    case 37:
        Muovi(GrigliaCase::Mossa::Indietro);
        break;
    case 38:
        Muovi(GrigliaCase::Mossa::Su);
        break;
    case 39:
        Muovi(GrigliaCase::Mossa::Avanti);
        break;
    case 40:
        Muovi(GrigliaCase::Mossa::Giu);
        break;
    default:
        break;
    }
}

// Once solved, the automatic scanning's tick does nothing at all.
void FormGriglia::Timer1_Timer()
{
    if (Finito() && Imp().ModoScansione == Impostazioni::ModoScansioneAutomatica)
        return;
    FormEsercizio::Timer1_Timer();
}
