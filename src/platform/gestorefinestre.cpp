/*
 * Keeps a factory for each window name and a list of the loaded windows, held as QPointers and
 * pruned of destroyed ones before each lookup. A window is built and given Form_Load once, when it
 * is first shown; showing it again only reactivates it. The modal show waits in a nested event
 * loop until the window hides, is unloaded or is destroyed. Unloading stops the window's timers,
 * hides it and defers its deletion, which Chiudi carries out at once.
 */
#include "gestorefinestre.h"

#include "finestra.h"
#include "ritornoattivazione.h"
#include "schermounico.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcFinestre, "velmorandi.windows")

namespace {

// A function-local static exists whenever it is first used, whatever order static objects
// elsewhere are built in.
QHash<QString, GestoreFinestre::Fabbrica> &fabbriche()
{
    static QHash<QString, GestoreFinestre::Fabbrica> f;
    return f;
}

QList<QPointer<Finestra>> &caricate()
{
    static QList<QPointer<Finestra>> c;
    return c;
}

// Ends the wait for a modal window when the window hides itself, as well as
// when it is unloaded.
class FineAttesaModale final : public QObject {
    Q_DISABLE_COPY_MOVE(FineAttesaModale)

  public:
    explicit FineAttesaModale(QEventLoop *ciclo) : ciclo(ciclo) {}

  protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        // A spontaneous hide is the system minimising the window.
        if (evento->type() == QEvent::Hide && !evento->spontaneous())
            ciclo->quit();
        return QObject::eventFilter(oggetto, evento);
    }

  private:
    QEventLoop *ciclo;
};

void pulisci()
{
    caricate().removeIf([](const QPointer<Finestra> &f) { return f.isNull(); });
}

Finestra *carica(const QString &nome)
{
    if (Finestra *f = GestoreFinestre::Caricata(nome))
        return f;
    const auto fabbrica = fabbriche().constFind(nome);
    if (fabbrica == fabbriche().constEnd()) {
        qCWarning(lcFinestre) << "no window named" << nome;
        return nullptr;
    }
    Finestra *f = (*fabbrica)();
    // Listed before Form_Load, so a lookup by name from inside Form_Load already finds it.
    caricate().append(f);
    f->Form_Load();
    return f;
}

} // namespace

void GestoreFinestre::Registra(const QString &nome, Fabbrica fabbrica)
{
    // A second factory under the same name replaces the first.
    fabbriche().insert(nome, std::move(fabbrica));
}

Finestra *GestoreFinestre::Mostra(const QString &nome)
{
    RitornoAttivazione::Osserva();
    // The host is set only while this call loads, so only windows built here without a parent go
    // inside the screen window.
    Finestra::OspitaNuove(SchermoUnico::Schermo());
    Finestra *f = carica(nome);
    Finestra::OspitaNuove(nullptr);
    if (!f)
        return nullptr;
    SchermoUnico::Ospita(f);
    f->show();
    f->raise();
    f->activateWindow();
    Attiva(f);
    return f;
}

void GestoreFinestre::MostraModale(const QString &nome, Finestra *proprietario)
{
    // The owner may be unloaded while the modal window is open.
    const QPointer<Finestra> chiamante(proprietario);
    Finestra *f = carica(nome);
    if (!f)
        return;
    QPointer<Finestra> guardia(f);
    f->setWindowModality(Qt::ApplicationModal);
    QEventLoop ciclo;
    FineAttesaModale fine(&ciclo);
    f->installEventFilter(&fine);
    QObject::connect(f, &Finestra::Scaricata, &ciclo, &QEventLoop::quit);
    QObject::connect(f, &QObject::destroyed, &ciclo, &QEventLoop::quit);
    f->show();
    Attiva(f);
    // If activation already unloaded or hid the window, the signals that end the loop have already
    // passed, and exec could wait with nothing to end it.
    if (guardia && f->isVisible())
        ciclo.exec(QEventLoop::DialogExec);
    if (guardia)
        f->removeEventFilter(&fine);
    if (chiamante)
        Attiva(chiamante);
}

void GestoreFinestre::Scarica(Finestra *finestra)
{
    if (!finestra)
        return;
    // Removed before the signal, so handlers of Scaricata no longer find it by name.
    caricate().removeAll(QPointer<Finestra>(finestra));
    emit finestra->Scaricata();
    // Gone for the user at once, though deleted later: a tick of its timers
    // in between would act for it (and take the keyboard from the window
    // that replaced it).
    for (QTimer *timer : finestra->findChildren<QTimer *>())
        timer->stop();
    finestra->hide();
    finestra->deleteLater();
}

void GestoreFinestre::Scarica(const QString &nome)
{
    Scarica(Caricata(nome));
}

Finestra *GestoreFinestre::Caricata(const QString &nome)
{
    pulisci();
    // After pulisci every entry is non-null, so f can be dereferenced.
    for (const QPointer<Finestra> &f : std::as_const(caricate())) {
        if (f->Nome() == nome)
            return f;
    }
    return nullptr;
}

QList<Finestra *> GestoreFinestre::Caricate()
{
    pulisci();
    QList<Finestra *> elenco;
    for (const QPointer<Finestra> &f : std::as_const(caricate()))
        elenco << f.data();
    return elenco;
}

void GestoreFinestre::ScaricaTutte()
{
    // A copy, since each Scarica removes its window from the list.
    const QList<Finestra *> tutte = Caricate();
    for (Finestra *f : tutte)
        Scarica(f);
}

void GestoreFinestre::Chiudi()
{
    ScaricaTutte();
    // Runs the pending deleteLater deletions now rather than at a later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GestoreFinestre::Attiva(Finestra *finestra)
{
    if (finestra)
        finestra->Form_Activate();
}
