#pragma once

#include "eserciziougualediverso.h"
#include "formconpremio.h"

class FilmatoLodrina;

// "Uguale - diverso": two houses and a sentence naming one part that stops
// before the missing word; the pupil completes it with "the same"
// (Command1(0)) or "different" (Command1(1)) and moves on with Command1(2).
// One pair serves four sentences on four different parts.
class FormEs2 final : public FormConPremio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormEs2)

  public:
    FormEs2();
    ~FormEs2() override;

    int PulsanteGiusto() const override { return es.PulsanteGiusto(); }

    const EsercizioUgualeDiverso &Esercizio() const { return es; }
    FilmatoLodrina *ShockwaveFlash1() const { return case_[0]; }
    FilmatoLodrina *ShockwaveFlash2() const { return case_[1]; }

  protected:
    void Genera() override;
    void InizioEsercizio() override { es.ContaFrasi = 0; }
    void AzzeraContaFrasi() override { es.ContaFrasi = 0; }
    void MostraCompletamento(int Index) override;
    bool PremioPrimaDelSuono() const override { return true; }

  private:
    EsercizioUgualeDiverso es;
    FilmatoLodrina *case_[2] = {};
};
