#include "formes5.h"

#include "cartelle.h"
#include "cursoreattesa.h"
#include "famigliaesercizi.h"
#include "filmatolodrina.h"
#include "lineaesercizio.h"
#include "pitturalodrina.h"
#include "programma.h"
#include "pulsanteesercizio.h"
#include "suoni.h"

#include <QCoreApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Design, in twips, of a window 14400 x 7650: the rule across the top, the
// house to judge on the left with the button that moves on under it, the
// set of yes above the set of no on the right, each with its answer button
// joined to it by a short line.
constexpr int SinistraInsiemi = 6150;
constexpr int DestraInsiemi = 14100;
constexpr int AltezzaInsieme = 2850;
constexpr int CimaSi = 1500;
constexpr int CimaNo = 4650;
constexpr int ColonneInsieme = 5;
constexpr int LarghezzaPosto = (DestraInsiemi - SinistraInsiemi) / ColonneInsieme;
constexpr int AltezzaPosto = AltezzaInsieme / 2;
constexpr int LarghezzaCasetta = 1200;
constexpr int AltezzaCasetta = 1320;
constexpr int SpessoreContorno = 3; // pixels

} // namespace

FormEs5::FormEs5() : FormEsercizio(*FamigliaEsercizi::Scheda(u"FormEs5"_s), 14400, 7650)
{
    setWindowTitle(u"Insiemi"_s);
    ImpostaSfondo(QColor(0xFF, 0xF3, 0xE0));
    CreaTesto(300, 150, 13800, 1200);
    casa = CreaFilmato(u"ShockwaveFlash1"_s, 300, CimaSi, 3900, 4485);
    const QString immagini = Cartelle::CartellaApplicazione() + u"immagini/"_s;
    PulsanteEsercizio *si = CreaPulsante(0, 4500, CimaSi + 300, 1350, AltezzaInsieme - 600);
    si->setText(u"Sì"_s);
    si->setPicture(immagini + u"insieme-si.svg"_s);
    PulsanteEsercizio *no = CreaPulsante(1, 4500, CimaNo + 300, 1350, AltezzaInsieme - 600);
    no->setText(u"No"_s);
    no->setPicture(immagini + u"insieme-no.svg"_s);
    CreaPulsante(Avanti, 600, 6150, 3300, 1350)->setPicture(immagini + u"avanti.svg"_s);
    CreaInsieme(insiemeSi, u"ShockwaveFlash2"_s, CimaSi);
    CreaInsieme(insiemeNo, u"ShockwaveFlash3"_s, CimaNo);
    CreaContorno(0, SinistraInsiemi, CimaSi, DestraInsiemi, CimaSi + AltezzaInsieme);
    CreaContorno(4, SinistraInsiemi, CimaNo, DestraInsiemi, CimaNo + AltezzaInsieme);
    const int mezzoSi = CimaSi + AltezzaInsieme / 2;
    const int mezzoNo = CimaNo + AltezzaInsieme / 2;
    linea2 = CreaLinea(u"Line2"_s, -1, 5850, mezzoSi, SinistraInsiemi, mezzoSi);
    linea3 = CreaLinea(u"Line3"_s, -1, 5850, mezzoNo, SinistraInsiemi, mezzoNo);
    for (LineaEsercizio *l : {linea2, linea3})
        l->setBorderWidth(SpessoreContorno);
}

FormEs5::~FormEs5() = default;

// Ten small houses in two rows of five.
void FormEs5::CreaInsieme(Insieme &insieme, const QString &nome, int top)
{
    for (int i = 0; i < EsercizioInsiemi::PostiInsieme; ++i) {
        const int left = SinistraInsiemi + (i % ColonneInsieme) * LarghezzaPosto +
                         (LarghezzaPosto - LarghezzaCasetta) / 2;
        const int cima =
            top + (i / ColonneInsieme) * AltezzaPosto + (AltezzaPosto - AltezzaCasetta) / 2;
        insieme[std::size_t(i)] =
            CreaFilmato(nome, left, cima, LarghezzaCasetta, AltezzaCasetta, i);
    }
}

// The outline of a set: Line1(primo .. primo + 3), top, right, bottom, left.
void FormEs5::CreaContorno(int primo, int left, int top, int right, int bottom)
{
    const int lati[4][4] = {{left, top, right, top},
                            {right, top, right, bottom},
                            {right, bottom, left, bottom},
                            {left, bottom, left, top}};
    for (int k = 0; k < 4; ++k) {
        LineaEsercizio *l =
            CreaLinea(u"Line1"_s, primo + k, lati[k][0], lati[k][1], lati[k][2], lati[k][3]);
        l->setBorderWidth(SpessoreContorno);
        linee1[std::size_t(primo + k)] = l;
    }
}

