// Arbitrary record-file contents through open, read, rank, insert and write, and through the
// record book's store and read; arbitrary texts through the settings number parse and the
// settings reading; arbitrary bytes through the code page; arbitrary saved games, raw and with
// a correct header and checksum around arbitrary contents. Every check that fails aborts, so
// libFuzzer reports it.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "records/Cp1252.h"
#include "records/RecordBook.h"
#include "records/ResultFile.h"
#include "savedgame/SavedGame.h"
#include "settings/SessionSettings.h"
#include "settings/SettingsStore.h"
#include "tests/support/doubles/MemorySettingsStore.h"

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// One file in a folder of its own, removed when the fuzzer exits. Plain arrays, so they
// outlive every exit handler.
char g_folder[] = "/tmp/quorbix-fuzz-XXXXXX";
char g_path[sizeof g_folder + 8];

const char* RecordPath() {
    if (g_path[0] == '\0') {
        Check(::mkdtemp(g_folder) != nullptr, "temporary folder");
        std::snprintf(g_path, sizeof g_path, "%s/rec.dat", g_folder);
        std::atexit([] {
            ::unlink(g_path);
            ::rmdir(g_folder);
        });
    }
    return g_path;
}

std::string ReadAll(const std::string& path) {
    std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
            bytes.append(buf, n);
        }
        std::fclose(f);
    }
    return bytes;
}

// atoi's rules through strtol, which reports overflow instead of leaving it undefined.
int ReferenceParse(const std::string& text) {
    const std::string upToZero = text.c_str();
    errno = 0;
    const long value = std::strtol(upToZero.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

void FuzzRecordFile(FuzzedDataProvider& in) {
    const std::string path = RecordPath();
    const bool missing = in.ConsumeBool();
    std::string content = in.ConsumeRandomLengthString(5000);
    // Inputs are short; a fill reaches the long files (beyond the 4200 bytes of 30 tables).
    const std::size_t fillTo = in.ConsumeIntegralInRange<std::size_t>(0, 5000);
    const char fill = in.ConsumeIntegral<char>();
    content.resize(std::max(content.size(), fillTo), fill);
    const int tableIndex = in.ConsumeIntegralInRange(-2, 31);
    const std::int32_t result = in.ConsumeIntegral<std::int32_t>();
    const std::string name = in.ConsumeRandomLengthString(16);

    ::unlink(path.c_str());
    if (!missing) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        Check(f != nullptr, "prepare file");
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
    }
    // What the file holds once opened: the content, or 300 default entries when it was missing.
    std::string before = content;
    if (missing) {
        before.clear();
        for (int i = 0; i < 300; ++i) {
            before += std::string(10, ' ') + std::string(4, '\0');
        }
    }

    std::FILE* file = OpenResultFile(path.c_str());
    Check(file != nullptr, "open");
    Check(ReadAll(path) == before, "opening changes nothing in an existing file");

    const bool valid = tableIndex >= 0 && tableIndex < 30;
    const std::size_t offset = valid ? static_cast<std::size_t>(tableIndex) * 140 : 0;
    ResultTable table;
    ReadResultTable(file, tableIndex, table);
    for (int r = 0; r < 10; ++r) {
        Check(table[r].m_szName[10] == '\0' && table[r].m_szName[11] == '\0', "terminated");
        // Each byte is the file's byte, or zero where the file ends.
        unsigned char record[14] = {};
        for (std::size_t k = 0; k < 14 && valid; ++k) {
            const std::size_t at = offset + 14 * static_cast<std::size_t>(r) + k;
            record[k] = at < before.size() ? static_cast<unsigned char>(before[at]) : 0;
        }
        Check(std::memcmp(table[r].m_szName, record, 10) == 0, "name bytes");
        const std::uint32_t u = record[10] | record[11] << 8 | record[12] << 16 |
                                static_cast<std::uint32_t>(record[13]) << 24;
        Check(table[r].m_nResult == static_cast<std::int32_t>(u), "result bytes");
    }

    const int rank = FindResultRank(table, result);
    Check(rank >= 0 && rank <= 10, "rank range");
    for (int r = 0; r < rank; ++r) {
        Check(table[r].m_nResult >= result, "better or equal results stay ahead");
    }
    Check(rank == 10 || table[rank].m_nResult < result, "rank is the first lower result");

    ResultTable inserted;
    std::copy(std::begin(table), std::end(table), std::begin(inserted));
    InsertResult(inserted, rank, name.c_str(), result);
    if (rank < 10) {
        Check(inserted[rank].m_nResult == result, "inserted result");
        Check(std::strncmp(inserted[rank].m_szName, name.c_str(), 10) == 0, "inserted name");
        Check(std::strlen(inserted[rank].m_szName) <= 10, "inserted name length");
        for (int r = rank + 1; r < 10; ++r) {
            Check(inserted[r].m_nResult == table[r - 1].m_nResult, "shifted result");
            Check(std::strcmp(inserted[r].m_szName, table[r - 1].m_szName) == 0, "shifted name");
        }
    }

    const bool written = WriteResultTable(file, tableIndex, inserted);
    Check(written == valid, "write succeeds exactly for a table of the file");
    ResultTable back;
    ReadResultTable(file, tableIndex, back);
    std::fclose(file);

    const std::string after = ReadAll(path);
    if (!valid) {
        Check(after == before, "a refused table writes nothing");
        return;
    }
    for (int r = 0; r < 10; ++r) {
        Check(std::memcmp(back[r].m_szName, inserted[r].m_szName, 10) == 0, "names read back");
        Check(back[r].m_nResult == inserted[r].m_nResult, "results read back");
    }
    // A short file is made whole: the bytes it lacked are a new file's (ten blanks, then 0).
    Check(after.size() == std::max<std::size_t>(before.size(), 4200), "file size");
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i >= offset && i < offset + 140) {
            continue;
        }
        const char fresh = i % 14 < 10 ? ' ' : '\0';
        const char expected = i < before.size() ? before[i] : fresh;
        Check(after[i] == expected, "bytes outside the table are kept");
    }
}

