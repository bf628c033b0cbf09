#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Message and input boxes. The default title is the program's name. Tests
// install a responder that answers instead of the user and records what was
// asked.
class Messaggi final {
  public:
    struct Richiesta {
        QString testo;
        QString titolo;
        QMessageBox::Icon icona;
        QMessageBox::StandardButtons pulsanti;
        bool inserimento; // an input box
    };
    // Returns the button pressed; for an input box, the text typed (or a null
    // string for Cancel) goes into *testo.
    using Risponditore =
        std::function<QMessageBox::StandardButton(const Richiesta &, QString *testo)>;

    static QString TitoloPredefinito();

    static QMessageBox::StandardButton
    Mostra(QWidget *padre, const QString &testo, const QString &titolo = QString(),
           QMessageBox::Icon icona = QMessageBox::NoIcon,
           QMessageBox::StandardButtons pulsanti = QMessageBox::Ok);

    // The text typed, or a null string when the box is cancelled.
    static QString InputBox(QWidget *padre, const QString &domanda,
                            const QString &titolo = QString(),
                            const QString &predefinito = QString());

    static void ImpostaRisponditore(Risponditore risponditore);
};
