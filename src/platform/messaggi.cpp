/*
 * Shows message and input boxes with the program's name as the default title, sending each request
 * to the installed responder instead of a dialog when there is one.
 */
#include "messaggi.h"

#include <QInputDialog>

using namespace Qt::StringLiterals;

namespace {

Messaggi::Risponditore &risponditore()
{
    // An empty std::function means that no responder is installed and real dialogs are shown.
    static Messaggi::Risponditore r;
    return r;
}

} // namespace

QString Messaggi::TitoloPredefinito()
{
    return u"Velmorandi"_s;
}

QMessageBox::StandardButton Messaggi::Mostra(QWidget *padre, const QString &testo,
                                             const QString &titolo, QMessageBox::Icon icona,
                                             QMessageBox::StandardButtons pulsanti)
{
    const QString t = titolo.isEmpty() ? TitoloPredefinito() : titolo;
    if (risponditore())
        return risponditore()({testo, t, icona, pulsanti, false}, nullptr);
    QMessageBox box(icona, t, testo, pulsanti, padre);
    return QMessageBox::StandardButton(box.exec());
}

QString Messaggi::InputBox(QWidget *padre, const QString &domanda, const QString &titolo,
                           const QString &predefinito)
{
    const QString t = titolo.isEmpty() ? TitoloPredefinito() : titolo;
    if (risponditore()) {
        QString testo;
        const auto r = risponditore()(
            {domanda, t, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, true},
            &testo);
        // Ok with a null text gives an empty string that is not null, so an empty answer stays
        // distinct from Cancel; any other button gives null. The responder is not given
        // predefinito.
        return r == QMessageBox::Ok ? (testo.isNull() ? u""_s : testo) : QString();
    }
    bool ok = false;
    const QString testo =
        QInputDialog::getText(padre, t, domanda, QLineEdit::Normal, predefinito, &ok);
    // Same mapping for the real dialog: an empty accepted text is non-null, and a cancelled one is
    // null.
    return ok ? (testo.isNull() ? u""_s : testo) : QString();
}

void Messaggi::ImpostaRisponditore(Risponditore r)
{
    // Installing an empty function brings back the real dialogs.
    risponditore() = std::move(r);
}
