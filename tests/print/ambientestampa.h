#pragma once

// The program's state for the printing tests: a temporary data home, the
// build's data folder, the Italian texts, a recorder that answers every
// message box, a window and a picture box to print, and the pages that the
// cups-pdf queue "PDF" writes into $HOME/PDF, read back with pdfinfo and
// pdftoppm.

#include "cartelle.h"
#include "casellafigura.h"
#include "codeprova.h"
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

using namespace codeprova;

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

} // namespace ambiente
