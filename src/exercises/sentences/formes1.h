#pragma once

#include "esercizioverofalso.h"
#include "formconpremio.h"

class FilmatoLodrina;

// "Vero o falso": one house and one sentence about it; the pupil says whether
// the sentence is true (Command1(0)) or false (Command1(1)) and moves on with
// Command1(2). One house serves four sentences.
class FormEs1 final : public FormConPremio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormEs1)

  public:
    FormEs1();
    ~FormEs1() override;

    int PulsanteGiusto() const override { return es.RispostaEsatta; }

    const EsercizioVeroFalso &Esercizio() const { return es; }
    FilmatoLodrina *ShockwaveFlash1() const { return casa; }

  protected:
    void Genera() override;
    void InizioEsercizio() override { es.ContaFrasi = 0; }
    void AzzeraContaFrasi() override { es.ContaFrasi = 0; }

  private:
    EsercizioVeroFalso es;
    FilmatoLodrina *casa = nullptr;
};
