#include "applicatesti.h"

#include "finestra.h"
#include "lingua.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

void applicaSchede(QObject *controllo, const QString &sezione, const QString &base)
{
    QTabBar *schede = qobject_cast<QTabBar *>(controllo);
    if (auto *pagine = qobject_cast<QTabWidget *>(controllo))
        schede = pagine->tabBar();
    if (!schede || schede->count() == 0)
        return;
    // Tabs are counted from 1 in the language file. A tab whose key the file
    // lacks keeps its design caption; a key given empty empties it.
    for (int i = 1; i <= schede->count(); ++i) {
        bool trovato = false;
        const QString testo =
            Lingua::TestoControllo(sezione, base + u".TabCaption(%1)"_s.arg(i), &trovato);
        if (trovato)
            schede->setTabText(i - 1, testo);
    }
}

void applicaControllo(QObject *controllo, const QString &sezione)
{
    const QString base = ApplicaTesti::NomeControllo(controllo);
    const QString caption = Lingua::TestoControllo(sezione, base + u".Caption"_s);
    if (!caption.isEmpty())
        ApplicaTesti::ImpostaCaption(controllo, caption);
    const QString suggerimento = Lingua::TestoControllo(sezione, base + u".ToolTipText"_s);
    if (!suggerimento.isEmpty()) {
        if (auto *w = qobject_cast<QWidget *>(controllo))
            w->setToolTip(suggerimento);
        else if (auto *a = qobject_cast<QAction *>(controllo))
            a->setToolTip(suggerimento);
    }
    const QString tag = Lingua::TestoControllo(sezione, base + u".Tag"_s);
    if (!tag.isEmpty())
        controllo->setProperty("Tag", tag);
    applicaSchede(controllo, sezione, base);
}

} // namespace

QString ApplicaTesti::NomeControllo(const QObject *controllo)
{
    const QVariant indice = controllo->property("Index");
    if (indice.isValid())
        return controllo->objectName() + u'(' + QString::number(indice.toInt()) + u')';
    return controllo->objectName();
}

QString ApplicaTesti::Caption(const QObject *controllo)
{
    if (auto *l = qobject_cast<const QLabel *>(controllo))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(controllo))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(controllo))
        return g->title();
    if (auto *m = qobject_cast<const QMenu *>(controllo))
        return m->title();
    if (auto *a = qobject_cast<const QAction *>(controllo))
        return a->text();
    return QString();
}

void ApplicaTesti::ImpostaCaption(QObject *controllo, const QString &testo)
{
    if (auto *l = qobject_cast<QLabel *>(controllo))
        l->setText(testo);
    else if (auto *b = qobject_cast<QAbstractButton *>(controllo))
        b->setText(testo);
    else if (auto *g = qobject_cast<QGroupBox *>(controllo))
        g->setTitle(testo);
    else if (auto *m = qobject_cast<QMenu *>(controllo))
        m->setTitle(testo);
    else if (auto *a = qobject_cast<QAction *>(controllo))
        a->setText(testo);
}

QString ApplicaTesti::Tag(const QObject *controllo)
{
    return controllo->property("Tag").toString();
}

void ApplicaTesti::MLSApplicaTesti(Finestra *finestra)
{
    if (!finestra)
        return;
    const QString sezione = finestra->Nome();
    if (!finestra->windowTitle().isEmpty())
        finestra->setWindowTitle(Lingua::TestoControllo(sezione, sezione + u".Caption"_s));
    finestra->setProperty("Tag", Lingua::TestoControllo(sezione, sezione + u".Tag"_s));
    // Pending events run after every control, so a handler may run in
    // between; the window is repainted once, at the end.
    const QPointer<Finestra> guardia(finestra);
    const bool ridisegna = finestra->updatesEnabled();
    finestra->setUpdatesEnabled(false);
    const auto controlli = finestra->Controlli();
    for (const QPointer<QObject> &controllo : controlli) {
        if (!controllo)
            continue;
        applicaControllo(controllo, sezione);
        QCoreApplication::processEvents();
    }
    if (guardia && ridisegna) {
        guardia->setUpdatesEnabled(true);
        // A repaint that came due in between, on a window that is a native
        // window of its own, was dropped with the window's changes still
        // marked: Qt then asks for no repaint on later changes either, and
        // the window stays as it was on screen until it is exposed or resized,
        // which without a window manager may never happen. Painting it now
        // clears that state.
        guardia->repaint();
    }
}
