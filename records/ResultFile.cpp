// The record files: byte-exact reading and writing of the best-results tables.
#include "records/ResultFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "files/WholeFile.h"

namespace {

constexpr int kNameBytes = 10;
constexpr int kRecordBytes = kNameBytes + 4;
constexpr int kRanks = 10;
constexpr int kTableBytes = kRecordBytes * kRanks;  // 140
constexpr int kTableCount = 30;

bool ValidTable(int tableIndex) {
    return tableIndex >= 0 && tableIndex < kTableCount;
}

// Copies a zero-terminated name of at most ten characters; the bytes after the terminator
// keep what the slot held before.
void CopyName(char (&dst)[12], const char* src) {
    std::size_t n = 0;
    if (src != nullptr) {
        while (n < kNameBytes && src[n] != '\0') {
            ++n;
        }
        std::memmove(dst, src, n);
    }
    dst[n] = '\0';
}

// Whether a looked-at name is a regular file; otherwise errno tells what it is instead.
bool IsRegular(const struct stat& info) {
    if (S_ISREG(info.st_mode)) {
        return true;
    }
    errno = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
    return false;
}

// Reads up to `size` bytes at `offset`: how many there were, or -1.
ssize_t PreadAll(int fd, unsigned char* bytes, std::size_t size, off_t offset) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, bytes + got, size - got, offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

// The 4200 bytes of a new file: 300 records of ten blanks and the result 0.
void DefaultFileBytes(unsigned char (&bytes)[kTableCount * kTableBytes]) {
    std::memset(bytes, 0, sizeof bytes);
    for (int i = 0; i < kTableCount * kRanks; ++i) {
        std::memset(bytes + i * kRecordBytes, ' ', kNameBytes);
    }
}

// Puts a whole new file of default entries under `path`, never replacing a file that appeared
// meanwhile (that one is used instead); a copy killed half-way leaves no file of that name. 0, or
// the system's error number.
int CreateDefaultFile(const char* path) {
    unsigned char bytes[kTableCount * kTableBytes];
    DefaultFileBytes(bytes);
    return files::PutWhole(path, bytes, sizeof bytes, files::Existing::Keep, 0666);
}

}  // namespace

CResult::CResult() : m_szName{}, m_nResult(0) {}

