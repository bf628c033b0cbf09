#pragma once

#include "finestra.h"

class Immagine;
class QLabel;
class QPushButton;

// The About window: who made the program, the terms of use, the credits of
// the current language file, and a picture that opens the terms of use. Its
// button returns to the main menu.
class FormInfo final : public Finestra {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormInfo)

  public:
    static inline const QString NomeFinestra = QStringLiteral("FormInfo");

    explicit FormInfo(QWidget *parent = nullptr);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    void Image1_Click();
    void Command1_Click();

    // The program's credit line and the terms-of-use notice.
    static QString TestoAutori();
    static QString TestoCondizioni();
    // The credits of the language file: keys "9996" to "9999", each text
    // that is not empty followed by a line break.
    static QString CreditiLingua();

    QLabel *Label1() const { return autori; }
    QLabel *Label2() const { return vuota; }
    QLabel *Label3() const { return condizioni; }
    QLabel *Label4() const { return crediti; }
    Immagine *Image1() const { return immagine; }
    QPushButton *Command1() const { return chiudi; }

  private:
    void ImpostaCaratteri();

    QLabel *autori = nullptr;
    QLabel *vuota = nullptr;
    QLabel *condizioni = nullptr;
    QLabel *crediti = nullptr;
    Immagine *immagine = nullptr;
    QPushButton *chiudi = nullptr;
};
