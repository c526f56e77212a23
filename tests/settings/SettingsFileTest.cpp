// The real settings store: the QSettings file under the test's private XDG_CONFIG_HOME.
// "The next run" is settings_probe, a process of its own, so what is checked is what the file
// holds and not what QSettings keeps in memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "settings/SettingsStore.h"
#include "tests/records/ReachableFolder.h"
#include "tests/records/WriteLimits.h"
#include "tests/settings/Hex.h"

namespace fs = std::filesystem;

namespace {

struct ProbeRun {
    int status = -1;
    std::string out;
};

ProbeRun RunProbe(const std::string& args, const std::string& probe = SETTINGS_PROBE) {
    ProbeRun run;
    const std::string command = probe + " " + args;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe) != nullptr) {
        run.out += buf;
    }
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (!run.out.empty() && run.out.back() == '\n') {
        run.out.pop_back();
    }
    return run;
}

// What the next run reads for `name`: "absent" or "text:<hex>".
std::string NextRunReads(const std::string& name) {
    const ProbeRun run = RunProbe("read " + name);
    EXPECT_EQ(run.status, 0);
    return run.out;
}

// The six game settings the next run starts with, "tileset size diff sound hints type".
std::string NextRunGame() {
    const ProbeRun run = RunProbe("game");
    EXPECT_EQ(run.status, 0);
    return run.out;
}

constexpr const char* kDefaults = "4 0 -1 0 0 0";

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        const char* config = std::getenv("XDG_CONFIG_HOME");
        ASSERT_NE(config, nullptr);
        m_folder = fs::path(config) / "Velmont";
        m_file = m_folder / "Quorbix.conf";
        std::error_code ec;
        fs::permissions(m_folder, fs::perms::owner_all, ec);
        fs::remove_all(m_folder, ec);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(m_folder, fs::perms::owner_all, ec);
        fs::permissions(m_file, fs::perms::owner_read | fs::perms::owner_write, ec);
    }

    void WriteFile(const std::string& bytes) {
        fs::create_directories(m_folder);
        std::ofstream(m_file, std::ios::binary) << bytes;
    }
    std::string ReadFile() {
        std::ifstream in(m_file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path m_folder;
    fs::path m_file;
};

}  // namespace

TEST_F(SettingsFile, FirstWriteCreatesTheFileInTheUserConfigFolder) {
    EXPECT_EQ(NextRunGame(), kDefaults);
    EXPECT_FALSE(fs::exists(m_file));  // reading creates nothing

    auto store = settings::CreateUserSettingsStore();
    store->write("size", "3");
    ASSERT_TRUE(fs::is_regular_file(m_file));
    EXPECT_NE(ReadFile().find("size=3\n"), std::string::npos) << ReadFile();
    EXPECT_EQ(NextRunGame(), "4 3 -1 0 0 0");
}

TEST_F(SettingsFile, TextsWrittenAreReadByTheNextRun) {
    {
        auto store = settings::CreateUserSettingsStore();
        store->write("NTexture", "7");
        store->write("size", "5");
        store->write("diff", "-1");
        store->write("musicon", "1");
        store->write("HintON", "1");
        store->write("TypeOfGame", "1");
        store->write("diff", "1");  // replaces
    }
    EXPECT_EQ(NextRunGame(), "7 5 1 1 1 1");
    EXPECT_EQ(NextRunReads("diff"), "text:" + ToHex("1"));

    // A setting removed between two runs comes back as its default; the others stay.
    std::string content = ReadFile();
    const auto at = content.find("size=5\n");
    ASSERT_NE(at, std::string::npos);
    content.erase(at, 7);
    WriteFile(content);
    EXPECT_EQ(NextRunGame(), "7 0 1 1 1 1");
}

TEST_F(SettingsFile, NamesRoundTripExactly) {
    const std::vector<std::string> names = {
        "       Bob",
        "  \"Quoted\"",
        "'single'",
        "a=b=c",
        ";semicolon",
        "#hash",
        "back\\slash\\",
        "\\\\server",
        "J\xC3\xBCrgen",  // Jürgen
        "\xE2\x82\xAC"
        "100",  // €100
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA",  // Łódź
        "a,b",
        ", leading",
        "@Variant(int 3)",
        "@@",
        "[General]",
        "tab\there",
        "trailing  ",
        "          ",
        "",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE("name: [" + name + "]");
        // Written by this run, read by the next.
        settings::CreateUserSettingsStore()->write("Name", name);
        EXPECT_EQ(NextRunReads("Name"), "text:" + ToHex(name));
        // Written by another run, read by this one.
        ASSERT_EQ(RunProbe("write Name " + ToHex(name + "x")).status, 0);
        EXPECT_EQ(settings::CreateUserSettingsStore()->read("Name"), name + "x");
    }
}

TEST_F(SettingsFile, GarbageFileGivesDefaultsAndIsReplacedByTheNextWrite) {
    std::mt19937 random(12345);
    std::string garbage;
    for (int i = 0; i < 4096; ++i) {
        garbage += static_cast<char>(random() & 0xFF);
    }
    WriteFile(garbage);
    EXPECT_EQ(NextRunGame(), kDefaults);
    EXPECT_EQ(NextRunReads("Name"), "absent");

    auto store = settings::CreateUserSettingsStore();
    EXPECT_FALSE(store->read("size").has_value());
    store->write("size", "2");
    EXPECT_EQ(store->read("size"), "2");
    EXPECT_EQ(NextRunGame(), "4 2 -1 0 0 0");
}

