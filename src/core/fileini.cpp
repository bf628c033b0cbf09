#include "fileini.h"

#include "ansi.h"
#include "cartelle.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcIni, "velmorandi.ini")

namespace {

QString senzaSpazi(QStringView s)
{
    return s.trimmed().toString();
}

// What a file looked like on disk when it was parsed.
struct Impronta {
    qint64 dimensione = -1;
    qint64 secondi = 0;
    qint64 nanosecondi = 0;
    quint64 inode = 0;
    quint64 dispositivo = 0;

    bool operator==(const Impronta &altra) const = default;
};

// A parsed file: either the profile form (sections of keys) or the line scan
// form: the file's bytes and an index of its lines by their first four bytes.
struct FileAnalizzato {
    static constexpr qsizetype Testa = 4; // the bytes a line is indexed by

    Impronta impronta;
    bool grande = false;
    QHash<QString, QHash<QString, QString>> sezioni; // lower-case names
    QByteArray contenuto;
    // The starts of the lines of at least Testa bytes, grouped by the hash of
    // their first Testa bytes, in file order within a group; group g holds
    // righe[gruppi[g]] to righe[gruppi[g + 1] - 1].
    std::vector<quint32> righe;
    std::vector<quint32> gruppi;
    int bitGruppi = 0;
    // Keys already asked for: the start of their line, -1 for none.
    mutable QHash<QByteArray, qsizetype> righeTrovate;

