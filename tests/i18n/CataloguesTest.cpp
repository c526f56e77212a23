// The catalogues: every shipped one complete and in step with the sources (brought up to date
// by lupdate from the sources first, as a translator would), the checks that judge that, and the
// pseudo-language's text.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "translations/Catalogue.h"

using namespace i18n;

namespace {

// A catalogue in the file format, around the messages given.
QByteArray Ts(const char* language, const QByteArray& messages) {
    // The messages go in unescaped, so a caller can pass broken XML on purpose. The closing tags
    // still follow it, which leaves an unclosed message badly nested rather than merely cut short.
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
               "<TS version=\"2.1\" language=\"") +
           language + "\" sourcelanguage=\"en\">\n<context>\n<name>CDialog</name>\n" + messages +
           "</context>\n</TS>\n";
}

// Parses the messages wrapped by Ts() and returns what CatalogueProblems() finds. A parse failure
// becomes a one-entry list, so a row that expects no problem fails on it instead of passing.
QStringList Problems(const char* language, const QByteArray& messages) {
    QString error;
    const auto catalogue = ParseCatalogue(Ts(language, messages), &error);
    if (!catalogue) {
        // The error goes through "%s" because a percent sign in it would otherwise be read as a
        // format.
        qWarning("%s", qPrintable(error));
        return {QStringLiteral("unreadable")};
    }
    return CatalogueProblems(*catalogue);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot with a _data partner runs once per row of it,
// and QFETCH takes the row's values by column name and type, so both must match the addColumn
// call.
class CataloguesTest : public QObject {
    Q_OBJECT

private slots:
    // Every shipped catalogue, updated from today's sources, has nothing unfinished, nothing
    // left over and every placeholder of its source.
    void shippedCatalogueIsComplete_data() {
        QTest::addColumn<QString>("language");
        // The macro must expand to a string literal with commas between the languages. Empty parts
        // are dropped, so "de,fr," would give two rows, not a third with no name.
        const QStringList languages =
            QStringLiteral(QUORBIX_LANGUAGES).split(u',', Qt::SkipEmptyParts);
        // A lower limit: a further language gets its row without a change here, while a lost one
        // fails before any row is added.
        QVERIFY2(languages.size() >= 6, "the build ships fewer catalogues than the game's six");
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void shippedCatalogueIsComplete() {
        QFETCH(QString, language);
        QTemporaryDir scratch;
        // The folder is removed when scratch goes out of scope, also when a failed check returns
        // early.
        QVERIFY(scratch.isValid());
        const QString name = QStringLiteral("quorbix_%1.ts").arg(language);
        const QString copy = scratch.filePath(name);
        // lupdate rewrites the catalogue it is given, so it works on a copy and the shipped file
        // stays as it is.
        QVERIFY(QFile::copy(QStringLiteral(QUORBIX_TS_DIR "/") + name, copy));
        // QFile::copy carries the permissions over. A catalogue from a read-only source tree would
        // give a copy that lupdate could not write.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        QProcess lupdate;
        // Puts lupdate's error output into the same channel, so the readAll() below shows it when
        // the run fails.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // The options the build updates the catalogues with, separated by spaces.
        QStringList arguments = QStringLiteral(QUORBIX_LUPDATE_OPTIONS).split(u' ');
        // The "@" makes lupdate read the source paths from the list file. The sources come before
        // -ts, since the names after it are taken as catalogues to update.
        arguments << QStringLiteral("@" QUORBIX_TR_SOURCE_LIST) << QStringLiteral("-ts") << copy;
        lupdate.start(QStringLiteral(QUORBIX_LUPDATE), arguments);
        // Waits up to two minutes. The wait also returns false when the program could not be
        // started, so a wrong lupdate path ends here too.
        QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());

        QString error;
        const auto catalogue = ReadCatalogue(copy, &error);
        QVERIFY2(catalogue, qPrintable(error));
        // A catalogue without messages has nothing to complain about and would pass the check
        // below without proving anything.
        QVERIFY2(!catalogue->messages.empty(), "the catalogue has no messages");
        const QStringList problems = CatalogueProblems(*catalogue);
        QVERIFY2(problems.isEmpty(),
                 qPrintable(name + QStringLiteral(":\n  ") + problems.join(u"\n  ")));
    }

    // What the check must catch, and what it must let pass.
    void problemsFound_data() {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QString>("problem");  // a part of the one problem expected; empty: none

        QTest::newRow("finished") << QByteArray("de")
                                  << QByteArray(
                                         "<message><source>Your result: %1.</source>"
                                         "<translation>Ihr Ergebnis: %1.</translation>"
                                         "</message>")
                                  << QString();
        QTest::newRow("unfinished")
            << QByteArray("de")
            << QByteArray(
                   "<message><source>Name</source>"
                   "<translation type=\"unfinished\">Name</translation></message>")
            << QStringLiteral("unfinished");
        // "vanished" and "obsolete" are two marks for a message the sources no longer have; both
        // must lead to the same report.
        QTest::newRow("vanished")
            << QByteArray("fr")
            << QByteArray(
                   "<message><source>Old</source>"
                   "<translation type=\"vanished\">Vieux</translation></message>")
            << QStringLiteral("no longer in the sources");
        QTest::newRow("obsolete")
            << QByteArray("fr")
            << QByteArray(
                   "<message><source>Old</source>"
                   "<translation type=\"obsolete\">Vieux</translation></message>")
            << QStringLiteral("no longer in the sources");
        // There is no "unfinished" mark here, so the missing text itself has to be noticed.
        QTest::newRow("empty") << QByteArray("es")
                               << QByteArray(
                                      "<message><source>Cancel</source>"
                                      "<translation></translation></message>")
                               << QStringLiteral("empty translation");
        // The two spaces in the expected text are right: the list of placeholders found stands
        // between them and is empty here.
        QTest::newRow("placeholder lost")
            << QByteArray("de")
            << QByteArray(
                   "<message><source>Your result: %1.</source>"
                   "<translation>Ihr Ergebnis.</translation></message>")
            << QStringLiteral("placeholders  where the source has %1");
        // Both texts have three placeholders, so comparing counts would miss this; the numbers
        // themselves must agree.
        QTest::newRow("placeholder renumbered")
            << QByteArray("de")
            << QByteArray(
                   "<message><source>%1 in \"%2\": %3.</source>"
                   "<translation>%1 in \"%2\": %4.</translation></message>")
            << QStringLiteral("placeholders %1 %2 %4 where the source has %1 %2 %3");
        // A translation may need another word order, so %2 before %1 is no problem.
        QTest::newRow("placeholders reordered")
            << QByteArray("de")
            << QByteArray(
                   "<message><source>%1 of %2</source>"
                   "<translation>%2: %1</translation></message>")
            << QString();
        // %L1 is %1 with the number written in the locale's way, so it must count as the same
        // placeholder.
        QTest::newRow("localised digits")
            << QByteArray("ar")
            << QByteArray(
                   "<message><source>Your result: %1.</source>"
                   "<translation>نتيجتك: %L1.</translation></message>")
            << QString();
        // Both forms show %n, which leaves the number of forms as the one problem.
        QTest::newRow("plural forms missing")
            << QByteArray("ru")
            << QByteArray(
                   "<message numerus=\"yes\"><source>%n point(s)</source><translation>"
                   "<numerusform>%n очко</numerusform><numerusform>%n очков"
                   "</numerusform></translation></message>")
            << QStringLiteral("2 plural forms, the language has 3");
        // The first three of the six forms stand for exactly 0, 1 and 2, so words can replace the
        // number there. The other three cover many numbers and keep %n.
        QTest::newRow("arabic one and two in words")
            << QByteArray("ar")
            << QByteArray(
                   "<message numerus=\"yes\"><source>%n point(s)</source><translation>"
                   "<numerusform>لا نقاط</numerusform><numerusform>نقطة واحدة"
                   "</numerusform><numerusform>نقطتان</numerusform><numerusform>%n "
                   "نقاط</numerusform><numerusform>%n نقطة</numerusform><numerusform>%n "
                   "نقطة</numerusform></translation></message>")
            << QString();
        // Russian's first form stands for 1, 21, 31 ...: it must show the number.
        QTest::newRow("russian one without the number")
            << QByteArray("ru")
            << QByteArray(
                   "<message numerus=\"yes\"><source>%n point(s)</source><translation>"
                   "<numerusform>одно очко</numerusform><numerusform>%n очка"
                   "</numerusform><numerusform>%n очков</numerusform></translation>"
                   "</message>")
            << QStringLiteral("(plural form 1): placeholders  where the source has %n");
        // The fifth form covers numbers such as 11 and 99, so without %n the reader could not tell
        // which is meant. Forms are counted from 1 in the report.
        QTest::newRow("arabic many without the number")
            << QByteArray("ar")
            << QByteArray(
                   "<message numerus=\"yes\"><source>%n point(s)</source><translation>"
                   "<numerusform>%n</numerusform><numerusform>%n</numerusform>"
                   "<numerusform>%n</numerusform><numerusform>%n</numerusform>"
                   "<numerusform>نقاط كثيرة</numerusform><numerusform>%n</numerusform>"
                   "</translation></message>")
            << QStringLiteral("(plural form 5)");
        QTest::newRow("unknown language")
            << QByteArray("xx")
            << QByteArray("<message><source>OK</source><translation>OK</translation></message>")
            << QStringLiteral("unknown language");
    }
    void problemsFound() {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, messages);
        QFETCH(QString, problem);
        const QStringList problems = Problems(language.constData(), messages);
        // Asked separately because contains() is true for an empty text, so the other branch could
        // not express "no problem".
        if (problem.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        } else {
            // Exactly one: a single defect must not be reported twice. On an empty list this
            // returns before front() is reached.
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems.front().contains(problem), qPrintable(problems.front()));
        }
    }

    void unreadableCatalogueIsAnError() {
        QString error;
        // Well-formed XML, but with a root element that is not a catalogue's.
        QVERIFY(!ParseCatalogue("<html><body/></html>", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!ParseCatalogue(Ts("de", "<message><source>cut off"), &error));
        QVERIFY(!ReadCatalogue(QStringLiteral("/nonexistent/quorbix_de.ts"), &error));
        // The error must name the file, which the caller needs when several catalogues are read.
        QVERIFY(error.contains(QStringLiteral("/nonexistent/quorbix_de.ts")));
    }

    // The pseudo-language keeps what the program fills in or interprets, changes every letter,
    // and is about 40 % longer.
    void pseudoText_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<bool>("plainText");  // no markup: its length compares with the source's
        QTest::newRow("plain") << QStringLiteral("Select the tile") << QStringList() << true;
        QTest::newRow("placeholders")
            << QStringLiteral("Your result of %1 could not be saved: %L2 (%n).")
            << QStringList{QStringLiteral("%1"), QStringLiteral("%L2"), QStringLiteral("%n")}
            << true;
        QTest::newRow("shortcut letter")
            << QStringLiteral("&Best results") << QStringList{QStringLiteral("&")} << true;
        // Tags and entities are kept unchanged and do not grow, so the length limits for plain
        // text would not fit this row.
        QTest::newRow("markup") << QStringLiteral("<b>Quorbix</b> &amp; friends")
                                << QStringList{QStringLiteral("<b>"), QStringLiteral("</b>"),
                                               QStringLiteral("&amp;")}
                                << false;
    }
    void pseudoText() {
        QFETCH(QString, source);
        QFETCH(QStringList, kept);
        QFETCH(bool, plainText);
        const QString pseudo = PseudoText(source);
        QVERIFY(pseudo.startsWith(u'[') && pseudo.endsWith(u']'));
        QCOMPARE(Placeholders(pseudo), Placeholders(source));
        // The kept parts are cut from a copy first, because some, such as %L2, %n and <b>, contain
        // plain letters that the search below would find.
        QString rest = pseudo;
        for (const QString& part : kept) {
            QVERIFY2(rest.contains(part), qPrintable(pseudo));
            rest.remove(part);
        }
        // Matches unaccented Latin letters only, so a letter replaced by an accented one passes
        // and an unchanged one is caught.
        static const QRegularExpression kPlainLetter(QStringLiteral("[A-Za-z]"));
        QVERIFY2(!rest.contains(kPlainLetter), qPrintable(pseudo));
        if (plainText) {
            const double growth = double(pseudo.size()) / double(source.size());
            // The length includes the two brackets: "Select the tile" has 15 characters, so its
            // pseudo text must have 20 to 24.
            QVERIFY2(growth >= 1.3 && growth <= 1.6, qPrintable(pseudo));
        }
    }

    // The catalogue written for the pseudo-language translates every message, plural ones too,
    // and reads back as a finished catalogue.
    void pseudoCatalogue() {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString in = scratch.filePath(QStringLiteral("in.ts"));
        const QString out = scratch.filePath(QStringLiteral("out.ts"));
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // English has two plural forms, hence two empty numerusform elements. Both messages start
        // unfinished, so a finished result must come from the writer.
        file.write(Ts("en",
                      "<message><source>Best results</source>"
                      "<translation type=\"unfinished\"></translation></message>"
                      "<message numerus=\"yes\"><source>%n point(s)</source>"
                      "<translation type=\"unfinished\"><numerusform></numerusform>"
                      "<numerusform></numerusform></translation></message>"));
        // Closing flushes the buffered text; WritePseudoCatalogue() opens the file by name and
        // could otherwise find it empty.
        file.close();
        QString error;
        QVERIFY2(WritePseudoCatalogue(in, out, &error), qPrintable(error));
        const auto catalogue = ReadCatalogue(out, &error);
        QVERIFY2(catalogue, qPrintable(error));
        // Checked before the messages are indexed below, since a mismatch ends the test here.
        QCOMPARE(catalogue->messages.size(), size_t(2));
        QVERIFY2(CatalogueProblems(*catalogue).isEmpty(),
                 qPrintable(CatalogueProblems(*catalogue).join(u'\n')));
        QCOMPARE(catalogue->messages[0].translations,
                 QStringList{PseudoText(QStringLiteral("Best results"))});
        // One text for each form; that they keep %n is covered by the CatalogueProblems() check
        // above.
        QCOMPARE(catalogue->messages[1].translations.size(), 2);
        // A missing input must be reported as a failure even though out already holds a good
        // catalogue from the first call.
        QVERIFY(!WritePseudoCatalogue(scratch.filePath(QStringLiteral("missing.ts")), out, &error));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(CataloguesTest)
#include "CataloguesTest.moc"
