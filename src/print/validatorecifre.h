#pragma once

#include <QValidator>

#include <optional>

// The check every change of a number box passes, whatever brought it (a key,
// a paste, the X selection, a drop, an input method): the text must hold only
// the digits 0 to 9. A minus sign may lead the text only where the program
// wrote it (a negative margin from a spin button): a change of the user's
// keeps the sign the text had before it, and adds none. A change that breaks
// this is undone by the box.
class ValidatoreCifre final : public QValidator {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ValidatoreCifre)

  public:
    explicit ValidatoreCifre(QObject *parent = nullptr);

    State validate(QString &testo, int &posizione) const override;

    // While one lives, the changes are the user's, starting from the text the
    // box had; nested ones give back the state they found.
    class Utente final {
      public:
        Utente(ValidatoreCifre *validatore, const QString &prima);
        ~Utente();
        Q_DISABLE_COPY_MOVE(Utente)

      private:
        ValidatoreCifre *validatore;
        std::optional<bool> precedente;
    };

  private:
    // Empty while the program writes; else whether the text began with a
    // minus sign before the user's change.
    std::optional<bool> segnoUtente;
};
