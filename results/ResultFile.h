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
void ReadResultTable(std::FILE* file, int tableIndex, ResultTable& table);
int FindResultRank(const ResultTable& table, std::int32_t result);
void InsertResult(ResultTable& table, int rank, const char* name, std::int32_t result);
// One 140-byte write, flushed. Returns false when the write failed.
bool WriteResultTable(std::FILE* file, int tableIndex, const ResultTable& table);

// Takes an exclusive lock on the whole open record file (waiting for another copy of the game
// to finish with it); the lock lasts until the file is closed. Take it right after opening,
// before reading. Returns false when the file cannot be locked; the caller goes on without.
bool LockResultFile(std::FILE* file);
