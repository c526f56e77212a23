// Best-results entries and the record files "rec.dat" (simple games) and "rect.dat"
// (tournament games): 30 tables of 10 records of 14 bytes (10 name bytes, then the result as a
// little-endian signed 32-bit integer). Standard library only.
#pragma once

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

// Makes sure the file exists (created with 300 default entries when missing) and opens it for
// update. nullptr when it can neither be opened nor created; errno then tells why.
std::FILE* OpenResultFile(const char* fileName);
// Table 0..29 into `table`; records the file does not hold (a short file, no file, a table
// index outside 0..29) read as empty names with result 0. Names are always terminated.
void ReadResultTable(std::FILE* file, int tableIndex, ResultTable& table);
// The rank 0..9 at which a result enters (below equal results), or 10 when it does not.
int FindResultRank(const ResultTable& table, std::int32_t result);
// Moves ranks `rank`..8 one down (rank 9 is lost) and puts the entry at `rank`; the name is
// cut to 10 characters. A rank outside 0..9 changes nothing.
void InsertResult(ResultTable& table, int rank, const char* name, std::int32_t result);
// One 140-byte write, flushed; a table past the end of a short file extends it. Returns
// false when the write failed, there is no file or the table index is outside 0..29.
bool WriteResultTable(std::FILE* file, int tableIndex, const ResultTable& table);

// Takes an exclusive lock on the whole open record file (waiting for another copy of the game
// to finish with it); the lock lasts until the file is closed. Take it right after opening,
// before reading. Returns false when the file cannot be locked; the caller goes on without.
bool LockResultFile(std::FILE* file);
