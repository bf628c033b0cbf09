#pragma once

#include <QObject>
#include <QString>

class FormConfigura;
class QFrame;
class QLabel;
struct Impostazioni;

// One page of the configuration window: the frame shown under its tab and
// the controls on it. Pages show the settings in their controls and write
// every choice into the settings in memory at once.
class PaginaConfigura : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaginaConfigura)

  public:
    // The page's frame is made at once; the controls on it by CreaControlli,
    // which the window calls in its control order.
    PaginaConfigura(FormConfigura *finestra, const QString &nomeFrame);
    ~PaginaConfigura() override;

    QFrame *Frame() const { return frame; }

    virtual void CreaControlli() = 0;
    // Shows the settings in the page's controls; never changes a setting.
    virtual void ImpostaConfigurazioni() = 0;
    // The window's writing has a new size (in points).
    virtual void CaratteriCambiati(double punti) { Q_UNUSED(punti) }

  protected:
    FormConfigura *Finestra() const { return finestra; }
    static Impostazioni &Imp();

    // A lettering sample: the font and size of the sentences, the text
    // colour on the text background, its caption in capitals for "maiuscolo"
    // and in small letters otherwise (caption: the sample's own caption).
    static void MostraEsempio(QLabel *esempio, const QString &caption);
    // The sample's own caption as the language texts left it.
    static QString CaptionEsempio(QLabel *esempio);

    // The background of a control (a push button's face, the background of
    // anything else), with black or white writing, whichever reads better.
    static void ImpostaSfondo(QWidget *controllo, const QColor &colore);

  private:
    FormConfigura *finestra;
    QFrame *frame;
};
