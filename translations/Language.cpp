#include "translations/Language.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Made by the build (cmake/QuorbixResources.cmake): registers the embedded catalogues, once;
// they are registered when one is first looked for.
bool quorbix_use_quorbix_i18n();

namespace i18n {

namespace {

const QString kCataloguePrefix = QStringLiteral(":/i18n/quorbix_");

// "de_DE.UTF-8@euro" -> "de_DE": the code set and the modifier say nothing about which catalogue.
// A '-' (as in "pt-BR") is read as '_'.
QString LocaleName(QString entry) {
    entry = entry.trimmed();
    if (const qsizetype at = entry.indexOf(u'@'); at >= 0)
        entry.truncate(at);
    if (const qsizetype dot = entry.indexOf(u'.'); dot >= 0)
        entry.truncate(dot);
    entry.replace(u'-', u'_');
    return entry;
}

bool IsEnglish(const QString& name) {
    const QString language = name.section(u'_', 0, 0).toLower();
    return language == u"en" || name == u"C" || name == u"POSIX";
}

}  // namespace

LanguageEnvironment LanguageEnvironment::FromProcess() {
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QStringList WantedLanguages(const LanguageEnvironment& env) {
    QStringList entries;
    if (!env.language.isEmpty()) {
        entries = env.language.split(u':', Qt::SkipEmptyParts);
    } else {
        for (const QString* var : {&env.lcAll, &env.lcMessages, &env.lang}) {
            if (!var->isEmpty()) {
                entries.append(*var);
                break;
            }
        }
    }
    QStringList wanted;
    for (const QString& entry : entries) {
        const QString name = LocaleName(entry);
        if (name.isEmpty())
            continue;
        if (IsEnglish(name))
            break;
        // The language in lower case, a territory in upper case, as the catalogues are named.
        const QString language = name.section(u'_', 0, 0).toLower();
        const QString territory = name.section(u'_', 1, 1).toUpper();
        if (!territory.isEmpty() && !wanted.contains(language + u'_' + territory))
            wanted.append(language + u'_' + territory);
        if (!wanted.contains(language))
            wanted.append(language);
    }
    return wanted;
}

QString ChooseLanguage(const QStringList& wanted,
                       const std::function<bool(const QString&)>& hasCatalogue) {
    for (const QString& language : wanted) {
        if (hasCatalogue(language))
            return language;
    }
    return {};
}

QStringList ShippedLanguages() {
    quorbix_use_quorbix_i18n();
    QStringList languages;
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("quorbix_*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages.append(file.mid(8, file.size() - 8 - 3));
    return languages;
}

QString InstallTranslators(QGuiApplication& app, const LanguageEnvironment& env) {
    const QStringList wanted = WantedLanguages(env);
    if (wanted.isEmpty())
        return {};
    quorbix_use_quorbix_i18n();
    const QString language = ChooseLanguage(wanted, [](const QString& candidate) {
        return QFile::exists(kCataloguePrefix + candidate + QStringLiteral(".qm"));
    });
    if (language.isEmpty())
        return {};

    auto* game = new QTranslator(&app);
    if (!game->load(kCataloguePrefix + language + QStringLiteral(".qm"))) {
        delete game;
        return {};
    }
    QCoreApplication::installTranslator(game);
    // Qt's own words: the standard buttons and the texts of Qt's dialogs. Without the catalogue
    // (qt6-translations-l10n not installed) they stay English; the game's words do not depend
    // on it.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Dialogs and menus of a right-to-left language mirror. Set here rather than left to Qt's
    // catalogue, which says so too, so it holds when that catalogue is missing.
    app.setLayoutDirection(QLocale(language).textDirection());
    return language;
}

}  // namespace i18n
