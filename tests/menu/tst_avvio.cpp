#include "ambientemenu.h"
#include "formavvio.h"
#include "formmenu.h"

#include <QFile>
#include <QTimer>

#include <memory>

// The start-up sequence and the program's end.
class TestAvvio : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<AmbienteMenu> ambiente;
    QTemporaryDir blocchi;

    QString Blocco() const { return blocchi.path() + u"/velmorandi.lock"_s; }

    QStringList ContenutoDatiUtente() const
    {
        return QDir(ambiente->datiUtente.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

  private slots:
    void init()
    {
        ambiente = std::make_unique<AmbienteMenu>();
        ambiente->LingueDiProva();
    }
    void cleanup() { ambiente.reset(); }

    // A second copy shows only the message of key 0001 and touches nothing.
    void secondaCopia()
    {
        Avvio prima;
        QVERIFY(prima.Acquisisci(Blocco()));
        Avvio seconda;
        QVERIFY(!seconda.Main(Blocco()));
        QCOMPARE(AmbienteMenu::messaggi(), QStringList{u"Il programma è già aperto."_s});
        QVERIFY(ContenutoDatiUtente().isEmpty());
        QVERIFY(GestoreFinestre::Caricate().isEmpty());
        QVERIFY(Programma::Stato().NomeUtente.isEmpty());
    }

    // The first start makes the three folders, reads the default user (all
    // defaults), the stems and the labels, and shows the start window only.
    void primoAvvio()
    {
        Avvio avvio;
        QVERIFY(avvio.Main(Blocco()));
        QVERIFY(QFileInfo(Cartelle::CartellaDati()).isDir());
        QVERIFY(QFileInfo::exists(Cartelle::FileLeggimi()));
        const Programma &stato = Programma::Stato();
        QCOMPARE(stato.NomeUtente, u"_predefinito"_s);
        QCOMPARE(stato.PercorsoImpostazioni,
                 Cartelle::CartellaImpostazioni() + u"_predefinito.INI"_s);
        QVERIFY(!QFileInfo::exists(stato.PercorsoImpostazioni));
        QCOMPARE(stato.Imp.ImpostazioneTesto0041, u"Testo 41"_s);
        QCOMPARE(stato.TestoEsatte, u"Esatte: "_s);
        QCOMPARE(stato.TestoLivello, u"Livello: "_s);
        QCOMPARE(stato.Testi[0], u" "_s);
        const QList<Finestra *> finestre = GestoreFinestre::Caricate();
        QCOMPARE(finestre.size(), 1);
        QCOMPARE(finestre.first()->Nome(), FormAvvio::NomeFinestra);
        QVERIFY(finestre.first()->isVisible());
        QVERIFY(AmbienteMenu::messaggi().isEmpty());
        // The sound player is left for the first sound: it is a large part
        // of a start-up when it comes with it.
        QFile mappe(u"/proc/self/maps"_s);
        QVERIFY(mappe.open(QIODevice::ReadOnly));
        QVERIFY(!mappe.readAll().contains("libQt6Multimedia"));
        // The program's icon comes once the start window has been drawn.
        QVERIFY(QTest::qWaitForWindowExposed(finestre.first()->window()));
        QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
        QVERIFY(!finestre.first()->window()->windowIcon().isNull());
    }

    // A new account whose data home does not exist yet.
    void datiUtenteMancanti()
    {
        const QString dati = ambiente->datiUtente.path() + u"/nuovo/.local/share"_s;
        Cartelle::impostaRadici(dati, ambiente->programma.path());
        Avvio avvio;
        QVERIFY(avvio.Main(Blocco()));
        QVERIFY(QFileInfo(Cartelle::CartellaDati()).isDir());
        QVERIFY(Avvio::SalvataggioPossibile());
        QVERIFY(AmbienteMenu::messaggi().isEmpty());
    }

    // An existing user file is read whatever the case of its extension.
    void fileEsistenteDelPredefinito()
    {
        QVERIFY(Cartelle::PreparaCartelle({}, nullptr));
        Impostazioni mie;
        mie.ImpostazioniPredefinite(u"x"_s);
        mie.ModoScansione = Impostazioni::ModoTastiera;
        const QString file = Cartelle::CartellaImpostazioni() + u"_predefinito.ini"_s;
        QVERIFY(Ansi::ScriviByte(file, mie.TestoFile(), nullptr));
        Avvio avvio;
        QVERIFY(avvio.Main(Blocco()));
        QCOMPARE(Programma::Stato().PercorsoImpostazioni, file);
        QCOMPARE(Programma::Stato().Imp, mie);
    }

    // A data home where nothing can be made: a clear message, the program
    // goes on with defaults and does not try to save.
    void datiUtenteNonScrivibili()
    {
        const QString file = ambiente->datiUtente.path() + u"/un-file"_s;
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Cartelle::impostaRadici(file, ambiente->programma.path());
        Avvio avvio;
        QVERIFY(avvio.Main(Blocco()));
        QCOMPARE(AmbienteMenu::messaggi().size(), 1);
        QVERIFY(AmbienteMenu::messaggi().first().contains(u"non verranno salvate"_s));
        QVERIFY(GestoreFinestre::Caricata(FormAvvio::NomeFinestra));
        QCOMPARE(Programma::Stato().Imp.ModoScansione, Impostazioni::ModoMouse);
        QVERIFY(!Avvio::SalvataggioPossibile());
        Avvio::TerminaProgramma(nullptr);
        QCOMPARE(AmbienteMenu::finito(), 1);
        QCOMPARE(AmbienteMenu::messaggi().size(), 1);
    }

    // The end saves the settings, releases the resizer and ends; a file that
    // cannot be written is reported and the program still ends.
    void terminaProgramma_data()
    {
        QTest::addColumn<bool>("scrivibile");
        QTest::newRow("written") << true;
        QTest::newRow("write error") << false;
    }
    void terminaProgramma()
    {
        QFETCH(bool, scrivibile);
        ambiente->UtentePredefinito();
        if (!scrivibile)
            QVERIFY(QDir().mkpath(Programma::Stato().PercorsoImpostazioni));
        GestoreFinestre::Mostra(FormAvvio::NomeFinestra);
        QVERIFY(clsResize::Ridimensiona());
        Avvio::TerminaProgramma(nullptr);
        QCOMPARE(AmbienteMenu::finito(), 1);
        QVERIFY(!clsResize::Ridimensiona());
        QCOMPARE(QFileInfo(Programma::Stato().PercorsoImpostazioni).isFile(), scrivibile);
        QCOMPARE(AmbienteMenu::messaggi().size(), scrivibile ? 0 : 1);
        if (!scrivibile)
            QVERIFY(AmbienteMenu::messaggi().first().contains(u"non sono state salvate"_s));
    }

    // The saves of every menu activation tell one failure once; after a save
    // that worked a new failure is told again, and the end always tells it.
    void salvataggioFallito_unMessaggioPerVolta()
    {
        ambiente->UtentePredefinito();
        const QString file = Programma::Stato().PercorsoImpostazioni;
        QVERIFY(QDir().mkpath(file));
        QVERIFY(!Avvio::SalvaImpostazioni(nullptr));
        QVERIFY(!Avvio::SalvaImpostazioni(nullptr));
        QCOMPARE(AmbienteMenu::messaggi().size(), 1);
        QVERIFY(QDir().rmdir(file));
        QVERIFY(Avvio::SalvaImpostazioni(nullptr));
        QVERIFY(QFile::remove(file) && QDir().mkpath(file));
        QVERIFY(!Avvio::SalvaImpostazioni(nullptr));
        QCOMPARE(AmbienteMenu::messaggi().size(), 2);
        Avvio::TerminaProgramma(nullptr);
        QCOMPARE(AmbienteMenu::finito(), 1);
        QCOMPARE(AmbienteMenu::messaggi().size(), 3);
        for (const QString &m : AmbienteMenu::messaggi())
            QVERIFY2(m.contains(u"non sono state salvate"_s), qPrintable(m));
    }

    // The real end asks the event loop to stop.
    void fineVera()
    {
        Avvio::ImpostaFine({});
        ambiente->UtentePredefinito();
        GestoreFinestre::Mostra(FormAvvio::NomeFinestra);
        int codice = -1;
        QTimer::singleShot(0, [] { Avvio::TerminaProgramma(nullptr); });
        QTimer::singleShot(5000, [&codice] {
            codice = 99;
            QCoreApplication::exit(99);
        });
        codice = QCoreApplication::exec();
        QCOMPARE(codice, 0);
        QVERIFY(!GestoreFinestre::Caricata(FormAvvio::NomeFinestra)->isVisible());
    }
};

QTEST_MAIN(TestAvvio)
#include "tst_avvio.moc"
