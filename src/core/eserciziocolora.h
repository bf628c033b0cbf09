#pragma once

#include <QString>

#include <array>

// "Colora la lodrina" without its window: a grey house, six sentences (one
// per coloured part) saying which colour each part has or has not, the one
// colour cycle of the house, and the checks, by mouse and by switch.
//
// Levels 1 to 3 present one sentence at a time and check the current part;
// levels 4 to 6 show all six at once: the mouse checks the whole house, the
// switches check one outlined part after another. Sentences are built from the
// program's sentence stems and the current user's colour names and keep their
// letter case, except with the "maiuscolo" lettering (all capitals).
//
// The window paints what this state says: the fill of the part a click or a
// step returns, Testo in its text box, the outline of Contorno, the two
// buttons' states.
class EsercizioColora final {
  public:
    static constexpr int LivelloMassimo = 6;
    static constexpr int Parti = 6;     // the coloured parts 1..6
    static constexpr int Concluso = 99; // ColoreCorrente of a finished exercise in scanning

    enum class Suono { Nessuno, Si, No };

    // What a check did: the counts to add, the one sound to play.
    struct Esito {
        int Esatte = 0;
        int Errori = 0;
        Suono suono = Suono::Nessuno;
        bool Finito = false;         // the exercise has just been solved
        bool NuovoEsercizio = false; // the finished exercise was selected: start the next one

        bool operator==(const Esito &altro) const = default;
    };

    // Elements 1..6: the colour row the sentence of part i is about; 7 and 8:
    // smoke and clouds shown (1) or hidden (0).
    std::array<int, 9> ColoreFrase{};
    // (i, 0): part i still open; (i, j), j = 1..4: colour row j satisfies the
    // sentence of part i. Row 0 is not used.
    std::array<std::array<bool, 5>, Parti + 1> ColoriValidi{};
    // The colour row given to part i; 0 while it is grey.
    std::array<int, Parti + 1> ColoreDato{};
    // (i, 0): the sentence of part i; (i, 1): "fatta" once presented.
    std::array<std::array<QString, 2>, 9> Frasi;
    QString Frase; // the clause just composed
    int ParteCorrente = 0;
    int ColoreCorrente = 0; // the house's one colour cycle: 0, then 1..4; Concluso
    int FrasiFatte = 0;     // parts judged right

    int Livello = 1;
    QString Testo;                  // the sentences shown, lines ended by CR LF
    int Contorno = 0;               // the part outlined while scanning; 0 none
    bool VerificaAbilitata = true;  // the check button
    bool AvantiAbilitato = false;   // the new-exercise button
    bool AvantiEvidenziato = false; // scanning: the highlight is on the new-exercise button
    bool Finito = false;

    // A new exercise at the level: every part grey and open, the cycle back to
    // the start, smoke and clouds drawn, then the six sentences drawn and
    // presented. scansione: the switches drive it (one outlined part at a
    // time); maiuscolo: the sentences in capitals.
    void Genera(int livello, bool scansione, bool maiuscolo);

    // The steps of Genera, in their order.
    void ImpostaColori();
    void ScriviFrase();
    void ComponiFrasePositiva();
    void ComponiFraseNegativa();
    void PresentaFrasi();
    void PresentaFraseUnica();
    void PresentaUnaPerVolta();

    // Mouse: a click on part n (the movie's message) advances the cycle and
    // gives an open part its colour. Returns the part to repaint, 0 for none.
    int ClicParte(int n);
    // Mouse: the check button.
    Esito Verifica();

    // Switches: the colour step of the current part. Returns the part to
    // repaint, 0 for none.
    int PassoColore();
    // Switches: the select key.
    Esito Seleziona();
    // The outline taken back (a level chosen in the menu).
    void DeColoraContorno() { Contorno = 0; }

    bool Aperta(int parte) const;
    // The part's colour satisfies its sentence.
    bool Giusta(int parte) const;
    bool Scansione() const { return scansione; }

  private:
    void ScriviFrasi(int tipo);
    bool Presentata(int parte) const;
    Esito VerificaFrase();
    bool GiudicaParte(int p, Esito &esito);
    Esito VerificaCasa();
    void Conclude();

    bool scansione = false;
    bool maiuscolo = false;
};
