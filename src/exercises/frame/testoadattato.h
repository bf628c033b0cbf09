#pragma once

#include <QFont>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

class QLabel;
class QTextDocument;
class QTextEdit;

// Keeps the text of one box whole in the box, for a pupil who cannot scroll:
// a word-wrapped label or a read-only text box. The box is given the font its
// text is meant to be read in (ImpostaCarattere) and shows exactly that font
// wherever its text fits at that size; where it does not, the same font just
// small enough for that text, so no line is cut, no word is broken and no
// scroll bar appears. The box keeps its place and size.
//
// The fit is made again whenever the text, the font or the box's size
// changes: on every resize, on every change of a text box's document, and
// before a label paints a text it has not been fitted to (a label tells no
// one when its text changes).
class TestoAdattato final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestoAdattato)

  public:
    // The helper lives as long as the box it fits; until it is given a font,
    // the box's own is the one meant.
    explicit TestoAdattato(QLabel *etichetta);
    explicit TestoAdattato(QTextEdit *casella);
    ~TestoAdattato() override;

    void ImpostaCarattere(const QFont &carattere);
    const QFont &Carattere() const { return voluto; }

  protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

  private:
    explicit TestoAdattato(QWidget *casella);

    void Adatta();
    QString Testo() const;
    QSize Spazio() const;
    bool Entra(const QFont &carattere) const;
    QFont PiuGrandeCheEntra() const;
    QFont InDimensione(int dimensione) const;

    QWidget *casella;
    QLabel *etichetta = nullptr;
    QTextEdit *testo = nullptr;
    QFont voluto;
    // A copy of the text box's document, laid out at each size tried.
    std::unique_ptr<QTextDocument> prova;
    bool adattando = false;

    // What the font shown was fitted to.
    bool adattato = false;
    QString testoAdattato;
    QSize spazioAdattato;
    QFont volutoAdattato;
};
