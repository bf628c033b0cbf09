#pragma once

// The program's state for window tests of the exercises: a temporary data
// home, the program's data folder of the build, the Italian texts, default
// settings, the exercise windows registered, and stand-ins for the main menu
// and for a modal window (the print dialog, the picture picker).

#include "cartelle.h"
#include "casuale.h"
#include "clsresize.h"
#include "colorevb.h"
#include "confrontopixel.h"
#include "filmatolodrina.h"
#include "finestra.h"
#include "formes1.h"
#include "formes2.h"
#include "formes3.h"
#include "formes4.h"
#include "formes5.h"
#include "formes6.h"
#include "formes7.h"
#include "formes8.h"
#include "gestorefinestre.h"
#include "lingua.h"
#include "partilodrina.h"
#include "premi.h"
#include "programma.h"
#include "pulsanteesercizio.h"
#include "suoni.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace ambiente {

using namespace Qt::StringLiterals;

// The main menu as the exercises see it: a window of that name.
class MenuProva final : public Finestra {
  public:
    MenuProva() : Finestra(u"FormMenu"_s, 9000, 6000) {}
    void Form_Activate() override { ++attivazioni; }
    int attivazioni = 0;
};

// A modal window opened from an exercise.
class ModaleProva final : public Finestra {
  public:
    ModaleProva() : Finestra(u"ModaleProva"_s, 3000, 2000) {}
};

inline std::unique_ptr<QTemporaryDir> &casa()
{
    static std::unique_ptr<QTemporaryDir> c;
    return c;
}

inline void Prepara()
{
    QStandardPaths::setTestModeEnabled(true);
    casa() = std::make_unique<QTemporaryDir>();
    Cartelle::impostaRadici(casa()->path(), QStringLiteral(VELMORANDI_DATA_DIR));
    GestoreFinestre::Registra(u"FormEs1"_s, [] { return new FormEs1; });
    GestoreFinestre::Registra(u"FormEs2"_s, [] { return new FormEs2; });
    GestoreFinestre::Registra(u"FormEs6"_s, [] { return new FormEs6; });
    GestoreFinestre::Registra(u"FormEs7"_s, [] { return new FormEs7; });
    GestoreFinestre::Registra(u"FormEs8"_s, [] { return new FormEs8; });
    GestoreFinestre::Registra(u"FormEs3"_s, [] { return new FormEs3; });
    GestoreFinestre::Registra(u"FormEs4"_s, [] { return new FormEs4; });
    GestoreFinestre::Registra(u"FormEs5"_s, [] { return new FormEs5; });
    GestoreFinestre::Registra(u"FormMenu"_s, [] { return new MenuProva; });
    GestoreFinestre::Registra(u"ModaleProva"_s, [] { return new ModaleProva; });
}

// Every test starts from the defaults: mouse mode, manual levels, sounds on,
// an empty results table, the reward counters at 0.
inline void Azzera(quint64 seme = 1)
{
    GestoreFinestre::ScaricaTutte();
    QCoreApplication::processEvents();
    clsResize::Rilascia();
    Lingua::Azzera();
    Lingua::ImpostaLinguaCorrente(u"Italiano"_s);
    Programma &p = Programma::Stato();
    p.Azzera();
    p.ImpostaUtente(u"_predefinito"_s);
    p.ImpostazioniPredefinite();
    p.CaricaTesti();
    p.CaricaEtichette();
    Premi::AzzeraTutti();
    Suoni::AzzeraUltimoSuono();
    Casuale::Inizializza(seme);
}

// Opens an exercise as the main menu does: a new results row with its name,
// then the window shown.
template <class F> F *Apri(const QString &nome, const QString &chiaveNome)
{
    Programma::Stato().Ris.AvviaEsercizio(Testo(chiaveNome));
    auto *f = qobject_cast<F *>(GestoreFinestre::Mostra(nome));
    return f;
}

inline QStringList Riga(int n)
{
    QStringList celle;
    for (int c = 0; c < Risultati::Colonne; ++c)
        celle << Programma::Stato().Ris.Cella(n, c);
    return celle;
}

