#pragma once

#include "coloripassaggio.h"
#include "finestra.h"
#include "livelli.h"
#include "schedaesercizio.h"

#include <QList>

class BarraStato;
class CasellaTasti;
class FilmatoLodrina;
class ImmagineEsercizio;
class InputTrattenuto;
class LineaEsercizio;
class PulsanteEsercizio;
class Riquadro;
class TestoAdattato;
class QAction;
class QLabel;
class QMenu;
class QTextEdit;
class QTimer;
struct Impostazioni;

// The frame that the eight exercise windows share: the menu bar (levels, the
// print menu, leaving), the status bar, the buttons Command1, the text
// control (Label1 or Text1), the scanning timer and key boxes, loading,
// resizing, the activation set-up, the hover colours, the levels and the
// results rows. What differs from window to window is the window's card in
// the family table (FamigliaEsercizi).
//
// An exercise window derives from it, creates its controls with the Crea...
// helpers in its constructor, and supplies ApriFileLodrine, Genera (its own
// part of GeneraEsercizio) and, for switch scanning, PassoAvanti /
// PassoIndietro / Seleziona (and PassoFreccia for the arrow keys).
// Activation is run by the window manager only: when the window is shown from
// the menu and when a modal window opened from it closes.
//
// While activation, a level chosen from the menu or GeneraEsercizio run, the
// window is busy (Occupato): the user's keys and clicks aimed at it are held
// and handed on afterwards, and the scanning timer's step does nothing, so no
// input acts on the exercise being replaced. The scanning position is kept
// within the items that exist now (VociScansione) after every new exercise
// and before every scanning step.
class FormEsercizio : public Finestra {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormEsercizio)

  public:
    ~FormEsercizio() override;

    const SchedaEsercizio &Scheda() const { return scheda; }
    int Livello() const { return livelli.Livello(); }

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override;

    // The exercise's own part.
    virtual void ApriFileLodrine() = 0;
    virtual void TrovaColoreScansione() {}

    // The next exercise: everything that starts one calls this. It holds the
    // user's input back and shows the hourglass while it runs, clears the
    // finished state, gives the scanned buttons their colours and the first
    // scanning position as activation does, runs the exercise's Genera, and
    // keeps the scanning position within VociScansione.
    void GeneraEsercizio();

    // The exercise is solved (until the next GeneraEsercizio).
    bool Finito() const { return finito; }
    // Activation, a level change or GeneraEsercizio is running.
    bool Occupato() const;

    // Levels and results rows.
    void CambiaLivello();
    void UnLivelloInMeno();
    void UnLivelloInPiu();
    void mnuLiv_Click(int Index);
    void mnuEsci_Click();

    // The status-bar panels: 1 right answers, 2 errors, 3 level; all three
    // when no panel is named.
    void AggiornaPannelli(int pannello);
    void AggiornaPannelli();

    // Controls, for the exercise and its tests.
    PulsanteEsercizio *Command1(int indice) const;
    int NumeroPulsanti() const { return int(pulsanti.size()); }
    QLabel *Label1() const { return etichetta; }
    QTextEdit *Text1() const { return casellaTesto; }
    QWidget *ControlloTesto() const;
    BarraStato *StatusBar1() const { return barra; }
    QTimer *Timer1() const { return timer; }
    CasellaTasti *PictureScansioneManuale() const { return tastiManuale; }
    CasellaTasti *PictureScansioneAutomatica() const { return tastiAutomatica; }
    QMenu *mnuLivelli() const { return menuLivelli; }
    QAction *mnuLiv(int indice) const;
    QAction *mnuEsci() const { return voceEsci; }

    // The window's scanning position (PulsanteCorrente, ParteCorrente, ...).
    int PosizioneScansione = 0;

  protected:
    FormEsercizio(const SchedaEsercizio &scheda, int larghezzaTwips, int altezzaTwips,
                  QWidget *parent = nullptr);

    // Controls of the exercise, at design positions in twips.
    PulsanteEsercizio *CreaPulsante(int indice, int left, int top, int width, int height,
                                    QWidget *contenitore = nullptr);
    QWidget *CreaTesto(int left, int top, int width, int height, QWidget *contenitore = nullptr);
    FilmatoLodrina *CreaFilmato(const QString &nome, int left, int top, int width, int height,
                                int indice = -1, QWidget *contenitore = nullptr);

    // Runs lavoro while the houses hold their drawing, then has each drawn
    // once as lavoro left it: a house movie loaded again lets pending events
    // run, and the houses must not show in the movie's own colours before
    // they get theirs.
    template <class Case> static void DisegnaDopo(const Case &case_, const auto &lavoro)
    {
        for (auto *casa : case_)
            casa->setUpdatesEnabled(false);
        lavoro();
        for (auto *casa : case_)
            casa->setUpdatesEnabled(true);
    }

    // The exercise's own part of GeneraEsercizio: start the next item.
    virtual void Genera() = 0;
    void SegnaFinito() { finito = true; }

    // How many items the scanning can visit now (default: the buttons the
    // frame scans); PosizioneScansione stays within 0 .. VociScansione() - 1.
    virtual int VociScansione() const;
    // The position passi items on from PosizioneScansione, wrapping around
    // the items that exist now (0 when there are none).
    int PosizioneDopo(int passi) const;

    // Controls of the exercise, at design positions in twips.
    ImmagineEsercizio *CreaImmagine(const QString &nome, int indice, int left, int top, int width,
                                    int height, QWidget *contenitore = nullptr);
    LineaEsercizio *CreaLinea(const QString &nome, int indice, int x1, int y1, int x2, int y2,
                              QWidget *contenitore = nullptr);
    Riquadro *CreaRiquadro(const QString &nome, int indice, int left, int top, int width,
                           int height, int bordo, QWidget *contenitore = nullptr);
    QWidget *CreaContenitore(const QString &nome, int indice, int left, int top, int width,
                             int height, QWidget *contenitore = nullptr);

    // Activation, just before GeneraEsercizio: the exercise's own counters.
    virtual void InizioEsercizio() {}
    // The level menu, just before GeneraEsercizio of the new level.
    virtual void PrimaDelNuovoLivello() {}

    // Button clicks and switch scanning.
    virtual void Command1_Click(int Index) { Q_UNUSED(Index) }
    virtual void PictureScansioneManuale_KeyUp(int KeyCode, int Shift);
    virtual void PictureScansioneAutomatica_KeyDown(int KeyCode, int Shift);
    virtual void PictureScansioneAutomatica_KeyUp(int KeyCode, int Shift);
    virtual void Timer1_Timer();
    virtual void PassoAvanti() {}
    virtual void PassoIndietro() {}
    virtual void Seleziona() {}
    // An arrow key in keyboard mode (37 Left, 38 Up, 39 Right, 40 Down):
    // Right and Down step forward, Left and Up back.
    virtual void PassoFreccia(int KeyCode);
    // A click on Label1.
    virtual void Label1_Click() {}

    // Hover colours (mouse mode only).
    void Command1_MouseMove(int Index);
    void Form_MouseMove();
    void Label1_MouseMove();

    static const Impostazioni &Imp();
    static bool ModoMouse();
    static QColor ColorePulsanti();
    static QColor ColoreEvidenziato();

    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    void CreaMenu();
    void CreaMenuStampa();
    void AttivaTesto();
    void AttivaRiquadri();
    void AttivaIstruzioni();
    void AttivaScansione();
    void AttivaPannelli();
    void AttivaStriscia();
    void PuntatoreStandard(int pulsantiFino, bool immagini);
    void RipristinaScansione();
    void TieniPosizione();
    void AlzaRiquadri();
    void SegnaLivello(int indice);
    QList<QWidget *> ControlliDiNome(const QString &nome) const;

    const SchedaEsercizio &scheda;
    Livelli livelli;
    QList<PulsanteEsercizio *> pulsanti;
    ColoriPassaggio passaggio;
    QLabel *etichetta = nullptr;
    QTextEdit *casellaTesto = nullptr;
    TestoAdattato *adattamento = nullptr;
    BarraStato *barra = nullptr;
    QTimer *timer = nullptr;
    CasellaTasti *tastiManuale = nullptr;
    CasellaTasti *tastiAutomatica = nullptr;
    QMenu *menuLivelli = nullptr;
    QList<QAction *> vociLivello;
    QAction *voceEsci = nullptr;
    InputTrattenuto *input = nullptr;
    bool finito = false;
};
