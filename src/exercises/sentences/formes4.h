#pragma once

#include "eserciziocolora.h"
#include "formesercizio.h"

class FilmatoLodrina;
class QLabel;
class TestoAdattato;

// "Colora la lodrina": a grey house and six sentences that say how to colour
// its parts. By mouse the pupil clicks the parts through the one colour cycle
// of the house and checks with Command1(0); Command1(1) starts the next
// exercise. By switch the current part is outlined, one key or the timer
// steps its colour and the other key checks it.
class FormEs4 final : public FormEsercizio {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormEs4)

  public:
    FormEs4();
    ~FormEs4() override;

    void Form_Resize() override;
    void ApriFileLodrine() override;
    void TrovaColoreScansione() override;

    // The outline of the current part in the highlight colour, or back to black.
    void ColoraContorno();
    void DeColoraContorno();

    const EsercizioColora &Esercizio() const { return es; }
    FilmatoLodrina *ShockwaveFlash1() const { return casa; }
    QLabel *Label2() const { return istruzione; }
    QString ColoreScansione() const { return coloreScansione; }

    static constexpr int Verifica = 0;
    static constexpr int Avanti = 1;
    static inline const QString Grigio = QStringLiteral("CCCCCC");
    static inline const QString Nero = QStringLiteral("000000");

  protected:
    void Genera() override;
    void InizioEsercizio() override { es.FrasiFatte = 0; }
    void PrimaDelNuovoLivello() override;

    void Command1_Click(int Index) override;
    void PassoAvanti() override;
    void PassoIndietro() override;
    void PassoFreccia(int KeyCode) override;
    void Seleziona() override;

  private:
    void ShockwaveFlash1_FSCommand(const QString &command, const QString &args);
    void ImpostaColori();
    void DipingiParte(int parte);
    void DipingiContorno(int parte, const QString &colore);
    void Applica(const EsercizioColora::Esito &esito);
    void Mostra();

    EsercizioColora es;
    FilmatoLodrina *casa = nullptr;
    QLabel *istruzione = nullptr;
    TestoAdattato *istruzioneAdattata = nullptr;
    QString coloreScansione;
    int contornoDipinto = 0; // the part whose outline the movie shows in the highlight colour
    QString testoMostrato;
};
