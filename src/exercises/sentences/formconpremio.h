#pragma once

#include "formesercizio.h"
#include "scansionepulsanti.h"

#include <QList>

#include <optional>

class FilmatoLodrina;
class Lodrina;
class Premi;

// An exercise window whose pupil answers a sentence with two buttons and
// moves on with a third (Command1(0), (1), and PulsanteAvanti Command1(2)),
// and whose every tenth right answer plays a reward movie in place of the
// first house ("Vero o falso", "Uguale - diverso"). It answers clicks in
// mouse mode and the three scanning modes over the three buttons.
class FormConPremio : public FormEsercizio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormConPremio)

  public:
    ~FormConPremio() override;

    // Loads the house movie into every house of the window.
    void ApriFileLodrine() override;
    // The reward movie in place of the first house; the sentence goes.
    void MostraPremio();

    bool PremioMostrato() const { return premioMostrato; }
    int PulsanteCorrente() const { return PosizioneScansione; }
    // The right button of the sentence shown: 0 or 1.
    virtual int PulsanteGiusto() const = 0;

    static constexpr int Avanti = 2;

  protected:
    FormConPremio(const SchedaEsercizio &scheda, int larghezzaTwips, int altezzaTwips);

    // The houses, the first of which shows the rewards.
    void ImpostaFilmati(const QList<FilmatoLodrina *> &filmati);
    const QList<FilmatoLodrina *> &Filmati() const { return filmati; }

    // A reward, or an activation, asks for a new house with the next sentence.
    virtual void AzzeraContaFrasi() = 0;
    // A right mouse answer may complete the sentence shown.
    virtual void MostraCompletamento(int Index) { Q_UNUSED(Index) }
    // Whether the reward comes before the right sound (it comes after the
    // answer buttons are disabled otherwise).
    virtual bool PremioPrimaDelSuono() const { return false; }

    void Command1_Click(int Index) override;
    void PassoAvanti() override;
    void PassoIndietro() override;
    void Seleziona() override;

    // Paints the houses with the hourglass pointer on the window.
    void Dipingi(const QList<const Lodrina *> &case_);
    void AbilitaRisposte();

  private:
    void ContaPremio();
    void Prossimo();
    ScansionePulsanti &Scansione();

    QList<FilmatoLodrina *> filmati;
    Premi &premi;
    bool premioMostrato = false;
    std::optional<ScansionePulsanti> scansione;
};
