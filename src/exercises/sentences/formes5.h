#pragma once

#include "esercizioinsiemi.h"
#include "formesercizio.h"
#include "scansionepulsanti.h"

#include <array>
#include <optional>

class FilmatoLodrina;
class LineaEsercizio;

// "Insiemi": a rule over one or two conditions on the house's parts, one
// house to judge, and the pupil's answer whether it belongs to the set the
// rule describes (Command1(0) yes, Command1(1) no). Houses judged rightly go
// into the set of yes (ShockwaveFlash2) or of no (ShockwaveFlash3), ten
// small houses each, outlined by Line1(0..7); the exercise ends when a set
// is full and Command1(2) starts a new rule.
class FormEs5 final : public FormEsercizio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormEs5)

  public:
    static constexpr int Avanti = 2;

    FormEs5();
    ~FormEs5() override;

    void ApriFileLodrine() override;

    const EsercizioInsiemi &Esercizio() const { return es; }
    int PulsanteCorrente() const { return PosizioneScansione; }

    FilmatoLodrina *ShockwaveFlash1() const { return casa; }
    FilmatoLodrina *ShockwaveFlash2(int i) const { return Posto(insiemeSi, i); }
    FilmatoLodrina *ShockwaveFlash3(int i) const { return Posto(insiemeNo, i); }
    LineaEsercizio *Line1(int i) const;
    LineaEsercizio *Line2() const { return linea2; }
    LineaEsercizio *Line3() const { return linea3; }

  protected:
    void Genera() override;
    void Command1_Click(int Index) override;
    void PassoAvanti() override;
    void PassoIndietro() override;
    void Seleziona() override;

  private:
    using Insieme = std::array<FilmatoLodrina *, EsercizioInsiemi::PostiInsieme>;

    static FilmatoLodrina *Posto(const Insieme &insieme, int i);
    void CreaInsieme(Insieme &insieme, const QString &nome, int top);
    void CreaContorno(int primo, int left, int top, int right, int bottom);

    void Rispondi(int risposta);
    void ImpostaColori();
    void ColoraSi();
    void ColoraNo();
    void FineEsercizio();
    ScansionePulsanti &Scansione();

    EsercizioInsiemi es;
    FilmatoLodrina *casa = nullptr;
    Insieme insiemeSi{};
    Insieme insiemeNo{};
    std::array<LineaEsercizio *, 8> linee1{};
    LineaEsercizio *linea2 = nullptr;
    LineaEsercizio *linea3 = nullptr;
    std::optional<ScansionePulsanti> scansione;
};
