// The record files byte for byte: creation, table offsets, ranks, insertion, short, long and
// garbage files, files that cannot be opened or are not files, and the lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "records/ResultFile.h"
#include "tests/records/ReachableFolder.h"
#include "tests/records/WriteLimits.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::string;

// Ten blanks and a zero result: the record a new file holds 300 times.
const Bytes kDefaultRecord = Bytes(10, ' ') + Bytes(4, '\0');

Bytes Record(const Bytes& name10, std::uint32_t result) {
    Bytes r = name10;
    r.resize(10, '\0');
    for (int k = 0; k < 4; ++k) {
        r += static_cast<char>((result >> (8 * k)) & 0xFF);
    }
    return r;
}

Bytes Repeat(const Bytes& b, int n) {
    Bytes out;
    for (int i = 0; i < n; ++i) {
        out += b;
    }
    return out;
}

void SetName(CResult& entry, const char* name) {
    std::memset(entry.m_szName, 0, sizeof entry.m_szName);
    std::memcpy(entry.m_szName, name, std::min<std::size_t>(std::strlen(name), 10));
}

// A table of ten entries with the given results and names "N0".."N9".
void FillTable(ResultTable& table, const std::vector<std::int32_t>& results) {
    for (int r = 0; r < 10; ++r) {
        SetName(table[r], ("N" + std::to_string(r)).c_str());
        table[r].m_nResult = r < static_cast<int>(results.size()) ? results[r] : 0;
    }
}

class RecordFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::current_path() / "records" / info->name();
        std::error_code ec;
        fs::permissions(m_dir, fs::perms::owner_all, ec);
        fs::remove_all(m_dir, ec);
        fs::create_directories(m_dir);
        m_path = (m_dir / "rec.dat").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(m_dir, fs::perms::owner_all, ec);
        fs::permissions(m_path, fs::perms::owner_read | fs::perms::owner_write, ec);
        if (m_file != nullptr) {
            std::fclose(m_file);
        }
    }

    void WriteBytes(const Bytes& bytes) { std::ofstream(m_path, std::ios::binary) << bytes; }
    Bytes ReadBytes() const {
        std::ifstream in(m_path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    std::FILE* Open() {
        m_file = OpenResultFile(m_path.c_str());
        return m_file;
    }
    void Close() {
        std::fclose(m_file);
        m_file = nullptr;
    }

    // A folder and files that may not be written or read give no file, and nothing is lost.
    void ReadOnlyChecks();

    fs::path m_dir;
    std::string m_path;
    std::FILE* m_file = nullptr;
};

}  // namespace

TEST(CResult, StartsAsAnEmptyNameWithResultZero) {
    CResult entry;
    for (char c : entry.m_szName) {
        EXPECT_EQ(c, '\0');
    }
    EXPECT_EQ(entry.m_nResult, 0);
}

TEST_F(RecordFile, MissingFileIsCreatedWith300DefaultEntries) {
    ASSERT_NE(Open(), nullptr);
    Close();
    EXPECT_EQ(ReadBytes(), Repeat(kDefaultRecord, 300));

    ResultTable table;
    ASSERT_NE(Open(), nullptr);
    ReadResultTable(m_file, 17, table);
    for (const CResult& entry : table) {
        EXPECT_STREQ(entry.m_szName, "          ");
        EXPECT_EQ(entry.m_nResult, 0);
    }
    // In a table of ten default entries 0 does not enter and 1 enters first.
    EXPECT_EQ(FindResultRank(table, 0), 10);
    EXPECT_EQ(FindResultRank(table, 1), 0);
}

TEST_F(RecordFile, ExistingFilesAreOpenedAsTheyAre) {
    // Neither a short nor a long file is replaced, padded or cut by opening it.
    for (const Bytes& content : {Bytes(), Bytes("abc"), Repeat(Bytes("\x01\xFF"), 2600)}) {
        WriteBytes(content);
        ASSERT_NE(Open(), nullptr);
        Close();
        EXPECT_EQ(ReadBytes(), content);
    }
}

