/*
 * Holds the print steps behind the dialog: error messages titled with a procedure, turning a
 * window capture or a picture box into a 24-bit image, and printing it. StampaOggetto reads the
 * chosen printer's sheet, asks when the area goes past it and may shrink the area. StampaCopie
 * then checks the CUPS queue and sends one job per copy, each drawing the image into the area
 * mapped onto the printable rectangle. A failed copy reports the painter and job results and stops
 * the remaining copies.
 */
#include "motorestampa.h"

#include "casellafigura.h"
#include "codacups.h"
#include "cursoreattesa.h"
#include "lingua.h"
#include "messaggi.h"
#include "stampante.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcMotoreStampa, "velmorandi.print.engine")

namespace {

QString Procedura(MotoreStampa::Tipo tipo)
{
    return tipo == MotoreStampa::Tipo::Form ? u"Print_Form"_s : u"Print_PictureBox"_s;
}

QString Domanda()
{
    return Testo(u"0093"_s) + u"\n"_s + Testo(u"0094"_s) + u"\n"_s + Testo(u"0095"_s) + u"\n\n"_s +
           Testo(u"0096"_s);
}

} // namespace

// %1 is filled with the printer's name; this text is the fallback when the window's language text
// is missing.
const char *const MotoreStampa::Ferma = "La stampante %1 è ferma: non è stato stampato niente. "
                                        "Controlla la stampante e riprova.";

void MotoreStampa::Errore(QWidget *padre, const QString &testo, const QString &procedura)
{
    Messaggi::Mostra(padre, testo, u" Errore in frmStampaFPB/"_s + procedura,
                     QMessageBox::Critical);
}

QString MotoreStampa::TestoStampa(const QString &chiave, const char *predefinito)
{
    return Lingua::TestoFinestra(u"frmStampa"_s, chiave, predefinito);
}

// A space is added before numbers of 0 or more: 5 gives " 5" and -3 gives "-3".
QString MotoreStampa::Numero(qint64 n)
{
    return n < 0 ? QString::number(n) : u" "_s + QString::number(n);
}

QImage MotoreStampa::Stampabile(const QImage &origine)
{
    if (origine.isNull())
        return QImage();
    QImage immagine = origine.convertToFormat(QImage::Format_RGB888);
    const qint64 attesi =
        GeometriaStampa::DimensioneDIB(immagine.depth(), immagine.width(), immagine.height());
    // The converted image must hold exactly the byte count DimensioneDIB gives for its depth and
    // size; a count of zero or any other count returns a null image.
    if (attesi == 0 || immagine.sizeInBytes() != attesi)
        return QImage();
    return immagine;
}

QImage MotoreStampa::Legge_Form(QWidget *finestra, QWidget *padre)
{
    // A null window gives a null image and takes the same message as a failed capture.
    const QImage catturata = finestra ? finestra->grab().toImage() : QImage();
    if (catturata.isNull()) {
        Errore(padre, u"Unable to read the Form.\nR2 = "_s + Numero(0), u"Legge_Form"_s);
        return QImage();
    }
    // Whatever the display's depth (32 bits today), the capture is turned
    // into the 24-bit picture the print draws; that costs a few
    // milliseconds, so it is done once a print starts, not here.
    if (catturata.format() == QImage::Format_Invalid || catturata.depth() > 32) {
        Errore(padre, u"Formato grafico sconosciuto.\n\n"_s + Testo(u"0099"_s), u"Legge_Form"_s);
        return QImage();
    }
    return catturata;
}

QImage MotoreStampa::PreparaFigura(CasellaFigura *figura, QWidget *padre)
{
    // A box whose picture could not be read is found before anything starts.
    QImage immagine;
    // A box without a picture is not captured, so it reaches the message below.
    if (figura && !figura->Picture().isNull())
        immagine = Stampabile(figura->grab().toImage());
    if (immagine.isNull()) {
        Errore(padre, u"Formato grafico sconosciuto.\n\n"_s + Testo(u"0100"_s),
               u"Print_PictureBox"_s);
        return QImage();
    }
    // The converted image replaces the box's picture; figura is not null here, since a null box
    // left immagine null and returned above.
    figura->setPicture(immagine);
    return immagine;
}

