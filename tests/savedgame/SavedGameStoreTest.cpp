// The saved game on disk: where it lives, the private folder made for it, what is said (one
// line) and done when it cannot be saved, read or restored, and two copies of the game saving
// at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "savedgame/SavedGame.h"
#include "savedgame/SavedGameStore.h"
#include "tests/records/WriteLimits.h"
#include "tests/support/BoardText.h"

namespace fs = std::filesystem;
using engine::Difficulty;
using engine::SavedGameSettings;
using settings::SavedGameStore;
using Outcome = SavedGameStore::LoadOutcome;

namespace {

// A fresh game of the given settings, always the same one.
CPuzzle NewGame(const SavedGameSettings& s) {
    CPuzzle p;
    p.SetTournament(s.gameType == engine::kTournamentGame);
    p.SetTileset(s.tileset);
    const auto edge = static_cast<short>(s.sizeIndex + 7);
    p.NewBoard(edge, edge, s.difficulty, 0, 0, 31337);
    return p;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::current_path() / "store" / info->name();
        std::error_code ec;
        fs::remove_all(m_root, ec);
        fs::create_directories(m_root);
        m_folder = m_root / "state" / "quorbix";
    }

    // A store in the test's folder whose lines are collected.
    SavedGameStore Store() {
        return SavedGameStore(QString::fromStdString(m_folder.string()),
                              [this](const std::string& line) { lines.push_back(line); });
    }
    fs::path File() const { return m_folder / "game.sav"; }
    void WriteFile(const std::string& bytes) {
        fs::create_directories(m_folder);
        std::ofstream(File(), std::ios::binary) << bytes;
    }

    fs::path m_root;
    fs::path m_folder;
    std::vector<std::string> lines;
};

const SavedGameSettings kGame{1, 2, Difficulty::Middle, 3};

}  // namespace

TEST(StateFolder, FollowsXdgStateHome) {
    struct Case {
        const char* value;  // nullptr: unset
        std::string expected;
    };
    const std::string home = QDir::homePath().toStdString();
    const Case cases[] = {
        {"/somewhere/state", "/somewhere/state/quorbix"},
        {"/somewhere/state/", "/somewhere/state/quorbix"},
        {nullptr, home + "/.local/state/quorbix"},
        {"", home + "/.local/state/quorbix"},
        {"relative/state", home + "/.local/state/quorbix"},
    };
    const QByteArray before = qgetenv("XDG_STATE_HOME");
    for (const Case& c : cases) {
        if (c.value == nullptr) {
            ::unsetenv("XDG_STATE_HOME");
        } else {
            ::setenv("XDG_STATE_HOME", c.value, 1);
        }
        EXPECT_EQ(settings::DefaultStateFolder().toStdString(), c.expected)
            << (c.value ? c.value : "unset");
    }
    qputenv("XDG_STATE_HOME", before);
    EXPECT_EQ(SavedGameStore().path(), settings::DefaultStateFolder() + "/game.sav");
}

