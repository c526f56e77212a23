// The end of a game on the game view: which dialog the player meets, which sound plays, what
// the record files hold afterwards, and that a new board follows. Dialogs are answered with
// real key and mouse events.
#include <unistd.h>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "EndgameSupport.h"
#include "results/EnterName.h"
#include "results/Finish.h"
#include "results/HighRes.h"
#include "settings/SettingsStore.h"
#include "view/Commands.h"
#include "view/MyQuorbixView.h"

using namespace endgame_test;

namespace {

// One name or result as the file holds it: the name up to its first zero byte.
struct Stored {
    QByteArray name;
    std::int32_t result;
    bool operator==(const Stored&) const = default;
};

std::vector<Stored> ParseTable(const QByteArray& file, int tableIndex) {
    std::vector<Stored> table;
    for (int r = 0; r < 10; ++r) {
        const QByteArray record = RecordBytes(file, tableIndex, r);
        if (record.size() != 14) {
            return {};
        }
        QByteArray name = record.left(10);
        if (const auto zero = name.indexOf('\0'); zero >= 0) {
            name.truncate(zero);
        }
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) {
            u |= std::uint32_t{static_cast<unsigned char>(record[10 + i])} << (8 * i);
        }
        table.push_back({name, static_cast<std::int32_t>(u)});
    }
    return table;
}

QByteArray DefaultFile() {
    QByteArray file;
    for (int i = 0; i < 300; ++i) {
        file += Record("          ", 0);
    }
    return file;
}

// How QCOMPARE prints a table.
char* toString(const std::vector<Stored>& table) {
    QByteArray text;
    for (const Stored& entry : table) {
        text += "[" + entry.name + "|" + QByteArray::number(entry.result) + "] ";
    }
    return qstrdup(text.constData());
}

// One game view with recording services, its game already set up.
struct Game {
    Game(int gameType, int sizeIndex, int difficulty, int soundOff) {
        ViewServices services;
        services.store = &store;
        services.sound = &sound;
        services.screenHeight = [] { return 1024; };
        services.frameHoldMs = 0;
        view = std::make_unique<CMyQuorbixView>(services);
        view->session().m_nGameType = gameType;
        view->session().m_nSize = static_cast<std::int16_t>(sizeIndex);
        view->session().m_nDifficulty = static_cast<std::int16_t>(difficulty);
        view->session().m_nSoundOff = static_cast<std::int16_t>(soundOff);
        sound.setEnabled(soundOff == 0);
        view->OnCreate();
    }
    QStringList played() const {
        QStringList names;
        for (const std::string& name : sound.played) {
            names << QString::fromStdString(name);
        }
        return names;
    }

    settings::MemorySettingsStore store;
    RecordingSound sound;
    std::unique_ptr<CMyQuorbixView> view;
};

