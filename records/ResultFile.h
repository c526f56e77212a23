// Best-results entries and the record files "rec.dat" (simple games) and "rect.dat"
// (tournament games): 30 tables of 10 records of 14 bytes (10 name bytes, then the result as a
// little-endian signed 32-bit integer). Standard library only.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

class CResult {
public:
    CResult();
    virtual ~CResult() = default;
    CResult(const CResult&) = default;
    CResult& operator=(const CResult&) = default;

    char m_szName[12];
    std::int32_t m_nResult;
};

using ResultTable = CResult[10];

inline constexpr const char* kSimpleResultFile = "rec.dat";
inline constexpr const char* kTournamentResultFile = "rect.dat";

// Table index of a board: 3 x size index + difficulty index (difficulty + 1).
inline int ResultTableIndex(int sizeIndex, int difficultyIndex) {
    return 3 * sizeIndex + difficultyIndex;
}

// How a record file is opened: for update (the end of a game), or only for reading (the
// best-results dialog, which shows a file it may not be allowed to write).
enum class ResultAccess { Update, Read };

// Makes sure the file exists and opens it. A missing file is created with 300 default entries,
// whole: the 4200 bytes are written aside and then put in place under the name without
// replacing a file made meanwhile, so no reader ever sees a half-made file. Only a regular file
// (or a symbolic link to one) is opened; a name that is something else is refused without
// blocking: a folder with EISDIR, a device, FIFO or socket with ENODEV. nullptr when the file
// can neither be opened nor created; errno then tells why.
std::FILE* OpenResultFile(const char* fileName, ResultAccess access = ResultAccess::Update);
// Table 0..29 into `table`; records the file does not hold (a short file, no file, a table
// index outside 0..29) read as empty names with result 0. Names are always terminated.
void ReadResultTable(std::FILE* file, int tableIndex, ResultTable& table);
// The rank 0..9 at which a result enters (below equal results), or 10 when it does not.
int FindResultRank(const ResultTable& table, std::int32_t result);
// Moves ranks `rank`..8 one down (rank 9 is lost) and puts the entry at `rank`; the name is
// cut to 10 characters. A rank outside 0..9 changes nothing.
void InsertResult(ResultTable& table, int rank, const char* name, std::int32_t result);
// One 140-byte write, flushed and synced to the disk. A file shorter than 4200 bytes is made
// whole by the same write: the bytes it lacks are those of a new file (ten blanks and 0).
// Returns false (errno: why) when the write or the sync failed, there is no file or the table
// index is outside 0..29. A write that fails part-way (a full disk, a size
// limit) is undone: the file keeps the bytes and the length it had.
bool WriteResultTable(std::FILE* file, int tableIndex, const ResultTable& table);

// Locks the whole open record file: exclusive for a writer, shared for a reader (who may have
// opened it only for reading). Another copy of the game holding the file is waited for, but
// never longer than `wait`; then false with errno EWOULDBLOCK. Other failures (a file system
// without locks) give false with their errno. The lock lasts until the file is closed; take it
// right after opening, before reading.
enum class ResultLock { Shared, Exclusive };
bool LockResultFile(std::FILE* file, ResultLock kind, std::chrono::milliseconds wait);
