#pragma once

#include "disegnoanticipato.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QSize>
#include <QString>

// An icon from an SVG file whose picture at one size is drawn ahead on
// another core: a window about to be shown asks for it at its button's icon
// size, and the first repaint then only takes it. Its pixmaps, at every size
// and in every mode, are the ones an icon made from the file itself gives.
class IconaAnticipata final : public QIconEngine {
  public:
    // The icon of the file and, beside it, its engine, which the icon owns
    // and keeps while any copy of the icon lives.
    static QIcon Crea(const QString &file, IconaAnticipata **motore);

    ~IconaAnticipata() override = default;
    IconaAnticipata(const IconaAnticipata &) = delete;
    IconaAnticipata &operator=(const IconaAnticipata &) = delete;

    // Starts drawing the picture for a button whose icon size is dimensione;
    // a drawing made before goes.
    void Prepara(const QSize &dimensione);
    // Whether the last pixmap given was the one drawn ahead.
    bool UltimaDaMemoria() const { return ultimaDaMemoria; }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

    // The picture of the file as large as fits in dimensione, in its
    // proportions, on a clear ground; null when the file cannot be read.
    static QImage Disegna(const QString &file, const QSize &dimensione);

  private:
    explicit IconaAnticipata(const QString &file);
    QString file;
    DisegnoAnticipato anticipo; // for a size, at the origin
    struct Fatta {
        QPixmap pixmap;
        bool anticipata = false;
    };
    QHash<quint64, Fatta> fatte; // by size, mode and state
    bool ultimaDaMemoria = false;
};
