#pragma once

#include <QTableWidget>

#include <array>

// A results grid addressed as the program's grid control is: row 0 is the
// fixed header row, column 0 the fixed column, and Rows() counts the header
// row. Row 0 is the table's horizontal header and column 0 its vertical
// header, so both stay in view while the rows scroll.
class GrigliaFlex final : public QTableWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GrigliaFlex)

  public:
    static constexpr int Colonne = 5;

    explicit GrigliaFlex(QWidget *parent = nullptr);

    int Rows() const { return rowCount() + 1; }
    void ImpostaRighe(int righe);

    QString Testo(int riga, int colonna) const;
    void ImpostaTesto(int riga, int colonna, const QString &testo);
    // A whole row at once: column 0 first.
    void ImpostaRiga(int riga, const std::array<QString, Colonne> &testi);

    int Larghezza(int colonna) const;
    void ImpostaLarghezza(int colonna, int larghezza);

    // The grid's own codes: 0 left-top, 3 centre-top.
    int Allineamento(int colonna) const { return allineamenti[colonna]; }
    void ImpostaAllineamento(int colonna, int codice);

    // Empties every text, headers included; the size stays.
    void Pulisci();

  protected:
    void changeEvent(QEvent *evento) override;

  private:
    Qt::Alignment AllineamentoQt(int colonna) const;
    QTableWidgetItem *NuovaCella(int colonna, const QString &testo) const;

    std::array<int, Colonne> allineamenti{};
    QString angolo;
};
