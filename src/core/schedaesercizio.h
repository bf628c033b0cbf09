#pragma once

#include <QList>
#include <QString>

// What sets one exercise window apart in the frame that all eight share: its
// levels and thresholds, its controls, and the few steps of loading and
// activation that only some windows take.
struct SchedaEsercizio final {
    enum class Testo { Label1, Text1 }; // the exercise's text control
    enum class Passaggio { A, B };      // hover colours: A skips the hovered button
    enum class MomentoScansione {       // where activation arms the scanning
        DopoMenuLivelli,                // right after the level menu (most windows)
        DopoPannelli,                   // after the status bar ("Uguali - 2°")
        DopoStriscia,                   // after the picture strip ("Uguali - 1°")
    };

    // A control array hidden when the window loads.
    struct Gruppo {
        QString nome;
        int numero = 0; // members 0..numero-1
    };

    QString Finestra;   // "FormEs1"
    int VoceMenu = 0;   // the main menu's entry
    QString ChiaveNome; // key of the name written into the results ("0065")

    int LivelloMassimo = 1;
    int SogliaPromozione = 1;
    int SogliaRetrocessione = 5;

    int NumeroPulsanti = 1;    // Command1(0..NumeroPulsanti-1)
    int PulsanteAvanti = 0;    // the button that moves on
    int PulsantiScansione = 1; // Command1(0..n-1) coloured and scanned by the frame
    Testo ControlloTesto = Testo::Label1;
    QString PosizioneScansione; // name of the window's scanning position
    Passaggio VariantePassaggio = Passaggio::A;
    QString MenuFigura; // "mnuCol" or "mnuPag"
    QList<Gruppo> NascostiAlCaricamento;

    // Activation steps that only some windows take.
    bool TogliImmaginiRisposte = false; // Command1(0) and (1) lose their pictures
    bool RiquadroSingolo = false;       // Shape1: highlight colour, hidden
    bool RiquadriParti = false;         // Shape1(i): highlight colour, hidden; hover hides them
    bool PuntatoreImmagini = false;     // Image1 pictures follow the pointer setting
    bool SvuotaTesto = false;           // the text control is emptied
    QString ChiaveIstruzioni;           // instructions in Label1 in mouse mode
    QString ChiaveIstruzioniScansione;  // ... in the scanning modes
    MomentoScansione Scansione = MomentoScansione::DopoMenuLivelli;
    bool ElaboraPrimaDelTimer = false; // pending events processed before the timer starts
    bool TrovaColoreScansione = false; // the window's highlight colour for the movies
    bool AzzeraPosizione = false;      // scanning position 0 on activation
    bool EvidenziaPrimo = false;       // Command1(0) highlighted on activation
    bool StrisciaSopraBarra = false;   // Picture1 placed above the status bar
    bool ApriFileNellaGenera = false;  // the movies are loaded by GeneraEsercizio
};