std::FILE* OpenResultFile(const char* fileName, ResultAccess access) {
    if (fileName == nullptr || *fileName == '\0') {
        errno = ENOENT;
        return nullptr;
    }
    // Looked at before it is opened, so opening never blocks on a FIFO nor touches a device;
    // only a file that does not exist is created, so an existing one is never truncated.
    struct stat info {};
    if (::stat(fileName, &info) != 0) {
        if (errno != ENOENT) {
            return nullptr;
        }
        if (const int error = CreateDefaultFile(fileName); error != 0) {
            errno = error;
            return nullptr;
        }
    } else if (!IsRegular(info)) {
        return nullptr;
    }
    // O_NONBLOCK and a second look at what was opened: the name may have been replaced by a
    // FIFO or a device in the meantime.
    const int mode = access == ResultAccess::Update ? O_RDWR : O_RDONLY;
    const int fd = ::open(fileName, mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    if (::fstat(fd, &info) != 0 || !IsRegular(info) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, access == ResultAccess::Update ? "r+b" : "rb");
    if (file == nullptr) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}

void ReadResultTable(std::FILE* file, int tableIndex, ResultTable& table) {
    for (CResult& entry : table) {
        entry = CResult();
    }
    if (file == nullptr || !ValidTable(tableIndex) ||
        std::fseek(file, static_cast<long>(tableIndex) * kTableBytes, SEEK_SET) != 0) {
        return;
    }
    // Whatever the file does not hold (a short file) reads as zero bytes: an empty name and
    // the result 0.
    unsigned char bytes[kTableBytes] = {};
    const std::size_t got = std::fread(bytes, 1, sizeof bytes, file);
    static_cast<void>(got);
    std::clearerr(file);
    for (int r = 0; r < kRanks; ++r) {
        const unsigned char* record = bytes + r * kRecordBytes;
        std::memcpy(table[r].m_szName, record, kNameBytes);
        table[r].m_szName[kNameBytes] = '\0';
        const std::uint32_t u = std::uint32_t{record[10]} | std::uint32_t{record[11]} << 8 |
                                std::uint32_t{record[12]} << 16 | std::uint32_t{record[13]} << 24;
        table[r].m_nResult = static_cast<std::int32_t>(u);
    }
}

int FindResultRank(const ResultTable& table, std::int32_t result) {
    for (int r = 0; r < kRanks; ++r) {
        if (table[r].m_nResult < result) {
            return r;
        }
    }
    return kRanks;
}

void InsertResult(ResultTable& table, int rank, const char* name, std::int32_t result) {
    if (rank < 0 || rank >= kRanks) {
        return;
    }
    for (int r = kRanks - 2; r >= rank; --r) {
        CopyName(table[r + 1].m_szName, table[r].m_szName);
        table[r + 1].m_nResult = table[r].m_nResult;
    }
    table[rank].m_nResult = result;
    CopyName(table[rank].m_szName, name);
}

bool WriteResultTable(std::FILE* file, int tableIndex, const ResultTable& table) {
    if (file == nullptr || !ValidTable(tableIndex)) {
        return false;
    }
    unsigned char bytes[kTableBytes];
    for (int r = 0; r < kRanks; ++r) {
        unsigned char* record = bytes + r * kRecordBytes;
        std::memcpy(record, table[r].m_szName, kNameBytes);
        const auto u = static_cast<std::uint32_t>(table[r].m_nResult);
        record[10] = static_cast<unsigned char>(u);
        record[11] = static_cast<unsigned char>(u >> 8);
        record[12] = static_cast<unsigned char>(u >> 16);
        record[13] = static_cast<unsigned char>(u >> 24);
    }
    const long offset = static_cast<long>(tableIndex) * kTableBytes;
    const int fd = ::fileno(file);
    if (fd < 0) {
        // A stream without a file beneath (nothing to sync or put back): one write, flushed.
        if (std::fseek(file, offset, SEEK_SET) != 0) {
            return false;
        }
        const bool written = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
        const bool flushed = std::fflush(file) == 0;
        return written && flushed;
    }
    // Written past the stream's buffer, so a write that fails part-way leaves nothing behind
    // to be flushed later; the flush first empties what the stream holds read or unwritten.
    if (std::fflush(file) != 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return false;
    }
    // What the file holds there now, put back should the write fail part-way (a full disk, a
    // size limit): the table is written whole or the file stays as it was.
    unsigned char before[kTableBytes];
    const off_t oldSize = info.st_size;
    const ssize_t had = PreadAll(fd, before, sizeof before, offset);
    if (had < 0) {
        return false;
    }
    // A file shorter than the 30 tables (cut short elsewhere) is made whole by the same write:
    // what it lacks gets the bytes of a new file, so every copy of the game reads the tables it
    // could not read as a new file has them, and the file has its full length again.
    bool written = false;
    constexpr off_t kWholeBytes = kTableCount * kTableBytes;
    if (oldSize < kWholeBytes) {
        unsigned char whole[kTableCount * kTableBytes];
        DefaultFileBytes(whole);
        const ssize_t held = PreadAll(fd, whole, static_cast<std::size_t>(oldSize), 0);
        if (held < 0) {
            return false;
        }
        std::memcpy(whole + offset, bytes, sizeof bytes);
        const off_t from = std::min<off_t>(held, offset);
        written =
            files::WriteAll(fd, whole + from, static_cast<std::size_t>(kWholeBytes - from), from);
    } else {
        written = files::WriteAll(fd, bytes, sizeof bytes, offset);
    }
    if (written && ::fdatasync(fd) == 0) {
        std::fseek(file, offset + kTableBytes, SEEK_SET);
        return true;
    }
    const int error = errno;
    if (had > 0) {
        files::WriteAll(fd, before, static_cast<std::size_t>(had), offset);
    }
    if (oldSize < kWholeBytes || oldSize < offset + kTableBytes) {
        static_cast<void>(::ftruncate(fd, oldSize));
    }
    static_cast<void>(::fdatasync(fd));
    errno = error;
    return false;
}

bool LockResultFile(std::FILE* file, ResultLock kind, std::chrono::milliseconds wait) {
    const int fd = file != nullptr ? ::fileno(file) : -1;
    if (fd < 0) {
        errno = EBADF;
        return false;
    }
    struct flock lock {};
    lock.l_type = kind == ResultLock::Exclusive ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // the whole file, however long it grows
    // A lock of the open file itself where the system has them, so two openings in one process
    // exclude each other as two processes do; they meet the classic locks of other programs.
    int command = F_OFD_SETLK;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::fcntl(fd, command, &lock) == 0) {
            return true;
        }
        const int error = errno;
        if (error == EINVAL && command == F_OFD_SETLK) {
            command = F_SETLK;
            continue;
        }
        if (error == EINTR) {
            continue;
        }
        if (error != EACCES && error != EAGAIN) {
            return false;
        }
        // Held by another copy: tried again after a short pause, until the time is up. A
        // blocking wait could last for ever, with the window frozen.
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(25));
    }
}
