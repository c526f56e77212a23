// The record files of both game types, each operation one open, lock and close.
#include "results/RecordBook.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>

namespace {

// Closes the stream on whichever path leaves a method, and closing is also what ends the lock on
// the file. A failed open gives a null pointer, for which unique_ptr calls no deleter.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Errors that mean the file is there but may not be written.
bool IsWriteRefused(int error) {
    // RankOf goes on with read access after one of these; any other error ends its call.
    return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
}

// A failing library call need not set errno, so the callers set it to 0 first and name a fallback
// here. Without that, a failure could be reported with the text for error 0.
int ErrnoOr(int fallback) {
    return errno != 0 ? errno : fallback;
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
    // The number decides the text only for this kind. strerror may reuse its buffer, and the
    // returned string is a copy.
    return std::strerror(error);
}

FileRecordBook::FileRecordBook(std::string folder, std::chrono::milliseconds lockWait)
    : m_folder(std::move(folder)), m_lockWait(lockWait) {}

std::string FileRecordBook::FileName(bool tournament) const {
    const char* name = tournament ? kTournamentResultFile : kSimpleResultFile;
    // Without a folder the bare name is used, so the file is looked up in the working directory.
    if (m_folder.empty()) {
        return name;
    }
    // Both "games" and "games/" lead to "games/rec.dat".
    return m_folder.back() == '/' ? m_folder + name : m_folder + "/" + name;
}

std::string FileRecordBook::Path(bool tournament) const {
    std::error_code ec;
    // The overload with an error code does not throw for a system error; the name as opened then
    // stands in for the full path. The normalising is purely textual, so symbolic links stay
    // unresolved.
    const std::filesystem::path absolute = std::filesystem::absolute(FileName(tournament), ec);
    return ec ? FileName(tournament) : absolute.lexically_normal().string();
}

RecordFault FileRecordBook::Fault(bool tournament, int error) const {
    RecordFault fault;
    fault.error = error;
    fault.path = Path(tournament);
    // EWOULDBLOCK stands for a lock that another program still holds; the callers pass it on
    // themselves after a failed LockResultFile.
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
    errno = 0;
    FilePtr file(OpenResultFile(name.c_str(), ResultAccess::Update));
    if (!file) {
        const int error = ErrnoOr(EIO);
        // This fault stays in the answer even when the read-only attempt below succeeds, so an
        // answer can carry both a fault and a rank.
        answer.fault = Fault(tournament, error);
        if (!IsWriteRefused(error)) {
            return answer;
        }
        // A file that may be read but not written still tells whether the result enters.
        file.reset(OpenResultFile(name.c_str(), ResultAccess::Read));
        if (!file) {
            return answer;
        }
    }
    // Clears what the opening left behind, so an old EWOULDBLOCK cannot pass for a busy file.
    errno = 0;
    if (!LockResultFile(file.get(), ResultLock::Shared, m_lockWait) && errno == EWOULDBLOCK) {
        answer.fault = Fault(tournament, EWOULDBLOCK);
        return answer;
    }
    // Any other failure to lock (a file system without locks): read without.
    ResultTable table;
    ReadResultTable(file.get(), tableIndex, table);
    // Equal results keep their place above the new one: against 50, 30, 30, 0 a result of 30 gets
    // rank 3.
    answer.rank = FindResultRank(table, result);
    return answer;
}

StoreAnswer FileRecordBook::Store(bool tournament, int tableIndex, std::int32_t result,
                                  std::string_view name) {
    StoreAnswer answer;
    errno = 0;
    FilePtr file(OpenResultFile(FileName(tournament).c_str(), ResultAccess::Update));
    if (!file) {
        answer.fault = Fault(tournament, ErrnoOr(EIO));
        return answer;
    }
    errno = 0;
    // The exclusive lock is taken before the read and held until the file closes after the write.
    // Otherwise two programs could both start from the same old table, and the later write would
    // drop the other's entry.
    if (!LockResultFile(file.get(), ResultLock::Exclusive, m_lockWait) && errno == EWOULDBLOCK) {
        answer.fault = Fault(tournament, EWOULDBLOCK);
        return answer;
    }
    ResultTable table;
    ReadResultTable(file.get(), tableIndex, table);
    // The rank is worked out again from the table just read, since the file may have changed after
    // an earlier RankOf.
    const int rank = FindResultRank(table, result);
    if (rank >= kNotInTable) {
        return answer;
    }
    // A string_view need not end in a zero, which the C string parameter of InsertResult requires.
    // The cut counts bytes, and a shorter name is taken whole.
    const std::string terminated(name.substr(0, 10));
    InsertResult(table, rank, terminated.c_str(), result);
    errno = 0;
    if (!WriteResultTable(file.get(), tableIndex, table)) {
        answer.fault = Fault(tournament, ErrnoOr(EIO));
        return answer;
    }
    // Set only after the write has succeeded, so a failed write never reports a rank.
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
    errno = 0;
    if (!LockResultFile(file.get(), ResultLock::Shared, m_lockWait) && errno == EWOULDBLOCK) {
        answer.fault = Fault(tournament, EWOULDBLOCK);
        return answer;
    }
    ResultTable table;
    ReadResultTable(file.get(), tableIndex, table);
    // Reached only without a fault; the earlier returns leave the entries as RankAnswer's sibling
    // TableAnswer builds them.
    std::copy(std::begin(table), std::end(table), answer.entries.begin());
    return answer;
}