    quint32 gruppo(const char *testa) const
    {
        quint32 v;
        std::memcpy(&v, testa, sizeof v);
        return bitGruppi == 0 ? 0 : quint32(v * 2654435761u) >> (32 - bitGruppi);
    }
};

QString valoreProfilo(QStringView grezzo)
{
    QString v = senzaSpazi(grezzo);
    if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"'))
        v = v.mid(1, v.size() - 2);
    return v.left(FileIni::LunghezzaMassima);
}

// The lines as the profile functions cut them: a line ends after the next
// LF; where no LF follows any more, after the next CR. A file whose lines end
// with a CR alone is thus read line by line, and a CR inside a line that an
// LF ends stays in that line (and is trimmed with the blanks at its ends).
QList<QByteArrayView> righeProfilo(QByteArrayView byte)
{
    QList<QByteArrayView> righe;
    qsizetype inizio = 0;
    const qsizetype n = byte.size();
    const qsizetype ultimoLF = byte.lastIndexOf('\n');
    while (inizio < n) {
        qsizetype fine =
            inizio <= ultimoLF ? byte.indexOf('\n', inizio) : byte.indexOf('\r', inizio);
        fine = fine < 0 ? n : fine + 1;
        qsizetype taglio = fine;
        while (taglio > inizio && (byte[taglio - 1] == '\n' || byte[taglio - 1] == '\r'))
            --taglio;
        righe.append(byte.sliced(inizio, taglio - inizio));
        inizio = fine;
    }
    return righe;
}

// A section line: "[" and a name up to the last "]" of the line. Without a
// "]" the line is no section line.
std::optional<QStringView> nomeSezione(QStringView riga)
{
    if (!riga.startsWith(u'['))
        return std::nullopt;
    const qsizetype chiusa = riga.lastIndexOf(u']');
    if (chiusa < 0)
        return std::nullopt;
    return riga.sliced(1, chiusa - 1).trimmed();
}

void analizzaProfilo(FileAnalizzato &f, const QByteArray &byte)
{
    QHash<QString, QString> *corrente = nullptr;
    for (const QByteArrayView grezza : righeProfilo(byte)) {
        const QString testo = Ansi::Decodifica(grezza);
        const QStringView riga = QStringView(testo).trimmed();
        if (riga.isEmpty() || riga.startsWith(u';'))
            continue;
        if (const std::optional<QStringView> sezione = nomeSezione(riga)) {
            const QString nome = sezione->toString().toLower();
            corrente = f.sezioni.contains(nome) ? nullptr : &f.sezioni[nome];
            if (!corrente) // a repeated section: the first one answers
                corrente = &f.sezioni[nome + u"\n"_s];
            continue;
        }
        const qsizetype uguale = riga.indexOf(u'=');
        if (!corrente || uguale < 0)
            continue;
        const QString chiave = senzaSpazi(riga.left(uguale)).toLower();
        if (!corrente->contains(chiave))
            corrente->insert(chiave, valoreProfilo(riga.mid(uguale + 1)));
    }
}

bool fineRiga(char c)
{
    return c == '\n' || c == '\r';
}

// Calls fai(start, length) for each line; lines end with CR LF, LF or CR
// alone (CR LF thus gives an empty line more, which no key can start).
template <typename Fai> void perOgniRiga(QByteArrayView byte, Fai fai)
{
    const char *const dati = byte.data();
    const qsizetype n = byte.size();
    qsizetype lf = -1; // the next LF at or after p, or n
    for (qsizetype p = 0; p < n;) {
        if (lf < p) {
            const void *trovato = std::memchr(dati + p, '\n', size_t(n - p));
            lf = trovato ? static_cast<const char *>(trovato) - dati : n;
        }
        const void *cr = std::memchr(dati + p, '\r', size_t(lf - p));
        const qsizetype fine = cr ? static_cast<const char *>(cr) - dati : lf;
        fai(p, fine - p);
        p = fine + 1;
    }
}

// The line index, made in two passes over the file: count the lines of each
// group, then place them; time and memory grow with the file's size.
void analizzaRighe(FileAnalizzato &f, const QByteArray &byte)
{
    f.contenuto = byte;
    qsizetype quante = 0;
    perOgniRiga(byte, [&](qsizetype, qsizetype n) { quante += n >= FileAnalizzato::Testa; });
    // Four to eight lines a group.
    while (f.bitGruppi < 24 && (qsizetype(1) << (f.bitGruppi + 3)) <= quante)
        ++f.bitGruppi;
    f.gruppi.assign((size_t(1) << f.bitGruppi) + 1, 0);
    const char *const dati = byte.constData();
    perOgniRiga(byte, [&](qsizetype inizio, qsizetype n) {
        if (n >= FileAnalizzato::Testa)
            ++f.gruppi[f.gruppo(dati + inizio) + 1];
    });
    for (size_t g = 1; g < f.gruppi.size(); ++g)
        f.gruppi[g] += f.gruppi[g - 1];
    f.righe.resize(size_t(quante));
    std::vector<quint32> posto(f.gruppi.begin(), f.gruppi.end() - 1);
    perOgniRiga(byte, [&](qsizetype inizio, qsizetype n) {
        if (n >= FileAnalizzato::Testa)
            f.righe[posto[f.gruppo(dati + inizio)]++] = quint32(inizio);
    });
}

bool iniziaCon(const FileAnalizzato &f, qsizetype inizio, const QByteArray &chiave)
{
    return f.contenuto.size() - inizio >= chiave.size() &&
           std::memcmp(f.contenuto.constData() + inizio, chiave.constData(),
                       size_t(chiave.size())) == 0;
}

qsizetype cercaPrimaRiga(const FileAnalizzato &f, const QByteArray &chiave)
{
    if (std::any_of(chiave.begin(), chiave.end(), fineRiga))
        return -1;
    if (chiave.size() < FileAnalizzato::Testa) {
        qsizetype trovata = -1;
        perOgniRiga(f.contenuto, [&](qsizetype inizio, qsizetype) {
            if (trovata < 0 && iniziaCon(f, inizio, chiave))
                trovata = inizio;
        });
        return trovata;
    }
    const quint32 g = f.gruppo(chiave.constData());
    for (quint32 i = f.gruppi[g]; i < f.gruppi[g + 1]; ++i) {
        if (iniziaCon(f, f.righe[i], chiave))
            return f.righe[i];
    }
    return -1;
}

// The start of the first line that begins with the key, -1 for none.
qsizetype primaRiga(const FileAnalizzato &f, const QByteArray &chiave)
{
    const auto noto = f.righeTrovate.constFind(chiave);
    if (noto != f.righeTrovate.constEnd())
        return *noto;
    const qsizetype trovata = cercaPrimaRiga(f, chiave);
    f.righeTrovate.insert(chiave, trovata);
    return trovata;
}

using Memoria = QHash<QString, std::shared_ptr<const FileAnalizzato>>;

Memoria &memoria()
{
    static Memoria m;
    return m;
}

// What tells one version of a file from another, read with a single system
// call: besides size and modification time, the file's identity, which a
// file replaced by renaming another over it does not keep.
std::optional<Impronta> impronta(const QString &percorso)
{
#ifdef Q_OS_UNIX
    struct stat s;
    if (percorso.isEmpty() || ::stat(QFile::encodeName(percorso).constData(), &s) != 0 ||
        !S_ISREG(s.st_mode))
        return std::nullopt;
    return Impronta{qint64(s.st_size), qint64(s.st_mtim.tv_sec), qint64(s.st_mtim.tv_nsec),
                    quint64(s.st_ino), quint64(s.st_dev)};
#else
    const QFileInfo info(percorso);
    if (percorso.isEmpty() || !info.isFile())
        return std::nullopt;
    return Impronta{info.size(), info.lastModified().toMSecsSinceEpoch(), 0, 0, 0};
#endif
}

std::shared_ptr<const FileAnalizzato> apri(const QString &percorso)
{
    const std::optional<Impronta> adesso = impronta(percorso);
    if (!adesso)
        return nullptr;
    const auto trovato = memoria().constFind(percorso);
    if (trovato != memoria().constEnd() && (*trovato)->impronta == *adesso)
        return *trovato;

    QByteArray byte;
    QString errore;
    if (!Ansi::Leggi(percorso, &byte, &errore, FileIni::DimensioneMassima)) {
        qCWarning(lcIni) << errore;
        return nullptr;
    }
    auto f = std::make_shared<FileAnalizzato>();
    f->impronta = *adesso;
    f->grande = byte.size() > FileIni::LimiteProfilo;
    if (f->grande)
        analizzaRighe(*f, byte);
    else
        analizzaProfilo(*f, byte);
    memoria().insert(percorso, f);
    return f;
}

// The name under which a file was last found without regard to case.
QHash<QString, QString> &nomiTrovati()
{
    static QHash<QString, QString> n;
    return n;
}

// The file named nome in cartella: the exact name when it exists, else the
// entry whose name differs only in case.
std::shared_ptr<const FileAnalizzato> apriSenzaMaiuscole(const QString &cartella,
                                                         const QString &nome)
{
    const QString esatto = cartella + nome;
    if (auto f = apri(esatto))
        return f;
    const auto noto = nomiTrovati().constFind(esatto);
    if (noto != nomiTrovati().constEnd()) {
        if (auto f = apri(*noto))
            return f;
    }
    const QString trovato = Cartelle::TrovaSenzaMaiuscole(cartella, nome);
    if (trovato == esatto)
        return nullptr;
    nomiTrovati().insert(esatto, trovato);
    return apri(trovato);
}

QString cercaRiga(const FileAnalizzato &f, const QString &chiave, bool *ok)
{
    const QByteArray k = Ansi::Codifica(chiave);
    const qsizetype inizio = primaRiga(f, k);
    if (inizio < 0) {
        *ok = false;
        return QString();
    }
    const QByteArrayView resto = QByteArrayView(f.contenuto).sliced(inizio);
    const qsizetype fine = std::find_if(resto.begin(), resto.end(), fineRiga) - resto.begin();
    const QByteArrayView riga = resto.first(fine);
    const QByteArrayView dopo =
        riga.size() > k.size() ? riga.sliced(k.size() + 1) : QByteArrayView();
    if (dopo.size() < 2) {
        qCWarning(lcIni) << "malformed value for" << chiave;
        *ok = false;
        return QString();
    }
    return Ansi::Decodifica(dopo.sliced(1, dopo.size() - 2));
}

QString cerca(const FileAnalizzato *f, const QString &sezione, const QString &chiave, bool *ok)
{
    bool trovato = false;
    QString valore;
    if (f && f->grande) {
        trovato = true;
        valore = cercaRiga(*f, chiave, &trovato);
    } else if (f) {
        const auto s = f->sezioni.constFind(sezione.trimmed().toLower());
        if (s != f->sezioni.constEnd()) {
            const auto v = s->constFind(chiave.trimmed().toLower());
            trovato = v != s->constEnd();
            if (trovato)
                valore = *v;
        }
    }
    if (ok)
        *ok = trovato;
    return valore;
}

// Writes the file and forgets its parsed form: a rewrite within the
// resolution of the file system's clock can keep both size and time.
bool scriviEDimentica(const QString &percorso, const QStringList &righe, QString *errore)
{
    memoria().remove(percorso);
    return Ansi::ScriviRighe(percorso, righe, errore);
}

} // namespace

