/*
 * Builds the users page and switches the program between users. Every switch first has the window
 * save the settings of the user being left, then reads the settings of the new user and redisplays
 * all pages. While a new name is typed, each valid text becomes the current user name at once. An
 * incomplete or existing name, or an empty box, restores the name and path remembered when typing
 * began. Typing an existing name and pressing Enter or moving to another control asks whether to
 * switch to that user instead.
 */
#include "paginautenti.h"

#include "formconfigura.h"
#include "messaggi.h"
#include "nomenuovoutente.h"
#include "programma.h"
#include "testiconfigura.h"
#include "utenti.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

PaginaUtenti::PaginaUtenti(FormConfigura *f) : PaginaConfigura(f, u"FrameUtente"_s) {}

void PaginaUtenti::CreaControlli()
{
    FormConfigura *f = Finestra();
    auto *gruppo = new QButtonGroup(this);
    const std::array<QString, 3> caption = {u"Utente predefinito"_s, u"Modifica utente"_s,
                                            u"Nuovo utente"_s};
    // The second option lines up with the list at 1200 and the third with the name box at 4500.
    const std::array<int, 3> top = {450, 1200, 4500};
    for (int i = 0; i < 3; ++i) {
        OptionUtente[i] =
            f->CreaControllo<QRadioButton>(u"OptionUtente"_s, 450, top[i], 3900, 450, i, Frame());
        OptionUtente[i]->setText(caption[i]);
        gruppo->addButton(OptionUtente[i], i);
        connect(OptionUtente[i], &QRadioButton::clicked, this,
                [this, i] { OptionUtente_Click(i); });
    }
    OptionUtente[0]->setChecked(true);

    ListModificaUtente =
        f->CreaControllo<QListWidget>(u"ListModificaUtente"_s, 4500, 1200, 4500, 3000, -1, Frame());
    ListModificaUtente->setEnabled(false);
    connect(ListModificaUtente, &QListWidget::currentRowChanged, this,
            &PaginaUtenti::ListModificaUtente_Click);

    TextNuovoUtente =
        f->CreaControllo<QLineEdit>(u"TextNuovoUtente"_s, 4500, 4500, 4500, 450, -1, Frame());
    TextNuovoUtente->setEnabled(false);
    connect(TextNuovoUtente, &QLineEdit::textEdited, this, &PaginaUtenti::TextNuovoUtente_Change);
    connect(TextNuovoUtente, &QLineEdit::returnPressed, this, &PaginaUtenti::TextNuovoUtente_Invio);
    connect(TextNuovoUtente, &QLineEdit::editingFinished, this,
            &PaginaUtenti::TextNuovoUtente_Fine);

    LabelAvvisoUtente =
        f->CreaControllo<QLabel>(u"LabelAvvisoUtente"_s, 4500, 5000, 6900, 900, -1, Frame());
    LabelAvvisoUtente->setWordWrap(true);
    LabelAvvisoUtente->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette rosso = LabelAvvisoUtente->palette();
    // Warnings about the typed name are written in dark red.
    rosso.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    LabelAvvisoUtente->setPalette(rosso);

    CheckSalvaUtente =
        f->CreaControllo<QCheckBox>(u"CheckSalvaUtente"_s, 450, 6150, 9000, 450, -1, Frame());
    CheckSalvaUtente->setText(u"Tieni traccia dell'attività eseguita"_s);
    connect(CheckSalvaUtente, &QCheckBox::clicked, this, &PaginaUtenti::CheckSalvaUtente_Click);
}

void PaginaUtenti::ImpostaConfigurazioni()
{
    CheckSalvaUtente->setChecked(Imp().SalvaUtente);
}

void PaginaUtenti::OptionUtente_Click(int Index)
{
    // Saved before anything changes, so the user being left keeps the choices made on every page.
    Finestra()->SalvaImpostazioni();
    Avviso(QString());
    switch (Index) {
    case 0:
        ListModificaUtente->setEnabled(false);
        TextNuovoUtente->setEnabled(false);
        PassaAUtente(Utenti::Predefinito);
        break;
    case 1: {
        TextNuovoUtente->setEnabled(false);
        const QSignalBlocker blocco(ListModificaUtente);
        ListModificaUtente->clear();
        for (const QString &nome : Utenti::ElencoUtenti()) {
            // The default user is left out because option 0 chooses him. The comparison ignores
            // case, and names are listed in capitals.
            if (nome.compare(Utenti::Predefinito, Qt::CaseInsensitive) != 0)
                ListModificaUtente->addItem(nome.toUpper());
        }
        // The blocker kept clear and addItem quiet, and with no current row the first name the
        // user picks still emits currentRowChanged.
        ListModificaUtente->setCurrentRow(-1);
        ListModificaUtente->setEnabled(true);
        break;
    }
    case 2: {
        ListModificaUtente->setEnabled(false);
        const Programma &stato = Programma::Stato();
        // The user in use when typing starts; TornaAllUtentePrecedente goes back to him whenever
        // the text stops being a valid new name.
        nomePrecedente = stato.NomeUtente;
        percorsoPrecedente = stato.PercorsoImpostazioni;
        testoAccettato.clear();
        testoChiesto.clear();
        TextNuovoUtente->clear();
        TextNuovoUtente->setEnabled(true);
        TextNuovoUtente->setFocus();
        break;
    }
    default:
        break;
    }
}

void PaginaUtenti::ListModificaUtente_Click()
{
    const QListWidgetItem *voce = ListModificaUtente->currentItem();
    // currentRowChanged also fires with row -1, which has no item and causes no switch.
    if (!voce)
        return;
    Finestra()->SalvaImpostazioni();
    PassaAUtente(voce->text());
}