TEST_F(SettingsFile, HandEditedValuesReadAsTheirTextOrNotAtAll) {
    WriteFile(
        "[General]\n"
        "Name=Ann, Bo\n"         // unquoted commas: a list to QSettings
        "size=@Rect(1 2 3 4)\n"  // not a text at all
        "diff=@ByteArray(0)\n"   // bytes are text
        "NTexture=  6  \n"       // blanks around a value are not part of it
        "[Other]\n"
        "TypeOfGame=1\n");  // another group is not ours
    EXPECT_EQ(NextRunReads("Name"), "text:" + ToHex("Ann,Bo"));
    EXPECT_EQ(NextRunGame(), "6 0 0 0 0 0");
}

TEST_F(SettingsFile, FolderInPlaceOfTheFileGivesDefaultsAndWritesAreIgnored) {
    fs::create_directories(m_file);
    EXPECT_EQ(NextRunGame(), kDefaults);
    EXPECT_EQ(RunProbe("write size " + ToHex("3")).status, 0);
    EXPECT_TRUE(fs::is_directory(m_file));
    EXPECT_EQ(NextRunGame(), kDefaults);

    auto store = settings::CreateUserSettingsStore();
    store->write("diff", "1");  // must not throw or crash
    EXPECT_TRUE(fs::is_directory(m_file));
}

// File permissions bind a player but not root: as root the checks run in a child that has become
// nobody, on a settings folder and a copy of the probe that nobody can reach (the build tree may
// lie under a private folder).
TEST_F(SettingsFile, FileThatCannotBeReadOrWritten) {
    const test_support::ReachableFolder place;
    ASSERT_FALSE(place.path().empty());
    const fs::path config = place.path() / "config";
    const fs::path folder = config / "Velmont";
    const fs::path file = folder / "Quorbix.conf";
    const std::string probe = (place.path() / "settings_probe").string();
    fs::create_directories(folder);
    fs::copy_file(SETTINGS_PROBE, probe);
    const bool root = ::geteuid() == 0;
    if (root) {
        for (const fs::path& p : {config, folder}) {
            ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
        }
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        const auto nextRunGame = [&] {
            const ProbeRun run = RunProbe("game", probe);
            EXPECT_EQ(run.status, 0);
            return run.out;
        };
        std::ofstream(file, std::ios::binary) << "[General]\nsize=3\n";
        fs::permissions(file, fs::perms::none);
        EXPECT_EQ(nextRunGame(), kDefaults);
        EXPECT_EQ(RunProbe("write size " + ToHex("4"), probe).status, 0);

        // Readable but in a folder where nothing can be written: reads work, writes are ignored.
        fs::permissions(file, fs::perms::owner_read);
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(nextRunGame(), "4 3 -1 0 0 0");
        EXPECT_EQ(RunProbe("write size " + ToHex("5"), probe).status, 0);
        EXPECT_EQ(nextRunGame(), "4 3 -1 0 0 0");
        fs::permissions(folder, fs::perms::owner_all);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the checks as " << (root ? "nobody" : "this user") << " failed (see above)";
}

TEST_F(SettingsFile, NameConfirmedInAnotherCopyIsOfferedByTheNextDialog) {
    // Two copies of the game share the store: the name is read afresh for every name dialog,
    // so the one confirmed last in either copy is the one offered, and the six game settings
    // written by the other copy are seen too when read again.
    auto store = settings::CreateUserSettingsStore();
    store->write("Name", "       Ann");
    EXPECT_EQ(store->read("Name"), "       Ann");
    ASSERT_EQ(RunProbe("write Name " + ToHex("       Bob")).status, 0);
    EXPECT_EQ(store->read("Name"), "       Bob");
    ASSERT_EQ(RunProbe("write size " + ToHex("4")).status, 0);
    EXPECT_EQ(store->read("size"), "4");
    EXPECT_EQ(store->read("Name"), "       Bob");
}

namespace {

// What this process writes to stderr while it lives, caught through a pipe (a file would be
// cut by the size limit of the test below).
class StderrCatcher {
public:
    StderrCatcher() {
        std::fflush(stderr);
        m_ok = ::pipe(m_pipe) == 0;
        m_saved = ::dup(2);
        if (m_ok) {
            ::dup2(m_pipe[1], 2);
        }
    }
    ~StderrCatcher() { Take(); }
    std::string Take() {
        if (m_saved < 0) {
            return m_text;
        }
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
        if (m_ok) {
            ::close(m_pipe[1]);
            char buf[512];
            for (ssize_t n; (n = ::read(m_pipe[0], buf, sizeof buf)) > 0;) {
                m_text.append(buf, static_cast<std::size_t>(n));
            }
            ::close(m_pipe[0]);
        }
        return m_text;
    }

private:
    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
    bool m_ok = false;
    std::string m_text;
};

}  // namespace

// A write the system does not take (a size limit on the files this process writes): the file
// keeps what it held, the next run reads the old settings, and the write is reported in one line.
TEST_F(SettingsFile, AWriteThatFailsKeepsTheFileAndSaysSo) {
    auto store = settings::CreateUserSettingsStore();
    store->write("size", "3");
    store->write("Name", "       Ann");
    const std::string before = ReadFile();
    ASSERT_FALSE(before.empty());
    std::string said;
    {
        const write_limits::FileSizeLimit limit(10);
        ASSERT_TRUE(limit.set());
        StderrCatcher catcher;
        store->write("diff", "1");
        said = catcher.Take();
    }
    EXPECT_EQ(ReadFile(), before);
    EXPECT_EQ(NextRunGame(), "4 3 -1 0 0 0");
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(m_file.string()), std::string::npos) << said;
    EXPECT_NE(said.find("diff not saved"), std::string::npos) << said;

    // The next write that goes through is kept, and says nothing.
    StderrCatcher quiet;
    store->write("diff", "1");
    EXPECT_EQ(quiet.Take(), "");
    EXPECT_EQ(NextRunGame(), "4 3 1 0 0 0");
}
