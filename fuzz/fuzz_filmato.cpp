// A movie file: whatever the bytes, reading never fails badly, and a movie
// that was read is drawn (at its start, halfway and at its end, with a clip
// painted) and clicked on without fault.

#include "documentofilmato.h"
#include "lettorefilmato.h"

#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>

#include <cmath>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

void disegna(const DocumentoFilmato &documento, const DocumentoFilmato::Ritocchi &ritocchi,
             qreal tempo)
{
    QImage immagine(48, 32, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::white);
    QPainter painter(&immagine);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = documento.riquadro();
    QTransform vista = QTransform::fromTranslate(-r.left(), -r.top());
    vista *= QTransform::fromScale(48 / r.width(), 32 / r.height());
    documento.disegna(&painter, vista, ritocchi, tempo);
    documento.disegna(&painter, vista, ritocchi, tempo, QRectF(8, 8, 16, 8));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    QLoggingCategory::setFilterRules(
        u"*=false"_s); // the readers' warnings cost more than they tell
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    const QByteArray byte(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
    QString errore;
    const auto documento = LettoreFilmato::Leggi(byte, &errore);
    if (!documento)
        return 0;
    DocumentoFilmato::Ritocchi ritocchi = documento->ritocchiVuoti();
    const qreal durata = std::isfinite(documento->durata()) ? documento->durata() : 10;
    for (const qreal tempo : {qreal(0), durata / 2, durata}) {
        disegna(*documento, ritocchi, tempo);
        const QRectF r = documento->riquadro();
        documento->parteInPunto(r.center(), ritocchi, tempo);
        documento->parteInPunto(r.topLeft() + QPointF(r.width() / 3, r.height() / 4), ritocchi,
                                tempo);
        if (documento->numeroClip() > 0) {
            ritocchi.colori[0] = QColor(Qt::red);
            ritocchi.visibilita[0] = 1;
        }
    }
    return 0;
}
