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

namespace {

QString fileProgramma()
{
    return Cartelle::CartellaApplicazione() + Caratteri::NomeFile;
}

// Copies the program's font into the font folder; false when it could not.
bool copia()
{
    const QString destinazione = Caratteri::FileInstallato();
    if (!QDir().mkpath(QFileInfo(destinazione).absolutePath()) ||
        !QFile::copy(fileProgramma(), destinazione)) {
        qCInfo(lcCaratteri) << "the font could not be installed from" << fileProgramma();
        return false;
    }
    return true;
}

} // namespace

void Caratteri::InstallaFont()
{
    // Registered later, with every start's, before a window writes with it.
    if (QFileInfo::exists(FileInstallato()) || !copia())
        return;
    Messaggi::Mostra(nullptr, TestoMessaggio());
}

bool Caratteri::RegistraFont()
{
    // A copy that could not be made when the settings folder was made (a
    // full disk) is made now, without a message; until one can be made, the
    // program writes with the font of its own data folder.
    const bool installato = QFileInfo::exists(FileInstallato()) || copia();
    const QString file = installato ? FileInstallato() : fileProgramma();
    return QFileInfo::exists(file) && QFontDatabase::addApplicationFont(file) >= 0;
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
