#pragma once

#include "coloripassaggio.h"
#include "finestra.h"
#include "livelli.h"
#include "schedaesercizio.h"

#include <QList>

class BarraStato;
class CasellaTasti;
class FilmatoLodrina;
class PulsanteEsercizio;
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
// helpers in its constructor, and supplies ApriFileLodrine, GeneraEsercizio
// and, for switch scanning, PassoAvanti / PassoIndietro / Seleziona.
// Activation is run by the window manager only: when the window is shown from
// the menu and when a modal window opened from it closes.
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
    virtual void GeneraEsercizio() = 0;
    virtual void TrovaColoreScansione() {}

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
    void SegnaLivello(int indice);
    QList<QWidget *> ControlliDiNome(const QString &nome) const;

    const SchedaEsercizio &scheda;
    Livelli livelli;
    QList<PulsanteEsercizio *> pulsanti;
    ColoriPassaggio passaggio;
    QLabel *etichetta = nullptr;
    QTextEdit *casellaTesto = nullptr;
    BarraStato *barra = nullptr;
    QTimer *timer = nullptr;
    CasellaTasti *tastiManuale = nullptr;
    CasellaTasti *tastiAutomatica = nullptr;
    QMenu *menuLivelli = nullptr;
    QList<QAction *> vociLivello;
    QAction *voceEsci = nullptr;
};
