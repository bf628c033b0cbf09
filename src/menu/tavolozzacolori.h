#pragma once

#include <QList>
#include <QWidget>

class CasellaColorata;

// The palette of the 216 colours, as cells on the fixed grid pattern. The
// cells stay square: the grid takes the largest size that fits the widget
// and stands at its top left.
class TavolozzaColori final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TavolozzaColori)

  public:
    explicit TavolozzaColori(QWidget *parent = nullptr);

    const QList<CasellaColorata *> &Caselle() const { return caselle; }

  signals:
    void CasellaColorata_Click(int Index);

  protected:
    void resizeEvent(QResizeEvent *evento) override;

  private:
    void Disponi();

    QList<CasellaColorata *> caselle;
};
