/*
 * Converts the file-type lists given in one string into the name filters a Qt file dialog takes.
 * elementi splits the string into description and pattern items, FiltriQt pairs them up, and
 * Modelli rewrites each pair's patterns.
 */
#include "filtrifile.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QStringList elementi(const QString &filtro)
{
    if (filtro.contains(QChar(0))) {
        QStringList parti = filtro.split(QChar(0));
        // The list ends at the first empty description.
        for (qsizetype i = 0; i < parti.size(); i += 2) {
            if (parti[i].isEmpty()) {
                parti.resize(i);
                break;
            }
        }
        return parti;
    }
    return filtro.split(u'|');
}

} // namespace

QString FiltriFile::Modelli(const QString &modello)
{
    static const QRegularExpression separatori(u"[;\\s]+"_s);
    QStringList modelli = modello.split(separatori, Qt::SkipEmptyParts);
    for (QString &m : modelli) {
        if (m == u"*.*"_s)
            m = u"*"_s;
    }
    modelli.removeDuplicates();
    return modelli.join(u' ');
}

QStringList FiltriFile::FiltriQt(const QString &Filter)
{
    const QStringList parti = elementi(Filter);
    QStringList filtri;
    // An odd last item, a description without a pattern, is ignored.
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        QString descrizione = parti[i].trimmed();
        const QString modelli = Modelli(parti[i + 1]);
        if (modelli.isEmpty())
            continue;
        const QString proprio = u" ("_s + parti[i + 1].trimmed() + u')';
        if (descrizione.endsWith(proprio))
            descrizione.chop(proprio.size());
        if (descrizione.isEmpty())
            descrizione = modelli;
        filtri << descrizione + u" ("_s + modelli + u')';
    }
    return filtri;
}
