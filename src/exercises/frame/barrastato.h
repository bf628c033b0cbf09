#pragma once

#include <QStatusBar>

class QLabel;

// The status bar of an exercise window (StatusBar1): three panels, numbered
// from 1: right answers, errors, level.
class BarraStato final : public QStatusBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarraStato)

  public:
    static constexpr int NumeroPannelli = 3;

    explicit BarraStato(QWidget *parent = nullptr);
    ~BarraStato() override;

    void ImpostaPannello(int pannello, const QString &testo);
    QString Pannello(int pannello) const;

  private:
    QLabel *pannelli[NumeroPannelli] = {};
};
