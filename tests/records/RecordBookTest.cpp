// The record book on real files: each game type in its own file, the store that reads the
// table again, and every way a record file can be unusable, each answered with its reason and
// the file's path.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "records/RecordBook.h"
#include "tests/records/ReachableFolder.h"
#include "tests/records/WriteLimits.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using Bytes = std::string;

Bytes Record(const Bytes& name, std::uint32_t result) {
    Bytes r = name;
    r.resize(10, '\0');
    for (int k = 0; k < 4; ++k) {
        r += static_cast<char>((result >> (8 * k)) & 0xFF);
    }
    return r;
}

const Bytes kDefaultFile = [] {
    Bytes file;
    for (int i = 0; i < 300; ++i) {
        file += Record(Bytes(10, ' '), 0);
    }
    return file;
}();

// Runs `checks` in a child process and tells whether they all held. As root, the child first
// becomes nobody, so file permissions bind it as they bind a player.
bool InChildAsPlayer(const std::function<bool()>& checks) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        ::_exit(checks() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Expect(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "failed: %s\n", what);
    }
    return condition;
}

class RecordBook : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::current_path() / "book" / info->name();
        std::error_code ec;
        fs::permissions(m_dir, fs::perms::owner_all, ec);
        fs::remove_all(m_dir, ec);
        fs::create_directories(m_dir);
        // Others may look into the folder (the permission test runs as another user).
        fs::permissions(m_dir, fs::perms::owner_all | fs::perms::others_read |
                                   fs::perms::others_exec | fs::perms::group_read |
                                   fs::perms::group_exec);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(m_dir, fs::perms::owner_all, ec);
    }

    std::string PathOf(const char* name) const { return (m_dir / name).string(); }
    void WriteFile(const char* name, const Bytes& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }
    Bytes ReadFile(const char* name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // A file whose table `t` holds the given results under names "R<result>".
    Bytes FileWithTable(int t, std::initializer_list<std::uint32_t> results) const {
        Bytes file = kDefaultFile;
        int r = 0;
        for (std::uint32_t result : results) {
            file.replace(140 * t + 14 * r++, 14, Record("R" + std::to_string(result), result));
        }
        return file;
    }

    fs::path m_dir;
};

}  // namespace

TEST_F(RecordBook, EachGameTypeKeepsItsOwnFile) {
    FileRecordBook book(m_dir.string());
    // 10 x 10 Hard: table 11, at byte 1540.
    const RankAnswer rank = book.RankOf(true, 11, 300);
    EXPECT_EQ(rank.rank, 0);
    EXPECT_FALSE(rank.fault);
    EXPECT_EQ(ReadFile("rect.dat"), kDefaultFile);  // created by the first look
    EXPECT_FALSE(fs::exists(m_dir / "rec.dat"));

    const StoreAnswer stored = book.Store(true, 11, 300, "      Ann\xE9");
    EXPECT_EQ(stored.rank, 0);
    EXPECT_FALSE(stored.fault);
    EXPECT_EQ(book.Store(true, 11, 200, "0123456789ABC").rank, 1);  // cut to ten
    Bytes expected = kDefaultFile;
    expected.replace(1540, 28, Record("      Ann\xE9", 300) + Record("0123456789", 200));
    EXPECT_EQ(ReadFile("rect.dat"), expected);

    const TableAnswer shown = book.ReadTable(true, 11);
    EXPECT_FALSE(shown.fault);
    EXPECT_STREQ(shown.entries[0].m_szName, "      Ann\xE9");
    EXPECT_EQ(shown.entries[1].m_nResult, 200);
    EXPECT_STREQ(shown.entries[2].m_szName, "          ");

    const TableAnswer simple = book.ReadTable(false, 11);
    EXPECT_FALSE(simple.fault);
    EXPECT_EQ(simple.entries[0].m_nResult, 0);
    EXPECT_EQ(ReadFile("rec.dat"), kDefaultFile);
}

// The table is read again when the name is in: results that came in meanwhile are kept, and
// a result that no longer enters is not written.
TEST_F(RecordBook, StoreRanksAgainstTheTableAsItIsNow) {
    FileRecordBook book(m_dir.string());
    WriteFile("rec.dat", FileWithTable(0, {400, 300}));
    EXPECT_EQ(book.RankOf(false, 0, 350).rank, 1);

    WriteFile("rec.dat", FileWithTable(0, {500, 400, 380, 300}));
    const StoreAnswer stored = book.Store(false, 0, 350, "Me");
    EXPECT_EQ(stored.rank, 3);
    const TableAnswer now = book.ReadTable(false, 0);
    const char* names[] = {"R500", "R400", "R380", "Me", "R300", "          "};
    const std::int32_t results[] = {500, 400, 380, 350, 300, 0};
    for (int r = 0; r < 6; ++r) {
        EXPECT_STREQ(now.entries[r].m_szName, names[r]) << r;
        EXPECT_EQ(now.entries[r].m_nResult, results[r]) << r;
    }

    const Bytes full = FileWithTable(0, {900, 900, 900, 900, 900, 900, 900, 900, 900, 900});
    WriteFile("rec.dat", full);
    const StoreAnswer late = book.Store(false, 0, 350, "Me");
    EXPECT_EQ(late.rank, kNotInTable);
    EXPECT_FALSE(late.fault);
    EXPECT_EQ(ReadFile("rec.dat"), full);
}