void FuzzSettings(FuzzedDataProvider& in) {
    settings::MemorySettingsStore store;
    for (std::string_view name : {settings::kTileset, settings::kSize, settings::kDifficulty,
                                  settings::kSoundOff, settings::kHideHints, settings::kGameType}) {
        if (in.ConsumeBool()) {
            const std::string text = in.ConsumeRandomLengthString(40);
            Check(settings::ParseInt(text) == ReferenceParse(text), "ParseInt is atoi");
            store.write(name, text);
        }
    }
    const settings::GameSettings s = settings::ReadGameSettings(store);
    Check(s.size >= 0 && s.size <= 5, "size in range");
    Check(s.difficulty >= -1 && s.difficulty <= 1, "difficulty in range");
    Check(s.soundOff == 0 || s.soundOff == 1, "sound switch");
    Check(s.hideHints == 0 || s.hideHints == 1, "hint switch");
    Check(s.gameType == 0 || s.gameType == 1, "game type");
}

void FuzzCodePage(FuzzedDataProvider& in) {
    const std::string bytes = in.ConsumeRandomLengthString(64);
    Check(cp1252::FromUtf8(cp1252::ToUtf8(bytes)) == bytes, "code page round trip");
    const std::string text = in.ConsumeRemainingBytesAsString();
    Check(cp1252::FromUtf8(text).size() <= text.size(), "at most one byte per UTF-8 byte");
}

