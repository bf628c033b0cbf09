#include "fileini.h"

#include "ansi.h"
#include "cartelle.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>

#include <algorithm>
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
// form (the raw lines, sorted, to find the first line with a given start).
struct FileAnalizzato {
    Impronta impronta;
    bool grande = false;
    QHash<QString, QHash<QString, QString>> sezioni; // lower-case names
    QByteArray contenuto;
    struct Riga {
        qsizetype inizio;
        qsizetype lunghezza;
    };
    std::vector<Riga> righe;   // in file order
    std::vector<int> ordinate; // indexes of righe, sorted by their bytes

    QByteArrayView riga(int i) const
    {
        return QByteArrayView(contenuto).sliced(righe[i].inizio, righe[i].lunghezza);
    }
};

QString valoreProfilo(QStringView grezzo)
{
    QString v = senzaSpazi(grezzo);
    if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"'))
        v = v.mid(1, v.size() - 2);
    return v.left(FileIni::LunghezzaMassima);
}

void analizzaProfilo(FileAnalizzato &f, const QByteArray &byte)
{
    QHash<QString, QString> *corrente = nullptr;
    const QStringList righe = Ansi::Righe(byte);
    for (const QString &grezza : righe) {
        const QStringView riga = QStringView(grezza).trimmed();
        if (riga.isEmpty() || riga.startsWith(u';'))
            continue;
        if (riga.startsWith(u'[')) {
            const qsizetype chiusa = riga.indexOf(u']');
            const QString nome = senzaSpazi(riga.mid(1, chiusa < 0 ? -1 : chiusa - 1)).toLower();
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

void analizzaRighe(FileAnalizzato &f, const QByteArray &byte)
{
    f.contenuto = byte;
    qsizetype inizio = 0;
    const qsizetype n = byte.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && byte[i] != '\n')
            continue;
        if (i == n && inizio == n)
            break;
        qsizetype fine = i;
        if (fine > inizio && byte[fine - 1] == '\r')
            --fine;
        f.righe.push_back({inizio, fine - inizio});
        inizio = i + 1;
    }
    f.ordinate.resize(f.righe.size());
    for (size_t i = 0; i < f.righe.size(); ++i)
        f.ordinate[i] = int(i);
    std::stable_sort(f.ordinate.begin(), f.ordinate.end(),
                     [&f](int a, int b) { return f.riga(a) < f.riga(b); });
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
    if (!Ansi::Leggi(percorso, &byte, &errore, qint64(1) << 31)) {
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
    const QByteArrayView kv(k);
    auto it = std::lower_bound(f.ordinate.begin(), f.ordinate.end(), kv,
                               [&f](int i, QByteArrayView c) { return f.riga(i) < c; });
    int prima = -1;
    for (; it != f.ordinate.end() && f.riga(*it).startsWith(kv); ++it)
        prima = prima < 0 ? *it : std::min(prima, *it);
    if (prima < 0) {
        *ok = false;
        return QString();
    }
    const QByteArrayView riga = f.riga(prima);
    const QByteArrayView dopo =
        riga.size() > kv.size() ? riga.sliced(kv.size() + 1) : QByteArrayView();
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
    QStringList righe = Ansi::Righe(byte);
    const QString nuova = chiave + u'=' + valore;
    qsizetype inizioSezione = -1;
    qsizetype fineSezione = righe.size();
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const QStringView r = QStringView(righe[i]).trimmed();
        if (r.startsWith(u'[')) {
            if (inizioSezione >= 0) {
                fineSezione = i;
                break;
            }
            const qsizetype chiusa = r.indexOf(u']');
            if (r.mid(1, chiusa < 0 ? -1 : chiusa - 1)
                    .trimmed()
                    .compare(sezione, Qt::CaseInsensitive) == 0)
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
