/*
 * Maps a language name to a Qt locale code and installs Qt's matching qtbase translation. The one
 * installed translator is kept in a static, so each load first removes and frees the previous one.
 */
#include "traduzioniqt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcTraduzioni, "velmorandi.translations")

namespace {

std::unique_ptr<QTranslator> &traduttore()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}

bool stessoNome(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString TraduzioniQt::CodiceLingua(const QString &lingua)
{
    const QString nome = lingua.trimmed();
    if (nome.isEmpty())
        return QString();
    // The program's own two languages first: no walk through every language.
    if (stessoNome(nome, u"Italiano"_s) || stessoNome(nome, u"Italian"_s))
        return u"it"_s;
    if (stessoNome(nome, u"English"_s) || stessoNome(nome, u"Inglese"_s))
        return u"en"_s;
    // Only languages that QLocale gives back unchanged are compared, under both Qt's English name
    // and the native name; "Deutsch", for example, matches German's native name and yields "de".
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l) {
        const auto lingua = QLocale::Language(l);
        const QLocale locale(lingua);
        if (locale.language() != lingua)
            continue;
        if (stessoNome(nome, QLocale::languageToString(lingua)) ||
            stessoNome(nome, locale.nativeLanguageName()))
            return QLocale::languageToCode(lingua);
    }
    return QString();
}

bool TraduzioniQt::Carica(const QString &lingua)
{
    // Removed before anything else, so a failed load leaves no translator at all rather than the
    // old one.
    if (traduttore()) {
        QCoreApplication::removeTranslator(traduttore().get());
        traduttore().reset();
    }
    const QString codice = CodiceLingua(lingua);
    if (codice.isEmpty())
        return false;
    auto nuovo = std::make_unique<QTranslator>();
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!nuovo->load(u"qtbase_"_s + codice, cartella)) {
        // The program's English needs no translation file, so a missing English file is not worth
        // a message.
        if (codice != u"en"_s)
            qCInfo(lcTraduzioni) << "no Qt translations for" << codice << "in" << cartella;
        return false;
    }
    QCoreApplication::installTranslator(nuovo.get());
    traduttore() = std::move(nuovo);
    return true;
}
