#pragma once

#include "finestra.h"

#include <array>

class PaginaColoriLodrine;
class PaginaConfigura;
class PaginaFontColori;
class PaginaInput;
class PaginaScelteDidattiche;
class PaginaSuoni;
class PaginaUtenti;
class QAction;
class QLabel;
class QTabBar;
class StileIndicatori;

// The configuration window: edits the current user's settings and switches
// between users. Six pages under a tab strip; every choice changes the
// settings in memory at once, and leaving the window saves them to the
// current user's file and shows the menu again.
class FormConfigura final : public Finestra {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormConfigura)

  public:
    static inline const QString NomeFinestra = QStringLiteral("FormConfigura");
    static constexpr int LarghezzaTwips = 12000;
    static constexpr int AltezzaTwips = 8400;
    static constexpr int NumeroPagine = 6;

    explicit FormConfigura(QWidget *parent = nullptr);
    ~FormConfigura() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    // Shows the settings in the controls; it never changes a setting.
    void ImpostaConfigurazioni();
    // Hides the six page frames.
    void NascondiFrame();
    // Redraws the preview house and the house-colour slot captions.
    void PreparaLodrina();

    // Saves the current user's settings; a failure is told to the user and
    // the program goes on. Returns false on failure.
    bool SalvaImpostazioni();
    // Label4 shows the current user.
    void MostraUtente();

    // A control of the window at a design place in twips (for the pages).
    template <class T>
    T *CreaControllo(const QString &nome, int left, int top, int width, int height, int indice = -1,
                     QWidget *contenitore = nullptr)
    {
        return Crea<T>(nome, left, top, width, height, indice, contenitore);
    }

    // True once "Esci" was chosen: the window is being left.
    bool InUscita() const { return uscita; }

    // The page under tab n (1 to 6).
    PaginaConfigura *Pagina(int n) const;

  private:
    void CreaControlli();
    void TabStrip1_Click();
    void mnuEsci_Click();
    void ScalaCaratteri();

    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QTabBar *TabStrip1 = nullptr;
    QAction *mnuEsci = nullptr;

    PaginaUtenti *paginaUtenti = nullptr;
    PaginaColoriLodrine *paginaLodrine = nullptr;
    PaginaScelteDidattiche *paginaScelte = nullptr;
    PaginaFontColori *paginaFont = nullptr;
    PaginaSuoni *paginaSuoni = nullptr;
    PaginaInput *paginaInput = nullptr;
    std::array<PaginaConfigura *, NumeroPagine> pagine{};

    StileIndicatori *stile = nullptr;
    // The current user when the window was opened.
    QString utenteIniziale;
    bool uscita = false;
    double puntiBase = 9.0;
    double puntiAttuali = 0.0;
};