TEST_F(RecordFile, TablesLieAt140TimesTheirIndex) {
    struct Case {
        int sizeIndex;
        int difficultyIndex;
        long offset;
    };
    const Case cases[] = {{0, 0, 0},    {0, 1, 140},  {0, 2, 280},
                          {5, 0, 2100}, {5, 2, 2380}, {3, 1, 1400}};
    for (const Case& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.sizeIndex) + ", difficulty " +
                     std::to_string(c.difficultyIndex));
        fs::remove(m_path);
        const int t = ResultTableIndex(c.sizeIndex, c.difficultyIndex);
        ASSERT_EQ(140L * t, c.offset);

        ResultTable table;
        for (int r = 0; r < 10; ++r) {
            SetName(table[r], ("T" + std::to_string(t) + "R" + std::to_string(r)).c_str());
            table[r].m_nResult = 1000 * t + r;
        }
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(WriteResultTable(m_file, t, table));
        Close();

        Bytes expected = Repeat(kDefaultRecord, 300);
        for (int r = 0; r < 10; ++r) {
            const Bytes name = "T" + std::to_string(t) + "R" + std::to_string(r);
            expected.replace(c.offset + 14 * r, 14,
                             Record(name, static_cast<std::uint32_t>(1000 * t + r)));
        }
        EXPECT_EQ(ReadBytes(), expected);

        ResultTable back;
        ASSERT_NE(Open(), nullptr);
        ReadResultTable(m_file, t, back);
        Close();
        for (int r = 0; r < 10; ++r) {
            EXPECT_STREQ(back[r].m_szName, table[r].m_szName);
            EXPECT_EQ(back[r].m_nResult, table[r].m_nResult);
        }
    }
}

TEST_F(RecordFile, ResultsAreSignedLittleEndian) {
    const std::int32_t results[10] = {0, 1, -1, 256, 0x01020304, INT_MAX, INT_MIN, -2, 65536, 7};
    ResultTable table;
    for (int r = 0; r < 10; ++r) {
        SetName(table[r], "x");
        table[r].m_nResult = results[r];
    }
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(WriteResultTable(m_file, 0, table));
    ResultTable back;
    ReadResultTable(m_file, 0, back);
    Close();
    const Bytes file = ReadBytes();
    EXPECT_EQ(file.substr(4 * 14 + 10, 4), Bytes("\x04\x03\x02\x01", 4));
    EXPECT_EQ(file.substr(2 * 14 + 10, 4), Bytes("\xFF\xFF\xFF\xFF", 4));
    EXPECT_EQ(file.substr(6 * 14 + 10, 4), Bytes("\x00\x00\x00\x80", 4));
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(back[r].m_nResult, results[r]);
    }
}

TEST_F(RecordFile, NamesOfTenAndNoCharactersThroughWriteAndRead) {
    ResultTable table;
    SetName(table[0], "ABCDEFGHIJ");                    // exactly ten: no terminator in the file
    SetName(table[1], "");                              // empty: a zero byte first
    SetName(table[2], "       Bob");                    // padded as the name dialog gives it
    std::memcpy(table[3].m_szName, "Al\0tail!!!", 10);  // after the zero: written as it stands
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(WriteResultTable(m_file, 4, table));
    Close();

    const Bytes file = ReadBytes();
    EXPECT_EQ(file.substr(560, 10), "ABCDEFGHIJ");
    EXPECT_EQ(file.substr(574, 10), Bytes(10, '\0'));
    EXPECT_EQ(file.substr(588, 10), "       Bob");
    EXPECT_EQ(file.substr(602, 10), Bytes("Al\0tail!!!", 10));

    ResultTable back;
    ASSERT_NE(Open(), nullptr);
    ReadResultTable(m_file, 4, back);
    EXPECT_STREQ(back[0].m_szName, "ABCDEFGHIJ");
    EXPECT_STREQ(back[1].m_szName, "");
    EXPECT_STREQ(back[2].m_szName, "       Bob");
    EXPECT_STREQ(back[3].m_szName, "Al");
}

TEST(FindResultRank, NewResultRanksBelowEqualOnes) {
    struct Case {
        std::vector<std::int32_t> table;
        std::int32_t result;
        int rank;
    };
    const std::vector<std::int32_t> example = {500, 400, 400, 300};
    const std::vector<std::int32_t> full = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    const std::vector<std::int32_t> negative(10, -5);
    const Case cases[] = {
        {{}, 0, 10},        {{}, 1, 0},        {{}, -1, 10},
        {{}, INT_MAX, 0},   {example, 400, 3}, {example, 401, 1},
        {example, 300, 4},  {example, 501, 0}, {example, 500, 1},
        {example, 1, 4},    {example, 0, 10},  {full, 10, 10},
        {full, 11, 9},      {full, 100, 1},    {full, 55, 5},
        {negative, -5, 10}, {negative, -4, 0}, {negative, INT_MIN, 10},
    };
    for (const Case& c : cases) {
        ResultTable table;
        FillTable(table, c.table);
        EXPECT_EQ(FindResultRank(table, c.result), c.rank) << "result " << c.result;
    }
}

