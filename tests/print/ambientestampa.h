#pragma once

// The program's state for the printing tests: a temporary data home, the
// build's data folder, the Italian texts, a recorder that answers every
// message box, a window and a picture box to print, and the pages that the
// cups-pdf queue "PDF" writes into $HOME/PDF, read back with pdfinfo and
// pdftoppm.

#include "cartelle.h"
#include "casellafigura.h"
#include "finestra.h"
#include "frmstampa.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "messaggi.h"
#include "programma.h"
#include "stampante.h"
#include "statostampa.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

namespace ambiente {

using namespace Qt::StringLiterals;

// A window to print: a plain area of one colour, with a picture box.
class FinestraProva final : public Finestra {
  public:
    FinestraProva() : Finestra(u"FinestraProva"_s, 12000, 9000)
    {
        ImpostaSfondo(QColor(40, 90, 200));
        figura = Crea<CasellaFigura>(u"Picture1"_s, 600, 600, 284 * 15, 276 * 15, 0);
        QImage nera(284, 276, QImage::Format_RGB888);
        nera.fill(Qt::black);
        figura->setPicture(nera);
    }
    void Form_Activate() override { ++attivazioni; }
    CasellaFigura *figura;
    int attivazioni = 0;
};

struct Mondo {
    QTemporaryDir casa;
    QList<Messaggi::Richiesta> messaggi;
    QList<QMessageBox::StandardButton> risposte; // answers in order; then Ok / Yes
    FinestraProva *finestra = nullptr;

    Mondo()
    {
        QStandardPaths::setTestModeEnabled(true);
        Cartelle::impostaRadici(casa.path(), QStringLiteral(VELMORANDI_DATA_DIR));
        Lingua::Azzera();
        Lingua::ImpostaLinguaCorrente(u"Italiano"_s);
        Programma::Stato().Azzera();
        StatoStampa::Dati() = StatoStampa();
        Messaggi::ImpostaRisponditore([this](const Messaggi::Richiesta &r, QString *) {
            messaggi << r;
            if (!risposte.isEmpty())
                return risposte.takeFirst();
            return (r.pulsanti & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
        GestoreFinestre::Registra(u"FinestraProva"_s, [] { return new FinestraProva; });
        finestra = static_cast<FinestraProva *>(GestoreFinestre::Mostra(u"FinestraProva"_s));
    }
    ~Mondo()
    {
        Messaggi::ImpostaRisponditore({});
        Stampante::ImpostaProprieta({});
        GestoreFinestre::ScaricaTutte();
        QCoreApplication::processEvents();
    }
    Q_DISABLE_COPY_MOVE(Mondo)

    QStringList Testi() const
    {
        QStringList t;
        for (const auto &m : messaggi)
            t << m.titolo + u" | "_s + m.testo;
        return t;
    }
};

inline frmStampa *Dialogo()
{
    return qobject_cast<frmStampa *>(GestoreFinestre::Caricata(frmStampa::NomeFinestra));
}

// Runs azione on the print dialog as soon as StampaFPB has shown it; a
// dialog the action leaves open is closed with "Chiudi". Returns whether the
// dialog was shown at all.
inline bool ConDialogo(const std::function<void()> &apri,
                       const std::function<void(frmStampa *)> &azione)
{
    bool mostrato = false;
    QTimer attesa;
    attesa.setInterval(5);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        frmStampa *d = Dialogo();
        if (!d || !d->isVisible())
            return;
        attesa.stop();
        mostrato = true;
        azione(d);
        if (frmStampa *ancora = Dialogo())
            ancora->cmdChiudi_Click();
    });
    attesa.start();
    apri();
    attesa.stop();
    return mostrato;
}

template <class T> T *Controllo(QWidget *w, const QString &nome)
{
    return w->findChild<T *>(nome);
}

// Clicks "Proprieta'" of the print dialog and runs azione on the printer's
// settings dialog (the toolkit's page setup dialog) once it shows; then
// presses OK there, or Cancel when ok is false. Returns whether it showed.
inline bool ConProprieta(frmStampa *d, const std::function<void(QPageSetupDialog *)> &azione,
                         bool ok = true)
{
    bool mostrato = false;
    QTimer attesa;
    attesa.setInterval(5);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        auto *proprieta = qobject_cast<QPageSetupDialog *>(QApplication::activeModalWidget());
        if (!proprieta || !proprieta->isVisible())
            return;
        attesa.stop();
        mostrato = true;
        azione(proprieta);
        if (ok)
            proprieta->accept();
        else
            proprieta->reject();
    });
    attesa.start();
    Controllo<QPushButton>(d, u"cmdProprieta"_s)->click();
    attesa.stop();
    return mostrato;
}

// The paper list of the page setup dialog (the toolkit names it so).
inline QComboBox *ElencoCarte(QPageSetupDialog *proprieta)
{
    return proprieta->findChild<QComboBox *>(u"pageSizeCombo"_s);
}

// The paper the page setup dialog shows: its name in the paper list and
// its sides, in the dialog's units, as they stand on the page.
inline QString CartaMostrata(QPageSetupDialog *proprieta)
{
    const auto lato = [proprieta](const QString &nome) {
        return QString::number(std::lround(proprieta->findChild<QDoubleSpinBox *>(nome)->value()));
    };
    return ElencoCarte(proprieta)->currentText() + u" "_s + lato(u"pageWidth"_s) + u" x "_s +
           lato(u"pageHeight"_s);
}

