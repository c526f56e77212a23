// The language the game speaks: chosen from the environment as desktop programs choose it, and
// the catalogues that make it (the game's own, embedded, and Qt's, for the standard buttons).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QGuiApplication;

namespace i18n {

// The environment variables that choose the language of messages.
struct LanguageEnvironment {
    QString language;    // LANGUAGE: languages separated by ':', the most wanted first
    QString lcAll;       // LC_ALL
    QString lcMessages;  // LC_MESSAGES
    QString lang;        // LANG

    static LanguageEnvironment FromProcess();
};

// The languages the player asks for, the most wanted first, each as a catalogue suffix: a
// language with its territory and then the language alone ("pt_BR", "pt"). LANGUAGE's list comes
// first when set, else the first set of LC_ALL, LC_MESSAGES and LANG (the order Qt and gettext
// read them in). The list ends where English, C or POSIX stands: English needs no catalogue and
// is wanted over anything after it. An empty list means English.
QStringList WantedLanguages(const LanguageEnvironment& env);

// The first of `wanted` that has a catalogue (`hasCatalogue`), or empty: English.
QString ChooseLanguage(const QStringList& wanted,
                       const std::function<bool(const QString&)>& hasCatalogue);

// The languages the program has an embedded catalogue for (the pseudo-language "qps" included
// when built).
QStringList ShippedLanguages();

// Installs the catalogues for the language the environment asks for, the game's and Qt's own
// (qtbase_<language>.qm, for Yes, No, OK, Cancel and the other standard texts, when installed),
// and lays the application out right to left for a right-to-left language. With English nothing
// is loaded and nothing changes. Returns the language installed, empty for English.
QString InstallTranslators(QGuiApplication& app, const LanguageEnvironment& env);

}  // namespace i18n
