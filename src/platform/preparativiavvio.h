#pragma once

#include <QtGlobal>

class QThread;

// What the start window's first text waits for, made ready on other cores
// while the start-up steps run: the system's font list, and the connection
// to the session bus that Qt's accessibility support opens when the first
// text is made. Both guard themselves: a text that needs them sooner simply
// waits for them. They are waited for when the object goes, which must be
// before the application object does.
class PreparativiAvvio final {
  public:
    PreparativiAvvio();
    ~PreparativiAvvio();
    Q_DISABLE_COPY_MOVE(PreparativiAvvio)

  private:
    QThread *caratteri = nullptr;
    QThread *sessione = nullptr;
};
