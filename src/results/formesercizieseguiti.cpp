/*
 * A window listing the exercises done. On activation it fills two title labels and a grid from the
 * program's shared results, with a header row, plus a note when old rows were dropped. The File
 * menu saves what is shown to a .rpt log in the user's results folder, or reads one back into the
 * same controls. The print item asks first, checks the printer, then prints the grid's text and
 * column widths. Each failure ends in a critical message box, and failures of the results folder
 * or of the log file also send their detail to the log category.
 */
#include "formesercizieseguiti.h"

#include "applicatesti.h"
#include "cartellarisultati.h"
#include "clsresize.h"
#include "dialoghicomuni.h"
#include "gestorefinestre.h"
#include "grigliaflex.h"
#include "grigliarisultati.h"
#include "lingua.h"
#include "messaggi.h"
#include "programma.h"

#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QLoggingCategory>
#include <QMenu>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcEserciziEseguiti, "velmorandi.results.window")

namespace {

// This name keys both the Finestra base and this window's section of texts in the language file.
const QString nomeFinestra = u"FormEserciziEseguiti"_s;
// An empty description and the pattern of the logs.
const QString filtroRegistri = u"|*.rpt"_s;
const QString estensione = u"rpt"_s;

QFont arial(double punti, bool grassetto)
{
    QFont font(u"Arial"_s);
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    return font;
}

// The first of the program's shared texts, passed to CartellaRisultati::Prepara together with the
// user's name.
QString Separatore()
{
    return Programma::Stato().Testi[0];
}

} // namespace

FormEserciziEseguiti::FormEserciziEseguiti(QWidget *parent)
    : Finestra(nomeFinestra, 12000, 9000, parent)
{
    setWindowTitle(u"Esercizi eseguiti"_s);
    CreaControlli();
}

void FormEserciziEseguiti::CreaControlli()
{
    // Controls stack at x 240, each below the previous: Label1 spans 120 to 600, Label2 600 to
    // 1020, the grid 1080 to 7920, and Label3 starts at 8040.
    Label1 = Crea<QLabel>(u"Label1"_s, 240, 120, 11520, 480);
    Label1->setFont(arial(15.75, true));
    Label2 = Crea<QLabel>(u"Label2"_s, 240, 600, 11520, 420);
    Label2->setFont(arial(14.25, true));
    MSFlexGrid1 = Crea<GrigliaFlex>(u"MSFlexGrid1"_s, 240, 1080, 11520, 6840);
    MSFlexGrid1->setFont(arial(12, false));
    // Allineamenti is indexed for each of the Colonne columns, so it must hold at least that many
    // entries.
    const auto allineamenti = GrigliaRisultati::Allineamenti();
    for (int c = 0; c < GrigliaRisultati::Colonne; ++c)
        MSFlexGrid1->ImpostaAllineamento(c, allineamenti[c]);
    Label3 = Crea<QLabel>(u"Label3"_s, 240, 8040, 11520, 420);
    Label3->setFont(arial(12, false));

    mnuFile = CreaMenu(u"mnuFile"_s, u"&File"_s);
    mnuSalva = CreaVoce(mnuFile, u"mnuSalva"_s, u"Salva"_s);
    mnuApri = CreaVoce(mnuFile, u"mnuApri"_s, u"Apri"_s);
    // Print and exit are created with no parent menu, unlike Save and Open, which go under File.
    mnuStampa = CreaVoce(nullptr, u"mnuStampa"_s, u"&Stampa"_s);
    mnuEsci = CreaVoce(nullptr, u"mnuEsci"_s, u"&Esci"_s);
    connect(mnuSalva, &QAction::triggered, this, &FormEserciziEseguiti::mnuSalva_Click);
    connect(mnuApri, &QAction::triggered, this, &FormEserciziEseguiti::mnuApri_Click);
    connect(mnuStampa, &QAction::triggered, this, &FormEserciziEseguiti::mnuStampa_Click);
    connect(mnuEsci, &QAction::triggered, this, &FormEserciziEseguiti::mnuEsci_Click);
}

void FormEserciziEseguiti::Form_Load()
{
    ApplicaTesti::MLSApplicaTesti(this);
    clsResize::Lega(this);
}

void FormEserciziEseguiti::Form_Resize()
{
    // Ridimensiona may give null; the column widths are reset in either case.
    if (auto *r = clsResize::Ridimensiona())
        r->ResizeControls();
    // The columns keep their shares of the grid at any size.
    ImpostaColonne();
}

