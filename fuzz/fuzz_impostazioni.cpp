// A user's settings file: whatever the bytes, reading never fails badly, and
// a file the program writes reads back the same. A file from elsewhere may
// change once when written (a line break inside a text becomes a blank, which
// reading then trims); what the program wrote from it never changes again.

#include "impostazioni.h"

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray scriviLetto(const QByteArray &byte)
{
    Impostazioni letta;
    if (!letta.LeggiTestoFile(byte))
        std::abort(); // a file the program writes must read
    return letta.TestoFile();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    const QByteArray byte(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
    Impostazioni letta;
    if (!letta.LeggiTestoFile(byte))
        return 0;
    const QByteArray scritto = scriviLetto(letta.TestoFile());
    if (scriviLetto(scritto) != scritto)
        std::abort(); // read back otherwise
    return 0;
}
