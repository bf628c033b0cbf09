#pragma once

#include "finestra.h"

#include <QList>

class CasellaFigura;
class QLabel;

// The picker of pictures to colour: four outline drawings of a house; a
// click on one prints it through the print dialog, and the picker stays open
// until "Esci".
class Form1 final : public Finestra {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1)

  public:
    static inline const QString NomeFinestra = QStringLiteral("Form1");
    static constexpr int Figure = 4;

    Form1();
    ~Form1() override;

    // Registers the window with the window manager (once).
    static void Registra();

    void Form_Load() override;
    void Picture1_Click(int Index);
    void mnuEsci_Click();

    CasellaFigura *Picture1(int indice) const { return figure.value(indice); }

  private:
    QList<CasellaFigura *> figure;
    QLabel *Label1 = nullptr;
};
