#pragma once

#include "devmode.h"

#include <QPageLayout>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The printers of the system (CUPS through Qt's printer information) and the
// settings kept for them: the default printer, opening a printer with the
// stored settings merged into its own, its settings dialog, and the size of
// the printable sheet in millimetres.
class Stampante final {
  public:
    // The default printer's name; empty, after a message, when there is none.
    static QString GetDefPrinterName(QWidget *padre);

    // The printer nome (the default printer, written into nome, when nome is
    // empty) is usable: the stored settings are merged with its own. False,
    // after a message, when it cannot be used.
    static bool OpenDocPrinter(QString &nome, DevMode &impostazioni, QWidget *padre);

    // The installed printers in the order the system lists them.
    static QStringList Elenco();

    // The page of the printer with the stored settings: paper, orientation,
    // and the printable area the printer reports for them.
    static QPageLayout Pagina(const QString &nome, const DevMode &impostazioni);

    // The printable area in whole millimetres; 0 x 0 when the printer cannot
    // be used or reports no sheet.
    static QSize DimensioniFoglio(const QPageLayout &pagina);

    // The printer's settings dialog, starting from the stored settings; OK
    // keeps what was chosen there.
    static bool MostraProprieta(const QString &nome, DevMode &impostazioni, QWidget *padre);

    // Tests answer the settings dialog instead of the user: the function gets
    // the printer as the dialog would show it and says whether it was OK.
    using Proprieta = std::function<bool(QPrinter *stampante)>;
    static void ImpostaProprieta(Proprieta risposta);
};
