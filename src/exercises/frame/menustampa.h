#pragma once

#include <QString>

#include <functional>

class Finestra;
class QAction;
class QMenu;

// The print menu of every exercise window: "veloce" prints the window as it
// looks; "con opzioni" opens the print dialog on a landscape or a portrait
// sheet; the picture item opens the picker of pictures to colour. The dialog
// and the picker are modal: when they close, the window's activation runs
// again (the exercise restarts); the quick print leaves the exercise as it is.
class MenuStampa final {
  public:
    // How the window makes its menus and items (so they are its controls).
    using CreaMenu =
        std::function<QMenu *(QMenu *genitore, const QString &nome, const QString &caption)>;
    using CreaVoce =
        std::function<QAction *(QMenu *menu, const QString &nome, const QString &caption)>;

    // Builds "&Stampa" on the window's menu bar; voceFigura is the picture
    // item's name ("mnuCol" or "mnuPag").
    static void Crea(Finestra *finestra, const QString &voceFigura, const CreaMenu &menu,
                     const CreaVoce &voce);

    static void mnuStEserc_Click(Finestra *finestra);
    static void mnuStOr_Click(Finestra *finestra);
    static void mnuStVer_Click(Finestra *finestra);
    static void mnuCol_Click(Finestra *finestra); // mnuPag_Click in most windows
};