// What the player met at the end of a game.
struct Met {
    QString kind;  // "name", "finish", "box"
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Answers whatever dialog the end of a game shows: the name dialog with `typed` and OK (or Esc
// when typed is "<esc>"), the game-over dialog and a message box with OK. `during` runs while
// the name dialog is open, before the answer.
Met EndGame(Game& game, const QString& typed = QString(),
            const std::function<void()>& during = {}) {
    Met met;
    std::unique_ptr<ModalDriver> after;
    ModalDriver driver([&](QWidget* modal) {
        met.title = modal->windowTitle();
        if (auto* name = qobject_cast<CEnterName*>(modal)) {
            met.kind = QStringLiteral("name");
            if (during) {
                during();
            }
            if (typed == QStringLiteral("<esc>")) {
                QTest::keyClick(name, Qt::Key_Escape);
                return;
            }
            // The offered name is replaced: select all, delete, type.
            QTest::keyClick(name->m_editName, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(name->m_editName, Qt::Key_Delete);
            TypeText(name->m_editName, typed);
            // A message box that follows (the result could not be saved) is answered too.
            after = std::make_unique<ModalDriver>(
                [&met](QWidget* box) {
                    if (auto* message = qobject_cast<QMessageBox*>(box)) {
                        met.kind += QStringLiteral("+box");
                        met.text = message->text();
                        met.icon = message->icon();
                        met.buttons = static_cast<int>(message->standardButtons());
                        QTest::keyClick(message, Qt::Key_Return);
                    }
                },
                name);
            QTest::mouseClick(name->m_btnOK, Qt::LeftButton);
        } else if (auto* finish = qobject_cast<CFinish*>(modal)) {
            met.kind = QStringLiteral("finish");
            met.text = ResultText(finish->m_nResult);
            QTest::mouseClick(finish->m_btnOK, Qt::LeftButton);
        } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            met.kind = QStringLiteral("box");
            met.text = message->text();
            met.icon = message->icon();
            met.buttons = static_cast<int>(message->standardButtons());
            QTest::keyClick(message, Qt::Key_Return);
        } else {
            met.kind = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    game.view->session().GameOver();
    return met;
}

}  // namespace

class GameOverTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder.emplace(); }
    void cleanup() { m_folder.reset(); }

    // Every way a game can end with the record file in order.
    void ending_data() {
        QTest::addColumn<int>("gameType");
        QTest::addColumn<int>("sizeIndex");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("soundOff");
        QTest::addColumn<QList<int>>("before");  // results already stored, best first
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("typed");  // "<esc>": Esc in the name dialog
        QTest::addColumn<int>("rank");       // -1: the result does not enter
        QTest::addColumn<QString>("met");
        QTest::addColumn<QStringList>("sounds");

        const QStringList win = {QStringLiteral("WIN")};
        const QStringList best = {QStringLiteral("BEST")};
        const QList<int> tied = {500, 400, 400, 300};
        const QList<int> full = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};

        QTest::newRow("simple, first result")
            << 0 << 0 << -1 << 0 << QList<int>{} << 1 << "Bob" << 0 << "name" << win;
        QTest::newRow("simple, 0 does not enter")
            << 0 << 0 << -1 << 0 << QList<int>{} << 0 << "" << -1 << "finish" << best;
        QTest::newRow("simple, tie goes below")
            << 0 << 3 << 1 << 0 << tied << 400 << "Ann" << 3 << "name" << win;
        QTest::newRow("simple, above a tie")
            << 0 << 3 << 1 << 0 << tied << 401 << "Ann" << 1 << "name" << win;
        QTest::newRow("simple, below a tie")
            << 0 << 3 << 1 << 0 << tied << 300 << "Ann" << 4 << "name" << win;
        QTest::newRow("simple, ties the lowest of ten")
            << 0 << 5 << 0 << 0 << full << 100 << "" << -1 << "finish" << best;
        QTest::newRow("simple, beats the lowest of ten")
            << 0 << 5 << 0 << 0 << full << 101 << "Zed" << 9 << "name" << win;
        QTest::newRow("simple, Esc stores an empty name")
            << 0 << 2 << 0 << 0 << tied << 450 << "<esc>" << 1 << "name" << win;
        QTest::newRow("simple, ten characters")
            << 0 << 1 << 1 << 0 << tied << 9999 << "ABCDEFGHIJ" << 0 << "name" << win;
        QTest::newRow("simple, sounds off, enters")
            << 0 << 0 << -1 << 1 << QList<int>{} << 5 << "Bob" << 0 << "name" << QStringList{};
        QTest::newRow("simple, sounds off, does not enter")
            << 0 << 0 << -1 << 1 << full << 50 << "" << -1 << "finish" << QStringList{};
        QTest::newRow("tournament, enters")
            << 1 << 5 << 1 << 0 << tied << 350 << "Bob" << 3 << "name" << win;
        QTest::newRow("tournament, 0 does not enter")
            << 1 << 0 << -1 << 0 << QList<int>{} << 0 << "" << -1 << "box" << best;
        QTest::newRow("tournament, sounds off, does not enter")
            << 1 << 0 << 0 << 1 << full << 10 << "" << -1 << "box" << QStringList{};
    }
    void ending() {
        QFETCH(int, gameType);
        QFETCH(int, sizeIndex);
        QFETCH(int, difficulty);
        QFETCH(int, soundOff);
        QFETCH(QList<int>, before);
        QFETCH(int, result);
        QFETCH(QString, typed);
        QFETCH(int, rank);
        QFETCH(QString, met);
        QFETCH(QStringList, sounds);

        const char* file = gameType == 1 ? kTournamentResultFile : kSimpleResultFile;
        const char* other = gameType == 1 ? kSimpleResultFile : kTournamentResultFile;
        const int t = 3 * sizeIndex + difficulty + 1;
        std::vector<Entry> entries;
        for (int value : before) {
            entries.push_back({"P" + std::to_string(value), value});
        }
        if (!entries.empty()) {
            QVERIFY(WriteTable(file, t, entries));
        }
        const QByteArray start = QFile::exists(file) ? ReadBytes(file) : DefaultFile();
        Game game(gameType, sizeIndex, difficulty, soundOff);
        game.store.write(settings::kName, "  Previous");
        game.view->session().m_puzzle.m_nScore = result;

        const Met seen = EndGame(game, typed);

        QCOMPARE(seen.kind, met);
        QCOMPARE(game.played(), sounds);
        if (met == QStringLiteral("name")) {
            QCOMPARE(seen.title, QStringLiteral("Your result: %1.").arg(result));
        } else if (met == QStringLiteral("finish")) {
            QCOMPARE(seen.title, QStringLiteral("Game over"));
            QCOMPARE(seen.text, QStringLiteral("Your result: %1.").arg(result));
        } else {
            QCOMPARE(seen.title, QStringLiteral("Quorbix"));
            QCOMPARE(seen.text, QStringLiteral("Game Over."));
            QCOMPARE(seen.icon, QMessageBox::NoIcon);
            QCOMPARE(seen.buttons, int(QMessageBox::Ok));
        }

        // The record file: created when missing, the one table changed only by the entry.
        const QByteArray after = ReadBytes(file);
        QCOMPARE(after.size(), 4200);
        QVERIFY(!QFile::exists(other));
        QCOMPARE(after.left(140 * t), start.left(140 * t));
        QCOMPARE(after.mid(140 * (t + 1)), start.mid(140 * (t + 1)));
        std::vector<Stored> expected = ParseTable(start, t);
        QByteArray name;
        if (rank >= 0) {
            if (typed != QStringLiteral("<esc>")) {
                name = typed.rightJustified(10, QLatin1Char(' ')).toLatin1();
            }
            expected.insert(expected.begin() + rank, Stored{name, result});
            expected.pop_back();
            // The new record byte for byte: ten name bytes, or a zero first for no name.
            QCOMPARE(RecordBytes(after, t, rank).left(name.isEmpty() ? 1 : 10),
                     name.isEmpty() ? QByteArray(1, '\0') : name);
        }
        QCOMPARE(ParseTable(after, t), expected);

        // The setting `Name` changes only with a confirmed name.
        const std::string storedName = game.store.read(settings::kName).value_or("");
        QCOMPARE(QByteArray::fromStdString(storedName),
                 rank >= 0 && !name.isEmpty() ? name : QByteArray("  Previous"));

        // A new board of the same size and difficulty.
        QCOMPARE(game.view->session().m_puzzle.GetScore(), 0);
        QCOMPARE(int(game.view->session().m_puzzle.m_nCols), sizeIndex + 7);
        QCOMPARE(int(game.view->session().m_nDifficulty), difficulty);
    }

    // A second copy of the game writes the same table while the name dialog is open: both
    // entries are kept, each at its right rank.
    void secondCopyWritesMeanwhile_data() {
        QTest::addColumn<QList<int>>("otherResults");
        QTest::addColumn<QStringList>("expectedNames");  // the first four ranks

        QTest::newRow("other result better")
            << QList<int>{500} << QStringList{"Other", "P400", "        Me", "P300"};
        QTest::newRow("other result lower")
            << QList<int>{350} << QStringList{"P400", "        Me", "Other", "P300"};
        QTest::newRow("ours no longer enters")
            << QList<int>(10, 1000) << QStringList{"Other", "Other", "Other", "Other"};
    }
    void secondCopyWritesMeanwhile() {
        QFETCH(QList<int>, otherResults);
        QFETCH(QStringList, expectedNames);
        QVERIFY(WriteTable(kSimpleResultFile, 0, {{"P400", 400}, {"P300", 300}}));
        Game game(0, 0, -1, 1);
        game.view->session().m_puzzle.m_nScore = 360;
        const Met seen = EndGame(game, QStringLiteral("Me"), [&] {
            for (int value : otherResults) {
                QVERIFY(InsertAsOtherCopy(kSimpleResultFile, 0, "Other", value));
            }
        });
        QCOMPARE(seen.kind, QStringLiteral("name"));  // no error box either
        const std::vector<Stored> table = ParseTable(ReadBytes(kSimpleResultFile), 0);
        for (int r = 0; r < expectedNames.size(); ++r) {
            QCOMPARE(QString::fromLatin1(table[r].name), expectedNames[r]);
        }
    }

    // A record file that can be neither opened nor created: the player is told why, and a new
    // board follows.
    void recordFileUnusable_data() {
        QTest::addColumn<int>("gameType");
        QTest::addColumn<bool>("readOnlyFolder");  // else the record file's name is a folder
        QTest::addColumn<int>("error");
        QTest::newRow("simple, file is a folder") << 0 << false << EISDIR;
        QTest::newRow("tournament, file is a folder") << 1 << false << EISDIR;
        QTest::newRow("simple, read-only folder") << 0 << true << EACCES;
    }
    void recordFileUnusable() {
        QFETCH(int, gameType);
        QFETCH(bool, readOnlyFolder);
        QFETCH(int, error);
        const QString file = QString::fromLatin1(gameType ? "rect.dat" : "rec.dat");
        if (readOnlyFolder) {
            if (::geteuid() == 0) {
                QSKIP("folder permissions do not hold for root");
            }
            QVERIFY(QFile::setPermissions(m_folder->path(),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else {
            QVERIFY(QDir().mkdir(file));
        }
        Game game(gameType, 0, -1, 0);
        game.view->session().m_puzzle.m_nScore = 77;
        const Met seen = EndGame(game, QStringLiteral("Bob"));
        if (readOnlyFolder) {
            QFile::setPermissions(m_folder->path(), QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner);
        }
        QCOMPARE(seen.kind, QStringLiteral("box"));
        QCOMPARE(seen.title, QStringLiteral("Quorbix"));
        QVERIFY2(seen.text.contains(QDir(m_folder->path()).absoluteFilePath(file)),
                 qPrintable(seen.text));
        QVERIFY2(seen.text.contains(QString::fromLocal8Bit(std::strerror(error))),
                 qPrintable(seen.text));
        QVERIFY(seen.text.contains(QStringLiteral("77")));
        QCOMPARE(seen.buttons, int(QMessageBox::Ok));
        QCOMPARE(game.view->session().m_puzzle.GetScore(), 0);
        QVERIFY(!game.store.read(settings::kName).has_value());
    }

    // The file goes away while the name dialog is open: the store afterwards fails and says so.
    void recordFileLostDuringNameDialog() {
        Game game(0, 0, -1, 1);
        game.view->session().m_puzzle.m_nScore = 40;
        const Met seen = EndGame(game, QStringLiteral("Bob"), [] {
            QVERIFY(QFile::remove(QStringLiteral("rec.dat")));
            QVERIFY(QDir().mkdir(QStringLiteral("rec.dat")));
        });
        QCOMPARE(seen.kind, QStringLiteral("name+box"));
        QVERIFY2(seen.text.contains(QString::fromLocal8Bit(std::strerror(EISDIR))),
                 qPrintable(seen.text));
        QCOMPARE(game.view->session().m_puzzle.GetScore(), 0);
    }

    // The two best-results commands open the dialog on the game's size and difficulty and on
    // the file of their game type; a stored result shows there, and the next end of a game
    // reads the table again.
    void bestResultsCommands() {
        Game game(0, 3, 1, 1);
        game.view->session().m_puzzle.m_nScore = 300;
        QCOMPARE(EndGame(game, QStringLiteral("Bob")).kind, QStringLiteral("name"));
        game.view->session().m_puzzle.m_nScore = 200;
        QCOMPARE(EndGame(game, QStringLiteral("Al")).kind, QStringLiteral("name"));

        struct Shown {
            QString file;
            bool sizePressed = false;
            bool diffPressed = false;
            QStringList names;
        };
        const auto open = [&](bool tournament) {
            Shown shown;
            ModalDriver driver([&](QWidget* modal) {
                auto* dialog = qobject_cast<CHighRes*>(modal);
                QVERIFY(dialog);
                shown.file = QString::fromLatin1(dialog->m_szFile);
                shown.sizePressed = dialog->m_btnSize[3]->isChecked();
                shown.diffPressed = dialog->m_btnDiff[2]->isChecked();
                for (int k = 0; k < 2; ++k) {
                    shown.names << dialog->m_stName[k]->text();
                }
                QTest::mouseClick(dialog->m_btnOK, Qt::LeftButton);
            });
            game.view->OnCommand(tournament ? cmd::kTournamentBest : cmd::kBestResults);
            return shown;
        };
        const Shown simple = open(false);
        QCOMPARE(simple.file, QStringLiteral("rec.dat"));
        QVERIFY(simple.sizePressed && simple.diffPressed);
        QCOMPARE(simple.names, (QStringList{"       Bob", "        Al"}));
        const Shown tournament = open(true);
        QCOMPARE(tournament.file, QStringLiteral("rect.dat"));
        QVERIFY(tournament.sizePressed && tournament.diffPressed);
        QCOMPARE(tournament.names, (QStringList{"          ", "          "}));
    }

private:
    std::optional<ScratchFolder> m_folder;
};

QTEST_MAIN(GameOverTest)
#include "GameOverTest.moc"
