#include "suoni.h"

#include "cartelle.h"
#include "casuale.h"
#include "programma.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSuoni, "velmorandi.sound")

namespace {

QString ultimo;

// One player for the whole run, owned by the application so it goes before
// the application does.
QSoundEffect &lettore()
{
    static QPointer<QSoundEffect> effetto;
    if (!effetto)
        effetto = new QSoundEffect(QCoreApplication::instance());
    return *effetto;
}

void suona(const QString &sottocartella)
{
    if (!Programma::Stato().Imp.SuoniAttivi)
        return;
    const QString cartella = Cartelle::CartellaApplicazione() + sottocartella;
    const int k = Casuale::Da1A(Suoni::ContaSuoni(cartella));
    ultimo = Cartelle::TrovaSenzaMaiuscole(cartella, QString::number(k) + u".wav"_s);
    QSoundEffect &effetto = lettore();
    effetto.stop();
    effetto.setSource(QUrl::fromLocalFile(ultimo));
    effetto.play();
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
