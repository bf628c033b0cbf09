/*
 * Prints a window's current look on the default print queue with no dialog. The queue is looked up
 * first, and a missing or stopped queue ends the print with a warning. Then the window is captured
 * and converted to the print depth. A drawing function that places the picture on the queue's own
 * page is handed to CodaCups::Stampa. The print counts as done only when the page was drawn and
 * the print system gave a nonzero job number; anything else is reported with the reason it gave.
 */
#include "stampaveloce.h"

#include "codacups.h"
#include "lingua.h"
#include "messaggi.h"
#include "motorestampa.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcStampaVeloce, "velmorandi.print.quick")

namespace {

void Avviso(QWidget *padre, const QString &testo)
{
    Messaggi::Mostra(padre, testo, QString(), QMessageBox::Warning);
}

// The picture at the screen's size (96 pixels to the inch) from the printable
// area's corner, made smaller to fit that area when it is larger.
QRect Posto(const QImage &immagine, const QPrinter *stampante)
{
    const QRect area = stampante->pageLayout().paintRectPixels(stampante->resolution());
    // Printer pixels per screen pixel: at 600 dpi k is 6.25, so an 800 x 600 window becomes 5000 x
    // 3750 printer pixels before any fitting.
    const double k = stampante->resolution() / 96.0;
    QSizeF dimensione(immagine.width() * k, immagine.height() * k);
    // The picture is shrunk only when one of its sides exceeds the area, keeping its proportions;
    // a smaller picture is never enlarged.
    if (dimensione.width() > area.width() || dimensione.height() > area.height())
        dimensione.scale(area.size(), Qt::KeepAspectRatio);
    return QRect(QPoint(0, 0), dimensione.toSize());
}

} // namespace

bool StampaVeloce::Stampa(QWidget *finestra)
{
    QPrinterInfo info;
    // An empty name asks for the default queue; in the stopped case the message reads the name
    // from the info filled in here.
    switch (CodaCups::Cerca(QString(), &info)) {
    case CodaCups::Esito::NessunaStampante:
        Avviso(finestra,
               MotoreStampa::TestoStampa(u"TestoNessunaStampante"_s,
                                         "Non è installata nessuna stampante predefinita: "
                                         "la finestra non è stata stampata."));
        return false;
    case CodaCups::Esito::StampanteFerma:
        Avviso(finestra, MotoreStampa::TestoStampa(u"TestoStampanteFerma"_s, MotoreStampa::Ferma)
                             .arg(info.printerName()));
        return false;
    case CodaCups::Esito::Pronta:
        break;
    }
    // The window is both what is captured and the parent of any message; Legge_Form shows its own
    // message before giving a null picture.
    const QImage immagine = MotoreStampa::Stampabile(MotoreStampa::Legge_Form(finestra, finestra));
    if (immagine.isNull())
        return false;
    // The queue's own paper, or the one the user chose for it.
    const QPageLayout pagina = CodaCups::Pagina(info, QPageSize(), QPageLayout::Portrait);
    // CodaCups::Stampa calls this with the printer; a false return, with errore naming the step
    // that failed, means the page was not drawn.
    const auto disegna = [&immagine](QPrinter *stampante, QString *errore) {
        QPainter painter;
        if (!painter.begin(stampante)) {
            *errore = u"QPainter::begin"_s;
            return false;
        }
        painter.drawImage(Posto(immagine, stampante), immagine);
        return painter.end();
    };
    const CodaCups::Lavoro lavoro =
        CodaCups::Stampa(info.printerName(), pagina, finestra->windowTitle(), disegna);
    // A drawn page is not enough: job id 0 means the queue did not take the job.
    if (lavoro.disegnato && lavoro.id != 0) {
        qCInfo(lcStampaVeloce) << "window" << finestra->objectName() << "is job" << lavoro.id;
        return true;
    }
    Avviso(finestra, MotoreStampa::TestoStampa(u"TestoStampaRifiutata"_s,
                                               "La stampante %1 non ha accettato la stampa (%2). "
                                               "Controlla la stampante e riprova.")
                         .arg(info.printerName(), lavoro.errore));
    return false;
}
