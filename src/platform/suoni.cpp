#include "suoni.h"

#include "cartelle.h"
#include "casuale.h"
#include "lettoresuoni.h"
#include "programma.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QPointer>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSuoni, "velmorandi.sound")

namespace {

QString ultimo;

// At the end of the run, the sounds still being read are waited for, for a
// while: their reader must not be left running once the application has gone.
constexpr int attesaLettureAllaFine = 3000; // ms

LettoreSuoni *lettore();

void attendiLetture()
{
    if (LettoreSuoni *l = lettore())
        l->AttendiLetture(attesaLettureAllaFine);
}

// The player module, loaded on the first sound; null when it cannot be
// loaded (said once in the log: the program goes on without sounds).
LettoreSuoni *lettore()
{
    static QPointer<QObject> modulo;
    static bool provato = false;
    if (!provato) {
        provato = true;
        QPluginLoader caricatore(Suoni::PercorsoModulo());
        modulo = caricatore.instance();
        if (!modulo)
            qCWarning(lcSuoni) << "no sounds in this run:" << caricatore.errorString();
        else
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, modulo, attendiLetture);
    }
    return qobject_cast<LettoreSuoni *>(modulo.data());
}

void suona(const QString &sottocartella)
{
    if (!Programma::Stato().Imp.SuoniAttivi)
        return;
    const QString cartella = Cartelle::CartellaApplicazione() + sottocartella;
    const int k = Casuale::Da1A(Suoni::ContaSuoni(cartella));
    ultimo = Cartelle::TrovaSenzaMaiuscole(cartella, QString::number(k) + u".wav"_s);
    if (LettoreSuoni *l = lettore())
        l->Suona(ultimo);
    qCDebug(lcSuoni) << "playing" << ultimo;
}

} // namespace

void Suoni::SuonoSi()
{
    suona(u"suoni/si"_s);
}

void Suoni::SuonoNo()
{
    suona(u"suoni/no"_s);
}

QString Suoni::UltimoSuono()
{
    return ultimo;
}

void Suoni::AzzeraUltimoSuono()
{
    ultimo.clear();
}

int Suoni::ContaSuoni(const QString &cartella)
{
    return int(Cartelle::Elenca(cartella, u".wav"_s).size());
}

QString Suoni::PercorsoModulo()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" VELMORANDI_MODULI "/velmorandi_suoni.so"));
}

bool Suoni::Pronti()
{
    return lettore() != nullptr;
}

QString Suoni::InRiproduzione()
{
    const LettoreSuoni *l = lettore();
    return l ? l->Sorgente() : QString();
}