TEST(InsertResult, ShiftsLowerEntriesDownAndLosesRankNine) {
    struct Case {
        int rank;
        const char* name;
        std::vector<std::string> names;  // after the insertion
    };
    const Case cases[] = {
        {0, "New", {"New", "N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"}},
        {3, "New", {"N0", "N1", "N2", "New", "N3", "N4", "N5", "N6", "N7", "N8"}},
        {9, "New", {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "New"}},
        {2, "ABCDEFGHIJKLM", {"N0", "N1", "ABCDEFGHIJ", "N2", "N3", "N4", "N5", "N6", "N7", "N8"}},
        {1, "", {"N0", "", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"}},
        {1, nullptr, {"N0", "", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"}},
        // A rank outside 0..9 (10: the result does not enter) changes nothing.
        {10, "New", {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"}},
        {-1, "New", {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        ResultTable table;
        FillTable(table, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
        InsertResult(table, c.rank, c.name, 77);
        for (int r = 0; r < 10; ++r) {
            EXPECT_STREQ(table[r].m_szName, c.names[r].c_str()) << "at rank " << r;
            const std::string& n = c.names[r];
            const bool inserted = n.empty() || n.rfind("New", 0) == 0 || n == "ABCDEFGHIJ";
            const std::int32_t expected = inserted ? 77 : 100 - 10 * (n[1] - '0');
            EXPECT_EQ(table[r].m_nResult, expected) << "at rank " << r;
        }
    }
}

TEST_F(RecordFile, EndOfGameUpdateOfAFullTable) {
    // Read, find the rank, insert and write back in place: the rest of the file is untouched.
    ASSERT_NE(Open(), nullptr);
    ResultTable table;
    FillTable(table, {500, 400, 400, 300});
    ASSERT_TRUE(WriteResultTable(m_file, 15, table));
    const Bytes before = ReadBytes();

    ResultTable read;
    ReadResultTable(m_file, 15, read);
    const int rank = FindResultRank(read, 400);
    ASSERT_EQ(rank, 3);
    InsertResult(read, rank, "      Carl", 400);
    ASSERT_TRUE(WriteResultTable(m_file, 15, read));
    Close();

    Bytes expected = before;
    expected.replace(2100 + 3 * 14, 14, Record("      Carl", 400));
    for (int r = 4; r < 10; ++r) {
        // N3..N8 moved one rank down with their results; N9 is gone.
        const std::uint32_t result = r == 4 ? 300 : 0;
        expected.replace(2100 + r * 14, 14, Record("N" + std::to_string(r - 1), result));
    }
    EXPECT_EQ(ReadBytes(), expected);
}

TEST_F(RecordFile, ShortFileReadsMissingRecordsAsEmptyAndIsExtendedByAWrite) {
    // Table 0 whole, then table 1's first name and two bytes of its result.
    Bytes content = Repeat(Record("Ann", 9), 10) + Bytes("Zed\0\0\0\0\0\0\0\x34\x12", 12);
    WriteBytes(content);
    ASSERT_NE(Open(), nullptr);

    ResultTable table;
    ReadResultTable(m_file, 1, table);
    EXPECT_STREQ(table[0].m_szName, "Zed");
    EXPECT_EQ(table[0].m_nResult, 0x1234);
    for (int r = 1; r < 10; ++r) {
        EXPECT_STREQ(table[r].m_szName, "");
        EXPECT_EQ(table[r].m_nResult, 0);
    }
    ReadResultTable(m_file, 29, table);
    EXPECT_STREQ(table[9].m_szName, "");

    // A table written beyond the end makes the file whole: what it lacked holds a new file's
    // bytes, so every copy of the game reads the same tables from it.
    FillTable(table, {5});
    ASSERT_TRUE(WriteResultTable(m_file, 3, table));
    Close();
    const Bytes file = ReadBytes();
    ASSERT_EQ(file.size(), 4200u);
    Bytes expected = content + Repeat(kDefaultRecord, 300).substr(content.size());
    Bytes written;
    for (int r = 0; r < 10; ++r) {
        written += Record("N" + std::to_string(r), r == 0 ? 5 : 0);
    }
    expected.replace(420, 140, written);
    EXPECT_EQ(file, expected);
}

// A file cut short at any point, a record's middle included, is made whole by one write of
// any table: the bytes it held stay, and the rest is a new file's.
TEST_F(RecordFile, ShortFileIsMadeWholeByAWrite) {
    const Bytes full = [] {
        Bytes b;
        for (int i = 0; i < 300; ++i) {
            b += Record("P" + std::to_string(i), static_cast<std::uint32_t>(1000 - i));
        }
        return b;
    }();
    struct Case {
        std::size_t length;
        int table;
    };
    for (const Case c : {Case{0, 0}, Case{100, 0}, Case{100, 3}, Case{1406, 10}, Case{1406, 1},
                         Case{2519, 17}, Case{4199, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.length << " bytes, table " << c.table);
        const Bytes content = full.substr(0, c.length);
        WriteBytes(content);
        ASSERT_NE(Open(), nullptr);
        ResultTable table;
        ReadResultTable(m_file, c.table, table);
        InsertResult(table, 0, "New", 5000);
        ASSERT_TRUE(WriteResultTable(m_file, c.table, table));
        ResultTable back;
        ReadResultTable(m_file, c.table, back);
        Close();

        Bytes expected = content + Repeat(kDefaultRecord, 300).substr(content.size());
        Bytes written;
        for (const CResult& entry : table) {
            Bytes name(entry.m_szName, 10);
            Bytes record = name;
            const auto u = static_cast<std::uint32_t>(entry.m_nResult);
            for (int k = 0; k < 4; ++k) {
                record += static_cast<char>((u >> (8 * k)) & 0xFF);
            }
            written += record;
        }
        expected.replace(140 * static_cast<std::size_t>(c.table), 140, written);
        EXPECT_EQ(ReadBytes(), expected);
        EXPECT_STREQ(back[0].m_szName, "New");
    }
}

TEST_F(RecordFile, BytesBeyondTheLastTableAreKept) {
    Bytes content = Repeat(kDefaultRecord, 300);
    for (int i = 0; i < 800; ++i) {
        content += static_cast<char>(i * 7);
    }
    WriteBytes(content);
    ASSERT_NE(Open(), nullptr);
    ResultTable table;
    FillTable(table, {3, 2, 1});
    ASSERT_TRUE(WriteResultTable(m_file, 17, table));
    ASSERT_TRUE(WriteResultTable(m_file, 29, table));
    Close();
    const Bytes file = ReadBytes();
    ASSERT_EQ(file.size(), content.size());
    EXPECT_EQ(file.substr(4200), content.substr(4200));
}

TEST_F(RecordFile, AnyContentReadsSafelyAndWritesBackUnchanged) {
    // Random bytes, names without a zero and negative results: reading and writing every
    // table back leaves the file exactly as it was.
    std::mt19937 random(2024);
    Bytes content;
    for (int i = 0; i < 4200; ++i) {
        content += static_cast<char>(random() & 0xFF);
    }
    content.replace(0, 14, Bytes("\xFF\xFE\xFD\xFC\xFB\xFA\xF9\xF8\xF7\xF6\xFF\xFF\xFF\xFF", 14));
    WriteBytes(content);
    ASSERT_NE(Open(), nullptr);
    for (int t = 0; t < 30; ++t) {
        ResultTable table;
        ReadResultTable(m_file, t, table);
        for (const CResult& entry : table) {
            EXPECT_EQ(entry.m_szName[10], '\0');
            EXPECT_LE(std::strlen(entry.m_szName), 10u);
        }
        if (t == 0) {
            EXPECT_EQ(table[0].m_nResult, -1);
            EXPECT_EQ(std::strlen(table[0].m_szName), 10u);
        }
        ASSERT_TRUE(WriteResultTable(m_file, t, table));
    }
    Close();
    EXPECT_EQ(ReadBytes(), content);
}

TEST_F(RecordFile, TableIndexOutsideTheFileIsRefused) {
    ASSERT_NE(Open(), nullptr);
    const Bytes before = ReadBytes();
    for (int t : {-1, 30, INT_MIN, INT_MAX}) {
        ResultTable table;
        FillTable(table, {1});
        ReadResultTable(m_file, t, table);
        EXPECT_STREQ(table[0].m_szName, "") << t;  // fresh, empty entries
        EXPECT_EQ(table[0].m_nResult, 0) << t;
        FillTable(table, {1});
        EXPECT_FALSE(WriteResultTable(m_file, t, table)) << t;
    }
    Close();
    EXPECT_EQ(ReadBytes(), before);
}

TEST_F(RecordFile, NoFileReadsEmptyAndWritesNothing) {
    ResultTable table;
    FillTable(table, {1});
    ReadResultTable(nullptr, 0, table);
    EXPECT_STREQ(table[0].m_szName, "");
    EXPECT_FALSE(WriteResultTable(nullptr, 0, table));
    EXPECT_FALSE(LockResultFile(nullptr, ResultLock::Shared, std::chrono::milliseconds(0)));
}

TEST_F(RecordFile, FileThatCanNeitherBeOpenedNorCreatedGivesNoFile) {
    fs::create_directory(m_path);  // a folder named rec.dat
    errno = 0;
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(errno, EISDIR);

    errno = 0;
    EXPECT_EQ(OpenResultFile((m_dir / "missing" / "rec.dat").c_str()), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(OpenResultFile(""), nullptr);
    EXPECT_EQ(OpenResultFile(nullptr), nullptr);
}

// Permissions bind a player, not root: run as root, the checks run in a child process that has
// become nobody, in a folder handed over to it.
TEST_F(RecordFile, ReadOnlyFolderOrFileGivesNoFileAndKeepsTheFile) {
    // Nobody must reach the folder, wherever the build tree lies.
    const test_support::ReachableFolder shared;
    ASSERT_FALSE(shared.path().empty());
    m_dir = shared.path() / "records";
    fs::create_directories(m_dir);
    m_path = (m_dir / "rec.dat").string();
    if (::geteuid() != 0) {
        ReadOnlyChecks();
        return;
    }
    ASSERT_EQ(::chown(m_dir.c_str(), 65534, 65534), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(2);
        }
        ReadOnlyChecks();
        ::_exit(HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

void RecordFile::ReadOnlyChecks() {
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    errno = 0;
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(errno, EACCES);
    EXPECT_FALSE(fs::exists(m_path));
    fs::permissions(m_dir, fs::perms::owner_all);

    // A file that exists but cannot be read is not replaced by a new one.
    const Bytes content = Repeat(Record("Kept", 42), 300);
    for (fs::perms mode : {fs::perms::owner_read, fs::perms::owner_write, fs::perms::none}) {
        WriteBytes(content);
        fs::permissions(m_path, mode);
        EXPECT_EQ(Open(), nullptr);
        fs::permissions(m_path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadBytes(), content);
    }
}

namespace {

// A stream that records the size of every write that reaches the file.
struct CountingSink {
    std::vector<std::size_t> writes;
    long position = 0;
};

ssize_t SinkWrite(void* cookie, const char*, size_t size) {
    auto* sink = static_cast<CountingSink*>(cookie);
    sink->writes.push_back(size);
    sink->position += static_cast<long>(size);
    return static_cast<ssize_t>(size);
}

int SinkSeek(void* cookie, off64_t* offset, int whence) {
    auto* sink = static_cast<CountingSink*>(cookie);
    if (whence == SEEK_SET) {
        sink->position = static_cast<long>(*offset);
    } else if (whence == SEEK_CUR) {
        sink->position += static_cast<long>(*offset);
    } else {
        return -1;
    }
    *offset = sink->position;
    return 0;
}

}  // namespace

TEST(WriteResultTable, OneTableIsOne140ByteWriteReachingTheFile) {
    CountingSink sink;
    cookie_io_functions_t io{};
    io.write = SinkWrite;
    io.seek = SinkSeek;
    std::FILE* file = ::fopencookie(&sink, "w", io);
    ASSERT_NE(file, nullptr);
    // Unbuffered: every write the table makes shows as it is made.
    ASSERT_EQ(std::setvbuf(file, nullptr, _IONBF, 0), 0);
    ResultTable table;
    FillTable(table, {9});
    ASSERT_TRUE(WriteResultTable(file, 2, table));
    EXPECT_EQ(sink.writes, std::vector<std::size_t>{140});
    EXPECT_EQ(sink.position, 420);
    std::fclose(file);

    // Buffered: the table is flushed before the call returns.
    CountingSink buffered;
    file = ::fopencookie(&buffered, "w", io);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(WriteResultTable(file, 0, table));
    EXPECT_EQ(buffered.writes, std::vector<std::size_t>{140});
    std::fclose(file);
}

TEST_F(RecordFile, LockIsExclusiveUntilTheFileIsClosed) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(LockResultFile(m_file, ResultLock::Exclusive, std::chrono::milliseconds(0)));

    // Another process asks for the same lock without waiting: 0 = got it, 1 = refused.
    const auto otherProcessCanLock = [this]() {
        const pid_t child = ::fork();
        if (child == 0) {
            const int fd = ::open(m_path.c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            ::_exit(fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    EXPECT_FALSE(otherProcessCanLock());
    Close();
    EXPECT_TRUE(otherProcessCanLock());
}

// Names that are not regular files are refused at once, in both modes, without blocking (a
// FIFO with no writer would hold an ordinary open for ever) and without opening a device.
TEST_F(RecordFile, NamesThatAreNotRegularFilesAreRefusedWithoutBlocking) {
    ::alarm(10);  // a blocked open ends the test instead of hanging it
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        int error;
    };
    const Case cases[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, ENODEV},
        {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         ENODEV},
        {"link to a FIFO",
         [](const std::string& p) {
             ASSERT_EQ(::mkfifo((p + ".fifo").c_str(), 0600), 0);
             fs::create_symlink(p + ".fifo", p);
         },
         ENODEV},
        {"folder", [](const std::string& p) { fs::create_directory(p); }, EISDIR},
    };
    for (const Case& c : cases) {
        for (ResultAccess access : {ResultAccess::Update, ResultAccess::Read}) {
            SCOPED_TRACE(std::string(c.what) +
                         (access == ResultAccess::Read ? ", reading" : ", update"));
            fs::remove_all(m_dir);
            fs::create_directories(m_dir);
            c.make(m_path);
            errno = 0;
            std::FILE* file = OpenResultFile(m_path.c_str(), access);
            EXPECT_EQ(file, nullptr);
            EXPECT_EQ(errno, c.error);
            if (file != nullptr) {
                std::fclose(file);
            }
        }
    }
    ::alarm(0);
}

TEST_F(RecordFile, LinkToARegularFileIsFollowed) {
    const std::string target = (m_dir / "elsewhere.dat").string();
    std::ofstream(target, std::ios::binary) << Repeat(Record("Linked", 5), 300);
    fs::create_symlink(target, m_path);
    ASSERT_NE(Open(), nullptr);
    ResultTable table;
    ReadResultTable(m_file, 2, table);
    EXPECT_STREQ(table[0].m_szName, "Linked");
    FillTable(table, {9});
    ASSERT_TRUE(WriteResultTable(m_file, 2, table));
    Close();
    EXPECT_TRUE(fs::is_symlink(m_path));
    std::ifstream in(target, std::ios::binary);
    const Bytes written(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(written.substr(280, 14), Record("N0", 9));
}

TEST_F(RecordFile, ReadingCreatesAMissingFileAndCannotWrite) {
    ASSERT_NE(m_file = OpenResultFile(m_path.c_str(), ResultAccess::Read), nullptr);
    EXPECT_EQ(ReadBytes(), Repeat(kDefaultRecord, 300));
    ResultTable table;
    FillTable(table, {1});
    EXPECT_FALSE(WriteResultTable(m_file, 0, table));
    Close();
    EXPECT_EQ(ReadBytes(), Repeat(kDefaultRecord, 300));
}

// Two processes make the file over and over while this one looks: whenever the name exists it
// holds all 4200 bytes, and nothing is left beside it.
TEST_F(RecordFile, AReaderNeverSeesAHalfMadeFile) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
        while (std::chrono::steady_clock::now() < end) {
            ::unlink(m_path.c_str());
            if (std::FILE* f = OpenResultFile(m_path.c_str())) {
                std::fclose(f);
            }
        }
        ::_exit(0);
    }
    long seen = 0;
    long whole = 0;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        struct stat info {};
        if (::stat(m_path.c_str(), &info) == 0) {
            ++seen;
            whole += info.st_size == 4200 ? 1 : 0;
        }
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_GT(seen, 0);
    EXPECT_EQ(whole, seen);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"rec.dat"});
}

// A table the system takes only part of, or none of (a size limit on the files this process
// writes, a full disk): the write is refused with the system's reason and the file keeps every
// byte and its length; a write the limit does not touch still goes in.
TEST_F(RecordFile, AWriteThatFailsLeavesTheFileAsItWas) {
    struct Case {
        const char* what;
        std::size_t size;  // of the file before
        int table;
        rlim_t limit;
        bool written;
    };
    const Case cases[] = {
        {"cut short by the limit", 1420, 10, 1470, false},
        {"stopped at its first byte", 1400, 10, 1400, false},
        {"a whole file, written inside it", 4200, 5, 4200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes before;
        for (std::size_t i = 0; i < c.size; ++i) {
            before += static_cast<char>('a' + i % 26);
        }
        WriteBytes(before);
        ASSERT_NE(Open(), nullptr);
        ResultTable table;
        FillTable(table, {900, 800});
        bool written = false;
        int error = 0;
        {
            const write_limits::FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.set());
            errno = 0;
            written = WriteResultTable(m_file, c.table, table);
            error = errno;
        }
        Close();
        EXPECT_EQ(written, c.written);
        if (c.written) {
            Bytes expected = before;
            expected.replace(140 * static_cast<std::size_t>(c.table), 14, Record("N0", 900));
            EXPECT_EQ(ReadBytes().substr(0, 140 * c.table + 14),
                      expected.substr(0, 140 * c.table + 14));
        } else {
            EXPECT_EQ(error, EFBIG);
            EXPECT_EQ(ReadBytes(), before);
        }
    }

    // The same on a disk that is full: the table crosses into a block the disk cannot give.
    const write_limits::SmallDisk disk(m_dir / "disk");
    if (!disk.mounted()) {
        std::printf("full-disk variant skipped: tmpfs cannot be mounted (%s)\n",
                    disk.why().c_str());
        return;
    }
    m_path = (m_dir / "disk" / "rec.dat").string();
    const Bytes before(4000, 'x');
    WriteBytes(before);
    ASSERT_TRUE(disk.Fill());
    ASSERT_NE(Open(), nullptr);
    ResultTable table;
    FillTable(table, {7});
    errno = 0;
    EXPECT_FALSE(WriteResultTable(m_file, 29, table));
    EXPECT_EQ(errno, ENOSPC);
    Close();
    EXPECT_EQ(ReadBytes(), before);
}

// Held by another process: readers share, anything else waits for at most the given time and
// then gives up with EWOULDBLOCK (the other holds it until it is killed); a lock let go during
// the wait is taken (the wait's bound is far beyond the release, so a busy machine cannot make
// the release come too late).
TEST_F(RecordFile, LockWaitsABoundedTime) {
    using namespace std::chrono;
    ASSERT_NE(Open(), nullptr);
    Close();
    struct Case {
        short held;  // F_RDLCK or F_WRLCK, by the other process
        ResultLock wanted;
        int releaseAfterMs;  // -1: held until the other process is killed
        int waitMs;
        bool got;
    };
    const Case cases[] = {
        {F_WRLCK, ResultLock::Exclusive, -1, 300, false},
        {F_WRLCK, ResultLock::Shared, -1, 300, false},
        {F_RDLCK, ResultLock::Exclusive, -1, 300, false},
        {F_RDLCK, ResultLock::Shared, -1, 300, true},
        {F_WRLCK, ResultLock::Exclusive, 100, 30000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.held) + ", release after " +
                     std::to_string(c.releaseAfterMs));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int fd = ::open(m_path.c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = c.held;
            lock.l_whence = SEEK_SET;
            const bool locked = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0;
            const char byte = locked ? 1 : 0;
            static_cast<void>(::write(ready[1], &byte, 1));
            if (c.releaseAfterMs < 0)
                for (;;)
                    ::pause();
            ::usleep(static_cast<useconds_t>(c.releaseAfterMs) * 1000);
            ::_exit(0);
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ASSERT_EQ(byte, 1);
        ::close(ready[0]);
        ::close(ready[1]);

        ASSERT_NE(Open(), nullptr);
        const auto start = steady_clock::now();
        errno = 0;
        const bool got = LockResultFile(m_file, c.wanted, milliseconds(c.waitMs));
        const auto waited = duration_cast<milliseconds>(steady_clock::now() - start).count();
        const int error = errno;
        Close();
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        EXPECT_EQ(got, c.got);
        if (!c.got) {
            EXPECT_EQ(error, EWOULDBLOCK);
            EXPECT_GE(waited, c.waitMs);
        }
    }
}
