// A results log: whatever the bytes, reading never fails badly, and a log
// the program writes reads back the same. A log from elsewhere may change
// once when written (a line break inside a field becomes a blank, which
// reading then trims); what the program wrote from it never changes again.

#include "fileregistro.h"

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray scriviLetto(const QByteArray &byte)
{
    FileRegistro::Lettura lettura;
    QString errore;
    if (!FileRegistro::Leggi(byte, &lettura, &errore))
        std::abort(); // a log the program writes must read
    return FileRegistro::Scrivi(lettura.registro);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    const QByteArrayView byte(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
    FileRegistro::Lettura lettura;
    QString errore;
    if (!FileRegistro::Leggi(byte, &lettura, &errore))
        return 0;
    const QByteArray scritto = scriviLetto(FileRegistro::Scrivi(lettura.registro));
    if (scriviLetto(scritto) != scritto)
        std::abort(); // read back otherwise
    return 0;
}
