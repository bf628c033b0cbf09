#pragma once

// What the printing tests share: the print system that tools/test.sh
// prepares (cupsd and its cups-pdf queues), whether it is ready, what the
// print system recorded of a job, and the PDFs cups-pdf wrote into $HOME/PDF,
// read back with pdfinfo.
//
// The queues, all cups-pdf, printing to the edges of the sheet:
// - "PDF", the default printer, A4;
// - "VelmorandiFerma", stopped, and "VelmorandiRifiuta", refusing jobs;
// - "VelmorandiA5", whose own default paper is A5;
// - "VelmorandiLetter", A4 by its own default, Letter by the user's (lpoptions).

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <utility>

namespace codeprova {

using namespace Qt::StringLiterals;

inline QString Esegui(const QString &programma, const QStringList &argomenti, bool *ok = nullptr)
{
    QProcess p;
    p.start(programma, argomenti);
    const bool finito = p.waitForFinished(60000);
    if (ok)
        *ok = finito && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A job title no other test run uses.
inline QString Titolo(const QString &nome)
{
    return u"Velmorandi%1%2"_s.arg(nome).arg(QCoreApplication::applicationPid());
}

inline QString CartellaPdf()
{
    return QDir::homePath() + u"/PDF"_s;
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

// The PDF's page is that paper, upright or turned.
inline bool SuCarta(const Pagine &p, const QPageSize &carta)
{
    const QSizeF mm = carta.size(QPageSize::Millimeter);
    return std::abs(std::min(p.larghezza, p.altezza) - mm.width()) < 1 &&
           std::abs(std::max(p.larghezza, p.altezza) - mm.height()) < 1;
}

// The test queues whose default paper is not A4, with that paper.
inline QList<std::pair<QString, QPageSize>> CodeCartaPropria()
{
    return {{QStringLiteral("VelmorandiA5"), QPageSize(QPageSize::A5)},
            {QStringLiteral("VelmorandiLetter"), QPageSize(QPageSize::Letter)}};
}

inline bool CupsPronto(QString *manca)
{
    if (QPrinterInfo::defaultPrinterName() != QLatin1String("PDF")) {
        *manca = QStringLiteral("the default printer is \"%1\", not the cups-pdf queue \"PDF\"")
                     .arg(QPrinterInfo::defaultPrinterName());
        return false;
    }
    for (const char *coda : {"VelmorandiFerma", "VelmorandiRifiuta"}) {
        if (QPrinterInfo::printerInfo(QLatin1String(coda)).isNull()) {
            *manca = QStringLiteral("the test queue \"%1\" is missing").arg(QLatin1String(coda));
            return false;
        }
    }
    for (const auto &[coda, carta] : CodeCartaPropria()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(coda);
        if (info.isNull() || !info.defaultPageSize().isEquivalentTo(carta)) {
            *manca =
                QStringLiteral("the test queue \"%1\" is missing or its default paper is not %2")
                    .arg(coda, carta.name());
            return false;
        }
    }
    return true;
}

// The paper ("media") the print system recorded for the last job named
// titolo on coda, read back with ipptool; empty when there is no such job or
// it was sent without one.
inline QString MediaDelLavoro(const QString &coda, const QString &titolo)
{
    QTemporaryDir cartella;
    const QString prova = cartella.filePath(QStringLiteral("lavori.test"));
    QFile file(prova);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QTextStream(&file) << "{\n NAME \"Jobs\"\n OPERATION Get-Jobs\n"
                          " GROUP operation-attributes-tag\n"
                          " ATTR charset attributes-charset utf-8\n"
                          " ATTR language attributes-natural-language en\n"
                          " ATTR uri printer-uri $uri\n"
                          " ATTR name requesting-user-name $user\n"
                          " ATTR boolean my-jobs true\n"
                          " ATTR keyword which-jobs all\n"
                          " ATTR keyword requested-attributes job-id,job-name,media\n"
                          " STATUS successful-ok\n"
                          " DISPLAY job-id\n DISPLAY job-name\n DISPLAY media\n}\n";
    file.close();
    const QString csv =
        Esegui(QStringLiteral("ipptool"),
               {QStringLiteral("-c"), QStringLiteral("ipp://localhost/printers/") + coda, prova});
    int ultimo = -1;
    QString media;
    for (const QString &riga : csv.split(QLatin1Char('\n'))) {
        const QStringList campi = riga.split(QLatin1Char(','));
        if (campi.size() == 3 && campi[1] == titolo && campi[0].toInt() > ultimo) {
            ultimo = campi[0].toInt();
            media = campi[2];
        }
    }
    return media;
}

} // namespace codeprova

#define RICHIEDE_CUPS()                                                                            \
    do {                                                                                           \
        if (qEnvironmentVariable("VELMORANDI_NO_CUPS") == QLatin1String("1"))                      \
            QSKIP("VELMORANDI_NO_CUPS=1: no print system on this machine");                        \
        QString manca;                                                                             \
        if (!codeprova::CupsPronto(&manca))                                                        \
            QFAIL(qPrintable(QStringLiteral("The print system is not ready (%1). Run "             \
                                            "tools/test.sh, which starts cupsd and makes the "     \
                                            "queues, or set VELMORANDI_NO_CUPS=1.")                \
                                 .arg(manca)));                                                    \
    } while (false)