QString FileIni::MLSLeggiIni(const QString &file, const QString &sezione, const QString &chiave,
                             bool *ok)
{
    return cerca(apri(file).get(), sezione, chiave, ok);
}

QString FileIni::LeggiSenzaMaiuscole(const QString &cartella, const QString &nome,
                                     const QString &sezione, const QString &chiave, bool *ok)
{
    return cerca(apriSenzaMaiuscole(cartella, nome).get(), sezione, chiave, ok);
}

bool FileIni::MLSScriviIni(const QString &file, const QString &sezione, const QString &chiave,
                           const QString &valore, QString *errore)
{
    QByteArray byte;
    if (QFileInfo(file).isFile() && !Ansi::Leggi(file, &byte, errore))
        return false;
    QStringList righe;
    for (const QByteArrayView riga : righeProfilo(byte))
        righe << Ansi::Decodifica(riga);
    const QString nuova = chiave + u'=' + valore;
    qsizetype inizioSezione = -1;
    qsizetype fineSezione = righe.size();
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const QStringView r = QStringView(righe[i]).trimmed();
        if (const std::optional<QStringView> nome = nomeSezione(r)) {
            if (inizioSezione >= 0) {
                fineSezione = i;
                break;
            }
            if (nome->compare(QStringView(sezione).trimmed(), Qt::CaseInsensitive) == 0)
                inizioSezione = i;
            continue;
        }
        const qsizetype uguale = r.indexOf(u'=');
        if (inizioSezione >= 0 && uguale > 0 &&
            r.left(uguale).trimmed().compare(chiave, Qt::CaseInsensitive) == 0) {
            righe[i] = nuova;
            return scriviEDimentica(file, righe, errore);
        }
    }
    if (inizioSezione < 0) {
        righe << u'[' + sezione + u']' << nuova;
    } else {
        // After the section's last non-empty line.
        qsizetype dove = fineSezione;
        while (dove > inizioSezione + 1 && righe[dove - 1].trimmed().isEmpty())
            --dove;
        righe.insert(dove, nuova);
    }
    return scriviEDimentica(file, righe, errore);
}

void FileIni::SvuotaMemoria()
{
    memoria().clear();
    nomiTrovati().clear();
}
