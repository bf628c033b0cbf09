#pragma once

#include "descrizionemodello.h"
#include "formesercizio.h"
#include "grigliacase.h"

#include <QList>

#include <array>

class FilmatoLodrina;
class QLabel;
class Riquadro;

// The window of a grid of houses and the description of a model house
// ("Trova gli intrusi", "Indovina chi?"): up to twelve house movies laid out
// on the cells of the level (Frame1..Frame5), the highlight rectangle Shape1
// that follows the scanning over the houses, the description in Text1, the
// instruction line Label1 and the new-exercise button Command1(0).
//
// The two windows differ only in their answer rule (a house clicked with the
// mouse, the house selected with a switch) and in their texts.
class FormGriglia : public FormEsercizio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormGriglia)

  public:
    ~FormGriglia() override;

    // Loads the house movie into every house of the grid.
    void ApriFileLodrine() override;
    // The controls follow the window's size, and the houses stay on the
    // cells of their grid.
    void Form_Resize() override;

    int NumeroLodrine() const { return numeroLodrine; }
    int LodrinaGiusta() const { return modello.LodrinaGiusta; }
    int LodrinaCorrente() const { return PosizioneScansione; }
    const DescrizioneModello &Modello() const { return modello; }
    // The description as written (lines ended by CR LF).
    const QString &Descrizione() const { return descrizione; }

    FilmatoLodrina *ShockwaveFlash1(int k) const;
    // Cell k of a level (Frame1 .. Frame5).
    QWidget *Cella(int livello, int k) const;
    Riquadro *Shape1() const { return riquadro; }
    QLabel *Istruzioni() const { return istruzioni; }
    bool CasaMostrata(int k) const;
    // The house Shape1 frames; -1 when it frames none.
    int CasaNelRiquadro() const { return casaRiquadro; }

  protected:
    FormGriglia(const SchedaEsercizio &scheda, const QString &titolo, const QString &istruzione);

    void Genera() override;
    int VociScansione() const override { return numeroLodrine; }

    void Command1_Click(int Index) override;
    void PassoAvanti() override;
    void PassoIndietro() override;
    void PassoFreccia(int KeyCode) override;
    void Seleziona() override;
    void Timer1_Timer() override;

    // The window's own rule: a house clicked in mouse mode, the house under
    // the highlight selected with a switch while the exercise is played.
    virtual void ShockwaveFlash1_FSCommand(int Index) = 0;
    virtual void SelezionaCasa() = 0;
    // The key of the window's sentence for a model without clouds.
    virtual QString ChiaveSenzaNuvole() const = 0;

    // Steps the two rules share.
    void ContaEsatta();
    void ContaErrore();
    void NascondiCasa(int k);
    // The exercise is solved: the model framed and the button made available.
    void Risolto();

  private:
    void ImpostaLivelli();
    void ImpostaColori();
    void ScriviFrase();
    void SistemaRiquadro();
    void RiquadroSu(int k);
    void PosizionaCase();
    void Muovi(GrigliaCase::Mossa mossa);
    void CaricaVuoto();

    DescrizioneModello modello;
    QString descrizione;
    int numeroLodrine = 0;
    int livelloGriglia = 1;
    int casaRiquadro = -1;
    std::array<FilmatoLodrina *, GrigliaCase::MassimoLodrine> case_{};
    std::array<QList<QWidget *>, GrigliaCase::LivelloMassimo> celle;
    Riquadro *riquadro = nullptr;
    QLabel *istruzioni = nullptr;
};