// The record book over any file: a result it reports stored is in the table where it says,
// under the name given (cut at ten bytes or its first zero byte).
void FuzzRecordBook(FuzzedDataProvider& in) {
    const std::string path = RecordPath();
    const std::string content = in.ConsumeRandomLengthString(5000);
    const int tableIndex = in.ConsumeIntegralInRange(-2, 31);
    const std::int32_t result = in.ConsumeIntegral<std::int32_t>();
    const std::string name = in.ConsumeRandomLengthString(16);
    ::unlink(path.c_str());
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
    }
    const std::string folder = std::string(path).substr(0, path.rfind('/'));
    FileRecordBook book(folder, std::chrono::milliseconds(0));
    const RankAnswer rank = book.RankOf(false, tableIndex, result);
    Check(!rank.fault && rank.rank >= 0 && rank.rank <= 10, "book rank");
    const StoreAnswer stored = book.Store(false, tableIndex, result, name);
    const bool valid = tableIndex >= 0 && tableIndex < 30;
    Check(!valid || !stored.fault, "a table of the file is stored");
    Check(!valid || stored.rank == rank.rank, "stored at the rank given");
    const TableAnswer table = book.ReadTable(false, tableIndex);
    Check(!table.fault, "book read");
    if (valid && stored.rank < 10) {
        const CResult& entry = table.entries[static_cast<std::size_t>(stored.rank)];
        Check(entry.m_nResult == result, "stored result shown");
        const std::string expected = std::string(name.c_str()).substr(0, 10);
        Check(expected == entry.m_szName, "stored name shown");
    }
}

// What a decoded saved game must be: a board of its size whose cells are all kinds in play,
// empty beyond it, and bytes that encode back exactly as they were read.
void CheckDecoded(const std::uint8_t* data, std::size_t size) {
    CPuzzle puzzle;
    engine::SavedGameSettings settings;
    const engine::SavedGameError error = engine::DecodeSavedGame({data, size}, puzzle, settings);
    Check(std::strlen(engine::Describe(error)) > 0, "described");
    if (error != engine::SavedGameError::None) {
        Check(puzzle.Score() == 0 && puzzle.Cols() == 7, "a refused game leaves the board");
        return;
    }
    const int edge = settings.sizeIndex + 7;
    Check(puzzle.Cols() == edge && puzzle.Rows() == edge, "edge of the size");
    const CPuzzle::State state = puzzle.GetState();
    for (int x = 0; x < CPuzzle::kMaxCells; ++x) {
        for (int y = 0; y < CPuzzle::kMaxCells; ++y) {
            const int cell = state.grid[x][y];
            Check(x < edge && y < edge ? cell >= 0 && cell < puzzle.Kinds() : cell == -1, "cells");
        }
    }
    Check(puzzle.CountMoves() > 0, "a move");
    engine::SavedGameBytes again;
    Check(engine::EncodeSavedGame(puzzle, settings, again), "encodes again");
    Check(again.size == size && std::memcmp(again.bytes.data(), data, size) == 0,
          "encodes to the same bytes");
}

void FuzzSavedGame(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) {
        const std::vector<std::uint8_t> raw = in.ConsumeRemainingBytes<std::uint8_t>();
        CheckDecoded(raw.data(), raw.size());
        return;
    }
    // A sound header and checksum around any body, so the checks behind them are reached.
    const std::uint16_t version = in.ConsumeBool() ? 1 : in.ConsumeIntegral<std::uint16_t>();
    const std::vector<std::uint8_t> body = in.ConsumeRemainingBytes<std::uint8_t>();
    std::vector<std::uint8_t> bytes = {'Q', 'R', 'B', 'X', 'G', 'A', 'M', 'E'};
    bytes.push_back(static_cast<std::uint8_t>(version));
    bytes.push_back(static_cast<std::uint8_t>(version >> 8));
    bytes.push_back(static_cast<std::uint8_t>(body.size()));
    bytes.push_back(static_cast<std::uint8_t>(body.size() >> 8));
    bytes.insert(bytes.end(), body.begin(), body.end());
    const std::uint32_t crc = engine::Crc32(bytes);
    for (int k = 0; k < 4; ++k) {
        bytes.push_back(static_cast<std::uint8_t>(crc >> (8 * k)));
    }
    CheckDecoded(bytes.data(), bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0:
            FuzzRecordFile(in);
            break;
        case 1:
            FuzzSettings(in);
            break;
        case 2:
            FuzzCodePage(in);
            break;
        case 3:
            FuzzRecordBook(in);
            break;
        default:
            FuzzSavedGame(in);
            break;
    }
    return 0;
}
