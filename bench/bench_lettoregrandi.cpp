// How reading grows with the size of what is read, for the two readers that
// take files from outside: a language file above 64000 bytes (the line
// scan: file read, lines indexed, the first lookup answered) and a movie of
// many filled shapes. Each is timed beside a reference that only reads the
// same bytes (the file read whole; the drawing passed through an XML
// reader), over sizes doubling four times; "ratio" is the time at the
// largest size over the time at the smallest, 8 for linear growth. Seven
// runs each, median with the smallest and largest.

#include "fileini.h"
#include "lettorefilmato.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Giri = 7;

struct Misura {
    double mediana, minima, massima;
};

Misura misura(const std::function<void()> &fai)
{
    std::vector<double> ms;
    for (int i = 0; i < Giri; ++i) {
        QElapsedTimer t;
        t.start();
        fai();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

void stampa(const char *cosa, qint64 dimensione, const Misura &m, const Misura &riferimento)
{
    std::printf("%-34s %9lld  %9.2f ms [%8.2f..%8.2f]   reference %8.2f ms [%8.2f..%8.2f]\n", cosa,
                static_cast<long long>(dimensione), m.mediana, m.minima, m.massima,
                riferimento.mediana, riferimento.minima, riferimento.massima);
}

// Language files: every line starts alike (the worst case for an index by
// the lines' starts) or lines are as short as a line can be.
QByteArray lingua(qint64 dimensione, bool corte)
{
    QByteArray byte = "[Strings]\r\n";
    byte.reserve(dimensione + 100);
    for (int i = 0; byte.size() < dimensione - 40; ++i) {
        if (corte)
            byte += "a=\"b\"\r\n";
        else
            byte += "Command1(" + QByteArray::number(i) + ").Caption=\"testo " +
                    QByteArray::number(i) + "\"\r\n";
    }
    return byte + "0001=\"ultima\"\r\n";
}

void misuraLingue(const QString &cartella)
{
    for (const bool corte : {false, true}) {
        std::vector<double> mediane;
        for (qint64 mb = 1; mb <= 8; mb *= 2) {
            const qint64 dimensione = mb * 1024 * 1024 - 1024;
            const QString file = cartella + u"/prova.lng"_s;
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly) || f.write(lingua(dimensione, corte)) < 0)
                return;
            f.close();
            const Misura m = misura([&] {
                FileIni::SvuotaMemoria();
                if (FileIni::MLSLeggiIni(file, u"Strings"_s, u"0001"_s) != u"ultima"_s)
                    std::abort();
            });
            const Misura r = misura([&] {
                QFile g(file);
                if (!g.open(QIODevice::ReadOnly) || g.readAll().isEmpty())
                    std::abort();
            });
            stampa(corte ? "language file, shortest lines" : "language file, lines alike",
                   dimensione, m, r);
            mediane.push_back(m.mediana);
        }
        std::printf("  ratio 8 MB / 1 MB: %.1f\n", mediane.back() / mediane.front());
    }
}

QByteArray filmato(int forme, bool contorni)
{
    QByteArray d = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>";
    for (int i = 0; i < forme; ++i) {
        d += "<rect x='" + QByteArray::number(i % 90) + "' y='" + QByteArray::number(i % 80) +
             "' width='10' height='10' fill='#FF0000'/>";
        if (contorni && i % 2)
            d += "<rect x='" + QByteArray::number(i % 90) + "' y='" + QByteArray::number(i % 80) +
                 "' width='10' height='10' fill='none' stroke='#000000'/>";
    }
    return d + "</svg>";
}

void misuraFilmati()
{
    for (const bool contorni : {false, true}) {
        std::vector<double> mediane;
        for (int forme = 1500; forme <= 12000; forme *= 2) {
            const QByteArray dati = filmato(forme, contorni);
            const Misura m = misura([&] {
                QString errore;
                if (!LettoreFilmato::Leggi(dati, &errore))
                    std::abort();
            });
            const Misura r = misura([&] {
                QXmlStreamReader xml(dati);
                while (!xml.atEnd())
                    xml.readNext();
            });
            stampa(contorni ? "movie, fills and outlines" : "movie, fills", forme, m, r);
            mediane.push_back(m.mediana);
        }
        std::printf("  ratio 12000 / 1500 shapes: %.1f\n", mediane.back() / mediane.front());
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir cartella;
    if (!cartella.isValid())
        return 1;
    misuraLingue(cartella.path());
    misuraFilmati();
    return 0;
}
