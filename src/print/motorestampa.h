#pragma once

#include "devmode.h"
#include "geometriastampa.h"

#include <QImage>
#include <QPageLayout>
#include <QString>

class CasellaFigura;
class QWidget;

// Prints a window or a picture as one picture stretched onto the page: the
// window captured as the screen shows it, a picture box's image made its
// picture, the question when the area reaches beyond the sheet, millimetres
// to printer pixels, and one print job of one page per copy, each sent to the
// print system so that a refusal is reported.
class MotoreStampa final {
  public:
    enum class Tipo { Form, PictureBox };

    // The window as it looks now. A null picture after its message when it
    // cannot be read.
    static QImage Legge_Form(QWidget *finestra, QWidget *padre);

    // The picture in the depth the print draws: 24 bits, rows of whole 32-bit
    // words (a 32-bit capture is converted). Null when it cannot be made.
    static QImage Stampabile(const QImage &immagine);

    // The box's current look becomes its picture. A null picture after its
    // message when the box holds no picture that can be printed.
    static QImage PreparaFigura(CasellaFigura *figura, QWidget *padre);

    // Prints copie copies of immagine at area (millimetres from the printable
    // area's corner) on the printer nome with the stored settings. False only
    // when the user cancels at the out-of-sheet question; a failure is
    // reported and counts as printed.
    static bool StampaOggetto(const QImage &immagine, Tipo tipo, const QString &nome,
                              const DevMode &impostazioni, int copie,
                              const GeometriaStampa::Area &area, const QString &documento,
                              QWidget *padre);

    // Every message of the print dialog and its engine: stop icon, OK, and the
    // title " Errore in frmStampaFPB/" followed by the procedure's name.
    static void Errore(QWidget *padre, const QString &testo, const QString &procedura);

    // A text of the print dialog's section of the language file, or the
    // Italian text when the file has none.
    static QString TestoStampa(const QString &chiave, const char *predefinito);
    static const char *const Ferma; // a stopped printer, %1 its name

    // A number as the messages write it: a blank before it unless negative.
    static QString Numero(qint64 n);

  private:
    static void StampaCopie(const QImage &immagine, Tipo tipo, const QString &nome,
                            const QPageLayout &pagina, QSize foglio, int copie,
                            const GeometriaStampa::Area &area, const QString &documento,
                            QWidget *padre);
};
