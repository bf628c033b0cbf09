#include "caratteri.h"

#include "ansi.h"
#include "cartelle.h"
#include "lingua.h"
#include "messaggi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcCaratteri, "velmorandi.font")

QString Caratteri::FileInstallato()
{
    return Cartelle::CartellaWindows() + u"fonts/"_s + NomeFile;
}

void Caratteri::InstallaFont()
{
    const QString destinazione = FileInstallato();
    if (QFileInfo::exists(destinazione))
        return;
    const QString sorgente = Cartelle::CartellaApplicazione() + NomeFile;
    if (!QDir().mkpath(QFileInfo(destinazione).absolutePath()) ||
        !QFile::copy(sorgente, destinazione)) {
        qCInfo(lcCaratteri) << "the font could not be installed from" << sorgente;
        return;
    }
    RegistraFont();
    Messaggi::Mostra(nullptr, TestoMessaggio());
}

bool Caratteri::RegistraFont()
{
    const QString file = FileInstallato();
    if (!QFileInfo::exists(file))
        return false;
    return QFontDatabase::addApplicationFont(file) >= 0;
}

QString Caratteri::TestoMessaggio()
{
    QByteArray byte;
    QString credito;
    if (Ansi::Leggi(Cartelle::CartellaApplicazione() + u"lerka1-credit.txt"_s, &byte, nullptr))
        credito = QString::fromUtf8(byte).trimmed();
    const QStringList righe = credito.split(u'\n');
    const QString autore = righe.value(0).trimmed();
    const QString contatto = righe.value(1).trimmed();
    return Testo(u"0006"_s) + u"\n ----------------------- \n"_s + autore + u"\n "_s + contatto;
}
