#pragma once

#include "finestra.h"

#include <QList>

class CasellaTasti;
class Immagine;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTimer;
class VoceMenu;

// The controls of the main menu as it is designed: the nine entries with
// their pictures, the user list, the scanning timer and key boxes, the font
// sample and the menu bar, in the window's control order. FormMenu gives them
// their behaviour.
class DisegnoMenu : public Finestra {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DisegnoMenu)

  public:
    static constexpr int NumeroVoci = 9;
    static constexpr int VoceEsci = 8;

    VoceMenu *Command1(int indice) const { return voci.value(indice); }
    Immagine *Image1(int indice) const { return immagini.value(indice); }
    QComboBox *Combo1() const { return combo; }
    QTimer *Timer1() const { return timer; }
    CasellaTasti *PictureScansioneManuale() const { return casellaManuale; }
    CasellaTasti *PictureScansioneAutomatica() const { return casellaAutomatica; }
    QLabel *LabelDimensionaFont() const { return campione; }
    QAction *mnuConfigura() const { return voceConfigura; }
    QAction *mnuEserciziEseguiti() const { return voceEserciziEseguiti; }
    QMenu *mnuInfo() const { return menuInfo; }
    QAction *mnuDocum() const { return voceDocum; }
    QAction *mnuAbout() const { return voceAbout; }
    QMenu *mnuLanguages() const { return menuLingue; }
    const QList<QAction *> &mnuLanguage() const { return vociLingua; }

  protected:
    DisegnoMenu(const QString &nome, QWidget *parent);

    // Adds the language item n (> 0) to the language menu.
    QAction *AggiungiVoceLingua(int n);

    QList<VoceMenu *> voci;
    QList<Immagine *> immagini;
    QComboBox *combo = nullptr;
    QTimer *timer = nullptr;
    CasellaTasti *casellaManuale = nullptr;
    CasellaTasti *casellaAutomatica = nullptr;
    QLabel *campione = nullptr;
    QAction *voceConfigura = nullptr;
    QAction *voceEserciziEseguiti = nullptr;
    QMenu *menuInfo = nullptr;
    QAction *voceDocum = nullptr;
    QAction *voceAbout = nullptr;
    QMenu *menuLingue = nullptr;
    QList<QAction *> vociLingua;

  private:
    void CreaVoci();
    void CreaScansione();
    void CreaBarraMenu();
};