// Every operation on a name that cannot be a record file answers with a fault naming the file
// and the reason, and never blocks.
TEST_F(RecordBook, UnusableFilesAreReportedWithPathAndReason) {
    ::alarm(20);  // a blocked open ends the test instead of hanging it
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        RecordFault::Kind kind;
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {"folder", [](const std::string& p) { fs::create_directory(p); }, RecordFault::Kind::System,
         EISDIR, nullptr},
        {"FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); },
         RecordFault::Kind::NotRegularFile, ENODEV, "it is not a regular file"},
        {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         RecordFault::Kind::NotRegularFile, ENODEV, "it is not a regular file"},
        {"dangling link into no folder",
         [](const std::string& p) { fs::create_symlink("no/such/folder/rec.dat", p); },
         RecordFault::Kind::System, ENOENT, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_dir / "rec.dat");
        c.make(PathOf("rec.dat"));
        FileRecordBook book(m_dir.string(), 50ms);
        const std::string reason = c.reason ? c.reason : std::strerror(c.error);

        const RankAnswer rank = book.RankOf(false, 0, 100);
        EXPECT_EQ(rank.rank, kRankUnknown);
        const StoreAnswer stored = book.Store(false, 0, 100, "Bob");
        const TableAnswer table = book.ReadTable(false, 0);
        for (const RecordFault* fault : {&rank.fault, &stored.fault, &table.fault}) {
            EXPECT_EQ(fault->kind, c.kind);
            EXPECT_EQ(fault->error, c.error);
            EXPECT_EQ(fault->path, PathOf("rec.dat"));
            EXPECT_EQ(fault->Reason(), reason);
        }
        EXPECT_EQ(table.entries[0].m_nResult, 0);
        EXPECT_STREQ(table.entries[0].m_szName, "");
    }
    ::alarm(0);
}

TEST_F(RecordBook, PathIsAbsoluteForTheCurrentFolder) {
    FileRecordBook book;
    EXPECT_EQ(book.FileName(false), "rec.dat");
    EXPECT_EQ(book.Path(true), (fs::current_path() / "rect.dat").string());
}

