#include "results/Waiting.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <thread>

namespace results {

namespace {

// How often the waiting loop looks whether the work is done: far below what a player notices,
// and a record-file call without a lock held elsewhere takes well under a millisecond anyway.
constexpr int kLookMs = 5;

}  // namespace

void RunWhileWaiting(const std::function<void()>& work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread()) {
        work();
        return;
    }
    // The worker only sets a flag; the loop looks at it a few times a millisecond's worth and
    // ends itself. Nothing of Qt's crosses the threads, so the hand-over is one the sanitizers
    // can see (an atomic flag, then the join).
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done.store(true, std::memory_order_release);
    });
    QEventLoop loop;
    QTimer look;
    look.setInterval(kLookMs);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done.load(std::memory_order_acquire))
            loop.quit();
    });
    look.start();
    if (!done.load(std::memory_order_acquire))
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    // What the player did meanwhile is delivered now, before whatever comes next (a dialog)
    // could block it: a close or Exit asked for during the wait would otherwise reach a window
    // that a modal dialog blocks, and be lost.
    QCoreApplication::processEvents();
}

}  // namespace results
