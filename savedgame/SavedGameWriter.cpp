// The unfinished game's writer thread.
#include "savedgame/SavedGameWriter.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>

#include "savedgame/SavedGameStore.h"

namespace settings {

namespace {

struct Job {
    bool save = false;  // else: remove
    CPuzzle board;
    engine::SavedGameSettings settings;
};

void ToStderr(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

struct SavedGameWriter::Shared {
    SaveFn save;
    RemoveFn remove;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Job> waiting;  // the latest request not yet taken by the worker
    std::uint64_t asked = 0;     // requests made
    std::uint64_t done = 0;      // requests carried out or replaced
    bool stop = false;

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stop || waiting.has_value(); });
            if (!waiting) {
                return;  // stopped with nothing left to do
            }
            Job job = std::move(*waiting);
            waiting.reset();
            const std::uint64_t upTo = asked;
            lock.unlock();
            if (job.save) {
                save(job.board, job.settings);
            } else {
                remove();
            }
            lock.lock();
            done = upTo;
            changed.notify_all();
        }
    }
};

SavedGameWriter::SavedGameWriter(std::shared_ptr<SavedGameStore> store)
    : SavedGameWriter(
          [store](const CPuzzle& board, const engine::SavedGameSettings& settings) {
              if (store)
                  store->Save(board, settings);
          },
          [store] {
              if (store)
                  store->Remove();
          }) {}

SavedGameWriter::SavedGameWriter(SaveFn save, RemoveFn remove, Report report)
    : m_pShared(std::make_shared<Shared>()), m_report(report ? std::move(report) : &ToStderr) {
    m_pShared->save = std::move(save);
    m_pShared->remove = std::move(remove);
    // The thread holds the shared state itself, so it may outlive this object.
    m_worker = std::thread([shared = m_pShared] { shared->Run(); });
}

SavedGameWriter::~SavedGameWriter() {
    Close(0);
}

void SavedGameWriter::Save(const CPuzzle& board, const engine::SavedGameSettings& settings) {
    if (m_bClosed) {
        return;
    }
    std::lock_guard lock(m_pShared->mutex);
    m_pShared->waiting = Job{true, board, settings};
    ++m_pShared->asked;
    m_pShared->changed.notify_all();
}

void SavedGameWriter::Remove() {
    if (m_bClosed) {
        return;
    }
    std::lock_guard lock(m_pShared->mutex);
    m_pShared->waiting = Job{false, CPuzzle(), {}};
    ++m_pShared->asked;
    m_pShared->changed.notify_all();
}

bool SavedGameWriter::Flush(int ms) {
    std::unique_lock lock(m_pShared->mutex);
    Shared& s = *m_pShared;
    return s.changed.wait_for(lock, std::chrono::milliseconds(std::max(ms, 0)),
                              [&s] { return s.done == s.asked; });
}

bool SavedGameWriter::Close(int ms) {
    if (m_bClosed) {
        return true;
    }
    m_bClosed = true;
    const bool written = Flush(ms);
    {
        std::lock_guard lock(m_pShared->mutex);
        m_pShared->stop = true;
        m_pShared->changed.notify_all();
    }
    if (written) {
        m_worker.join();
    } else {
        // The disk does not answer: the window closes anyway. The worker keeps what it uses
        // alive and ends with its write, or with the program.
        m_worker.detach();
        //: A line on the terminal when the window closed before the game could be saved.
        m_report(QCoreApplication::translate("SavedGame",
                                             "Quorbix: the unfinished game could not be written "
                                             "in time; the game kept from before may be out of "
                                             "date.")
                     .toStdString());
    }
    return written;
}

}  // namespace settings
