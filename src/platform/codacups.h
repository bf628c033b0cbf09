#pragma once

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <utility>

class QPrinter;
class QPrinterInfo;

// The print system: finding a printer and handing it a finished PDF document
// as one job, so that a queue that refuses the job is reported instead of
// being taken for success.
class CodaCups final {
  public:
    enum class Esito { Pronta, NessunaStampante, StampanteFerma };

    // The printer to use: the named queue, or the default printer when nome is
    // empty. NessunaStampante when there is none, StampanteFerma when it is
    // stopped (its jobs would wait unprinted).
    static Esito Cerca(const QString &nome, QPrinterInfo *info);

    // The paper a queue prints on when nothing else is asked: its own
    // default, or the one the user chose for it with lpoptions; A4 when it
    // names none.
    static QPageSize CartaPredefinita(const QPrinterInfo &info);

    // The page stampante (a printer object of a queue) prints on: carta, or
    // the queue's CartaPredefinita when carta is not valid, turned as
    // orientamento says, with its margins where the area the printer can
    // print begins (none on a queue that prints to the edges). stampante is
    // left on that paper, upright.
    static QPageLayout Pagina(QPrinter &stampante, const QPageSize &carta,
                              QPageLayout::Orientation orientamento);
    // The same for a queue, through a printer object of its own; invalid for
    // a printer that is not known.
    static QPageLayout Pagina(const QPrinterInfo &info, const QPageSize &carta,
                              QPageLayout::Orientation orientamento);

    // What a job tells the queue besides its document, as name and value.
    using Opzioni = QList<std::pair<QByteArray, QByteArray>>;

    // The options that make every queue print a page as it was laid out: its
    // paper, its orientation, and one copy (each copy is a job of its own).
    // A queue given no options prints on its own default paper and turns the
    // page as its own defaults say.
    static Opzioni OpzioniPagina(const QPageLayout &pagina);

    // False with the print system's own reason when the queue refuses the job
    // (queue missing, not accepting jobs, print system not running).
    static bool Invia(const QString &coda, const QString &filePdf, const QString &titolo,
                      const Opzioni &opzioni, QString *errore, int *lavoro = nullptr);

    // What became of one job drawn and sent by Stampa.
    struct Lavoro {
        bool disegnato = false; // the drawing was finished; a job not drawn is not sent
        int id = 0;             // the print system's job number; 0 when it was refused
        QString errore;         // why it was not drawn or not accepted
    };
    using Disegno = std::function<bool(QPrinter *stampante, QString *errore)>;

    // Draws one document on pages laid out as pagina (at the printer's high
    // resolution) and sends it to the queue as one job named titolo, on
    // pagina's paper and in its orientation.
    static Lavoro Stampa(const QString &coda, const QPageLayout &pagina, const QString &titolo,
                         const Disegno &disegna);
};
