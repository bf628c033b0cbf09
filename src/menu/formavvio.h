#pragma once

#include "finestra.h"

#include <QIcon>
#include <QImage>

class Immagine;
class IconaAnticipata;
class EtichettaAnticipata;
class QLabel;
class QPainter;
class QPushButton;

// The start window: the title, a picture and the start button on a
// background that fades from almost white at the top to blue at the bottom.
// Its button opens the main menu and closes the window.
class FormAvvio final : public Finestra {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormAvvio)

  public:
    static inline const QString NomeFinestra = QStringLiteral("FormAvvio");

    explicit FormAvvio(QWidget *parent = nullptr);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    void Command1_Click();

    // The background drawn on activation, which stays through repaints: the
    // height in 256 bands, band i in (255 - i, 255 - i, 255), the lowest band
    // left in the window's own background colour. zona limits the drawing.
    static void DisegnaSfumatura(QPainter &painter, const QSize &dimensione, const QColor &sfondo,
                                 const QRect &zona);
    static QImage Sfumatura(const QSize &dimensione, const QColor &sfondo);
    // The size the background was drawn for (empty before the activation).
    QSize DimensioneSfondo() const { return sfondo; }

    EtichettaAnticipata *Label2(int indice) const { return indice == 0 ? titolo : sottotitolo; }
    Immagine *Image1() const { return immagine; }
    QPushButton *Command1() const { return pulsante; }
    // The start button's icon, drawn ahead for the button's icon size.
    const IconaAnticipata *IconaCommand1() const { return iconaPulsante; }

  protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    void DisegnaSfondo();
    void ImpostaCaratteri();

    EtichettaAnticipata *titolo = nullptr;
    EtichettaAnticipata *sottotitolo = nullptr;
    Immagine *immagine = nullptr;
    QPushButton *pulsante = nullptr;
    // Kept here too, so that its engine lives as long as the window.
    QIcon icona;
    IconaAnticipata *iconaPulsante = nullptr;
    QSize sfondo;
};
