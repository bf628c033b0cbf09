/*
 * Runs the "Colora la lodrina" window. EsercizioColora holds the state, and each input (a part
 * click by mouse, a check, a step key, a selection) calls into it and then shows the result.
 * Mostra copies that state to the buttons, the sentence text and the highlighted outline. Applica
 * turns each returned Esito into counts, panel updates, sounds and the finished mark. Colours
 * reach the movie as variable pairs: QualeOggetto picks a clip, then TestoColore.QualeColore
 * colours it, so the two calls must stay in that order.
 */
#include "formes4.h"

#include "cartelle.h"
#include "colorevb.h"
#include "famigliaesercizi.h"
#include "filmatolodrina.h"
#include "partilodrina.h"
#include "programma.h"
#include "pulsanteesercizio.h"
#include "suoni.h"
#include "testoadattato.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextEdit>

using namespace Qt::StringLiterals;

// Design size 14400 x 7650 twips: the house on the left; on the right the
// instruction, the sentences, the check button and the new-exercise button.
FormEs4::FormEs4() : FormEsercizio(*FamigliaEsercizi::Scheda(u"FormEs4"_s), 14400, 7650)
{
    setWindowTitle(u"Colora la lodrina"_s);
    ImpostaSfondo(QColor(0xFF, 0xF3, 0xE0));
    casa = CreaFilmato(u"ShockwaveFlash1"_s, 300, 225, 6900, 7200);
    // The movie's commands reach the click handler, which ignores them outside mouse mode.
    connect(casa, &FilmatoLodrina::FSCommand, this,
            [this](const QString &c, const QString &a) { ShockwaveFlash1_FSCommand(c, a); });
    CreaTesto(7650, 1275, 6450, 3900);
    istruzione = Crea<QLabel>(u"Label2"_s, 7650, 300, 6450, 825);
    istruzione->setText(u"Clicca sulla lodrina per modificarne il colore"_s);
    istruzione->setWordWrap(true);
    istruzione->setAlignment(Qt::AlignCenter);
    istruzioneAdattata = new TestoAdattato(istruzione);
    const QString immagini = Cartelle::CartellaApplicazione() + u"immagini/"_s;
    CreaPulsante(Verifica, 7650, 5475, 3075, 1650)->setPicture(immagini + u"verifica.svg"_s);
    CreaPulsante(Avanti, 11025, 5475, 3075, 1650)->setPicture(immagini + u"avanti.svg"_s);
}

FormEs4::~FormEs4() = default;

// The instruction's letters grow with the window, about a third of its
// height (smaller where the instruction would not fit there).
void FormEs4::Form_Resize()
{
    FormEsercizio::Form_Resize();
    QFont carattere = istruzioneAdattata->Carattere();
    // Thirty percent of the label height, with a floor of 12 pixels: a label 60 pixels tall gets
    // 18-pixel letters, and one 39 pixels tall gets 12 rather than 11.
    carattere.setPixelSize(std::max(12, istruzione->height() * 3 / 10));
    istruzioneAdattata->ImpostaCarattere(carattere);
}

void FormEs4::ApriFileLodrine()
{
    casa->setMovie(Cartelle::TrovaSenzaMaiuscole(Cartelle::CartellaApplicazione() + u"swf/"_s,
                                                 u"Lodrine1.svg"_s));
    contornoDipinto = 0; // a loaded movie shows every outline black
    if (!ModoMouse())
        casa->GotoFrame(0);
    else
        casa->GotoFrame(Imp().DisabilitaMousePersonalizzato ? 3 : 2);
    QCoreApplication::processEvents();
}

void FormEs4::TrovaColoreScansione()
{
    coloreScansione = ColoreVB::TrovaColoreScansione(Imp().ColoreEvidenziato);
}

void FormEs4::Genera()
{
    if (Imp().LivelloAutomatico)
        CambiaLivello();
    // The second argument is true in the scanning modes.
    es.Genera(Livello(), !ModoMouse(), Imp().MaiuscoloAttivo());
    ImpostaColori();
    Mostra();
}

// The grey house, with the smoke and clouds drawn for this exercise.
void FormEs4::ImpostaColori()
{
    casa->setBGColor(Programma::Stato().Imp.Colori(0, 0));
    // Parts 1 to Parti are all reset to grey, each with its own QualeOggetto and QualeColore pair.
    for (int i = 1; i <= EsercizioColora::Parti; ++i) {
        casa->SetVariable(u"QualeOggetto"_s, PartiLodrina::ClipInterno(i));
        casa->SetVariable(u"TestoColore.QualeColore"_s, Grigio);
    }
    // Smoke and clouds are visible only when the sentence gives them a colour, that is a non-zero
    // entry in ColoreFrase.
    for (int i : {int(PartiLodrina::Fumo), int(PartiLodrina::Nuvole)}) {
        casa->TSetProperty(PartiLodrina::Clip(i), FilmatoLodrina::ProprietaVisibilita,
                           es.ColoreFrase[std::size_t(i)] != 0 ? u"1"_s : u"0"_s);
    }
}

void FormEs4::DipingiParte(int parte)
{
    // Parts that are not colourable are ignored, so callers may pass any index the exercise
    // returns.
    if (!PartiLodrina::Colorata(parte))
        return;
    casa->SetVariable(u"QualeOggetto"_s, PartiLodrina::ClipInterno(parte));
    // The colour is the palette entry the pupil has given this part so far, ColoreDato.
    casa->SetVariable(u"TestoColore.QualeColore"_s,
                      Programma::Stato().Imp.Colori(es.ColoreDato[std::size_t(parte)], 0));
}

