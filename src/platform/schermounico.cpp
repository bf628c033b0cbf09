#include "schermounico.h"

#include "finestra.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<SchermoUnico> &schermo()
{
    static QPointer<SchermoUnico> s;
    return s;
}

} // namespace

SchermoUnico::SchermoUnico()
{
    setObjectName(QStringLiteral("SchermoUnico"));
    if (const QScreen *s = QGuiApplication::primaryScreen())
        setGeometry(s->geometry());
}

SchermoUnico *SchermoUnico::Attuale()
{
    return schermo();
}

SchermoUnico *SchermoUnico::Schermo()
{
    if (!schermo())
        schermo() = new SchermoUnico;
    return schermo();
}

void SchermoUnico::Ospita(Finestra *finestra)
{
    if (!finestra)
        return;
    SchermoUnico *s = Schermo();
    if (finestra->parentWidget() != s) {
        if (!finestra->isWindow() || finestra->windowModality() != Qt::NonModal)
            return;
        finestra->setParent(s);
    }
    // A window that asked for the whole screen fills the screen window; any
    // other keeps the size it was made at, so that it looks (and prints)
    // as it was designed.
    if (finestra->PienoSchermo())
        finestra->setGeometry(s->rect());
    s->setWindowTitle(finestra->windowTitle());
    connect(finestra, &QWidget::windowTitleChanged, s, &QWidget::setWindowTitle,
            Qt::UniqueConnection);
    connect(finestra, &QWidget::windowIconChanged, s, &QWidget::setWindowIcon,
            Qt::UniqueConnection);
    if (!s->isVisible())
        s->show();
}

void SchermoUnico::closeEvent(QCloseEvent *evento)
{
    for (Finestra *f : findChildren<Finestra *>(Qt::FindDirectChildrenOnly)) {
        if (f->isVisible())
            f->close();
    }
    evento->accept();
}

// The full-screen windows inside follow the screen window's size.
void SchermoUnico::resizeEvent(QResizeEvent *evento)
{
    for (Finestra *f : findChildren<Finestra *>(Qt::FindDirectChildrenOnly)) {
        if (f->PienoSchermo())
            f->setGeometry(rect());
    }
    QWidget::resizeEvent(evento);
}
