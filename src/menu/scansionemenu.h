#pragma once

#include <QList>
#include <QPointer>

#include <functional>

class CasellaTasti;
class QTimer;
class VoceMenu;

// The switch scanning of the main menu: where the highlight is, how the
// timer and the two key boxes are set up for the current user's input mode,
// and what each key and each tick does. Selecting an entry is handed back to
// the menu.
class ScansioneMenu final {
  public:
    struct Controlli {
        QList<VoceMenu *> voci;
        QTimer *timer = nullptr;
        CasellaTasti *manuale = nullptr;
        CasellaTasti *automatica = nullptr;
    };

    ScansioneMenu(const Controlli &controlli, std::function<void(int)> seleziona);

    int Voce = 0;

    // Sets the scanning up for the current user; coloreFinestra is the
    // background the visible key box takes.
    void Imposta(const QColor &coloreFinestra);

    void TastoManuale(int KeyCode);
    void PressioneAutomatica(int KeyAscii);
    void RilascioAutomatico(int KeyCode);
    void Tick();

  private:
    void Colora(int voce, double coloreVB);
    void Avanti();
    void Indietro();
    void Seleziona();

    Controlli c;
    std::function<void(int)> seleziona;
};