bool MotoreStampa::StampaOggetto(const QImage &immagine, Tipo tipo, const QString &nome,
                                 const DevMode &impostazioni, int copie,
                                 const GeometriaStampa::Area &richiesta, const QString &documento,
                                 QWidget *padre)
{
    GeometriaStampa::Area area = richiesta;
    const QPageLayout pagina = Stampante::Pagina(nome, impostazioni);
    const QSize foglio = Stampante::DimensioniFoglio(pagina);
    // After the message it returns true, so the dialog takes the print as finished and closes.
    if (foglio.isEmpty()) {
        // A printer without a usable sheet: said before any question.
        Errore(padre, Testo(u"0098"_s), u"StampaOggetto"_s);
        return true;
    }
    if (GeometriaStampa::OltreIlFoglio(area, foglio.width(), foglio.height())) {
        const auto risposta =
            Messaggi::Mostra(padre, Domanda(), Testo(u"0097"_s), QMessageBox::Question,
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (risposta == QMessageBox::Cancel)
            return false;
        // Yes shrinks the area to the sheet, No prints it as asked, and Cancel has already
        // returned.
        if (risposta == QMessageBox::Yes)
            area = GeometriaStampa::Restringi(area, foglio.width(), foglio.height());
    }
    StampaCopie(immagine, tipo, nome, pagina, foglio, copie, area, documento, padre);
    return true;
}

void MotoreStampa::StampaCopie(const QImage &immagine, Tipo tipo, const QString &nome,
                               const QPageLayout &pagina, QSize foglio, int copie,
                               const GeometriaStampa::Area &area, const QString &documento,
                               QWidget *padre)
{
    const QString procedura = Procedura(tipo);
    // A count of zero or less sends no job.
    if (copie <= 0)
        return;
    QPrinterInfo info;
    switch (CodaCups::Cerca(nome, &info)) {
    case CodaCups::Esito::NessunaStampante:
        Errore(padre, Testo(u"0098"_s), procedura);
        return;
    case CodaCups::Esito::StampanteFerma:
        Errore(padre, TestoStampa(u"TestoStampanteFerma"_s, Ferma).arg(nome), procedura);
        return;
    case CodaCups::Esito::Pronta:
        break;
    }
    // The wait cursor lasts for every copy.
    const CursoreAttesa clessidra;
    // The conversion is done once and shared by all copies.
    const QImage stampabile = Stampabile(immagine);
    for (int copia = 1; copia <= copie; ++copia) {
        // r1 to r3 record the painter's steps of this copy for the error text.
        int r1 = 0, r2 = 0, r3 = 0;
        const auto disegna = [&](QPrinter *stampante, QString *errore) {
            QPainter painter;
            r1 = painter.begin(stampante) ? 1 : 0;
            if (!r1) {
                *errore = u"QPainter::begin"_s;
                return false;
            }
            // The area in millimetres on the sheet is mapped onto the printable rectangle in the
            // printer's own pixels.
            const QRect dove = GeometriaStampa::InPixel(
                area, foglio.width(), foglio.height(),
                stampante->pageLayout().paintRectPixels(stampante->resolution()).width(),
                stampante->pageLayout().paintRectPixels(stampante->resolution()).height());
            painter.drawImage(dove, stampabile);
            r2 = stampabile.isNull() ? 0 : 1;
            r3 = painter.end() ? 1 : 0;
            return r2 && r3;
        };
        const CodaCups::Lavoro lavoro = CodaCups::Stampa(nome, pagina, documento, disegna);
        // A copy counts only when the drawing succeeded and the queue gave a non-zero job id;
        // otherwise the message goes out and the remaining copies are not sent.
        if (lavoro.disegnato && lavoro.id != 0) {
            qCInfo(lcMotoreStampa) << "copy" << copia << "of" << copie << "is job" << lavoro.id;
            continue;
        }
        const QString cosa = tipo == Tipo::Form ? u"Il Form non viene stampato."_s
                                                : u"Il PictureBox non viene stampato."_s;
        QString testo = cosa + u"\nR1 = "_s + Numero(r1) + u"\nR2 = "_s + Numero(r2) +
                        u"\nR3 = "_s + Numero(r3) + u"\nR4 = "_s + Numero(lavoro.id);
        if (!lavoro.errore.isEmpty())
            testo += u"\n\n"_s + lavoro.errore;
        Errore(padre, testo, procedura);
        return;
    }
}
