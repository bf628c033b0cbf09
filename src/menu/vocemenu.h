#pragma once

#include <QLabel>

// An entry of the main menu: a label that acts as a button. Its caption may
// hold several lines; the lines stand at the top of a block of at least
// RigheBlocco lines centred in the control, so one-line and three-line
// captions line up. The background is drawn with rounded corners in the
// colour given by ImpostaSfondo.
class VoceMenu final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VoceMenu)

  public:
    explicit VoceMenu(QWidget *parent = nullptr);

    void ImpostaSfondo(const QColor &colore);
    QColor Sfondo() const;
    void ImpostaColoreTesto(const QColor &colore);
    QColor ColoreTesto() const;

    static constexpr int RigheBlocco = 3;
    // The height of a block of RigheBlocco lines in carattere.
    static int AltezzaBlocco(const QFont &carattere);

  signals:
    void Click();
    void MouseMove();

  protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;

  private:
    void Centra();

    bool premuto = false;
};
