#include "dialoghicomuni.h"

#include "ansi.h"
#include "filtrifile.h"
#include "regoleconfigurazione.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QLoggingCategory>

#include <cmath>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDialoghi, "velmorandi.dialogs")

namespace {

DialoghiComuni::Risponditore &risponditore()
{
    static DialoghiComuni::Risponditore r;
    return r;
}

// Answered by the test's responder when there is one; true when it answered.
bool rispostaDiProva(const DialoghiComuni::Richiesta &richiesta, bool *ok,
                     DialoghiComuni::Risposta *risposta)
{
    if (!risponditore())
        return false;
    *ok = risponditore()(richiesta, risposta);
    return true;
}

// The font the dialog opens on: the target's, in the family and style it is
// really drawn in. A name the system maps to a stand-in ("arial") is not in
// the dialog's list, and the dialog would open on a generic family instead;
// without the face's own style name it looks for a style named in the
// program's language, does not find it and takes the family's first style
// (often the italic).
QFont carattereIniziale(const QFont &attuale)
{
    const QFontInfo disegnato(attuale);
    QFont iniziale = attuale;
    iniziale.setFamilies({disegnato.family()});
    iniziale.setStyleName(disegnato.styleName());
    return iniziale;
}

// The font a choice makes of the target's font: flags, family and size come
// from the dialog, everything else (strike-out) stays. A family left as the
// dialog opened on it keeps the target's own name, the one the settings hold.
QFont carattereScelto(const QFont &attuale, const QFont &iniziale, const QFont &scelto)
{
    QFont nuovo = attuale;
    nuovo.setBold(scelto.weight() >= QFont::Bold);
    nuovo.setItalic(scelto.style() != QFont::StyleNormal);
    nuovo.setUnderline(scelto.underline());
    if (scelto.family().compare(iniziale.family(), Qt::CaseInsensitive) != 0)
        nuovo.setFamilies({scelto.family()});
    // The dialog's size in tenths of a point, rounded to whole points.
    const double decimi = std::round(scelto.pointSizeF() * 10.0);
    nuovo.setPointSize(RegoleConfigurazione::DimensioneCarattere(decimi / 10.0));
    return nuovo;
}

} // namespace

void DialoghiComuni::ImpostaRisponditore(Risponditore r)
{
    risponditore() = std::move(r);
}

QColor DialoghiComuni::ForeColor(const QWidget *controllo)
{
    return controllo ? controllo->palette().color(QPalette::WindowText) : QColor();
}

void DialoghiComuni::ImpostaForeColor(QWidget *controllo, const QColor &colore)
{
    if (!controllo)
        return;
    QPalette p = controllo->palette();
    for (const auto ruolo : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(ruolo, colore);
    controllo->setPalette(p);
}

bool DialoghiComuni::ShowColor(QWidget *Owner, QWidget *Target)
{
    if (!Target)
        return false;
    Richiesta richiesta;
    richiesta.tipo = Richiesta::Colore;
    richiesta.proprietario = Owner;
    Risposta risposta;
    bool ok = false;
    if (!rispostaDiProva(richiesta, &ok, &risposta)) {
        // Nothing carries over from an earlier call.
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, QColor(Qt::white));
        QColorDialog dialogo(Owner);
        dialogo.setOption(QColorDialog::DontUseNativeDialog);
        dialogo.setWindowModality(Owner ? Qt::WindowModal : Qt::ApplicationModal);
        ok = dialogo.exec() == QDialog::Accepted;
        risposta.colore = dialogo.selectedColor();
    }
    if (!ok || !risposta.colore.isValid())
        return false;
    ImpostaForeColor(Target, risposta.colore.toRgb());
    return true;
}

QString DialoghiComuni::ShowFileDialog(QWidget *Owner, int Mode, const QString &Title,
                                       const QString &FileName, const QString &Filter,
                                       const QString &InitialFolder,
                                       const QString &DefaultExtension)
{
    Richiesta richiesta;
    richiesta.tipo = Mode == 1 ? Richiesta::ApriFile : Richiesta::SalvaFile;
    richiesta.proprietario = Owner;
    richiesta.titolo = Title;
    richiesta.nomeFile = FileName;
    richiesta.filtri = FiltriFile::FiltriQt(Filter);
    richiesta.cartella = InitialFolder;
    richiesta.estensione =
        DefaultExtension.startsWith(u'.') ? DefaultExtension.mid(1) : DefaultExtension;
    Risposta risposta;
    bool ok = false;
    if (rispostaDiProva(richiesta, &ok, &risposta))
        return ok ? risposta.percorso : QString();

    QFileDialog dialogo(Owner, Title, InitialFolder);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setWindowModality(Owner ? Qt::WindowModal : Qt::ApplicationModal);
    if (!richiesta.filtri.isEmpty())
        dialogo.setNameFilters(richiesta.filtri);
    if (Mode == 1) {
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        dialogo.setFileMode(QFileDialog::ExistingFile);
    } else {
        // The dialog asks before an existing file is replaced.
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
    }
    dialogo.setDefaultSuffix(richiesta.estensione);
    if (!FileName.isEmpty())
        dialogo.selectFile(FileName);
    if (dialogo.exec() != QDialog::Accepted)
        return QString();
    const QStringList scelti = dialogo.selectedFiles();
    return scelti.isEmpty() ? QString() : scelti.first();
}

bool DialoghiComuni::ShowFont(QWidget *Owner, QWidget *Target)
{
    if (!Target)
        return false;
    Richiesta richiesta;
    richiesta.tipo = Richiesta::Carattere;
    richiesta.proprietario = Owner;
    richiesta.carattere = carattereIniziale(Target->font());
    Risposta risposta;
    bool ok = false;
    if (!rispostaDiProva(richiesta, &ok, &risposta)) {
        QFontDialog dialogo(richiesta.carattere, Owner);
        dialogo.setOption(QFontDialog::DontUseNativeDialog);
        dialogo.setWindowModality(Owner ? Qt::WindowModal : Qt::ApplicationModal);
        ok = dialogo.exec() == QDialog::Accepted;
        risposta.carattere = dialogo.selectedFont();
    }
    if (!ok)
        return false;
    if (risposta.carattere.family().isEmpty() || risposta.carattere.pointSizeF() <= 0) {
        qCWarning(lcDialoghi) << "font dialog gave an unusable font" << risposta.carattere;
        return false;
    }
    Target->setFont(carattereScelto(Target->font(), richiesta.carattere, risposta.carattere));
    return true;
}

QString DialoghiComuni::ByteArrayToString(QByteArrayView Bytes)
{
    const qsizetype fine = Bytes.indexOf('\0');
    return Ansi::Decodifica(fine < 0 ? Bytes : Bytes.first(fine));
}
