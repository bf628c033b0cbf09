#include "codacups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QLoggingCategory>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cups/cups.h>

Q_LOGGING_CATEGORY(lcCodaCups, "velmorandi.print.cups")

namespace {

// The print system's library is loaded the first time something is printed,
// so starting the program does not pay for it.
struct LibreriaCups {
    decltype(&cupsPrintFile) stampaFile = nullptr;
    decltype(&cupsLastErrorString) ultimoErrore = nullptr;
    decltype(&cupsAddOption) aggiungiOpzione = nullptr;
    decltype(&cupsFreeOptions) liberaOpzioni = nullptr;

    LibreriaCups()
    {
        QLibrary libreria(QStringLiteral("cups"), 2);
        if (!libreria.load()) {
            qCWarning(lcCodaCups) << "the CUPS library cannot be loaded:" << libreria.errorString();
            return;
        }
        stampaFile = reinterpret_cast<decltype(stampaFile)>(libreria.resolve("cupsPrintFile"));
        ultimoErrore =
            reinterpret_cast<decltype(ultimoErrore)>(libreria.resolve("cupsLastErrorString"));
        aggiungiOpzione =
            reinterpret_cast<decltype(aggiungiOpzione)>(libreria.resolve("cupsAddOption"));
        liberaOpzioni =
            reinterpret_cast<decltype(liberaOpzioni)>(libreria.resolve("cupsFreeOptions"));
    }
    bool pronta() const { return stampaFile && ultimoErrore && aggiungiOpzione && liberaOpzioni; }
};

const LibreriaCups &cups()
{
    static const LibreriaCups libreria;
    return libreria;
}

} // namespace

CodaCups::Esito CodaCups::Cerca(const QString &nome, QPrinterInfo *info)
{
    *info = nome.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(nome);
    if (info->isNull())
        return Esito::NessunaStampante;
    if (info->state() == QPrinter::Error || info->state() == QPrinter::Aborted)
        return Esito::StampanteFerma;
    return Esito::Pronta;
}

QPageSize CodaCups::CartaPredefinita(const QPrinterInfo &info)
{
    const QPageSize carta = info.defaultPageSize();
    return carta.isValid() ? carta : QPageSize(QPageSize::A4);
}

QPageLayout CodaCups::Pagina(QPrinter &stampante, const QPageSize &carta,
                             QPageLayout::Orientation orientamento)
{
    // The printer names the paper its own way and reports the margins it
    // cannot print on the upright sheet. Qt's own page layout keeps a
    // 10 pt inset where the printer reports none, and does not turn the
    // margins with a landscape page.
    stampante.setPageSize(carta.isValid() ? carta : CartaPredefinita(QPrinterInfo(stampante)));
    stampante.setPageOrientation(QPageLayout::Portrait);
    const QPageLayout verticale = stampante.pageLayout();
    QMarginsF m = verticale.minimumMargins();
    // A landscape page is printed turned a quarter to the left: its top edge
    // runs up the sheet's left side.
    if (orientamento == QPageLayout::Landscape)
        m = QMarginsF(m.bottom(), m.left(), m.top(), m.right());
    return QPageLayout(verticale.pageSize(), orientamento, m, verticale.units(), m);
}

QPageLayout CodaCups::Pagina(const QPrinterInfo &info, const QPageSize &carta,
                             QPageLayout::Orientation orientamento)
{
    if (info.isNull())
        return QPageLayout();
    QPrinter stampante(info, QPrinter::HighResolution);
    return Pagina(stampante, carta, orientamento);
}

CodaCups::Opzioni CodaCups::OpzioniPagina(const QPageLayout &pagina)
{
    if (!pagina.isValid())
        return {};
    // The paper by the name the printer gives it (a printer's page layout
    // carries the printer's own names), or by its size ("Custom.100x150mm").
    // The orientation is said even for portrait, so that a queue whose
    // default is landscape does not turn an upright page upside down.
    const bool orizzontale = pagina.orientation() == QPageLayout::Landscape;
    return {{"media", pagina.pageSize().key().toUtf8()},
            {"orientation-requested", orizzontale ? "4" : "3"},
            {"copies", "1"}};
}

bool CodaCups::Invia(const QString &coda, const QString &filePdf, const QString &titolo,
                     const Opzioni &opzioni, QString *errore, int *lavoro)
{
    if (!cups().pronta()) {
        if (errore)
            *errore = QCoreApplication::translate("CodaCups", "il sistema di stampa CUPS non è "
                                                              "installato");
        return false;
    }
    // A queue's instance ("PDF/bozza") shares the queue's jobs.
    const QByteArray nome = coda.section(u'/', 0, 0).toLocal8Bit();
    const QByteArray file = QFile::encodeName(filePdf);
    const QByteArray nomeLavoro = titolo.toUtf8();
    cups_option_t *elenco = nullptr;
    int quante = 0;
    for (const auto &[chiave, valore] : opzioni)
        quante = cups().aggiungiOpzione(chiave.constData(), valore.constData(), quante, &elenco);
    const int id = cups().stampaFile(nome.constData(), file.constData(), nomeLavoro.constData(),
                                     quante, elenco);
    cups().liberaOpzioni(quante, elenco);
    if (id == 0) {
        const QString motivo = QString::fromLocal8Bit(cups().ultimoErrore());
        qCWarning(lcCodaCups) << "queue" << coda << "refused the job:" << motivo;
        if (errore)
            *errore = motivo;
        return false;
    }
    qCInfo(lcCodaCups) << "job" << id << "sent to" << coda << "with" << opzioni;
    if (lavoro)
        *lavoro = id;
    return true;
}

CodaCups::Lavoro CodaCups::Stampa(const QString &coda, const QPageLayout &pagina,
                                  const QString &titolo, const Disegno &disegna)
{
    Lavoro lavoro;
    QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/velmorandi-stampa-XXXXXX.pdf"));
    if (!pdf.open()) {
        lavoro.errore = pdf.errorString();
        return lavoro;
    }
    pdf.close();
    {
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf.fileName());
        stampante.setPageLayout(pagina);
        stampante.setDocName(titolo);
        stampante.setCreator(QStringLiteral("Velmorandi"));
        lavoro.disegnato = disegna(&stampante, &lavoro.errore);
    }
    if (!lavoro.disegnato)
        return lavoro;
    Invia(coda, pdf.fileName(), titolo, OpzioniPagina(pagina), &lavoro.errore, &lavoro.id);
    return lavoro;
}
