// The end of a game: which dialogs the player meets and in what order, which sound plays, what
// the record files hold afterwards, and what is said when a record file cannot be used. Dialogs
// are answered with real key and mouse events; the view is checked to start a new board after.
#include <sys/stat.h>
#include <unistd.h>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>

#include "app/MainFrame.h"
#include "app/OrderlyClose.h"
#include "results/EndOfGame.h"
#include "results/EnterName.h"
#include "results/Finish.h"
#include "results/HighRes.h"
#include "settings/SettingsStore.h"
#include "tests/support/BoardText.h"
#include "tests/support/EndgameSupport.h"
#include "tests/support/TestServices.h"
#include "tests/support/doubles/MemorySettingsStore.h"
#include "view/Commands.h"
#include "view/MyQuorbixView.h"
#include "view/SessionLinks.h"

using namespace test_support;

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

// The game's window at its narrowest (a 7 x 7 board at 100 %): no box of the end of a game
// may be wider.
constexpr int kSmallestWindowWidth = 440;

// One dialog the player met.
struct Met {
    QString kind;  // "name", "finish", "box"
    QString title;
    QString text;  // the box's text; the painted line of the game-over dialog
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    int width = 0;  // the box's width on the screen, its frame included
};

// Answers every dialog of one end of a game, in order, and records what it met: the name
// dialog by typing `typed` where the keyboard focus is and pressing Enter (Esc when typed is
// "<esc>"), the game-over dialog with a click on OK, a message box with Enter. `during` runs
// while the name dialog is open, before the answer.
class Answerer {
public:
    explicit Answerer(QString typed, std::function<void()> during = {})
        : m_typed(std::move(typed)), m_during(std::move(during)) {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    std::vector<Met> met;
    std::function<bool()> retry;  // a box with Retry: true answers Retry, false Cancel
    QStringList kinds() const {
        QStringList list;
        for (const Met& m : met) {
            list << m.kind;
        }
        return list;
    }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_busy || modal == nullptr || !modal->isVisible()) {
            return;
        }
        m_busy = true;
        Met seen;
        seen.title = modal->windowTitle();
        if (auto* name = qobject_cast<CEnterName*>(modal)) {
            seen.kind = QStringLiteral("name");
            met.push_back(seen);
            if (m_during) {
                m_during();
            }
            QWidget* focus = name->focusWidget();
            if (m_typed == QStringLiteral("<esc>")) {
                QTest::keyClick(focus, Qt::Key_Escape);
            } else {
                TypeText(focus, m_typed);
                QTest::keyClick(focus, Qt::Key_Return);
            }
        } else if (auto* finish = qobject_cast<CFinish*>(modal)) {
            seen.kind = QStringLiteral("finish");
            seen.text = ResultText(finish->m_nResult);
            met.push_back(seen);
            QTest::mouseClick(finish->m_btnOK, Qt::LeftButton);
        } else if (auto* message = qobject_cast<QMessageBox*>(modal);
                   message != nullptr && message->button(QMessageBox::Retry) != nullptr) {
            // Retry (Enter, the default) or Cancel (Esc), as `retry` decides.
            seen.kind = QStringLiteral("retry");
            seen.text = message->text();
            seen.width = message->frameGeometry().width();
            seen.icon = message->icon();
            seen.buttons = static_cast<int>(message->standardButtons());
            met.push_back(seen);
            QTest::keyClick(message, retry && retry() ? Qt::Key_Return : Qt::Key_Escape);
        } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            seen.kind = QStringLiteral("box");
            seen.text = message->text();
            seen.width = message->frameGeometry().width();
            seen.icon = message->icon();
            seen.buttons = static_cast<int>(message->standardButtons());
            met.push_back(seen);
            QTest::keyClick(message, Qt::Key_Return);
        } else {
            seen.kind = QString::fromLatin1(modal->metaObject()->className());
            met.push_back(seen);
            modal->close();
        }
        m_busy = false;
    }

    QString m_typed;
    std::function<void()> m_during;
    QTimer m_timer;
    bool m_busy = false;
};