inline void Clic(PulsanteEsercizio *p)
{
    QTest::mouseClick(p, Qt::LeftButton, {}, p->rect().center());
}

inline void Tasto(QWidget *w, Qt::Key k)
{
    QTest::keyClick(w, k);
}

// The highlighted buttons of a window: those whose background is the
// highlight colour.
inline QList<int> Evidenziati(const FormEsercizio *f)
{
    const QColor evidenziato = ColoreVB::InQColor(Programma::Stato().Imp.ColoreEvidenziato);
    QList<int> indici;
    for (int i = 0; i < f->NumeroPulsanti(); ++i) {
        if (f->Command1(i)->BackColor() == evidenziato)
            indici << i;
    }
    return indici;
}

inline bool FilmatoCasa(const FilmatoLodrina *f)
{
    return f->Movie().endsWith(u"swf/Lodrine1.svg"_s);
}

// The house movie shows exactly this house in the user's colours.
inline bool MostraCasa(const FilmatoLodrina *f, const Lodrina &l)
{
    const TabellaColori &colori = Programma::Stato().Imp.Colori;
    if (!FilmatoCasa(f) || f->BGColor() != colori(0, 0))
        return false;
    for (int i = 1; i <= 6; ++i) {
        if (f->coloreClip(PartiLodrina::ClipInterno(i)) != colori(l[i], 0))
            return false;
    }
    return f->clipVisibile(u"fumo"_s) == (l[7] == 1) && f->clipVisibile(u"nuvole"_s) == (l[8] == 1);
}

// The keyboard-mode table of "Vero o falso" and "Insiemi": the keys pressed
// from button 0 highlighted ("tasti") and the buttons highlighted after them
// ("evidenziati").
inline void TastieraSuDuePulsanti()
{
    QTest::addColumn<QList<int>>("tasti");
    QTest::addColumn<QList<int>>("evidenziati");
    QTest::newRow("sinistra da 0 salta l'avanti") << QList<int>{Qt::Key_Left} << QList<int>{1};
    QTest::newRow("destra da 1 torna a 0")
        << QList<int>{Qt::Key_Right, Qt::Key_Right} << QList<int>{0};
    QTest::newRow("giù come destra") << QList<int>{Qt::Key_Down} << QList<int>{1};
    QTest::newRow("su come sinistra") << QList<int>{Qt::Key_Down, Qt::Key_Up} << QList<int>{0};
    QTest::newRow("spazio non muove") << QList<int>{Qt::Key_Space} << QList<int>{0};
}

// The program's data copied into cartella, every file in its place, without
// the house movie; false when a file cannot be copied or removed.
inline bool DatiSenzaFilmato(const QString &cartella)
{
    const QString origine = QStringLiteral(VELMORANDI_DATA_DIR);
    QDirIterator it(origine, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString destinazione = cartella + file.mid(origine.size());
        QDir().mkpath(QFileInfo(destinazione).path());
        if (!QFile::copy(file, destinazione))
            return false;
    }
    return QFile::remove(cartella + u"/swf/Lodrine1.svg"_s);
}

// Counts the events of one type that reach an object while it lives.
class ContaEventi final : public QObject {
  public:
    ContaEventi(QObject *oggetto, QEvent::Type tipo, int *n) : tipo(tipo), n(n)
    {
        oggetto->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == tipo)
            ++*n;
        return false;
    }

  private:
    QEvent::Type tipo;
    int *n;
};

// Everything waiting to be painted in the widget's window, painted now.
using confronto::DipingiOra;

// The test object, then the program's end as the program has it: its event
// loop ends (and the sounds still being read are waited for then), before
// the application object goes.
template <class Prova> class FinoAllaFine final : public Prova {
  public:
    FinoAllaFine() = default;
    ~FinoAllaFine() override
    {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        QCoreApplication::exec();
    }
    Q_DISABLE_COPY_MOVE(FinoAllaFine)
};

} // namespace ambiente

// QTEST_MAIN for the tests of the exercises' windows, which play sounds.
#define AMBIENTE_MAIN(Prova) QTEST_MAIN(ambiente::FinoAllaFine<Prova>)
