// A language file, read through a real file both ways the program reads one:
// by the profile rules (up to 64000 bytes) and by the line scan (above).
// The line scan is held against a plain reading of its rule; the profile
// rules against what writing a value and reading it back gives.

#include "ansi.h"
#include "fileini.h"

#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QTemporaryDir *cartella = nullptr;

void scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(byte) != byte.size())
        std::abort();
}

// The line scan's rule, read plainly: lines end at every CR and LF; the
// first line that starts with the key answers with what follows the key and
// one more character, less its first and last character. Nothing when no
// line starts with the key; an empty answer (found) when the value is short.
std::optional<std::optional<QByteArray>> scansione(QByteArrayView byte, QByteArrayView chiave)
{
    if (chiave.contains('\r') || chiave.contains('\n'))
        return std::nullopt;
    qsizetype inizio = 0;
    while (inizio <= byte.size()) {
        qsizetype fine = inizio;
        while (fine < byte.size() && byte[fine] != '\r' && byte[fine] != '\n')
            ++fine;
        const QByteArrayView riga = byte.sliced(inizio, fine - inizio);
        if (riga.startsWith(chiave)) {
            const QByteArrayView dopo =
                riga.size() > chiave.size() ? riga.sliced(chiave.size() + 1) : QByteArrayView();
            if (dopo.size() < 2)
                return std::optional<QByteArray>();
            return std::optional<QByteArray>(dopo.sliced(1, dopo.size() - 2).toByteArray());
        }
        if (fine == byte.size())
            break;
        inizio = fine + 1;
    }
    return std::nullopt;
}

constexpr qsizetype chiaviFisse = 3;

QByteArrayList chiavi(const QByteArray &byte)
{
    QByteArrayList tutte{"0001", "K", "Label1.Caption"}; // chiaviFisse
    const QByteArrayList righe = byte.left(4096).split('\n');
    for (qsizetype i = 0; i < righe.size() && i < 8; ++i) {
        const QByteArray &r = righe[i];
        const qsizetype uguale = r.indexOf('=');
        tutte << r.left(uguale >= 0 ? qMin<qsizetype>(uguale, 40) : qMin<qsizetype>(r.size(), 6));
    }
    return tutte;
}

// A key and a section the profile rules can write and find again.
bool scrivibile(const QString &s)
{
    return !s.isEmpty() && s == s.trimmed() && !s.contains(u'=') && !s.contains(u'[') &&
           !s.contains(u']') && !s.contains(u';') && !s.contains(u'\r') && !s.contains(u'\n') &&
           s == Ansi::Decodifica(Ansi::Codifica(s));
}

void scriviERileggi(const QString &file, const QString &sezione, const QString &chiave)
{
    const QString valore = u"Valore di prova"_s;
    if (!FileIni::MLSScriviIni(file, sezione, chiave, valore))
        std::abort();
    if (QFileInfo(file).size() <= FileIni::LimiteProfilo &&
        FileIni::MLSLeggiIni(file, sezione, chiave) != valore)
        std::abort(); // written, then read back otherwise
}

void profilo(const QByteArray &byte, const QByteArrayList &chiaviProva)
{
    const QString file = cartella->filePath(u"piccolo.lng"_s);
    scrivi(file, byte);
    FileIni::SvuotaMemoria(); // a file rewritten within the clock's step
    QStringList tutte;
    for (const QByteArray &k : chiaviProva)
        tutte << Ansi::Decodifica(k);
    for (const QString &chiave : std::as_const(tutte))
        FileIni::MLSLeggiIni(file, u"Strings"_s, chiave);
    // The first key taken from the file that can be written, else a fixed one.
    QString daScrivere = tutte.first();
    for (qsizetype i = chiaviFisse; i < tutte.size(); ++i) {
        if (scrivibile(tutte[i])) {
            daScrivere = tutte[i];
            break;
        }
    }
    // One key of the file's own, one of a section the file may lack.
    scriviERileggi(file, u"Strings"_s, daScrivere);
    scriviERileggi(file, u"FormProva"_s, u"Command1(3).Caption"_s);
}

void righe(const QByteArray &byte, const QByteArrayList &chiaviProva)
{
    static const QByteArray rigaRiempitivo =
        "; riempitivo ....................................................";
    static const QByteArray riempitivo = [] {
        QByteArray r;
        while (r.size() <= FileIni::LimiteProfilo)
            r += rigaRiempitivo + "\r\n";
        return r;
    }();
    const QByteArray testa = byte + "\r\n";
    const QString file = cartella->filePath(u"grande.lng"_s);
    scrivi(file, testa + riempitivo);
    FileIni::SvuotaMemoria();
    for (const QByteArray &k : chiaviProva) {
        bool ok = false;
        const QString letto = FileIni::MLSLeggiIni(file, u"Strings"_s, Ansi::Decodifica(k), &ok);
        // The padding's lines are all alike: one stands for them all.
        auto trovato = scansione(testa, k);
        if (!trovato)
            trovato = scansione(rigaRiempitivo, k);
        const std::optional<QByteArray> atteso = trovato ? *trovato : std::nullopt;
        if (ok != atteso.has_value() || (ok && letto != Ansi::Decodifica(*atteso)))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(
        u"*=false"_s); // the readers' warnings cost more than they tell
    // In memory where there is such a folder: every save syncs to disk.
    const QString shm = u"/dev/shm"_s;
    cartella = QFileInfo(shm).isWritable() ? new QTemporaryDir(shm + u"/fuzz_lingua-XXXXXX"_s)
                                           : new QTemporaryDir;
    return cartella->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    if (dimensione > 60000)
        return 0;
    const QByteArray byte(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
    const QByteArrayList chiaviProva = chiavi(byte);
    profilo(byte, chiaviProva);
    righe(byte, chiaviProva);
    return 0;
}
