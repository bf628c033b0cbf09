#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QMenu;
class QTimer;

// A window of the program: a full-screen main window whose controls stand at
// design positions (in twips, 15 to a pixel) on its inner area, kept in the
// order they were created so the language texts and the resizer can walk them.
//
// The window manager calls Form_Load once after construction and Form_Activate
// each time the window is shown or a modal window opened from it closes.
// Form_Resize runs whenever the inner area changes size.
class Finestra : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Finestra)

  public:
    // nome is the window's name (its language-file section); the inner area
    // starts at the design size larghezza x altezza, in twips.
    Finestra(const QString &nome, int larghezzaTwips, int altezzaTwips, QWidget *parent = nullptr);
    ~Finestra() override;

    QString Nome() const { return objectName(); }

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}

    // The inner area the controls stand on.
    QWidget *Area() const { return area; }

    // Controls, menu items and timers in creation order.
    const QList<QPointer<QObject>> &Controlli() const { return controlli; }

    // The window's design caption; the language texts replace it only when it
    // is not empty.
    QString Caption() const { return windowTitle(); }

    // Background of the inner area (the window's background colour).
    void ImpostaSfondo(const QColor &colore);
    QColor Sfondo() const;

    // Moves the window to the screen's top-left corner at the screen's size;
    // inside the screen window it fills that window and follows its size.
    void SchermoIntero();
    // Whether the window asked for the whole screen; the others keep their
    // own size, inside the screen window too.
    bool PienoSchermo() const { return pienoSchermo; }

    static int Pixel(int twips) { return (twips + 7) / 15; }

    // Windows made from now on without a parent are made inside ospite (the
    // screen window), so they never become native windows of their own;
    // nullptr makes them windows of their own again.
    static void OspitaNuove(QWidget *ospite);

  signals:
    // The window manager is unloading the window.
    void Scaricata();

  protected:
    // Creates a control on the inner area (or on contenitore) at a design
    // position in twips. indice >= 0 makes it a member of a control array.
    template <class T>
    T *Crea(const QString &nome, int left, int top, int width, int height, int indice = -1,
            QWidget *contenitore = nullptr)
    {
        T *c = new T(contenitore ? contenitore : area);
        Registra(c, nome, indice);
        c->setGeometry(Pixel(left), Pixel(top), Pixel(width), Pixel(height));
        return c;
    }

    // Registers an object created elsewhere as a control of the window.
    void Registra(QObject *controllo, const QString &nome, int indice = -1);

    QMenu *CreaMenu(const QString &nome, const QString &caption, QMenu *genitore = nullptr);
    QAction *CreaVoce(QMenu *menu, const QString &nome, const QString &caption, int indice = -1);
    QTimer *CreaTimer(const QString &nome, int intervallo);

    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    // A modal window closed by the system is unloaded; a main window closed
    // that way just goes, as the program does with it.
    void closeEvent(QCloseEvent *evento) override;

  private:
    QWidget *area;
    QList<QPointer<QObject>> controlli;
    bool pienoSchermo = false;
};
