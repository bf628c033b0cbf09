/*
 * A program window built on QMainWindow: its central widget is an inner area where controls stand
 * at design positions given in twips, and every control, menu, item and timer is listed in
 * creation order. Parentless windows are placed inside a shared host when one is set, resizes of
 * the inner area call Form_Resize, and closing a modal window unloads it through the window
 * manager.
 */
#include "finestra.h"

#include "gestorefinestre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace {

// A QPointer, so a destroyed host reads as null and new windows become windows of their own again.
QPointer<QWidget> &ospiteNuove()
{
    static QPointer<QWidget> o;
    return o;
}

} // namespace

Finestra::Finestra(const QString &nome, int larghezzaTwips, int altezzaTwips, QWidget *parent)
    : QMainWindow(parent), area(new QWidget(this))
{
    // Inside the screen window from the start: cheaper than moving a window
    // with all its controls there afterwards.
    if (!parent && ospiteNuove())
        setParent(ospiteNuove(), Qt::Widget);
    setObjectName(nome);
    // Closing only hides the window; it is destroyed through GestoreFinestre::Scarica.
    setAttribute(Qt::WA_DeleteOnClose, false);
    area->setObjectName(QStringLiteral("qt_area"));
    area->setAutoFillBackground(true);
    area->installEventFilter(this);
    setCentralWidget(area);
    area->resize(Pixel(larghezzaTwips), Pixel(altezzaTwips));
    // Pixel rounds to the nearest pixel: 1200 twips give (1200+7)/15 = 80, and 1208 give 81.
    resize(Pixel(larghezzaTwips), Pixel(altezzaTwips));
}

Finestra::~Finestra() = default;

void Finestra::OspitaNuove(QWidget *ospite)
{
    ospiteNuove() = ospite;
}

void Finestra::ImpostaSfondo(const QColor &colore)
{
    QPalette p = area->palette();
    p.setColor(QPalette::Window, colore);
    area->setPalette(p);
}

QColor Finestra::Sfondo() const
{
    return area->palette().color(QPalette::Window);
}

void Finestra::SchermoIntero()
{
    pienoSchermo = true;
    if (!isWindow()) {
        setGeometry(parentWidget()->rect()); // inside the screen window
        return;
    }
    // A window with no screen of its own yet uses the primary one; with neither, the geometry is
    // left unchanged.
    const QScreen *schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    if (schermo)
        setGeometry(schermo->geometry());
}

void Finestra::Registra(QObject *controllo, const QString &nome, int indice)
{
    controllo->setObjectName(nome);
    if (indice >= 0)
        controllo->setProperty("Index", indice);
    controlli.append(controllo);
}

QMenu *Finestra::CreaMenu(const QString &nome, const QString &caption, QMenu *genitore)
{
    QMenu *menu = genitore ? genitore->addMenu(caption) : menuBar()->addMenu(caption);
    Registra(menu, nome);
    return menu;
}

QAction *Finestra::CreaVoce(QMenu *menu, const QString &nome, const QString &caption, int indice)
{
    QAction *voce = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
    Registra(voce, nome, indice);
    return voce;
}

QTimer *Finestra::CreaTimer(const QString &nome, int intervallo)
{
    // Parented to the window, so GestoreFinestre::Scarica finds and stops it.
    auto *timer = new QTimer(this);
    timer->setInterval(intervallo);
    Registra(timer, nome);
    return timer;
}

bool Finestra::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == area && evento->type() == QEvent::Resize)
        Form_Resize();
    return QMainWindow::eventFilter(oggetto, evento);
}

void Finestra::closeEvent(QCloseEvent *evento)
{
    QMainWindow::closeEvent(evento);
    if (windowModality() != Qt::NonModal)
        GestoreFinestre::Scarica(this);
}
