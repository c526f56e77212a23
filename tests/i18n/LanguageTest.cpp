// The language chosen from the environment, and what installing it changes: the game's words,
// Qt's standard buttons and, for Arabic, the direction of dialogs and menus. The environment is
// handed in, so no locale has to be generated on the machine.
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTest>
#include <QTranslator>

#include "tests/i18n/Uninstall.h"
#include "translations/Language.h"

using i18n::LanguageEnvironment;

namespace {

using i18n_test::Uninstall;

// Looks on disk, in the folder Qt names for its translations, for the file itself: "de" gives
// qtbase_de.qm. It tells whether the catalogue could be loaded, not whether it was.
bool HaveQtCatalogue(const QString& language) {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_%1.qm").arg(language));
}

}  // namespace

// The cases share one qApp, and a translator or layout direction set on it outlives the case that
// set it, so each case relies on the cleanup after the one before.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row too, and after a failed or skipped case. Without it
    // englishLoadsNothing could find translators left by an earlier case.
    void cleanup() { Uninstall(); }

    void wantedLanguages_data() {
        QTest::addColumn<QString>("language");  // LANGUAGE
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("wanted");
        const QString none;
        // An unset variable is passed as a null string; with all four unset no language is wanted.
        QTest::newRow("nothing set") << none << none << none << none << QStringList();
        // The encoding after the dot is dropped, and the form with the region comes before the
        // bare language, so a regional catalogue would win over the general one.
        QTest::newRow("LANG") << none << none << none << QStringLiteral("de_DE.UTF-8")
                              << QStringList{QStringLiteral("de_DE"), QStringLiteral("de")};
        QTest::newRow("LC_MESSAGES over LANG")
            << none << none << QStringLiteral("fr_CA.UTF-8") << QStringLiteral("de_DE.UTF-8")
            << QStringList{QStringLiteral("fr_CA"), QStringLiteral("fr")};
        QTest::newRow("LC_ALL over both")
            << none << QStringLiteral("pl_PL.UTF-8") << QStringLiteral("fr_FR.UTF-8")
            << QStringLiteral("de_DE.UTF-8")
            << QStringList{QStringLiteral("pl_PL"), QStringLiteral("pl")};
        // A variable that is outranked adds nothing, even at the end: LANG's de_DE is not in the
        // result. "ru" has no region and so gives one entry, es_MX gives two.
        QTest::newRow("LANGUAGE's list first")
            << QStringLiteral("ru:es_MX") << none << none << QStringLiteral("de_DE.UTF-8")
            << QStringList{QStringLiteral("ru"), QStringLiteral("es_MX"), QStringLiteral("es")};
        // en_GB stops the walk through the list, so neither the "de" behind it nor LANG's ar_EG is
        // wanted.
        QTest::newRow("English ends the list")
            << QStringLiteral("pt_BR:en_GB:de") << none << none << QStringLiteral("ar_EG.UTF-8")
            << QStringList{QStringLiteral("pt_BR"), QStringLiteral("pt")};
        QTest::newRow("English first") << QStringLiteral("en_US:de") << none << none
                                       << QStringLiteral("de_DE.UTF-8") << QStringList();
        // LC_ALL set to C still outranks LANG: the result is empty and does not fall through to
        // de_DE.
        QTest::newRow("C locale") << none << QStringLiteral("C") << none
                                  << QStringLiteral("de_DE.UTF-8") << QStringList();
        QTest::newRow("C.UTF-8") << none << none << none << QStringLiteral("C.UTF-8")
                                 << QStringList();
        QTest::newRow("POSIX") << none << none << none << QStringLiteral("POSIX") << QStringList();
        // The hyphen in sr-RS becomes an underscore, the empty entry between the two colons is
        // skipped, and both the encoding and the @ modifier are cut off.
        QTest::newRow("modifier and hyphen")
            << QStringLiteral("sr-RS@latin::de_AT.ISO-8859-15@euro") << none << none << none
            << QStringList{QStringLiteral("sr_RS"), QStringLiteral("sr"), QStringLiteral("de_AT"),
                           QStringLiteral("de")};
        QTest::newRow("case") << none << none << none << QStringLiteral("DE_de.utf8")
                              << QStringList{QStringLiteral("de_DE"), QStringLiteral("de")};
    }
    void wantedLanguages() {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QStringList, wanted);
        QCOMPARE(i18n::WantedLanguages({language, lcAll, lcMessages, lang}), wanted);
    }

    void chooseLanguageTakesTheFirstShipped() {
        // This predicate accepts just "de" and "fr", so the outcome does not depend on the
        // catalogues built into the program.
        const auto shipped = [](const QString& l) { return l == u"de" || l == u"fr"; };
        // fr_CA is refused and "fr" is the next accepted, so "de" is never reached: the order of
        // wishes decides.
        QCOMPARE(
            i18n::ChooseLanguage(
                {QStringLiteral("fr_CA"), QStringLiteral("fr"), QStringLiteral("de")}, shipped),
            QStringLiteral("fr"));
        QCOMPARE(i18n::ChooseLanguage({QStringLiteral("ja_JP"), QStringLiteral("ja")}, shipped),
                 QString());
    }

    // The six languages are in the program.
    void shippedLanguages() {
        // Further languages, such as the pseudo-language, may be in the list without failing the
        // case.
        const QStringList shipped = i18n::ShippedLanguages();
        for (const char* language : {"de", "fr", "es", "ru", "pl", "ar"})
            QVERIFY2(shipped.contains(QLatin1String(language)), language);
    }

    // German: the game's words and Qt's standard buttons in German, dialogs left to right.
    void germanInstalled() {
        // Only LANG is set. The wanted list is de_DE, then de, and the returned name is the
        // catalogue taken, not the locale asked for.
        const QString chosen =
            i18n::InstallTranslators(*qApp, {{}, {}, {}, QStringLiteral("de_DE.UTF-8")});
        QCOMPARE(chosen, QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("CHighRes", "Best results"),
                 QStringLiteral("Bestenliste"));
        QCOMPARE(qApp->layoutDirection(), Qt::LeftToRight);
        // The skip comes after the checks of the game's own words, so those count on every
        // machine. With CI set to a non-empty value there is no skip, and the comparison below
        // must hold.
        if (!HaveQtCatalogue(QStringLiteral("de")) && qEnvironmentVariableIsEmpty("CI"))
            QSKIP("Qt's catalogues are not installed (qt6-translations-l10n)");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
    }

    // Arabic: dialogs and menus run right to left, from the game's own choice even without Qt's
    // catalogue.
    void arabicIsRightToLeft() {
        QCOMPARE(i18n::InstallTranslators(*qApp, {{}, {}, {}, QStringLiteral("ar_EG.UTF-8")}),
                 QStringLiteral("ar"));
        QCOMPARE(qApp->layoutDirection(), Qt::RightToLeft);
        // translate() hands back the source text when no catalogue has it, so a different text
        // shows that the Arabic one is in use.
        QVERIFY(QCoreApplication::translate("CHighRes", "Best results") !=
                QStringLiteral("Best results"));
    }

    // English, and a language without a catalogue, load nothing at all.
    void englishLoadsNothing_data() {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en_US") << QStringLiteral("en_US.UTF-8");
        QTest::newRow("C") << QStringLiteral("C.UTF-8");
        // Unlike the two rows above, this one does give wanted languages, ja_JP and ja, but
        // neither is shipped.
        QTest::newRow("Japanese") << QStringLiteral("ja_JP.UTF-8");
    }
    void englishLoadsNothing() {
        QFETCH(QString, lang);
        QCOMPARE(i18n::InstallTranslators(*qApp, {{}, {}, {}, lang}), QString());
        // Translators are looked for among qApp's children, the same place Uninstall() takes them
        // from.
        QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
        QCOMPARE(qApp->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(QCoreApplication::translate("CHighRes", "Best results"),
                 QStringLiteral("Best results"));
    }

    // The pseudo-language, when built, is chosen like any other.
    void pseudoLanguage() {
        if (!i18n::ShippedLanguages().contains(QStringLiteral("qps")))
            QSKIP("this build has no pseudo-language (QUORBIX_PSEUDO_LANGUAGE off)");
        // Asked for through LANGUAGE this time, with the three locale variables empty.
        QCOMPARE(i18n::InstallTranslators(*qApp, {QStringLiteral("qps"), {}, {}, {}}),
                 QStringLiteral("qps"));
        const QString text = QCoreApplication::translate("CHighRes", "Best results");
        QVERIFY2(text.startsWith(u'[') && text.endsWith(u']'), qPrintable(text));
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
