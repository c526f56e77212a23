// The unfinished game's writer thread: requests in order with only the latest waiting one kept,
// a flush that waits within its bound, and a close that keeps its deadline when the disk hangs
// without leaving the worker anything that has gone away.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Puzzle.h"
#include "savedgame/SavedGameWriter.h"

namespace {

using settings::SavedGameWriter;

// A disk that writes into a log and can be made to hang: while held, the write in progress
// waits until it is let go. Shared with the worker, which may outlive the writer.
struct Disk {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    int entered = 0;  // writes that have started
    std::vector<std::string> log;

    void Write(const std::string& what) {
        std::unique_lock lock(mutex);
        ++entered;
        changed.notify_all();
        changed.wait(lock, [this] { return !held; });
        log.push_back(what);
        changed.notify_all();
    }
    void Hold() {
        std::lock_guard lock(mutex);
        held = true;
    }
    void Release() {
        std::lock_guard lock(mutex);
        held = false;
        changed.notify_all();
    }
    // Waits until `n` writes have started (at most 10 s, so a fault fails instead of hanging).
    bool WaitEntered(int n) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return entered >= n; });
    }
    bool WaitLogged(std::size_t n) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return log.size() >= n; });
    }
    std::vector<std::string> Log() {
        std::lock_guard lock(mutex);
        return log;
    }
};

// A board told apart by its score.
CPuzzle Board(int score) {
    CPuzzle::State state;
    state.score = score;
    CPuzzle board;
    board.SetState(state);
    return board;
}

struct Rig {
    std::shared_ptr<Disk> disk = std::make_shared<Disk>();
    std::vector<std::string> reports;

    std::unique_ptr<SavedGameWriter> Make() {
        std::shared_ptr<Disk> d = disk;
        return std::make_unique<SavedGameWriter>(
            [d](const CPuzzle& board, const engine::SavedGameSettings&) {
                d->Write("save " + std::to_string(board.Score()));
            },
            [d] { d->Write("remove"); },
            [this](const std::string& line) { reports.push_back(line); });
    }
};

TEST(SavedGameWriter, RunsRequestsInOrderKeepingOnlyTheLatestWaitingOne) {
    Rig rig;
    auto writer = rig.Make();
    rig.disk->Hold();
    writer->Save(Board(1), {});
    ASSERT_TRUE(rig.disk->WaitEntered(1));
    // While the first write hangs, three more requests come; only the last one matters.
    writer->Save(Board(2), {});
    writer->Remove();
    writer->Save(Board(3), {});
    EXPECT_FALSE(writer->Flush(0));
    rig.disk->Release();
    ASSERT_TRUE(writer->Flush(10000));
    EXPECT_EQ(rig.disk->Log(), (std::vector<std::string>{"save 1", "save 3"}));
    // A removal after a save is carried out after it.
    writer->Save(Board(4), {});
    writer->Remove();
    ASSERT_TRUE(writer->Flush(10000));
    const std::vector<std::string> log = rig.disk->Log();
    EXPECT_EQ(log.back(), "remove");
    EXPECT_TRUE(writer->Close(10000));
    EXPECT_TRUE(rig.reports.empty());
}

TEST(SavedGameWriter, CloseKeepsItsDeadlineWhenTheDiskHangsAndTheWorkerFinishesSafelyLater) {
    Rig rig;
    auto writer = rig.Make();
    rig.disk->Hold();
    writer->Save(Board(7), {});
    ASSERT_TRUE(rig.disk->WaitEntered(1));
    writer->Save(Board(8), {});
    // The window closes: the writer gives up after its bound, says so, and is destroyed while
    // its worker still hangs in the write.
    EXPECT_FALSE(writer->Close(50));
    ASSERT_EQ(rig.reports.size(), 1u);
    EXPECT_NE(rig.reports[0].find("could not be written"), std::string::npos);
    writer.reset();
    // The disk comes back: the worker finishes what it was asked, with nothing freed under it.
    rig.disk->Release();
    ASSERT_TRUE(rig.disk->WaitLogged(2));
    EXPECT_EQ(rig.disk->Log(), (std::vector<std::string>{"save 7", "save 8"}));
}

TEST(SavedGameWriter, TakesNoRequestAfterCloseAndClosesOnce) {
    Rig rig;
    auto writer = rig.Make();
    writer->Save(Board(1), {});
    EXPECT_TRUE(writer->Close(10000));
    writer->Save(Board(2), {});
    writer->Remove();
    EXPECT_TRUE(writer->Flush(0));
    EXPECT_TRUE(writer->Close(0));
    writer.reset();
    EXPECT_EQ(rig.disk->Log(), (std::vector<std::string>{"save 1"}));
    EXPECT_TRUE(rig.reports.empty());
}

}  // namespace
