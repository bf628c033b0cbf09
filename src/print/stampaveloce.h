#pragma once

class QWidget;

// The quick print of a window: its current look, on one page of the default
// printer, without any dialog. When it cannot be printed (no printer, a
// stopped printer, a refused job) the user is told, and nothing else changes.
class StampaVeloce final {
  public:
    // True when the print system took the job.
    static bool Stampa(QWidget *finestra);
};
