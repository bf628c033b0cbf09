#pragma once

// Sound files for the tests: silent mono 16-bit PCM waves.

#include <QByteArray>

namespace ondaprova {

// A silent wave of byteDati bytes of samples at campioni samples a second.
inline QByteArray OndaSilenziosa(int byteDati = 800, quint32 campioni = 8000)
{
    const QByteArray dati(byteDati, '\0');
    auto n32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto n16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    return "RIFF" + n32(36 + quint32(dati.size())) + "WAVEfmt " + n32(16) + n16(1) + n16(1) +
           n32(campioni) + n32(2 * campioni) + n16(2) + n16(16) + "data" +
           n32(quint32(dati.size())) + dati;
}

} // namespace ondaprova
