// The record files of both game types, each operation one open, lock and close.
#include "records/RecordBook.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Errors that mean the file is there but may not be written.
bool IsWriteRefused(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
}

int ErrnoOr(int fallback) {
    return errno != 0 ? errno : fallback;
}

// Opens a record file and locks it. Null when it cannot be opened (*error: the system's reason)
// or when another program kept it locked for the whole wait (*error: EWOULDBLOCK). Any other
// failure to lock (a file system without locks) goes on without the lock.
FilePtr OpenLocked(const std::string& name, ResultAccess access, ResultLock lock,
                   std::chrono::milliseconds wait, int* error) {
    errno = 0;
    FilePtr file(OpenResultFile(name.c_str(), access));
    if (!file) {
        *error = ErrnoOr(EIO);
        return file;
    }
    errno = 0;
    if (!LockResultFile(file.get(), lock, wait) && errno == EWOULDBLOCK) {
        *error = EWOULDBLOCK;
        file.reset();
    }
    return file;
}

}  // namespace

std::string RecordFault::Reason() const {
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::NotRegularFile:
            return "it is not a regular file";
        case Kind::Busy:
            return "another program keeps it locked";
        case Kind::System:
            break;
    }
    return std::strerror(error);
}

FileRecordBook::FileRecordBook(std::string folder, std::chrono::milliseconds lockWait)
    : m_folder(std::move(folder)), m_lockWait(lockWait) {}

std::string FileRecordBook::FileName(bool tournament) const {
    const char* name = tournament ? kTournamentResultFile : kSimpleResultFile;
    if (m_folder.empty()) {
        return name;
    }
    return m_folder.back() == '/' ? m_folder + name : m_folder + "/" + name;
}

std::string FileRecordBook::Path(bool tournament) const {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(FileName(tournament), ec);
    return ec ? FileName(tournament) : absolute.lexically_normal().string();
}

RecordFault FileRecordBook::Fault(bool tournament, int error) const {
    RecordFault fault;
    fault.error = error;
    fault.path = Path(tournament);
    if (error == EWOULDBLOCK) {
        fault.kind = RecordFault::Kind::Busy;
    } else if (error == ENODEV) {
        fault.kind = RecordFault::Kind::NotRegularFile;
    } else {
        fault.kind = RecordFault::Kind::System;
    }
    return fault;
}

RankAnswer FileRecordBook::RankOf(bool tournament, int tableIndex, std::int32_t result) {
    RankAnswer answer;
    const std::string name = FileName(tournament);
    int error = 0;
    FilePtr file = OpenLocked(name, ResultAccess::Update, ResultLock::Shared, m_lockWait, &error);
    if (!file) {
        answer.fault = Fault(tournament, error);
        if (!IsWriteRefused(error)) {
            return answer;
        }
        // A file that may be read but not written still tells whether the result enters.
        file = OpenLocked(name, ResultAccess::Read, ResultLock::Shared, m_lockWait, &error);
        if (!file) {
            if (error == EWOULDBLOCK) {
                answer.fault = Fault(tournament, EWOULDBLOCK);
            }
            return answer;
        }
    }
    ResultTable table;
    ReadResultTable(file.get(), tableIndex, table);
    answer.rank = FindResultRank(table, result);
    return answer;
}

StoreAnswer FileRecordBook::Store(bool tournament, int tableIndex, std::int32_t result,
                                  std::string_view name) {
    StoreAnswer answer;
    int error = 0;
    FilePtr file = OpenLocked(FileName(tournament), ResultAccess::Update, ResultLock::Exclusive,
                              m_lockWait, &error);
    if (!file) {
        answer.fault = Fault(tournament, error);
        return answer;
    }
    ResultTable table;
    ReadResultTable(file.get(), tableIndex, table);
    const int rank = FindResultRank(table, result);
    if (rank >= kNotInTable) {
        return answer;
    }
    const std::string terminated(name.substr(0, 10));
    InsertResult(table, rank, terminated.c_str(), result);
    errno = 0;
    if (!WriteResultTable(file.get(), tableIndex, table)) {
        answer.fault = Fault(tournament, ErrnoOr(EIO));
        return answer;
    }
    answer.rank = rank;
    return answer;
}

TableAnswer FileRecordBook::ReadTable(bool tournament, int tableIndex) {
    TableAnswer answer;
    errno = 0;
    FilePtr file(OpenResultFile(FileName(tournament).c_str(), ResultAccess::Read));
    if (!file) {
        answer.fault = Fault(tournament, ErrnoOr(EIO));
        return answer;
    }
    // A copy of the game holds the lock only while it writes a table; a lock held longer is
    // another program's, and the table is read all the same rather than not shown.
    errno = 0;
    if (!LockResultFile(file.get(), ResultLock::Shared, std::min(m_lockWait, kReadLockWait)) &&
        errno == EWOULDBLOCK) {
        answer.unlocked = true;
    }
    ResultTable table;
    ReadResultTable(file.get(), tableIndex, table);
    std::copy(std::begin(table), std::end(table), answer.entries.begin());
    return answer;
}