// Picks carta in the page setup dialog as the user would: by its name in
// the paper list, or as "Custom" with its sides typed in (millimetres,
// upright).
inline void ScegliCarta(QPageSetupDialog *proprieta, const QPageSize &carta)
{
    QComboBox *elenco = ElencoCarte(proprieta);
    int personalizzata = -1;
    for (int i = 0; i < elenco->count(); ++i) {
        const QVariant dato = elenco->itemData(i);
        if (!dato.isValid()) {
            personalizzata = i;
        } else if (dato.value<QPageSize>().key() == carta.key()) {
            elenco->setCurrentIndex(i);
            return;
        }
    }
    elenco->setCurrentIndex(personalizzata);
    const QSizeF mm = carta.size(QPageSize::Millimeter);
    proprieta->findChild<QDoubleSpinBox *>(u"pageWidth"_s)->setValue(mm.width());
    proprieta->findChild<QDoubleSpinBox *>(u"pageHeight"_s)->setValue(mm.height());
}

// ---- the pages printed through CUPS ------------------------------------------------------

inline QString Esegui(const QString &programma, const QStringList &argomenti, bool *ok = nullptr)
{
    QProcess p;
    p.start(programma, argomenti);
    const bool finito = p.waitForFinished(60000);
    if (ok)
        *ok = finito && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString CartellaPdf()
{
    return QDir::homePath() + u"/PDF"_s;
}

// A job title no other test run uses.
inline QString Titolo(const QString &nome)
{
    return u"Velmorandi%1%2"_s.arg(nome).arg(QCoreApplication::applicationPid());
}

// The PDFs cups-pdf wrote for jobs of that title (it names them after it).
inline QStringList PdfDi(const QString &titolo)
{
    QStringList trovati;
    QDirIterator it(CartellaPdf(), {titolo + u"*.pdf"_s}, QDir::Files);
    while (it.hasNext())
        trovati << it.next();
    trovati.sort();
    return trovati;
}

// Waits until n finished PDFs of that title are there (at most 90 s).
inline QStringList AspettaPdf(const QString &titolo, int n)
{
    QElapsedTimer tempo;
    tempo.start();
    while (tempo.elapsed() < 90000) {
        const QStringList trovati = PdfDi(titolo);
        int pronti = 0;
        for (const QString &f : trovati) {
            bool ok = false;
            Esegui(u"pdfinfo"_s, {f}, &ok);
            pronti += ok ? 1 : 0;
        }
        if (pronti >= n)
            return trovati;
        QTest::qWait(250);
    }
    return PdfDi(titolo);
}

inline void TogliPdf(const QString &titolo)
{
    for (const QString &f : PdfDi(titolo))
        QFile::remove(f);
}

struct Pagine {
    int pagine = 0;
    double larghezza = 0; // mm
    double altezza = 0;
};

inline Pagine InfoPdf(const QString &pdf)
{
    const QString testo = Esegui(u"pdfinfo"_s, {pdf});
    Pagine p;
    p.pagine = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(testo).captured(1).toInt();
    const auto m = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+)"_s).match(testo);
    p.larghezza = m.captured(1).toDouble() * 25.4 / 72;
    p.altezza = m.captured(2).toDouble() * 25.4 / 72;
    return p;
}

// The first page rasterised at 100 dpi in grey.
inline QImage Raster(const QString &pdf, const QString &cartella)
{
    const QString radice = cartella + u"/pagina"_s;
    Esegui(u"pdftoppm"_s, {u"-r"_s, u"100"_s, u"-gray"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s,
                           u"-singlefile"_s, pdf, radice});
    return QImage(radice + u".pgm"_s);
}

// The bounds, in millimetres from the page's top-left corner, of the pixels
// darker than soglia.
inline QRectF Limiti(const QImage &pagina, int soglia = 100)
{
    int x0 = pagina.width(), y0 = pagina.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < pagina.height(); ++y) {
        const uchar *riga = pagina.constScanLine(y);
        for (int x = 0; x < pagina.width(); ++x) {
            if (riga[x] < soglia) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0)
        return QRectF();
    const double mm = 25.4 / 100;
    return QRectF(x0 * mm, y0 * mm, (x1 - x0 + 1) * mm, (y1 - y0 + 1) * mm);
}

inline bool CupsPronto(QString *manca)
{
    if (QPrinterInfo::defaultPrinterName() != u"PDF"_s) {
        *manca = u"the default printer is \"%1\", not the cups-pdf queue \"PDF\""_s.arg(
            QPrinterInfo::defaultPrinterName());
        return false;
    }
    for (const QString &coda : {u"VelmorandiFerma"_s, u"VelmorandiRifiuta"_s}) {
        if (QPrinterInfo::printerInfo(coda).isNull()) {
            *manca = u"the test queue \"%1\" is missing"_s.arg(coda);
            return false;
        }
    }
    return true;
}

} // namespace ambiente

#define RICHIEDE_CUPS()                                                                            \
    do {                                                                                           \
        if (qEnvironmentVariable("VELMORANDI_NO_CUPS") == u"1"_s)                                  \
            QSKIP("VELMORANDI_NO_CUPS=1: no print system on this machine");                        \
        QString manca;                                                                             \
        if (!ambiente::CupsPronto(&manca))                                                         \
            QFAIL(qPrintable(                                                                      \
                u"The print system is not ready (%1). Run tools/test.sh, which "                   \
                "starts cupsd and makes the queues, or set VELMORANDI_NO_CUPS=1."_s.arg(manca)));  \
    } while (false)
