#pragma once

#include "documentofilmato.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

#include <memory>

// Reads a movie from its vector drawing (SVG): the elements g, path, rect,
// circle, ellipse, line, polyline and polygon with their transform, fill,
// stroke, stroke-width, opacity, display and visibility (as attributes or in
// a style attribute), animateTransform and animate (opacity) for the moving
// movies, and the drawing's viewBox and viewport-fill. Every id names a clip.
// Elements outside this set are passed over and noted among the document's
// warnings. A drawing of more than 20000 elements is refused.
class LettoreFilmato final {
  public:
    // The document, or nullptr with an error text when the data is not a
    // drawing that can be shown.
    static std::shared_ptr<DocumentoFilmato> Leggi(const QByteArray &dati, QString *errore);

  private:
    struct Stile {
        QColor riempimento = Qt::black;
        QColor contorno;
        qreal spessore = 1;
        qreal opacitaRiempimento = 1;
        qreal opacitaContorno = 1;
        Qt::PenJoinStyle giunzione = Qt::SvgMiterJoin;
        Qt::PenCapStyle estremita = Qt::FlatCap;
        Qt::FillRule regola = Qt::WindingFill;
    };

    explicit LettoreFilmato(const QByteArray &dati);

    bool leggiRadice(QString *errore);
    void leggiFigli(int genitore, const Stile &stile, int profondita);
    void leggiElemento(int genitore, const Stile &stile, int profondita);
    int nuovoNodo(int genitore, Stile *stile);
    void leggiForma(int nodo, const Stile &stile);
    void leggiAnimazione(int nodo);
    void applicaStile(Stile *stile, QStringView nome, QStringView valore);
    void registraClip(int nodo, const QString &nome);
    void notaColoreClip(int nodo);
    void avvisa(const QString &testo);
    bool contaElemento(); // false, with the reading stopped, past the largest count

    QXmlStreamReader m_xml;
    std::shared_ptr<DocumentoFilmato> m_doc;
    QList<int> m_padri; // for each node, its parent (-1 for the root)
    int m_elementi = 0;
};
