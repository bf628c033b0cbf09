#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

class QEvent;
class QWidget;

// Holds back the user's input aimed at one window while it lays out an
// exercise: keys, mouse buttons, mouse moves, the wheel and the shortcuts of
// its menus are kept, in their order, and handed on once the lay-out is over,
// so that none acts on the exercise being replaced and none is lost. Other
// events (painting, timers, the window system) go on as usual, so processing
// pending events inside a lay-out stays safe. Lay-outs nest: input is handed
// on when the outermost ends.
class InputTrattenuto final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InputTrattenuto)

  public:
    explicit InputTrattenuto(QWidget *finestra);
    ~InputTrattenuto() override;

    void Inizia();
    void Finisci();
    bool Attivo() const { return livello > 0; }
    int Trattenuti() const { return int(trattenuti.size()); }

    // Begins on construction, ends on destruction.
    class Guardia final {
        Q_DISABLE_COPY_MOVE(Guardia)
      public:
        explicit Guardia(InputTrattenuto &i) : input(i) { input.Inizia(); }
        ~Guardia() { input.Finisci(); }

      private:
        InputTrattenuto &input;
    };

  protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    bool DellaFinestra(const QObject *oggetto) const;
    static bool DiUtente(const QEvent *evento);

    QWidget *finestra;
    int livello = 0;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> trattenuti;
};
