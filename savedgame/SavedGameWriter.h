// Writes the unfinished game off the GUI thread: a write may wait for the disk, which the game
// never does. One worker thread; only the latest request is kept (a newer save or removal
// replaces one still waiting, since only the last state of the game matters), and the requests
// run in the order they were made.
//
// Thread rules: every member function is called from one thread (the GUI thread); the worker
// only runs the two functions it is given (the store's Save and Remove). The worker and
// everything it uses (the functions and what they hold, the board it writes) are kept alive by
// shared ownership, so nothing it reads can go away before it stops, even when Close gives up
// waiting for it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/Puzzle.h"
#include "savedgame/SavedGame.h"

namespace settings {

class SavedGameStore;

class SavedGameWriter {
public:
    using SaveFn = std::function<void(const CPuzzle& board, const engine::SavedGameSettings&)>;
    using RemoveFn = std::function<void()>;
    // Where a line goes that says what could not be written in time; empty: stderr.
    using Report = std::function<void(const std::string& line)>;

    // Writes to `store` (none: the requests are taken and dropped).
    explicit SavedGameWriter(std::shared_ptr<SavedGameStore> store);
    // Runs `save` and `remove` on the worker (they must be safe to run there); tests give their
    // own.
    SavedGameWriter(SaveFn save, RemoveFn remove, Report report = {});
    // Close(0): what is still asked for is reported, not waited for.
    ~SavedGameWriter();
    SavedGameWriter(const SavedGameWriter&) = delete;
    SavedGameWriter& operator=(const SavedGameWriter&) = delete;

    // Asks for the game to be kept (a copy of the board is taken) / for the kept game to go.
    void Save(const CPuzzle& board, const engine::SavedGameSettings& settings);
    void Remove();
    // Waits at most `ms` until every request made so far has been carried out; false when one
    // has not (yet).
    bool Flush(int ms);
    // The last wait, at exit: what is asked for is written within `ms`, or reported with one line
    // and left to the worker, which finishes it if the program still runs. No request is taken
    // afterwards. True when everything was written in time.
    bool Close(int ms);

private:
    struct Shared;
    std::shared_ptr<Shared> m_pShared;
    std::thread m_worker;
    Report m_report;
    bool m_bClosed = false;
};

}  // namespace settings