TEST_F(StoreTest, SaveMakesAPrivateFolderAndLoadGivesTheGameBack) {
    SavedGameStore store = Store();
    const CPuzzle game = NewGame(kGame);
    ASSERT_TRUE(store.Save(game, kGame));
    for (const fs::path& made : {m_root / "state", m_folder}) {
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    }
    EXPECT_EQ(fs::file_size(File()), 12u + 22u + 81u + 4u);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(m_folder), {}),
              std::vector<fs::path>{File()});

    CPuzzle back;
    back.SetHideHints(1);
    SavedGameSettings settings;
    ASSERT_EQ(store.Load(back, settings), Outcome::Loaded);
    EXPECT_EQ(settings, kGame);
    EXPECT_EQ(back.Score(), game.Score());
    EXPECT_EQ(test_support::BoardText(back), test_support::BoardText(game));
    EXPECT_EQ(back.HideHints(), 1);
    EXPECT_TRUE(lines.empty());

    // A folder already there keeps its permissions.
    fs::permissions(m_folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    ASSERT_TRUE(store.Save(game, kGame));
    EXPECT_EQ(fs::status(m_folder).permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST_F(StoreTest, NoSavedGameIsNoFault) {
    SavedGameStore store = Store();
    CPuzzle p;
    SavedGameSettings s;
    EXPECT_EQ(store.Load(p, s), Outcome::Missing);
    EXPECT_FALSE(store.RestoreMatching(kGame, p));
    EXPECT_TRUE(store.Remove());
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(fs::exists(m_folder));  // nothing is made by looking
}

// Whatever is found instead of a sound saved game: refused with one line naming the file, the
// board left alone, and at start the file set aside.
TEST_F(StoreTest, UnusableFilesAreRefusedWithOneLine) {
    ::alarm(20);  // an open that blocks ends the test instead of hanging it
    engine::SavedGameBytes valid;
    ASSERT_TRUE(engine::EncodeSavedGame(NewGame(kGame), kGame, valid));
    const std::string good(valid.bytes.begin(), valid.bytes.begin() + valid.size);
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* said;
    };
    const Case cases[] = {
        {"empty", [&] { WriteFile(""); }, "too short"},
        {"short", [&] { WriteFile(good.substr(0, 20)); }, "length"},
        {"foreign", [&] { WriteFile("[General]\nsize=3\n"); }, "not a saved game"},
        {"later version",
         [&] {
             std::string later = good;
             later[8] = 9;
             WriteFile(later);
         },
         "later version"},
        {"damaged",
         [&] {
             std::string damaged = good;
             damaged[40] ^= 1;
             WriteFile(damaged);
         },
         "damaged"},
        {"very long", [&] { WriteFile(good + std::string(100000, 'x')); }, "length"},
        {"FIFO",
         [&] {
             fs::create_directories(m_folder);
             ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
         },
         "not a regular file"},
        {"folder", [&] { fs::create_directories(File()); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_folder);
        c.make();
        lines.clear();
        SavedGameStore store = Store();
        CPuzzle p;
        test_support::Edit(p, [](CPuzzle::State& st) { st.score = 99; });
        SavedGameSettings s;
        EXPECT_EQ(store.Load(p, s), Outcome::Refused);
        EXPECT_EQ(p.Score(), 99);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(File().string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.said), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find('\n'), std::string::npos);

        lines.clear();
        EXPECT_FALSE(store.RestoreMatching(kGame, p));
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_FALSE(fs::exists(fs::symlink_status(File())));
        EXPECT_TRUE(fs::exists(fs::symlink_status(m_folder / "game.sav.aside")));
        // The next save goes ahead as if nothing had been there.
        EXPECT_TRUE(store.Save(NewGame(kGame), kGame));
    }
    ::alarm(0);
}

// At start only a game of the size, difficulty and game type in the settings comes back;
// another is set aside whole (replacing an older one set aside), and a new board is made.
TEST_F(StoreTest, OnlyAGameOfTheSettingsIsRestored) {
    struct Case {
        const char* what;
        SavedGameSettings current;
        bool restored;
    };
    const Case cases[] = {
        {"same", kGame, true},
        {"another tileset", {1, 2, Difficulty::Middle, 6}, true},
        {"another size", {1, 3, Difficulty::Middle, 3}, false},
        {"another difficulty", {1, 2, Difficulty::Hard, 3}, false},
        {"another game type", {0, 2, Difficulty::Middle, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGameStore store = Store();
        ASSERT_TRUE(store.Save(NewGame(kGame), kGame));
        const std::string saved = ReadFile(File());
        lines.clear();
        CPuzzle p;
        test_support::Edit(p, [](CPuzzle::State& st) { st.score = 99; });
        EXPECT_EQ(store.RestoreMatching(c.current, p), c.restored);
        if (c.restored) {
            EXPECT_EQ(p.Score(), NewGame(kGame).Score());
            EXPECT_EQ(p.Cols(), 9);
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(ReadFile(File()), saved);  // kept until the next save or the end
        } else {
            EXPECT_EQ(p.Score(), 99);
            EXPECT_EQ(lines.size(), 1u);
            EXPECT_FALSE(fs::exists(File()));
            EXPECT_EQ(ReadFile(store.asidePath(kGame).toStdString()), saved);
        }
    }
}

// Games of other settings wait, one for each board size, difficulty and game type, until the
// game is started with their settings again; a game without a move never pushes out one with
// moves. The steps of a player who changes the size between two runs and back.
TEST_F(StoreTest, AGameSetAsideComesBackAndAnEmptyOneNeverPushesItOut) {
    const SavedGameSettings small{0, 0, engine::Difficulty::Easy, 4};  // 7 x 7, Easy, simple
    const SavedGameSettings large{0, 1, engine::Difficulty::Easy, 4};  // 8 x 8
    CPuzzle played = NewGame(small);
    test_support::Edit(played, [](CPuzzle::State& st) { st.score = 69; });
    SavedGameStore store = Store();
    ASSERT_TRUE(store.Save(played, small));

    // Started at 8 x 8: no game of that size; the 7 x 7 game is set aside.
    CPuzzle p = NewGame(large);
    EXPECT_FALSE(store.RestoreMatching(large, p));
    EXPECT_FALSE(fs::exists(File()));
    // Closed without a move: an empty 8 x 8 game is kept.
    ASSERT_TRUE(store.Save(NewGame(large), large));

    // Back at 7 x 7: the 7 x 7 game comes back and is the saved game again; the empty 8 x 8
    // game waits in its own place.
    p = NewGame(small);
    ASSERT_TRUE(store.RestoreMatching(small, p));
    EXPECT_EQ(p.Score(), 69);
    CPuzzle kept;
    SavedGameSettings keptSettings;
    ASSERT_EQ(store.Load(kept, keptSettings), Outcome::Loaded);
    EXPECT_EQ(keptSettings, small);
    EXPECT_EQ(kept.Score(), 69);
    EXPECT_FALSE(fs::exists(store.asidePath(small).toStdString()));
    EXPECT_TRUE(fs::exists(store.asidePath(large).toStdString()));

    // An empty game of the same settings as one set aside with moves is dropped, not put over
    // it (two copies of the game, or a game kept by an older version).
    ASSERT_TRUE(fs::copy_file(File(), store.asidePath(small).toStdString()));
    ASSERT_TRUE(store.Save(NewGame(small), small));
    p = NewGame(large);
    EXPECT_FALSE(store.RestoreMatching({0, 2, engine::Difficulty::Easy, 4}, p));
    EXPECT_FALSE(fs::exists(File()));
    p = NewGame(small);
    ASSERT_TRUE(store.RestoreMatching(small, p));
    EXPECT_EQ(p.Score(), 69);
}

// The first store to claim the unfinished game owns it while it lives; another (a second copy
// of the game) restores, saves, sets aside and removes nothing, and may claim it once the
// owner is gone.
TEST_F(StoreTest, OneCopyOwnsTheUnfinishedGame) {
    CPuzzle played = NewGame(kGame);
    test_support::Edit(played, [](CPuzzle::State& st) { st.score = 69; });
    auto owner = std::make_unique<SavedGameStore>(Store());
    ASSERT_TRUE(owner->ClaimGame());
    EXPECT_FALSE(owner->IsGuest());
    ASSERT_TRUE(owner->Save(played, kGame));
    const std::string kept = ReadFile(File());

    SavedGameStore second = Store();
    EXPECT_FALSE(second.ClaimGame());
    EXPECT_TRUE(second.IsGuest());
    CPuzzle p = NewGame(kGame);
    EXPECT_FALSE(second.RestoreMatching(kGame, p));
    EXPECT_EQ(p.Score(), 0);
    EXPECT_FALSE(
        second.RestoreMatching({0, 0, engine::Difficulty::Easy, 4}, p));  // would set it aside
    EXPECT_TRUE(second.Save(NewGame(kGame), kGame));
    EXPECT_TRUE(second.Remove());
    EXPECT_EQ(ReadFile(File()), kept);
    EXPECT_TRUE(lines.empty());

    owner.reset();  // the first copy ends
    SavedGameStore next = Store();
    EXPECT_TRUE(next.ClaimGame());
    ASSERT_TRUE(next.RestoreMatching(kGame, p));
    EXPECT_EQ(p.Score(), 69);
}

TEST_F(StoreTest, RemoveTakesTheSavedGameAway) {
    SavedGameStore store = Store();
    ASSERT_TRUE(store.Save(NewGame(kGame), kGame));
    EXPECT_TRUE(store.Remove());
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(store.Remove());
    EXPECT_TRUE(lines.empty());
}

// A state folder that cannot be made, read or written: one line each time, no crash, and the
// game goes on (checked as a player, not as root).
TEST_F(StoreTest, FoldersThatCannotBeUsed) {
    // A file where the folder should be.
    fs::create_directories(m_root / "state");
    std::ofstream(m_folder) << "x";
    SavedGameStore blocked = Store();
    EXPECT_FALSE(blocked.Save(NewGame(kGame), kGame));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("folder"), std::string::npos) << lines[0];
    fs::remove(m_folder);

    // A folder of someone else's, and a saved game there that may not be read.
    fs::create_directories(m_folder);
    fs::permissions(m_root, fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(m_root / "state", fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(m_folder, fs::perms::owner_all | fs::perms::others_exec);
    WriteFile("unreadable");
    fs::permissions(File(), fs::perms::owner_read);
    const std::string folder = m_folder.string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        std::vector<std::string> said;
        SavedGameStore store(QString::fromStdString(folder),
                             [&](const std::string& line) { said.push_back(line); });
        CPuzzle p;
        SavedGameSettings s;
        bool ok = store.Load(p, s) == Outcome::Refused && said.size() == 1 &&
                  said[0].find("Permission denied") != std::string::npos;
        ok = ok && !store.Save(NewGame(kGame), kGame) && said.size() == 2;
        ok = ok && !store.Remove() && said.size() == 3;
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadFile(File()), "unreadable");
}

// Two copies of the game saving over and over: a reader always finds one of the two games
// whole, never a mix or a part, and what the last save wrote is what stays.
TEST_F(StoreTest, TwoCopiesSavingAtOnce) {
    const SavedGameSettings other{0, 0, Difficulty::Easy, 1};
    const auto saveFor = [&](const SavedGameSettings& s, int ms) {
        const pid_t child = ::fork();
        if (child == 0) {
            SavedGameStore store(QString::fromStdString(m_folder.string()),
                                 [](const std::string&) {});
            const CPuzzle game = NewGame(s);
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
            bool ok = true;
            while (std::chrono::steady_clock::now() < end) {
                ok &= store.Save(game, s);
            }
            ::_exit(ok ? 0 : 1);
        }
        return child;
    };
    SavedGameStore reader = Store();
    ASSERT_TRUE(reader.Save(NewGame(kGame), kGame));
    const pid_t a = saveFor(kGame, 500);
    const pid_t b = saveFor(other, 500);
    int reads = 0;
    int status = 0;
    for (int done = 0; done < 2;) {
        CPuzzle p;
        SavedGameSettings s;
        ASSERT_EQ(reader.Load(p, s), Outcome::Loaded);
        EXPECT_TRUE(s == kGame || s == other);
        ++reads;
        while (::waitpid(-1, &status, WNOHANG) > 0) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            ++done;
        }
    }
    static_cast<void>(a);
    static_cast<void>(b);
    EXPECT_GT(reads, 10);
    EXPECT_TRUE(lines.empty());

    SavedGameStore first = Store();
    SavedGameStore second = Store();
    ASSERT_TRUE(first.Save(NewGame(kGame), kGame));
    ASSERT_TRUE(second.Save(NewGame(other), other));
    CPuzzle p;
    SavedGameSettings s;
    ASSERT_EQ(first.Load(p, s), Outcome::Loaded);
    EXPECT_EQ(s, other);
    // Nothing is left beside it by all those saves.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(m_folder), {}),
              std::vector<fs::path>{File()});
}

// A save the system takes only part of, or none of: the saved game stays as it was, the save
// says so in one line with the system's reason, and nothing is left beside it. Each size limit
// stops the write at another point: before its first byte, inside it, one byte short.
TEST_F(StoreTest, ASaveThatCannotBeWrittenKeepsTheSavedGame) {
    SavedGameStore store = Store();
    const CPuzzle kept = NewGame(kGame);
    ASSERT_TRUE(store.Save(kept, kGame));
    const std::string before = ReadFile(File());
    ASSERT_EQ(before.size(), 119u);
    const SavedGameSettings other{0, 0, Difficulty::Easy, 1};
    const CPuzzle lost = NewGame(other);

    for (const rlim_t limit : {rlim_t{0}, rlim_t{40}, rlim_t{86}}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        lines.clear();
        bool saved = true;
        {
            const write_limits::FileSizeLimit limited(limit);
            ASSERT_TRUE(limited.set());
            saved = store.Save(lost, other);
        }
        EXPECT_FALSE(saved);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("not saved: " + std::string(std::strerror(EFBIG))),
                  std::string::npos)
            << lines[0];
        EXPECT_EQ(ReadFile(File()), before);
        EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(m_folder), {}),
                  std::vector<fs::path>{File()});
    }
    CPuzzle back;
    SavedGameSettings settings;
    ASSERT_EQ(store.Load(back, settings), Outcome::Loaded);
    EXPECT_EQ(settings, kGame);
}

// The same on a full disk (a small tmpfs; it needs the right to mount).
TEST_F(StoreTest, ASaveOnAFullDiskKeepsTheSavedGame) {
    const write_limits::SmallDisk disk(m_folder);
    if (!disk.mounted()) {
        GTEST_SKIP() << "tmpfs cannot be mounted (" << disk.why()
                     << "); the size-limit test covers the same";
    }
    SavedGameStore store = Store();
    ASSERT_TRUE(store.Save(NewGame(kGame), kGame));
    const std::string before = ReadFile(File());
    ASSERT_TRUE(disk.Fill());
    EXPECT_FALSE(store.Save(NewGame(SavedGameSettings{0, 0, Difficulty::Easy, 1}),
                            SavedGameSettings{0, 0, Difficulty::Easy, 1}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(std::strerror(ENOSPC)), std::string::npos) << lines[0];
    EXPECT_EQ(ReadFile(File()), before);
    fs::remove(m_folder / "filler");
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(m_folder), {}),
              std::vector<fs::path>{File()});
}