void FormEserciziEseguiti::Form_Activate()
{
    SchermoIntero();
    const Programma &stato = Programma::Stato();
    Label1->setText(stato.NomeUtente);
    // The text 0074 is followed by today's date in the system locale's short format.
    Label2->setText(Testo(u"0074"_s) +
                    QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    ImpostaColonne();

    const auto righe = GrigliaRisultati::Righe(stato.Ris);
    // Repaints stay off while the grid is refilled and come back once after the last row.
    MSFlexGrid1->setUpdatesEnabled(false);
    // One row more than the results: row 0 is the header and results fill rows 1 onward, so 3
    // results give 4 rows.
    MSFlexGrid1->ImpostaRighe(int(righe.size()) + 1);
    Intestazioni(Testo(u"0075"_s));
    for (qsizetype r = 0; r < righe.size(); ++r)
        MSFlexGrid1->ImpostaRiga(int(r) + 1, righe[r]);
    MSFlexGrid1->setUpdatesEnabled(true);
    // The note says when the table of the run was full and its oldest rows
    // had to go, so the saved and printed log does not hide it.
    Label3->setText(stato.Ris.RigheScartate() == 0
                        ? QString()
                        : TestoFinestra(u"TestoRigheScartate"_s,
                                        "La tabella era piena: le %1 righe più vecchie sono "
                                        "state tolte.")
                              .arg(stato.Ris.RigheScartate()));
}

void FormEserciziEseguiti::ImpostaColonne()
{
    // Widths come from the grid's current pixel width, so each column keeps its share; nothing is
    // done when there is no grid.
    if (!MSFlexGrid1)
        return;
    const auto larghezze = GrigliaRisultati::Larghezze(MSFlexGrid1->width());
    for (int c = 0; c < GrigliaRisultati::Colonne; ++c)
        MSFlexGrid1->ImpostaLarghezza(c, larghezze[c]);
}

void FormEserciziEseguiti::Intestazioni(const QString &esercizio)
{
    const Programma &stato = Programma::Stato();
    const auto testi = GrigliaRisultati::Intestazione(esercizio, stato.TestoLivello,
                                                      stato.TestoEsatte, stato.TestoErrori);
    // Column 0 of the header is never written here.
    for (int c = 1; c < GrigliaRisultati::Colonne; ++c)
        MSFlexGrid1->ImpostaTesto(0, c, testi[c]);
}

// The log is read back from the controls, not from the results: grid rows from 1 and columns 1 to
// 4 only, so a log opened and saved again keeps what is shown.
Registro FormEserciziEseguiti::Contenuto() const
{
    Registro registro;
    registro.Utente = Label1->text();
    registro.Titolo = Label2->text();
    registro.Righe.reserve(MSFlexGrid1->Rows() - 1);
    for (int r = 1; r < MSFlexGrid1->Rows(); ++r) {
        registro.Righe.append({MSFlexGrid1->Testo(r, 1), MSFlexGrid1->Testo(r, 2),
                               MSFlexGrid1->Testo(r, 3), MSFlexGrid1->Testo(r, 4)});
    }
    registro.Nota = Label3->text();
    return registro;
}

// Unlike Contenuto, the print takes every row, header row 0 included, all Colonne columns and the
// grid's current widths, and adds the user's name from the program state.
StampaGriglia::Contenuto FormEserciziEseguiti::ContenutoStampa() const
{
    StampaGriglia::Contenuto c;
    c.utente = Programma::Stato().NomeUtente;
    c.nome = Label1->text();
    c.titolo = Label2->text();
    c.nota = Label3->text();
    c.righe.reserve(MSFlexGrid1->Rows());
    for (int r = 0; r < MSFlexGrid1->Rows(); ++r) {
        GrigliaRisultati::Riga riga;
        for (int col = 0; col < GrigliaRisultati::Colonne; ++col)
            riga[col] = MSFlexGrid1->Testo(r, col);
        c.righe.append(riga);
    }
    for (int col = 0; col < GrigliaRisultati::Colonne; ++col)
        c.larghezze[col] = MSFlexGrid1->Larghezza(col);
    return c;
}

void FormEserciziEseguiti::mnuSalva_Click()
{
    QString cartella;
    QString errore;
    // When the folder cannot be prepared the user is not asked for a file at all.
    if (!CartellaRisultati::Prepara(Programma::Stato().NomeUtente, Separatore(), &cartella,
                                    &errore)) {
        Errore(u"0078"_s, errore);
        return;
    }
    const QString percorso = DialoghiComuni::ShowFileDialog(this, 2, u"Salva"_s, QString(),
                                                            filtroRegistri, cartella, estensione);
    if (percorso.isEmpty())
        return; // cancelled: nothing to do
    if (!FileRegistro::Salva(percorso, Contenuto(), &errore))
        Errore(u"0078"_s, errore);
}

void FormEserciziEseguiti::mnuApri_Click()
{
    QString cartella;
    QString errore;
    if (!CartellaRisultati::Prepara(Programma::Stato().NomeUtente, Separatore(), &cartella,
                                    &errore)) {
        Errore(u"0077"_s, errore);
        return;
    }
    const QString percorso = DialoghiComuni::ShowFileDialog(this, 1, u"Apri"_s, QString(),
                                                            filtroRegistri, cartella, estensione);
    if (percorso.isEmpty())
        return; // cancelled: the grid stays as it is

    // The grid is cleared and given the header with text 0076 before reading, so a file that gives
    // no rows leaves an empty grid, not the old rows; the labels keep their text unless the file
    // gives new text.
    MSFlexGrid1->setUpdatesEnabled(false);
    MSFlexGrid1->Pulisci();
    Intestazioni(Testo(u"0076"_s));
    FileRegistro::Lettura lettura;
    // Apri fills lettura as far as it got even when it fails, and that part is shown before the
    // error message.
    const bool letto = FileRegistro::Apri(percorso, &lettura, &errore);
    MostraLettura(lettura);
    MSFlexGrid1->setUpdatesEnabled(true);
    if (!letto)
        Errore(u"0077"_s, errore);
}

// What was read goes on screen, also when the file broke off part way.
void FormEserciziEseguiti::MostraLettura(const FileRegistro::Lettura &lettura)
{
    using Punto = FileRegistro::Punto;
    // Points are compared in the order Utente, Titolo, NumeroRighe, Nota; each field is shown only
    // when the read reached it.
    if (lettura.letto >= Punto::Utente)
        Label1->setText(lettura.registro.Utente);
    if (lettura.letto >= Punto::Titolo)
        Label2->setText(lettura.registro.Titolo);
    if (lettura.letto < Punto::NumeroRighe)
        return;
    // The grid takes the row count the file gave, while the rows written are those Righe builds
    // from the registro, placed from row 1 below the header.
    MSFlexGrid1->ImpostaRighe(lettura.NumeroRighe);
    const auto righe = GrigliaRisultati::Righe(lettura.registro);
    for (qsizetype r = 0; r < righe.size(); ++r)
        MSFlexGrid1->ImpostaRiga(int(r) + 1, righe[r]);
    if (lettura.letto >= Punto::Nota)
        Label3->setText(lettura.registro.Nota);
}

void FormEserciziEseguiti::mnuStampa_Click()
{
    // Only Yes goes on; any other answer ends the print with nothing done.
    const auto risposta = Messaggi::Mostra(this, Testo(u"0079"_s), QString(), QMessageBox::Question,
                                           QMessageBox::Yes | QMessageBox::No);
    if (risposta != QMessageBox::Yes)
        return;
    QPrinterInfo info;
    if (!StampantePronta(&info))
        return;
    Messaggi::Mostra(this, Testo(u"0080"_s), QString(), QMessageBox::Information);
    QString errore;
    // The wait cursor covers only StampaGriglia::Stampa and is restored whether the print succeeds
    // or not, before any warning shows.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool stampato = StampaGriglia::Stampa(info, ContenutoStampa(), windowTitle(), &errore);
    QGuiApplication::restoreOverrideCursor();
    if (!stampato) {
        Avviso(TestoFinestra(u"TestoStampaFallita"_s,
                             "La stampante %1 non ha accettato l'elenco (%2). "
                             "Controlla la stampante e riprova.")
                   .arg(info.printerName(), errore));
    }
}

// The printer exists and is not stopped; otherwise the user is told why
// nothing will be printed.
bool FormEserciziEseguiti::StampantePronta(QPrinterInfo *info)
{
    // Cerca is given the window's stampante and fills info; in the stopped case the message reads
    // the printer's name from it.
    switch (StampaGriglia::Cerca(stampante, info)) {
    case StampaGriglia::Esito::NessunaStampante:
        Avviso(TestoFinestra(u"TestoNessunaStampante"_s,
                             "Non è installata nessuna stampante predefinita: "
                             "l'elenco non è stato stampato."));
        return false;
    case StampaGriglia::Esito::StampanteFerma:
        Avviso(TestoFinestra(u"TestoStampanteFerma"_s,
                             "La stampante %1 è ferma: l'elenco non è stato stampato. "
                             "Controlla la stampante e riprova.")
                   .arg(info->printerName()));
        return false;
    case StampaGriglia::Esito::Pronta:
        break;
    }
    return true;
}

void FormEserciziEseguiti::mnuEsci_Click()
{
    // Exit shows FormMenu, then unloads this window.
    GestoreFinestre::Mostra(u"FormMenu"_s);
    GestoreFinestre::Scarica(this);
}

void FormEserciziEseguiti::Errore(const QString &chiave, const QString &dettaglio)
{
    // The detail goes only to the log; the user sees the language text for chiave in a critical
    // box.
    qCWarning(lcEserciziEseguiti) << "results log:" << dettaglio;
    Avviso(Testo(chiave));
}

void FormEserciziEseguiti::Avviso(const QString &testo)
{
    Messaggi::Mostra(this, testo, QString(), QMessageBox::Critical);
}

QString FormEserciziEseguiti::TestoFinestra(const QString &chiave, const char *predefinito) const
{
    // A text from this window's own section of the language file, or predefinito when the file has
    // none.
    return Lingua::TestoFinestra(nomeFinestra, chiave, predefinito);
}
