// Names in other scripts: typed into the name dialog at the end of a game, said under the field
// as the best results will keep them before they are stored, stored in the record file as
// Windows-1252 (the 4200-byte file as every copy of the game reads it), kept as typed in the
// setting `Name`, and shown by the best-results dialog as stored.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <optional>

#include "records/RecordBook.h"
#include "results/EndOfGame.h"
#include "results/EnterName.h"
#include "results/HighRes.h"
#include "results/NameLetters.h"
#include "settings/SettingsStore.h"
#include "tests/support/EndgameSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/doubles/MemorySettingsStore.h"

using namespace test_support;

class NamesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder.emplace(); }
    void cleanup() { m_folder.reset(); }

    void nameThroughTheEndOfAGame_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");       // as the line under the field and the table say
        QTest::addColumn<QByteArray>("stored");  // the record's ten name bytes
        QTest::addColumn<bool>("said");          // whether the line under the field showed it
        QTest::newRow("Cyrillic") << QString::fromUtf8("Иван") << QStringLiteral("Ivan")
                                  << QByteArray("      Ivan") << true;
        QTest::newRow("Cyrillic spelled longer")
            << QString::fromUtf8("Щукина") << QStringLiteral("Shchukina")
            << QByteArray(" Shchukina") << true;
        QTest::newRow("Cyrillic cut at ten")
            << QString::fromUtf8("Щербаков") << QStringLiteral("Shcherbako")
            << QByteArray("Shcherbako") << true;
        QTest::newRow("Polish") << QString::fromUtf8("Łukasz Żak") << QStringLiteral("Lukasz Zak")
                                << QByteArray("Lukasz Zak") << true;
        QTest::newRow("Polish with letters of the code page")
            << QString::fromUtf8("Józef Gęś") << QString::fromUtf8("Józef Ges")
            << QByteArray(" J\xF3zef Ges") << true;
        QTest::newRow("Arabic") << QString::fromUtf8("أحمد") << QStringLiteral("????")
                                << QByteArray("      ????") << true;
        QTest::newRow("Windows-1252 only")
            << QString::fromUtf8("Zoë Šárka") << QString::fromUtf8("Zoë Šárka")
            << QByteArray(" Zo\xEB \x8A\xE1rka") << false;
    }
    void nameThroughTheEndOfAGame() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QByteArray, stored);
        QFETCH(bool, said);
        settings::MemorySettingsStore store;
        FileRecordBook records{std::string(), std::chrono::milliseconds(300)};

        QString hint;
        bool hintShown = false;
        ModalDriver driver([&](QWidget* window) {
            auto* dialog = qobject_cast<CEnterName*>(window);
            QVERIFY(dialog);
            TypeText(dialog->m_editName, typed);
            QCOMPARE(dialog->m_editName->text(), typed);
            hintShown = dialog->m_stHint->isVisible();
            hint = dialog->m_stHint->text();
            QVERIFY(dialog->rect().contains(dialog->m_stHint->geometry()));
            QTest::keyClick(dialog->m_editName, Qt::Key_Return);
        });
        RunEndOfGame(nullptr, {&records, &store, {}, {}}, false, 0, engine::Difficulty::Easy, 500);
        QVERIFY(driver.acted());

        // Said before it was stored, in the form that was stored.
        QCOMPARE(hintShown, said);
        if (said)
            QCOMPARE(hint, QStringLiteral("Stored as \"%1\"").arg(kept));
        const QByteArray file = ReadBytes(QString::fromLatin1(kSimpleResultFile));
        QCOMPARE(file.size(), 4200);
        QCOMPARE(RecordBytes(file, ResultTableIndex(0, 0), 0), Record(stored.toStdString(), 500));
        // The setting keeps the letters typed, as typed, to offer them next time.
        QCOMPARE(QString::fromStdString(store.read(settings::kName).value_or("")), typed);

        // The best results show the name as stored.
        CHighRes table(records, 0, 0, 0);
        QCOMPARE(table.m_stName[0]->text().trimmed(), kept);
    }

    // The name offered next time is the one typed, and the line under the field says at once
    // how it will be kept.
    void offeredNameIsSaidAtOnce() {
        settings::MemorySettingsStore store;
        // Padded as an older run kept it: offered without the padding.
        store.write(settings::kName, QString::fromUtf8("  Małgośka").toStdString());
        CEnterName dialog(10, &store, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.m_editName->text(), QString::fromUtf8("Małgośka"));
        QVERIFY(dialog.m_stHint->isVisible());
        QCOMPARE(dialog.m_stHint->text(), QStringLiteral("Stored as \"Malgoska\""));
        QCOMPARE(dialog.GetName(), QStringLiteral("  Malgoska"));
    }

    // What may be typed, and what the record keeps of it.
    void storableName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Latin-1 as is")
            << QString::fromUtf8("Zoë Ñúñez") << QString::fromUtf8("Zoë Ñúñez");
        QTest::newRow("Czech") << QString::fromUtf8("Dvořák") << QString::fromUtf8("Dvorák");
        QTest::newRow("combining accent")
            << QString::fromUtf8("Ze\u030Cna") << QString::fromUtf8("Zena");
        QTest::newRow("Ukrainian") << QString::fromUtf8("Їжак") << QStringLiteral("Yizhak");
        QTest::newRow("Greek") << QString::fromUtf8("Νίκος") << QStringLiteral("?????");
        QTest::newRow("cut at ten") << QString::fromUtf8("Жжжжжж") << QStringLiteral("Zhzhzhzhzh");
    }
    void storableName() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(StorableName(typed, CEnterName::kMaxNameChars), kept);
        for (char32_t ch : typed.toUcs4())
            QVERIFY(MayTypeInName(ch));
    }

    void symbolsAndControlsMayNotBeTyped() {
        for (char32_t ch : {U'☃', U'😀', U'\t', U'\n', char32_t(0x7F), char32_t(0x85)})
            QVERIFY2(!MayTypeInName(ch), qPrintable(QString::number(ch, 16)));
        for (char32_t ch : {U'€', U'Ж', U'ł', U'ع', U'7', U'٣'})
            QVERIFY2(MayTypeInName(ch), qPrintable(QString::number(ch, 16)));
    }

private:
    std::optional<ScratchFolder> m_folder;
};

QTEST_MAIN(NamesTest)
#include "NamesTest.moc"