void FormEs4::DipingiContorno(int parte, const QString &colore)
{
    if (!PartiLodrina::Colorata(parte))
        return;
    casa->SetVariable(u"QualeOggetto"_s, PartiLodrina::ClipContorno(parte));
    casa->SetVariable(u"TestoColore.QualeColore"_s, colore);
}

void FormEs4::ColoraContorno()
{
    DipingiContorno(es.ParteCorrente, coloreScansione);
    // Remembered so that DeColoraContorno or Mostra can later return this outline to black.
    contornoDipinto = es.ParteCorrente;
}

void FormEs4::DeColoraContorno()
{
    // The exercise is told first. Then both the current part's outline and any other outline still
    // highlighted go black, so no outline is left coloured.
    es.DeColoraContorno();
    DipingiContorno(es.ParteCorrente, Nero);
    if (contornoDipinto != es.ParteCorrente)
        DipingiContorno(contornoDipinto, Nero);
    contornoDipinto = 0;
}

// The window shows the exercise's state: the buttons, the sentences, the
// one outline and, while scanning, which button carries the highlight.
void FormEs4::Mostra()
{
    Command1(Verifica)->setEnabled(es.VerificaAbilitata);
    Command1(Avanti)->setEnabled(es.AvantiAbilitato);
    // The text box is rewritten only when the text differs from the copy last shown; CR LF line
    // ends become single newlines.
    if (es.Testo != testoMostrato) {
        testoMostrato = es.Testo;
        QString testo = es.Testo;
        Text1()->setPlainText(testo.replace(u"\r\n"_s, u"\n"_s));
    }
    // At most one outline is highlighted: the old one goes black before the new one is coloured,
    // and a Contorno of 0 leaves none.
    if (es.Contorno != contornoDipinto) {
        DipingiContorno(contornoDipinto, Nero);
        contornoDipinto = 0;
        if (es.Contorno != 0)
            ColoraContorno();
    }
    // While scanning, exactly one of the two buttons carries the highlight: Verifica, unless
    // AvantiEvidenziato is set.
    if (!ModoMouse()) {
        Command1(Verifica)->setBackColor(es.AvantiEvidenziato ? ColorePulsanti()
                                                              : ColoreEvidenziato());
        Command1(Avanti)->setBackColor(es.AvantiEvidenziato ? ColoreEvidenziato()
                                                            : ColorePulsanti());
    }
}

void FormEs4::Applica(const EsercizioColora::Esito &esito)
{
    Risultati &ris = Programma::Stato().Ris;
    // One Esito may hold both errors and right answers; each kind is added and refreshes its own
    // panel, 2 for errors and 1 for right answers.
    if (esito.Errori > 0) {
        ris.Errori += esito.Errori;
        AggiornaPannelli(2);
    }
    if (esito.Esatte > 0) {
        ris.Esatte += esito.Esatte;
        AggiornaPannelli(1);
    }
    if (esito.suono == EsercizioColora::Suono::Si)
        Suoni::SuonoSi();
    else if (esito.suono == EsercizioColora::Suono::No)
        Suoni::SuonoNo();
    if (esito.Finito)
        SegnaFinito();
}

// ---- mouse -------------------------------------------------------------------

void FormEs4::ShockwaveFlash1_FSCommand(const QString &command, const QString &)
{
    if (!ModoMouse())
        return;
    bool numero = false;
    // The command carries a part number; text that is not an integer after trimming is ignored,
    // while " 3 " gives part 3.
    const int parte = command.trimmed().toInt(&numero);
    if (numero)
        DipingiParte(es.ClicParte(parte));
}

void FormEs4::Command1_Click(int Index)
{
    if (!ModoMouse())
        return; // the scanning modes answer through the key boxes
    if (Index == Avanti) {
        GeneraEsercizio();
        return;
    }
    if (Index == Verifica) {
        Applica(es.Verifica());
        Mostra();
    }
}

// ---- switches ------------------------------------------------------------------

// Every step key and the timer step the colour of the outlined part forward.
void FormEs4::PassoAvanti()
{
    if (!ModoMouse())
        DipingiParte(es.PassoColore());
}

void FormEs4::PassoIndietro()
{
    // Stepping backward also steps forward, because the colour cycle runs in one direction only.
    PassoAvanti();
}

void FormEs4::PassoFreccia(int KeyCode)
{
    // Only key codes 37 to 40, the arrow keys' virtual-key codes, step the colour.
    if (KeyCode >= 37 && KeyCode <= 40)
        PassoAvanti();
}

void FormEs4::Seleziona()
{
    if (ModoMouse())
        return;
    const EsercizioColora::Esito esito = es.Seleziona();
    // Before a new exercise the highlight returns to Verifica, so the new exercise starts on that
    // button.
    if (esito.NuovoEsercizio) {
        Command1(Avanti)->setBackColor(ColorePulsanti());
        Command1(Verifica)->setBackColor(ColoreEvidenziato());
        GeneraEsercizio();
        return;
    }
    Applica(esito);
    Mostra();
}

void FormEs4::PrimaDelNuovoLivello()
{
    // In the scanning modes the outline goes back to black before the level changes.
    if (!ModoMouse())
        DeColoraContorno();
}