void PaginaUtenti::PassaAUtente(const QString &nome)
{
    Programma &stato = Programma::Stato();
    // The default user's file is named as the program first writes it.
    const bool predefinito = nome.compare(Utenti::Predefinito, Qt::CaseInsensitive) == 0;
    stato.ImpostaUtente(nome, predefinito ? u".INI"_s : u".ini"_s);
    Finestra()->MostraUtente();
    // The user is set and shown before his settings are read, and the pages are refilled only
    // afterwards, so they show his values.
    stato.LeggiImpostazioni();
    Finestra()->ImpostaConfigurazioni();
}

void PaginaUtenti::TextNuovoUtente_Change(const QString &testo)
{
    const auto controllo = NomeNuovoUtente::Controlla(testo, Utenti::ElencoUtenti());
    using enum NomeNuovoUtente::Esito;
    if (controllo.esito == Vietato) {
        // The keystroke (or the text pasted) is taken back.
        const int posizione =
            TextNuovoUtente->cursorPosition() - int(testo.size() - testoAccettato.size());
        {
            const QSignalBlocker blocco(TextNuovoUtente);
            TextNuovoUtente->setText(testoAccettato);
            TextNuovoUtente->setCursorPosition(std::max(0, posizione));
        }
        Messaggi::Mostra(Finestra(), TestiConfigura::MotivoNome(controllo.motivo), QString(),
                         QMessageBox::Warning);
        return;
    }
    testoAccettato = testo;
    // testoChiesto is the text already asked about; any new text clears it so that the question
    // may come again.
    if (testo != testoChiesto)
        testoChiesto.clear();
    switch (controllo.esito) {
    case Valido: {
        // No settings are read here, so the settings in memory go with the new name; the path is
        // recomputed by ImpostaUtente.
        Programma::Stato().ImpostaUtente(testo);
        Finestra()->MostraUtente();
        Avviso(QString());
        break;
    }
    case Esistente:
        TornaAllUtentePrecedente();
        Avviso(TestiConfigura::NomeEsistente(controllo.esistente));
        break;
    case Incompleto:
        TornaAllUtentePrecedente();
        Avviso(TestiConfigura::MotivoNome(controllo.motivo));
        break;
    case Vuoto:
    case Vietato:
        TornaAllUtentePrecedente();
        Avviso(QString());
        break;
    }
}

void PaginaUtenti::TornaAllUtentePrecedente()
{
    Programma &stato = Programma::Stato();
    // Returning early spares a refresh of the window's user display on every keystroke when
    // nothing changed.
    if (stato.NomeUtente == nomePrecedente && stato.PercorsoImpostazioni == percorsoPrecedente)
        return;
    stato.NomeUtente = nomePrecedente;
    stato.PercorsoImpostazioni = percorsoPrecedente;
    Finestra()->MostraUtente();
}

void PaginaUtenti::TextNuovoUtente_Invio()
{
    testoChiesto.clear();
    ChiediUtenteEsistente();
}

void PaginaUtenti::TextNuovoUtente_Fine()
{
    // Leaving the box for another control of this window ends the typing;
    // leaving the window (for another program, or the menu) does not.
    if (Finestra()->isActiveWindow() && !Finestra()->InUscita())
        ChiediUtenteEsistente();
}

void PaginaUtenti::ChiediUtenteEsistente()
{
    const QString testo = TextNuovoUtente->text();
    // chiedendo blocks a second question while the box is open. testoChiesto blocks asking twice
    // about one text, so Enter and then leaving the box asks only once, while another Enter asks
    // again because TextNuovoUtente_Invio clears it first.
    if (chiedendo || !TextNuovoUtente->isEnabled() || testo == testoChiesto)
        return;
    const auto controllo = NomeNuovoUtente::Controlla(testo, Utenti::ElencoUtenti());
    if (controllo.esito != NomeNuovoUtente::Esito::Esistente)
        return;
    testoChiesto = testo;
    chiedendo = true;
    const auto risposta =
        Messaggi::Mostra(Finestra(), TestiConfigura::DomandaUtenteEsistente(controllo.esistente),
                         QString(), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
    chiedendo = false;
    if (risposta != QMessageBox::Yes)
        return;
    // The user left is saved (his name was never replaced while typing), then
    // the existing user's own settings are read, as choosing him in the list.
    Finestra()->SalvaImpostazioni();
    const bool predefinito =
        controllo.esistente.compare(Utenti::Predefinito, Qt::CaseInsensitive) == 0;
    // The default user keeps his own spelling, and other users are opened in capitals, as the list
    // shows them.
    PassaAUtente(predefinito ? Utenti::Predefinito : controllo.esistente.toUpper());
    const Programma &stato = Programma::Stato();
    // The user just opened becomes the one to fall back to, and the box is emptied for another
    // name without emitting its signals.
    nomePrecedente = stato.NomeUtente;
    percorsoPrecedente = stato.PercorsoImpostazioni;
    testoAccettato.clear();
    testoChiesto.clear();
    {
        const QSignalBlocker blocco(TextNuovoUtente);
        TextNuovoUtente->clear();
    }
    Avviso(QString());
}

void PaginaUtenti::CheckSalvaUtente_Click()
{
    // Stored at once, like every other choice on the page.
    Imp().SalvaUtente = CheckSalvaUtente->isChecked();
}

void PaginaUtenti::Avviso(const QString &testo)
{
    LabelAvvisoUtente->setText(testo);
}