// File permissions, as they bind a player (the checks run as nobody when the test runs as
// root): a file that may only be read still shows its table and tells whether a result enters;
// one that may not be read is unusable; a folder that may not be written cannot get a file.
TEST_F(RecordBook, PermissionsOfFileAndFolder) {
    // Nobody must reach the folder, wherever the build tree lies.
    const test_support::ReachableFolder shared;
    ASSERT_FALSE(shared.path().empty());
    m_dir = shared.path() / "book";
    fs::create_directories(m_dir);
    fs::permissions(m_dir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                               fs::perms::group_read | fs::perms::group_exec);
    WriteFile("rec.dat", FileWithTable(4, {700, 600}));
    fs::permissions(PathOf("rec.dat"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    WriteFile("rect.dat", FileWithTable(4, {700}));
    fs::permissions(PathOf("rect.dat"), fs::perms::owner_write);
    const std::string folder = m_dir.string();
    fs::create_directory(m_dir / "sub");  // the player may not write here

    EXPECT_TRUE(InChildAsPlayer([&] {
        FileRecordBook book(folder, 50ms);
        bool ok = true;
        // Read-only file.
        const TableAnswer table = book.ReadTable(false, 4);
        ok &= Expect(!table.fault, "a read-only file is shown");
        ok &= Expect(std::strcmp(table.entries[1].m_szName, "R600") == 0, "its names");
        const RankAnswer low = book.RankOf(false, 4, 0);
        ok &= Expect(low.rank == kNotInTable, "a result that does not enter is known");
        const RankAnswer high = book.RankOf(false, 4, 650);
        ok &= Expect(high.rank == 1, "the rank is known");
        ok &= Expect(high.fault.kind == RecordFault::Kind::System && high.fault.error == EACCES,
                     "and the file cannot take it");
        const StoreAnswer stored = book.Store(false, 4, 650, "Bob");
        ok &= Expect(stored.fault.error == EACCES, "the store is refused");
        // Unreadable file.
        ok &= Expect(book.ReadTable(true, 4).fault.error == EACCES, "unreadable: not shown");
        ok &= Expect(book.RankOf(true, 4, 800).rank == kRankUnknown, "unreadable: no rank");
        // A folder that may not be written, and no file in it yet.
        FileRecordBook elsewhere(folder + "/sub", 50ms);
        const TableAnswer none = elsewhere.ReadTable(false, 0);
        ok &= Expect(none.fault.error == EACCES, "no file can be made");
        ok &= Expect(elsewhere.RankOf(false, 0, 1).fault.error == EACCES, "nor ranked");
        return ok;
    }));
    EXPECT_EQ(ReadFile("rec.dat"), FileWithTable(4, {700, 600}));
}

// Another program holding the file: readers share a reader's lock; a writer's lock is waited
// for a bounded time, then the file is unusable this once; a lock let go meanwhile is taken.
TEST_F(RecordBook, AFileLockedElsewhereIsWaitedForABoundedTime) {
    WriteFile("rec.dat", FileWithTable(0, {100}));
    const auto holdLock = [&](short type, int releaseAfterMs) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            const int fd = ::open(PathOf("rec.dat").c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = type;
            lock.l_whence = SEEK_SET;
            const char ok = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 1 : 0;
            static_cast<void>(::write(ready[1], &ok, 1));
            if (releaseAfterMs < 0)  // held until killed
                for (;;)
                    ::pause();
            ::usleep(static_cast<useconds_t>(releaseAfterMs) * 1000);
            ::_exit(0);
        }
        char ok = 0;
        EXPECT_EQ(::read(ready[0], &ok, 1), 1);
        EXPECT_EQ(ok, 1);
        ::close(ready[0]);
        ::close(ready[1]);
        return child;
    };
    const auto end = [](pid_t child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    };
    FileRecordBook book(m_dir.string(), 200ms);

    pid_t child = holdLock(F_WRLCK, -1);
    const RankAnswer rank = book.RankOf(false, 0, 500);
    EXPECT_EQ(rank.rank, kRankUnknown);
    EXPECT_EQ(rank.fault.kind, RecordFault::Kind::Busy);
    EXPECT_EQ(rank.fault.path, PathOf("rec.dat"));
    EXPECT_EQ(rank.fault.Reason(), "another program keeps it locked");
    // The table is shown all the same, read without the lock.
    const TableAnswer shown = book.ReadTable(false, 0);
    EXPECT_FALSE(shown.fault);
    EXPECT_TRUE(shown.unlocked);
    EXPECT_STREQ(shown.entries[0].m_szName, "R100");
    EXPECT_EQ(shown.entries[0].m_nResult, 100);
    EXPECT_EQ(book.Store(false, 0, 500, "Bob").fault.kind, RecordFault::Kind::Busy);
    end(child);
    EXPECT_EQ(ReadFile("rec.dat"), FileWithTable(0, {100}));

    child = holdLock(F_RDLCK, -1);
    EXPECT_EQ(book.RankOf(false, 0, 500).rank, 0);
    EXPECT_STREQ(book.ReadTable(false, 0).entries[0].m_szName, "R100");
    EXPECT_FALSE(book.ReadTable(false, 0).unlocked);
    EXPECT_EQ(book.Store(false, 0, 500, "Bob").fault.kind, RecordFault::Kind::Busy);
    end(child);

    child = holdLock(F_WRLCK, 50);
    // Its bound far beyond the release, which a busy machine may delay.
    FileRecordBook patient(m_dir.string(), 30000ms);
    const StoreAnswer stored = patient.Store(false, 0, 500, "Bob");
    EXPECT_FALSE(stored.fault);
    EXPECT_EQ(stored.rank, 0);
    end(child);
}

// A file the system lets grow only part of the way (a size limit): the result is not stored,
// the fault says why, and the file keeps every byte it had.
TEST_F(RecordBook, AStoreThatCannotBeWrittenKeepsTheFile) {
    // A short file: table 4 lies across its end.
    const Bytes before = FileWithTable(4, {700, 600}).substr(0, 140 * 4 + 30);
    WriteFile("rec.dat", before);
    FileRecordBook book(m_dir.string(), 200ms);
    StoreAnswer stored;
    {
        const write_limits::FileSizeLimit limit(140 * 4 + 80);
        ASSERT_TRUE(limit.set());
        stored = book.Store(false, 4, 800, "Bob");
    }
    EXPECT_EQ(stored.fault.kind, RecordFault::Kind::System);
    EXPECT_EQ(stored.fault.Reason(), std::strerror(EFBIG));
    EXPECT_EQ(stored.fault.path, PathOf("rec.dat"));
    EXPECT_EQ(ReadFile("rec.dat"), before);
}
