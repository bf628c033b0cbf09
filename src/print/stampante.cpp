#include "stampante.h"

#include "codacups.h"
#include "lingua.h"
#include "messaggi.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

Stampante::Proprieta &risposta()
{
    static Stampante::Proprieta r;
    return r;
}

void Errore(QWidget *padre, const QString &testo, const QString &procedura)
{
    Messaggi::Mostra(padre, testo, u" Errore in frmStampaFPB/"_s + procedura,
                     QMessageBox::Critical);
}

// The stored settings merged with the printer's own: what was never set
// comes from the printer.
void Unisci(const QPrinterInfo &info, DevMode &dm)
{
    if (!dm.carta.isValid())
        dm.carta = CodaCups::CartaPredefinita(info);
    if (dm.orientamento != 1 && dm.orientamento != 2)
        dm.orientamento = 1;
    if (dm.copie <= 0)
        dm.copie = 1;
    dm.valido = true;
}

QPageLayout::Orientation Orientamento(const DevMode &dm)
{
    return dm.orientamento == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// pagina with the margins chosen in the settings dialog, where some were;
// else it keeps its own, where the printer's printable area begins.
QPageLayout ConMargini(QPageLayout pagina, const DevMode &dm)
{
    if (dm.margini && pagina.isValid()) {
        pagina.setUnits(QPageLayout::Millimeter);
        pagina.setMargins(dm.mm);
    }
    return pagina;
}

std::unique_ptr<QPrinter> Crea(const QString &nome, const DevMode &dm)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
    if (info.isNull())
        return nullptr;
    auto stampante = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    const QPageLayout pagina =
        ConMargini(CodaCups::Pagina(*stampante, dm.carta, Orientamento(dm)), dm);
    stampante->setPageOrientation(pagina.orientation());
    stampante->setPageMargins(pagina.margins(QPageLayout::Millimeter), QPageLayout::Millimeter);
    stampante->setCopyCount(dm.copie > 0 ? dm.copie : 1);
    return stampante;
}

// The list of papers of Qt's page setup dialog: the one whose entries carry
// page sizes.
QComboBox *ElencoCarte(const QDialog &dialogo)
{
    for (QComboBox *elenco : dialogo.findChildren<QComboBox *>()) {
        for (int i = 0; i < elenco->count(); ++i) {
            if (elenco->itemData(i).metaType() == QMetaType::fromType<QPageSize>())
                return elenco;
        }
    }
    return nullptr;
}

// A paper of no name of the printer's: "Custom" chosen, with its sides in the
// dialog's units, as they stand on the page (the width of a landscape page is
// the paper's height).
void MostraPersonalizzata(const QDialog &dialogo, QComboBox *elenco, int indice,
                          const QPageSize &carta, QPageLayout::Orientation orientamento)
{
    QPageLayout::Unit unita = QPageLayout::Millimeter;
    for (const QComboBox *c : dialogo.findChildren<QComboBox *>()) {
        if (c->currentData().metaType() == QMetaType::fromType<QPageLayout::Unit>())
            unita = c->currentData().value<QPageLayout::Unit>();
    }
    QSizeF lati = carta.size(QPageSize::Unit(unita));
    if (orientamento == QPageLayout::Landscape)
        lati.transpose();
    elenco->setCurrentIndex(indice);
    auto *larghezza = dialogo.findChild<QDoubleSpinBox *>(u"pageWidth"_s);
    auto *altezza = dialogo.findChild<QDoubleSpinBox *>(u"pageHeight"_s);
    if (larghezza && altezza) {
        larghezza->setValue(lati.width());
        altezza->setValue(lati.height());
    }
}

// Qt's page setup dialog for a printer opens on that printer's default paper,
// whatever paper the printer was given (its orientation and margins are kept),
// and OK would keep that paper: the stored one is chosen in it before it shows,
// by its name, else by its size (two names may share one size).
void MostraCarta(const QDialog &dialogo, const QPageLayout &pagina)
{
    QComboBox *elenco = ElencoCarte(dialogo);
    if (!elenco)
        return;
    const QPageSize carta = pagina.pageSize();
    int stessoNome = -1, stessaMisura = -1, personalizzata = -1;
    for (int i = 0; i < elenco->count(); ++i) {
        const QVariant dato = elenco->itemData(i);
        if (!dato.isValid()) {
            personalizzata = i;
            continue;
        }
        const QPageSize voce = dato.value<QPageSize>();
        if (stessoNome < 0 && voce.key() == carta.key())
            stessoNome = i;
        if (stessaMisura < 0 && voce.isEquivalentTo(carta))
            stessaMisura = i;
    }
    if (stessoNome >= 0 || stessaMisura >= 0)
        elenco->setCurrentIndex(stessoNome >= 0 ? stessoNome : stessaMisura);
    else if (personalizzata >= 0)
        MostraPersonalizzata(dialogo, elenco, personalizzata, carta, pagina.orientation());
}

} // namespace

QString Stampante::GetDefPrinterName(QWidget *padre)
{
    const QString nome = QPrinterInfo::defaultPrinterName();
    if (nome.isEmpty())
        Errore(padre, u"Stampante di default non specificata."_s, u"GetDefPrinterName"_s);
    return nome;
}

bool Stampante::OpenDocPrinter(QString &nome, DevMode &dm, QWidget *padre)
{
    if (nome.isEmpty())
        nome = GetDefPrinterName(padre);
    if (nome.isEmpty())
        return false;
    const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
    if (info.isNull()) {
        Errore(padre, Testo(u"0098"_s) + u"\r\n"_s, u"OpenDocPrinter"_s);
        return false;
    }
    Unisci(info, dm);
    return true;
}

QStringList Stampante::Elenco()
{
    return QPrinterInfo::availablePrinterNames();
}

QPageLayout Stampante::Pagina(const QString &nome, const DevMode &dm)
{
    return ConMargini(CodaCups::Pagina(QPrinterInfo::printerInfo(nome), dm.carta, Orientamento(dm)),
                      dm);
}

QSize Stampante::DimensioniFoglio(const QPageLayout &pagina)
{
    if (!pagina.isValid())
        return QSize(0, 0);
    const QRectF area = pagina.paintRect(QPageLayout::Millimeter);
    const int w = int(std::nearbyint(area.width()));
    const int h = int(std::nearbyint(area.height()));
    if (w <= 0 || h <= 0)
        return QSize(0, 0);
    return QSize(w, h);
}

bool Stampante::MostraProprieta(const QString &nome, DevMode &dm, QWidget *padre)
{
    const auto stampante = Crea(nome, dm);
    if (!stampante)
        return false;
    bool ok = false;
    if (risposta()) {
        ok = risposta()(stampante.get());
    } else {
        QPageSetupDialog dialogo(stampante.get(), padre);
        MostraCarta(dialogo, stampante->pageLayout());
        ok = dialogo.exec() == QDialog::Accepted;
    }
    if (!ok)
        return false;
    const QPageLayout pagina = stampante->pageLayout();
    dm.carta = pagina.pageSize();
    dm.orientamento = pagina.orientation() == QPageLayout::Landscape ? 2 : 1;
    dm.margini = true;
    dm.mm = pagina.margins(QPageLayout::Millimeter);
    dm.copie = stampante->copyCount();
    dm.valido = true;
    return true;
}

void Stampante::ImpostaProprieta(Proprieta r)
{
    risposta() = std::move(r);
}