// An end of a game whose moments play their sounds as the game plays them ("WIN" with the name
// dialog, "BEST" before the notice).
EndOfGameServices Sounding(IRecordBook* records, settings::ISettingsStore* store,
                           platform::ISound& sound) {
    EndOfGameServices services;
    services.records = records;
    services.store = store;
    services.nameAsked = [&sound] { sound.Play(platform::SoundId::Win); };
    services.gameOverNotice = [&sound] { sound.Play(platform::SoundId::Best); };
    return services;
}

// The services of one end of a game on the files of the current folder.
struct Services {
    settings::MemorySettingsStore store;
    RecordingSound sound;
    FileRecordBook records{std::string(), std::chrono::milliseconds(300)};
    EndOfGameServices get() { return Sounding(&records, &store, sound); }
};

// The main window shown with the last move of a game on its board: the 7 x 7 board of 15 kinds
// whose move (2,5) onto (2,6) leaves no move, 300 points into a simple game, for a result that
// enters the empty best results. The sounds are off.
struct LastMoveWindow {
    settings::MemorySettingsStore store;
    RecordingSound sound;
    std::unique_ptr<CMainFrame> frame;
    bool ok = false;

    LastMoveWindow() {
        store.write(settings::kSoundOff, "1");
        ViewServices services = QuickServices(store, sound, [] { return 1024; });
        services.clock = &TestClock;
        frame = std::make_unique<CMainFrame>(services);
        frame->show();
        CPuzzle last = FreshBoard(session().board(), kLastMoveBoard, 15);
        CPuzzle::State state = last.GetState();
        state.cols = state.rows = 7;
        state.score = 300;
        state.selX = 2;
        state.selY = 5;
        last.SetState(state);
        const std::time_t clock = FindClock(
            last, 2, 6, 0, [](const TurnOutcome& o) { return o.end == TurnEnd::GameOver; });
        session().LoadBoard(last);
        ok = clock != 0 && QTest::qWaitForWindowExposed(frame.get());
    }
    CGameSession& session() { return frame->view()->session(); }
    void PlayTheLastMove() {
        const QPoint cell = CellCentre(2, 6, session().tileSize());
        session().Handle(input::Press{cell.x(), cell.y()});
    }
    // The name dialog of the end of the game has been made (it may not be shown yet).
    bool NameDialogMade() const { return frame->view()->findChild<CEnterName*>() != nullptr; }
    // Whether rec.dat holds `name`.
    static bool Stored(const QByteArray& name) {
        QFile file(QStringLiteral("rec.dat"));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(name);
    }
};

// Runs `act` once, from whatever event loop runs (the dialogs' own ones included), as soon as
// `ready` holds.
class WhenReady {
public:
    WhenReady(std::function<bool()> ready, std::function<void()> act)
        : m_ready(std::move(ready)), m_act(std::move(act)) {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (!m_ready()) {
                return;
            }
            m_timer.stop();
            acted = true;
            m_act();
        });
        m_timer.start();
    }
    bool acted = false;

private:
    std::function<bool()> m_ready;
    std::function<void()> m_act;
    QTimer m_timer;
};

}  // namespace

class GameOverTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder.emplace(); }
    void cleanup() { m_folder.reset(); }

    // Every way a game can end with the record file in order.
    void ending_data() {
        QTest::addColumn<bool>("tournament");
        QTest::addColumn<int>("sizeIndex");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<bool>("soundOn");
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
            << false << 0 << -1 << true << QList<int>{} << 1 << "Bob" << 0 << "name" << win;
        QTest::newRow("simple, 0 does not enter")
            << false << 0 << -1 << true << QList<int>{} << 0 << "" << -1 << "finish" << best;
        QTest::newRow("simple, tie goes below")
            << false << 3 << 1 << true << tied << 400 << "Ann" << 3 << "name" << win;
        QTest::newRow("simple, above a tie")
            << false << 3 << 1 << true << tied << 401 << "Ann" << 1 << "name" << win;
        QTest::newRow("simple, below a tie")
            << false << 3 << 1 << true << tied << 300 << "Ann" << 4 << "name" << win;
        QTest::newRow("simple, ties the lowest of ten")
            << false << 5 << 0 << true << full << 100 << "" << -1 << "finish" << best;
        QTest::newRow("simple, beats the lowest of ten")
            << false << 5 << 0 << true << full << 101 << "Zed" << 9 << "name" << win;
        QTest::newRow("simple, Esc stores an empty name")
            << false << 2 << 0 << true << tied << 450 << "<esc>" << 1 << "name" << win;
        QTest::newRow("simple, ten characters")
            << false << 1 << 1 << true << tied << 9999 << "ABCDEFGHIJ" << 0 << "name" << win;
        QTest::newRow("simple, offered name kept with Enter")
            << false << 1 << 1 << true << tied << 9999 << "" << 0 << "name" << win;
        QTest::newRow("simple, sounds off, enters") << false << 0 << -1 << false << QList<int>{}
                                                    << 5 << "Bob" << 0 << "name" << QStringList{};
        QTest::newRow("simple, sounds off, does not enter")
            << false << 0 << -1 << false << full << 50 << "" << -1 << "finish" << QStringList{};
        QTest::newRow("tournament, enters")
            << true << 5 << 1 << true << tied << 350 << "Bob" << 3 << "name" << win;
        QTest::newRow("tournament, 0 does not enter")
            << true << 0 << -1 << true << QList<int>{} << 0 << "" << -1 << "box" << best;
        QTest::newRow("tournament, sounds off, does not enter")
            << true << 0 << 0 << false << full << 10 << "" << -1 << "box" << QStringList{};
    }
    void ending() {
        QFETCH(bool, tournament);
        QFETCH(int, sizeIndex);
        QFETCH(int, difficulty);
        QFETCH(bool, soundOn);
        QFETCH(QList<int>, before);
        QFETCH(int, result);
        QFETCH(QString, typed);
        QFETCH(int, rank);
        QFETCH(QString, met);
        QFETCH(QStringList, sounds);

        const char* file = tournament ? kTournamentResultFile : kSimpleResultFile;
        const char* other = tournament ? kSimpleResultFile : kTournamentResultFile;
        const int t = 3 * sizeIndex + difficulty + 1;
        std::vector<Entry> entries;
        for (int value : before) {
            entries.push_back({"P" + std::to_string(value), value});
        }
        if (!entries.empty()) {
            QVERIFY(WriteTable(file, t, entries));
        }
        const QByteArray start = QFile::exists(file) ? ReadBytes(file) : DefaultFile();
        Services services;
        services.sound.setEnabled(soundOn);
        services.store.write(settings::kName, "  Previous");

        Answerer answerer(typed);
        RunEndOfGame(nullptr, services.get(), tournament, sizeIndex,
                     *engine::DifficultyOfKey(difficulty), result);

        QCOMPARE(answerer.kinds(), QStringList{met});
        const Met& seen = answerer.met.front();
        QCOMPARE(services.sound.names(), sounds);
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
            if (typed.isEmpty()) {
                name = "  Previous";  // Enter on the name offered
            } else if (typed != QStringLiteral("<esc>")) {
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
        const std::string storedName = services.store.read(settings::kName).value_or("");
        QCOMPARE(QByteArray::fromStdString(storedName),
                 rank >= 0 && !name.isEmpty() ? name.trimmed() : QByteArray("  Previous"));
    }

    // A second copy of the game writes the same table while the name dialog is open: both
    // entries are kept, each at its right rank.
    // When ours no longer enters, the player is told so in a plain message.
    void secondCopyWritesMeanwhile_data() {
        QTest::addColumn<QList<int>>("otherResults");
        QTest::addColumn<QStringList>("expectedNames");  // the first four ranks
        QTest::addColumn<QStringList>("met");

        QTest::newRow("other result better")
            << QList<int>{500} << QStringList{"Other", "P400", "        Me", "P300"}
            << QStringList{"name"};
        QTest::newRow("other result lower")
            << QList<int>{350} << QStringList{"P400", "        Me", "Other", "P300"}
            << QStringList{"name"};
        QTest::newRow("ours no longer enters")
            << QList<int>(10, 1000) << QStringList{"Other", "Other", "Other", "Other"}
            << QStringList{"name", "box"};
    }
    void secondCopyWritesMeanwhile() {
        QFETCH(QList<int>, otherResults);
        QFETCH(QStringList, expectedNames);
        QFETCH(QStringList, met);
        QVERIFY(WriteTable(kSimpleResultFile, 0, {{"P400", 400}, {"P300", 300}}));
        Services services;
        Answerer answerer(QStringLiteral("Me"), [&] {
            for (int value : otherResults) {
                QVERIFY(InsertAsOtherCopy(kSimpleResultFile, 0, "Other", value));
            }
        });
        RunEndOfGame(nullptr, services.get(), false, 0, engine::Difficulty::Easy, 360);
        QCOMPARE(answerer.kinds(), met);
        if (met.size() > 1) {
            const Met& said = answerer.met.back();
            QCOMPARE(said.title, QStringLiteral("Quorbix"));
            QCOMPARE(said.text, QStringLiteral("Your result of 360 no longer enters the best "
                                               "results: better results were stored while you "
                                               "entered your name."));
            QCOMPARE(said.icon, QMessageBox::NoIcon);
            QCOMPARE(said.buttons, int(QMessageBox::Ok));
        }
        const std::vector<Stored> table = ParseTable(ReadBytes(kSimpleResultFile), 0);
        for (int r = 0; r < expectedNames.size(); ++r) {
            QCOMPARE(QString::fromLatin1(table[r].name), expectedNames[r]);
        }
    }

    // A record file that cannot be used from the start: the player is told why, with the
    // file's path, and then meets the end of a game whose result does not enter: "BEST" and
    // the game-over notice. No name is asked for, and the file is left as it was.
    void recordFileUnusable_data() {
        QTest::addColumn<bool>("tournament");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("simple, file is a folder")
            << false << "folder" << QString::fromLocal8Bit(std::strerror(EISDIR));
        QTest::newRow("tournament, file is a folder")
            << true << "folder" << QString::fromLocal8Bit(std::strerror(EISDIR));
        QTest::newRow("simple, FIFO") << false << "fifo"
                                      << "it is not a regular file";
        QTest::newRow("simple, link to a device") << false << "device"
                                                  << "it is not a regular file";
    }
    void recordFileUnusable() {
        QFETCH(bool, tournament);
        QFETCH(QString, how);
        QFETCH(QString, reason);
        ::alarm(30);  // an open that blocks ends the test instead of hanging it
        const QString file = QString::fromLatin1(tournament ? "rect.dat" : "rec.dat");
        const QByteArray local = file.toLocal8Bit();
        if (how == QStringLiteral("folder")) {
            QVERIFY(QDir().mkdir(file));
        } else if (how == QStringLiteral("fifo")) {
            QCOMPARE(::mkfifo(local.constData(), 0600), 0);
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
        }
        Services services;
        Answerer answerer(QStringLiteral("Bob"));
        RunEndOfGame(nullptr, services.get(), tournament, 0, engine::Difficulty::Easy, 77);
        ::alarm(0);

        const QStringList expected = {"box", tournament ? "box" : "finish"};
        QCOMPARE(answerer.kinds(), expected);
        const Met& said = answerer.met.front();
        QCOMPARE(said.title, QStringLiteral("Quorbix"));
        // The file in words the player knows; its path (wider than the window) only on stderr.
        QVERIFY2(said.width <= kSmallestWindowWidth, qPrintable(QString::number(said.width)));
        QVERIFY2(said.text.contains(QStringLiteral("best results file")), qPrintable(said.text));
        QVERIFY2(!said.text.contains(QDir(m_folder->path()).absoluteFilePath(file)),
                 qPrintable(said.text));
        QVERIFY2(said.text.contains(reason), qPrintable(said.text));
        QVERIFY(said.text.contains(QStringLiteral("77")));
        QCOMPARE(said.icon, QMessageBox::NoIcon);
        QCOMPARE(said.buttons, int(QMessageBox::Ok));
        if (tournament) {
            QCOMPARE(answerer.met.back().text, QStringLiteral("Game Over."));
        }
        QCOMPARE(services.sound.names(), QStringList{"BEST"});
        QVERIFY(!services.store.read(settings::kName).has_value());
    }

    // Another program keeps the record file locked (a real lock, held by another process),
    // when the result is ranked or when it is stored: the window keeps painting while the game
    // waits for the lock, and then the player may try again (Retry, Enter) or give the result
    // up (Cancel, Esc). A retry after the lock is let go stores the result.
    void lockedRecordFile_data() {
        QTest::addColumn<bool>("tournament");
        QTest::addColumn<bool>("atStore");  // locked while the name dialog is open
        QTest::addColumn<bool>("retry");
        QTest::addColumn<QStringList>("met");
        QTest::newRow("rank, retry once it is free")
            << false << false << true << QStringList{"retry", "name"};
        QTest::newRow("rank, cancel") << false << false << false << QStringList{"retry", "finish"};
        QTest::newRow("tournament rank, cancel")
            << true << false << false << QStringList{"retry", "box"};
        QTest::newRow("store, retry once it is free")
            << false << true << true << QStringList{"name", "retry"};
        QTest::newRow("store, cancel") << true << true << false << QStringList{"name", "retry"};
    }
    void lockedRecordFile() {
        QFETCH(bool, tournament);
        QFETCH(bool, atStore);
        QFETCH(bool, retry);
        QFETCH(QStringList, met);
        ::alarm(30);
        const char* file = tournament ? kTournamentResultFile : kSimpleResultFile;
        QVERIFY(WriteTable(file, 0, {{"P400", 400}}));
        const QByteArray before = ReadBytes(file);
        pid_t holder = -1;
        const auto letGo = [&] {
            if (holder > 0) {
                ::kill(holder, SIGKILL);
                ::waitpid(holder, nullptr, 0);
                holder = -1;
            }
        };
        if (!atStore) {
            holder = HoldLockElsewhere(file);
            QVERIFY(holder > 0);
        }
        // Ticks of a timer on the GUI thread, counted up to the first Retry box: the event
        // loop runs (the window paints) while the game waits for the lock.
        int ticks = 0;
        int ticksAtRetryBox = -1;
        QTimer ticker;
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        Services services;
        Answerer answerer(QStringLiteral("Me"), [&] {
            if (atStore) {
                holder = HoldLockElsewhere(file);
                QVERIFY(holder > 0);
                ticks = 0;  // from here on, only the wait for the lock
            }
        });
        answerer.retry = [&] {
            if (ticksAtRetryBox < 0) {
                ticksAtRetryBox = ticks;
            }
            if (retry) {
                letGo();
            }
            return retry;
        };
        ticker.start();
        RunEndOfGame(nullptr, services.get(), tournament, 0, engine::Difficulty::Easy, 450);
        letGo();
        ::alarm(0);

        QCOMPARE(answerer.kinds(), met);
        QVERIFY2(ticksAtRetryBox >= 5, qPrintable(QString::number(ticksAtRetryBox)));
        const Met& asked = answerer.met[atStore ? 1 : 0];
        QCOMPARE(asked.title, QStringLiteral("Quorbix"));
        QCOMPARE(asked.icon, QMessageBox::NoIcon);
        QCOMPARE(asked.buttons, int(QMessageBox::Retry | QMessageBox::Cancel));
        QVERIFY2(asked.text.contains(QStringLiteral("450")), qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QStringLiteral("another program keeps it locked")),
                 qPrintable(asked.text));
        QVERIFY2(asked.width <= kSmallestWindowWidth, qPrintable(QString::number(asked.width)));
        QVERIFY2(asked.text.contains(QStringLiteral("best results file")), qPrintable(asked.text));
        QVERIFY2(!asked.text.contains(QDir(m_folder->path()).absoluteFilePath(file)),
                 qPrintable(asked.text));
        const QByteArray after = ReadBytes(file);
        if (retry) {
            QCOMPARE(ParseTable(after, 0).front(), (Stored{"        Me", 450}));
        } else {
            QCOMPARE(after, before);
        }
        if (met.back() == QStringLiteral("box")) {
            QCOMPARE(answerer.met.back().text, QStringLiteral("Game Over."));
        }
    }

    // A file the game may read but not write (read-only): a result that does not enter ends
    // as usual without a word; one that would enter cannot be kept, which is said before the
    // game-over notice.
    void readOnlyRecordFile_data() {
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("met");
        QTest::newRow("does not enter") << 0 << QStringList{"finish"};
        QTest::newRow("would enter") << 5 << QStringList{"box", "finish"};
    }
    void readOnlyRecordFile() {
        QFETCH(int, result);
        QFETCH(QStringList, met);
        MemoryRecordBook records;
        records.rankFault = MemoryRecordBook::Fault(RecordFault::Kind::System, EACCES);
        settings::MemorySettingsStore store;
        RecordingSound sound;
        Answerer answerer(QStringLiteral("Bob"));
        RunEndOfGame(nullptr, Sounding(&records, &store, sound), false, 0, engine::Difficulty::Easy,
                     result);
        QCOMPARE(answerer.kinds(), met);
        QCOMPARE(records.storeCalls, 0);
        if (met.size() > 1) {
            QVERIFY(
                answerer.met.front().text.contains(QString::fromLocal8Bit(std::strerror(EACCES))));
        }
        QCOMPARE(sound.names(), QStringList{"BEST"});
    }

    // The file goes away while the name dialog is open: the store afterwards fails and says so.
    void recordFileLostDuringNameDialog() {
        Services services;
        Answerer answerer(QStringLiteral("Bob"), [] {
            QVERIFY(QFile::remove(QStringLiteral("rec.dat")));
            QVERIFY(QDir().mkdir(QStringLiteral("rec.dat")));
        });
        RunEndOfGame(nullptr, services.get(), false, 0, engine::Difficulty::Easy, 40);
        QCOMPARE(answerer.kinds(), (QStringList{"name", "box"}));
        QVERIFY2(answerer.met.back().text.contains(QString::fromLocal8Bit(std::strerror(EISDIR))),
                 qPrintable(answerer.met.back().text));
    }

    // The window's close box clicked after the last cascade, before the name dialog is up: the
    // close comes in from the window system's queue at each moment of the end of the game, and
    // once the name dialog is answered the result is stored and the window closes.
    void closeAsTheNameDialogComes_data() {
        QTest::addColumn<int>("moment");
        QTest::newRow("the cascade over, the record file read") << 0;
        QTest::newRow("the name dialog made") << 1;
    }
    void closeAsTheNameDialogComes() {
        QFETCH(int, moment);
        LastMoveWindow w;
        QVERIFY(w.ok);
        const auto cascadeOver = [&] {
            return w.session().turns().IsBusy() && w.session().turns().ShownBoard() == nullptr;
        };
        WhenReady closer(
            [&] { return moment == 0 ? cascadeOver() : w.NameDialogMade(); },
            [&] { QCoreApplication::postEvent(w.frame->windowHandle(), new QCloseEvent); });
        Answerer answerer(QStringLiteral("Ann"));
        w.PlayTheLastMove();
        QVERIFY(QTest::qWaitFor([&] { return closer.acted && answerer.met.size() == 1; }));
        QVERIFY(QTest::qWaitFor([&] { return !w.frame->isVisible(); }));
        QCOMPARE(answerer.kinds(), QStringList{"name"});
        QVERIFY(LastMoveWindow::Stored("Ann"));
    }

    // File > Exit clicked as the game ends, with the menu opened during the last cascade: the
    // click lands on the menu still open as the name dialog comes, the result is stored under the
    // name typed, and the window then closes instead of starting on a new game.
    void exitClickedAsTheGameEnds() {
        LastMoveWindow w;
        QVERIFY(w.ok);
        QMenu* file = w.frame->menuBar()->actions().at(0)->menu();
        QAction* exit = w.frame->action(cmd::Command::Exit);
        file->popup(w.frame->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        // The click comes a moment after the name dialog is made: on the second look of the
        // event loop that finds it, when a dialog shown at once would be up.
        int looks = 0;
        bool menuOpen = false;
        WhenReady player([&] { return w.NameDialogMade() && ++looks == 2; },
                         [&] {
                             menuOpen = file->isVisible();
                             if (menuOpen) {
                                 QTest::mouseClick(file, Qt::LeftButton, {},
                                                   file->actionGeometry(exit).center());
                             }
                         });
        Answerer answerer(QStringLiteral("Bob"));
        w.PlayTheLastMove();
        QVERIFY(QTest::qWaitFor([&] { return player.acted && answerer.met.size() == 1; }));
        QVERIFY2(menuOpen, "the name dialog closed the menu under the player's click");
        QVERIFY(QTest::qWaitFor([&] { return !w.frame->isVisible(); }));
        QCOMPARE(answerer.kinds(), QStringList{"name"});
        QVERIFY(LastMoveWindow::Stored("Bob"));
    }

    // The desktop's logout (its session manager asks the program to save its data), with the
    // game at rest, in the turn that ends it, and with the name dialog up: the window closes as
    // its close box closes it, and a result that ended the game is stored under the name in the
    // field. The request is sent as Qt sends it, with the application's own session manager.
    void logout_data() {
        QTest::addColumn<int>("moment");
        QTest::addColumn<bool>("stored");
        QTest::newRow("at rest") << 0 << false;
        QTest::newRow("in the last turn") << 1 << true;
        QTest::newRow("the name dialog up") << 2 << true;
    }
    void logout() {
        QFETCH(int, moment);
        QFETCH(bool, stored);
        auto* manager = qApp->findChild<QSessionManager*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY2(manager != nullptr, "the application's session manager");
        LastMoveWindow w;
        QVERIFY(w.ok);
        w.store.write(settings::kName, "Tester");
        COrderlyClose closer(w.frame.get());
        closer.AnswerLogout();
        const auto logout = [&] { emit qApp->commitDataRequest(*manager); };
        WhenReady atTheDialog(
            [&] {
                auto* dialog = w.frame->view()->findChild<CEnterName*>();
                return moment == 2 && dialog != nullptr && dialog->isVisible();
            },
            logout);
        if (moment >= 1)
            w.PlayTheLastMove();
        if (moment <= 1)
            logout();
        QVERIFY(QTest::qWaitFor([&] { return !w.frame->isVisible(); }));
        QCOMPARE(atTheDialog.acted, moment == 2);
        QCOMPARE(LastMoveWindow::Stored("    Tester"), stored);
        if (stored)
            QVERIFY(!w.session().turns().IsBusy());
    }

    // On the game view: a turn that leaves no move ends the game with the board's score, keeps
    // the sounds off as stored and is followed by a new board of the stored size; the two
    // best-results commands open the dialog on the game's size and difficulty and on the file
    // of their game type, where a stored result shows.
    void onTheView() {
        settings::MemorySettingsStore store;
        RecordingSound sound;
        ViewServices services = test_support::QuickServices(store, sound, [] { return 1024; });
        services.clock = &TestClock;
        store.write(settings::kSize, "3");
        store.write(settings::kDifficulty, "1");
        store.write(settings::kSoundOff, "1");
        CMyQuorbixView view(services);
        ConnectSession(view.session(), view, services);
        CGameSession& session = view.session();
        view.OnCreate();

        // The last move of a 7 x 7 board of 15 kinds, 300 points into the game.
        CPuzzle last = FreshBoard(session.board(), kLastMoveBoard, 15);
        CPuzzle::State state = last.GetState();
        state.cols = state.rows = 7;
        state.score = 300;
        state.selX = 2;
        state.selY = 5;
        last.SetState(state);
        const std::time_t clock = FindClock(
            last, 2, 6, 0, [](const TurnOutcome& o) { return o.end == TurnEnd::GameOver; });
        QVERIFY(clock != 0);
        const int result = Simulate(last, 2, 6, 0, clock).score;
        QCOMPARE(result, 300 + 3 * 3);
        session.LoadBoard(last);
        {
            Answerer answerer(QStringLiteral("Bob"));
            const QPoint cell = CellCentre(2, 6, session.tileSize());
            session.Handle(input::Press{cell.x(), cell.y()});
            QVERIFY(QTest::qWaitFor([&] { return !session.turns().IsBusy(); }));
            QCOMPARE(answerer.kinds(), QStringList{"name"});
            QCOMPARE(answerer.met.front().title, QStringLiteral("Your result: %1.").arg(result));
        }
        QVERIFY(sound.played.empty());
        QCOMPARE(session.board().Score(), 0);
        QCOMPARE(session.board().Cols(), 10);

        struct Shown {
            QString file;
            bool sizePressed = false;
            bool diffPressed = false;
            QString first;
        };
        const auto open = [&](bool tournament) {
            Shown shown;
            ModalDriver driver([&](QWidget* modal) {
                auto* dialog = qobject_cast<CHighRes*>(modal);
                QVERIFY(dialog);
                shown.file = QString::fromLatin1(dialog->m_szFile);
                shown.sizePressed = dialog->m_btnSize[3]->isChecked();
                shown.diffPressed = dialog->m_btnDiff[2]->isChecked();
                shown.first = dialog->m_stName[0]->text();
                QTest::mouseClick(dialog->m_btnOK, Qt::LeftButton);
            });
            view.session().Handle(tournament ? cmd::Command::TournamentBest
                                             : cmd::Command::BestResults);
            return shown;
        };
        const Shown simple = open(false);
        QCOMPARE(simple.file, QStringLiteral("rec.dat"));
        QVERIFY(simple.sizePressed && simple.diffPressed);
        QCOMPARE(simple.first, QStringLiteral("       Bob"));
        const Shown tournament = open(true);
        QCOMPARE(tournament.file, QStringLiteral("rect.dat"));
        QVERIFY(tournament.sizePressed && tournament.diffPressed);
        QCOMPARE(tournament.first, QStringLiteral("          "));
    }

private:
    std::optional<ScratchFolder> m_folder;
};

// A desktop's screen, not the small one the offscreen platform has by default: message boxes
// take their width from the screen, and on a small one every box looks narrow enough.
int main(int argc, char** argv) {
    QFile config(QStringLiteral("screens.json"));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 2;
    config.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920,
        "height": 1080, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QFileInfo(config).absoluteFilePath().toUtf8());
    QApplication app(argc, argv);
    GameOverTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "GameOverTest.moc"
