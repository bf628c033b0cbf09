#include "avvio.h"

#include "caratteri.h"
#include "cartelle.h"
#include "casuale.h"
#include "clsresize.h"
#include "fileabbandonati.h"
#include "formavvio.h"
#include "formconfigura.h"
#include "forminfo.h"
#include "formmenu.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "messaggi.h"
#include "programma.h"
#include "tastitenuti.h"
#include "tavolozza.h"
#include "traduzioniqt.h"
#include "utenti.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QSet>
#include <QWidget>

#include <functional>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcAvvio, "velmorandi.startup")

namespace {

// Runs fatto once, right after the first repaint of a widget has been put
// on screen.
class DopoIlPrimoDisegno final : public QObject {
  public:
    DopoIlPrimoDisegno(QWidget *widget, std::function<void()> f)
        : QObject(widget), fatto(std::move(f))
    {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint) {
            oggetto->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, fatto, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> fatto;
};

bool cartelleMancanti = false;
bool carattereRegistrato = false;

// Messages already shown about a settings file that could not be written.
QSet<QString> &avvisiMostrati()
{
    static QSet<QString> avvisi;
    return avvisi;
}

// The real end: every window goes at once, without a chance to react, and
// the event loops stop.
void fineVera()
{
    for (Finestra *f : GestoreFinestre::Caricate())
        f->hide();
    QCoreApplication::exit(0);
}

Avvio::Fine &fine()
{
    static Avvio::Fine f = fineVera;
    return f;
}

QString tr(const char *testo)
{
    return QCoreApplication::translate("Avvio", testo);
}

} // namespace

bool Avvio::Main(const QString &percorsoBlocco)
{
    if (!Acquisisci(percorsoBlocco)) {
        AvvisaSecondaCopia();
        return false;
    }
    Casuale::InizializzaDallOrologio();
    // A switch held on the start window must not act again in the next one.
    TastiTenuti::Osserva();
    PreparaCartelle();
    FileAbbandonati::Rimuovi();
    CaricaUtentePredefinito();
    CaricaTesti();
    TraduzioniQt::Carica(Lingua::LinguaCorrente());
    RegistraFinestre();
    MostraFormAvvio();
    return true;
}

bool Avvio::Acquisisci(const QString &percorsoBlocco)
{
    return istanza.Acquisisci(percorsoBlocco);
}

void Avvio::AvvisaSecondaCopia()
{
    Messaggi::Mostra(nullptr, Testo(u"0001"_s));
}

bool Avvio::PreparaCartelle()
{
    // The data home stands in for a folder that always exists; a new
    // account may not have it yet.
    QDir().mkpath(Cartelle::CartellaWindows());
    QString errore;
    const bool pronte = Cartelle::PreparaCartelle(&Caratteri::InstallaFont, &errore);
    cartelleMancanti = !Cartelle::CartellaEsiste(Cartelle::CartellaImpostazioni());
    if (!pronte) {
        qCWarning(lcAvvio) << "settings folders not ready:" << errore;
        QString testo = errore + u"\n\n"_s;
        testo += cartelleMancanti
                     ? tr("Velmorandi funziona lo stesso, con le impostazioni predefinite, "
                          "ma in questa sessione le impostazioni non verranno salvate.")
                     : tr("Velmorandi funziona lo stesso.");
        Messaggi::Mostra(nullptr, testo, QString(), QMessageBox::Warning);
    }
    return pronte;
}

void Avvio::CaricaUtentePredefinito()
{
    Programma &stato = Programma::Stato();
    stato.ImpostaUtente(Utenti::Predefinito, u".INI"_s);
    stato.LeggiImpostazioni();
}

void Avvio::CaricaTesti()
{
    Tavolozza::ImpostaTavolozza();
    Programma::Stato().CaricaTesti();
    Programma::Stato().CaricaEtichette();
}

void Avvio::RegistraFinestre()
{
    GestoreFinestre::Registra(FormAvvio::NomeFinestra, [] { return new FormAvvio; });
    GestoreFinestre::Registra(FormMenu::NomeFinestra, [] {
        RegistraCarattere();
        return new FormMenu;
    });
    GestoreFinestre::Registra(FormInfo::NomeFinestra, [] { return new FormInfo; });
    GestoreFinestre::Registra(FormConfigura::NomeFinestra, [] { return new FormConfigura; });
}

// Registering the font costs as much as the rest of the start window, which
// does not use it: it is done when the main menu, the first window that may
// write in it, is first made.
void Avvio::RegistraCarattere()
{
    if (carattereRegistrato)
        return;
    carattereRegistrato = true;
    Caratteri::RegistraFont();
}

void Avvio::MostraFormAvvio()
{
    Finestra *avvio = GestoreFinestre::Mostra(FormAvvio::NomeFinestra);
    // The program's icon (for the window list and the task bar, not part of
    // the window) comes right after the first frame: made before the window,
    // it is drawn at six sizes before the window can be shown.
    const auto icona = [] {
        QGuiApplication::setWindowIcon(
            QIcon(Cartelle::CartellaApplicazione() + u"immagini/velmorandi.svg"_s));
    };
    if (avvio)
        new DopoIlPrimoDisegno(avvio->Area(), icona);
    else
        icona();
}

bool Avvio::SalvataggioPossibile()
{
    return !cartelleMancanti;
}

bool Avvio::SalvaImpostazioni(QWidget *finestra, TestoErrore testoErrore)
{
    return salva(finestra, testoErrore, false);
}

// Every activation of the menu saves: one failure is told once, until a save
// of that file succeeds again. The end of the program always tells it, as the
// settings in use are lost then.
bool Avvio::salva(QWidget *finestra, TestoErrore testoErrore, bool sempre)
{
    Programma &stato = Programma::Stato();
    if (!SalvataggioPossibile()) {
        qCInfo(lcAvvio) << "settings not saved: the settings folder is missing";
        return false;
    }
    QString errore;
    const QString file = stato.PercorsoImpostazioni + u'\n';
    if (stato.SalvaImpostazioni(&errore)) {
        avvisiMostrati().removeIf([&file](const QString &a) { return a.startsWith(file); });
        return true;
    }
    qCWarning(lcAvvio) << "settings not saved:" << errore;
    if (sempre || !avvisiMostrati().contains(file + errore)) {
        avvisiMostrati().insert(file + errore);
        const QString testo =
            testoErrore
                ? testoErrore(stato.NomeUtente, errore)
                : tr("Le impostazioni di \"%1\" non sono state salvate.").arg(stato.NomeUtente) +
                      u"\n\n"_s + errore;
        Messaggi::Mostra(finestra, testo, QString(), QMessageBox::Warning);
    }
    return false;
}

void Avvio::TerminaProgramma(QWidget *finestra)
{
    salva(finestra, nullptr, true);
    clsResize::Rilascia();
    fine()();
}

void Avvio::ImpostaFine(Fine f)
{
    fine() = f ? std::move(f) : Fine(fineVera);
}

void Avvio::Azzera()
{
    cartelleMancanti = false;
    carattereRegistrato = false;
    avvisiMostrati().clear();
}