FilmatoLodrina *FormEs5::Posto(const Insieme &insieme, int i)
{
    return i >= 0 && i < int(insieme.size()) ? insieme[std::size_t(i)] : nullptr;
}

LineaEsercizio *FormEs5::Line1(int i) const
{
    return i >= 0 && i < int(linee1.size()) ? linee1[std::size_t(i)] : nullptr;
}

ScansionePulsanti &FormEs5::Scansione()
{
    if (!scansione)
        scansione.emplace(QList<PulsanteEsercizio *>{Command1(0), Command1(1), Command1(Avanti)},
                          Avanti, PosizioneScansione);
    return *scansione;
}

// The house movie in all 21 players.
void FormEs5::ApriFileLodrine()
{
    const QString film = Cartelle::TrovaSenzaMaiuscole(Cartelle::CartellaApplicazione() + u"swf/"_s,
                                                       u"Lodrine1.svg"_s);
    casa->setMovie(film);
    for (int i = 0; i < EsercizioInsiemi::PostiInsieme; ++i) {
        insiemeSi[std::size_t(i)]->setMovie(film);
        insiemeNo[std::size_t(i)]->setMovie(film);
    }
    QCoreApplication::processEvents();
}

// A new rule with empty sets and its first house.
void FormEs5::Genera()
{
    if (Imp().LivelloAutomatico)
        CambiaLivello();
    for (int i = 0; i < EsercizioInsiemi::PostiInsieme; ++i) {
        insiemeSi[std::size_t(i)]->hide();
        insiemeNo[std::size_t(i)]->hide();
    }
    Command1(0)->setEnabled(true);
    Command1(1)->setEnabled(true);
    Command1(Avanti)->setEnabled(false);
    if (!es.NuovaRegola(Livello(), Imp().TipoScrittura))
        return;
    Label1()->setText(es.Frase);
    PitturaLodrina::Dipingi(casa, es.Casa);
    casa->show();
}

// The house drawn by the rules, painted.
void FormEs5::ImpostaColori()
{
    CursoreAttesa attesa(this);
    PitturaLodrina::Dipingi(casa, es.Casa);
}

void FormEs5::ColoraSi()
{
    CursoreAttesa attesa(this);
    const int i = es.NumeroSi - 1;
    PitturaLodrina::Dipingi(insiemeSi[std::size_t(i)], es.InsiemeSi[std::size_t(i)]);
    insiemeSi[std::size_t(i)]->show();
}

void FormEs5::ColoraNo()
{
    CursoreAttesa attesa(this);
    const int i = es.NumeroNo - 1;
    PitturaLodrina::Dipingi(insiemeNo[std::size_t(i)], es.InsiemeNo[std::size_t(i)]);
    insiemeNo[std::size_t(i)]->show();
}

// The same steps for the mouse and every scanning mode: a wrong answer keeps
// the house; a right one moves it into its set and brings the next house,
// or ends the exercise when the set is full.
void FormEs5::Rispondi(int risposta)
{
    Risultati &ris = Programma::Stato().Ris;
    const int giusta = es.RispostaEsatta;
    const EsercizioInsiemi::Esito esito = es.Rispondi(risposta, Livello());
    if (esito == EsercizioInsiemi::Esito::Ignorata)
        return;
    if (esito == EsercizioInsiemi::Esito::Sbagliata) {
        Suoni::SuonoNo();
        ++ris.Errori;
        AggiornaPannelli(2);
        return;
    }
    ++ris.Esatte;
    AggiornaPannelli(1);
    giusta == 1 ? ColoraNo() : ColoraSi();
    Suoni::SuonoSi();
    if (esito == EsercizioInsiemi::Esito::Ultima)
        FineEsercizio();
    else
        ImpostaColori();
}

// A set is full: the house goes; by mouse only the button that moves on
// can be pressed, in scanning the highlight rests on it.
void FormEs5::FineEsercizio()
{
    SegnaFinito();
    casa->hide();
    if (ModoMouse()) {
        Command1(0)->setEnabled(false);
        Command1(1)->setEnabled(false);
        Command1(Avanti)->setEnabled(true);
        return;
    }
    Command1(0)->setBackColor(ColorePulsanti());
    Command1(1)->setBackColor(ColorePulsanti());
    Scansione().Evidenzia(Avanti);
}

void FormEs5::Command1_Click(int Index)
{
    if (!ModoMouse())
        return; // the scanning modes answer through the key boxes
    if (Index == Avanti)
        GeneraEsercizio();
    else
        Rispondi(Index);
}

void FormEs5::PassoAvanti()
{
    Scansione().PassoAvanti();
}

void FormEs5::PassoIndietro()
{
    Scansione().PassoIndietro();
}

void FormEs5::Seleziona()
{
    if (PosizioneScansione == Avanti) {
        Scansione().Ricomincia();
        GeneraEsercizio();
    } else {
        Rispondi(PosizioneScansione);
    }
}
