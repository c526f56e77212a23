// The record files: byte-exact reading and writing of the best-results tables.
#include "results/ResultFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

}  // namespace

CResult::CResult() : m_szName{}, m_nResult(0) {}

std::FILE* OpenResultFile(const char* fileName) {
    if (fileName == nullptr || *fileName == '\0') {
        errno = ENOENT;
        return nullptr;
    }
    int createError = 0;
    if (std::FILE* probe = std::fopen(fileName, "rb")) {
        std::fclose(probe);
    } else if (errno == ENOENT) {
        // Only a file that does not exist is created: an existing file that merely cannot be
        // read is never truncated ("x": fail rather than replace one made meanwhile).
        if (std::FILE* created = std::fopen(fileName, "wbx")) {
            unsigned char record[kRecordBytes] = {};
            std::memset(record, ' ', kNameBytes);
            for (int i = 0; i < kTableCount * kRanks; ++i) {
                if (std::fwrite(record, 1, sizeof record, created) != sizeof record) {
                    break;
                }
            }
            std::fclose(created);
        } else {
            createError = errno;
        }
    }
    std::FILE* file = std::fopen(fileName, "r+b");
    if (file == nullptr && createError != 0 && errno == ENOENT) {
        errno = createError;  // why the file is missing tells more (a read-only folder)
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
    // A table beyond the end of a short file extends it.
    if (std::fseek(file, static_cast<long>(tableIndex) * kTableBytes, SEEK_SET) != 0) {
        return false;
    }
    const bool written = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
    const bool flushed = std::fflush(file) == 0;
    return written && flushed;
}

bool LockResultFile(std::FILE* file) {
    if (file == nullptr) {
        return false;
    }
    const int fd = fileno(file);
    if (fd < 0) {
        return false;
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // the whole file, however long it grows
    int rc;
    do {
        rc = ::fcntl(fd, F_SETLKW, &lock);
    } while (rc == -1 && errno == EINTR);
    return rc == 0;
}
