#include "suoni.h"

#include "cartelle.h"
#include "casuale.h"
#include "programma.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSoundEffect>
#include <QUrl>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSuoni, "velmorandi.sound")

namespace {

QString ultimo;
QSoundEffect *suonando = nullptr;

// One player per sound file, each given its file once and kept for the whole
// run, never destroyed. Qt's sound player waits for its loader thread when a
// player lets go of a sound (a new file, or the player destroyed), and that
// wait could hang the program for good when a sound was still being read: at
// the end of a run, or with two answers in quick succession on a busy
// machine. Players that never let go never wait; the few sounds stay loaded.
QSoundEffect *lettore(const QString &file)
{
    static auto *const lettori = new QHash<QString, QSoundEffect *>;
    QSoundEffect *&effetto = (*lettori)[file];
    if (!effetto) {
        effetto = new QSoundEffect;
        effetto->setSource(QUrl::fromLocalFile(file));
    }
    return effetto;
}

void suona(const QString &sottocartella)
{
    if (!Programma::Stato().Imp.SuoniAttivi)
        return;
    const QString cartella = Cartelle::CartellaApplicazione() + sottocartella;
    const int k = Casuale::Da1A(Suoni::ContaSuoni(cartella));
    ultimo = Cartelle::TrovaSenzaMaiuscole(cartella, QString::number(k) + u".wav"_s);
    if (suonando)
        suonando->stop();
    suonando = lettore(ultimo);
    suonando->play();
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
