// The best results of both game types behind one small interface: everything the end of a game
// and the best-results dialog ask of the record files (open, lock, read, rank, insert, write),
// so neither touches a file itself. Standard library only.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/ResultFile.h"

// Why a record file could not be used this time.
struct RecordFault {
    enum class Kind {
        None,
        System,          // the system refused (error: its error number)
        NotRegularFile,  // the name is a device, FIFO or socket
        Busy,            // another program kept it locked for longer than the wait
    };
    Kind kind = Kind::None;
    int error = 0;     // the system's error number (ENODEV, EWOULDBLOCK for the kinds above)
    std::string path;  // the record file, as an absolute path

    explicit operator bool() const { return kind != Kind::None; }
    // What is wrong, in words for the player: the system's text, or the game's own.
    std::string Reason() const;
};

inline constexpr int kNotInTable = 10;   // the rank of a result that does not enter
inline constexpr int kRankUnknown = -1;  // the table could not be read

struct RankAnswer {
    // 0..9, kNotInTable, or kRankUnknown when the table could not be read.
    int rank = kRankUnknown;
    // Set when the file cannot be used: the table could not be read, or can be read but not
    // written (the rank is then known, and a result that enters cannot be stored).
    RecordFault fault;
};

struct StoreAnswer {
    // Where the result went, or kNotInTable when better results came in meanwhile.
    int rank = kNotInTable;
    RecordFault fault;  // set when it could not be stored
};

using ShownTable = std::array<CResult, 10>;

struct TableAnswer {
    ShownTable entries{};  // empty names and 0 when the file could not be read
    RecordFault fault;
    // Read without the lock: another program kept the file locked for the whole wait.
    bool unlocked = false;
};

class IRecordBook {
public:
    virtual ~IRecordBook() = default;

    // The rank at which `result` would enter table `tableIndex` now (3 x size index +
    // difficulty index). A missing file is created.
    virtual RankAnswer RankOf(bool tournament, int tableIndex, std::int32_t result) = 0;
    // Stores a result under a name (Windows-1252 bytes, at most ten; longer is cut). The table
    // is read again and written under one lock, and the result goes in at the rank it has
    // now, so an entry another copy of the game made meanwhile is kept.
    virtual StoreAnswer Store(bool tournament, int tableIndex, std::int32_t result,
                              std::string_view name) = 0;
    // One table as it stands, for display. A file that may only be read is shown all the same,
    // and so is one that another program keeps locked (read without the lock after a short
    // wait: a copy of the game holds it only for the moment of a write).
    virtual TableAnswer ReadTable(bool tournament, int tableIndex) = 0;
};

// The real book: "rec.dat" and "rect.dat" in a folder (by default the current folder, by bare
// name). Each operation opens and closes the file; none waits longer than `lockWait` for
// another copy of the game.
class FileRecordBook : public IRecordBook {
public:
    static constexpr std::chrono::milliseconds kLockWait{2000};
    // The longest a reader waits for the lock before it reads without it.
    static constexpr std::chrono::milliseconds kReadLockWait{250};

    explicit FileRecordBook(std::string folder = {},
                            std::chrono::milliseconds lockWait = kLockWait);

    RankAnswer RankOf(bool tournament, int tableIndex, std::int32_t result) override;
    StoreAnswer Store(bool tournament, int tableIndex, std::int32_t result,
                      std::string_view name) override;
    TableAnswer ReadTable(bool tournament, int tableIndex) override;

    // The name the file is opened by, and its absolute path (what a fault reports).
    std::string FileName(bool tournament) const;
    std::string Path(bool tournament) const;

private:
    RecordFault Fault(bool tournament, int error) const;

    std::string m_folder;
    std::chrono::milliseconds m_lockWait;
};
