// Linked into the test programs of a ThreadSanitizer build only (preset tsan).
//
// Qt is not built with ThreadSanitizer, so the lock with which a QThreadPool hands a task to its
// thread, and hands the finished task back to waitForDone() and the pool's destructor, is
// invisible to it: every access of the game's worker to what the GUI thread gave it would be
// reported as a race. These definitions stand in front of Qt's own (a definition in the program
// takes precedence over the library's for the program's calls), tell ThreadSanitizer of that
// ordering, and call Qt's. They add no ordering that the pool's lock does not give: a task runs
// after everything its thread did before start(), and waitForDone() and the destructor return
// after the tasks they waited for. Races between the GUI thread and a running task are still
// reported.
#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

class QThreadPool;
class QRunnable;

namespace {

char g_poolLock;  // stands for the pool's lock

void* Qt(const char* symbol) {
    void* f = dlsym(RTLD_NEXT, symbol);
    if (!f) {
        std::fprintf(stderr, "TsanQtThreadPool: %s not found in Qt\n", symbol);
        std::abort();
    }
    return f;
}

}  // namespace

// QThreadPool::start(std::function<void()>, int): the task is made into Qt's runnable here,
// before the release, so that the runnable too is handed over; then it is queued as Qt queues it.
extern "C" void _ZN11QThreadPool5startESt8functionIFvvEEi(QThreadPool* pool,
                                                          std::function<void()>* task,
                                                          int priority) {
    using Create = QRunnable* (*)(std::function<void()>*);
    using Start = void (*)(QThreadPool*, QRunnable*, int);
    static const auto create =
        reinterpret_cast<Create>(Qt("_ZN9QRunnable6createESt8functionIFvvEE"));
    static const auto start = reinterpret_cast<Start>(Qt("_ZN11QThreadPool5startEP9QRunnablei"));
    // The wrapper holds nothing but a pointer, so std::function keeps it inside itself: the
    // pool's thread reads nothing of it before the acquire.
    auto* run = new std::function<void()>(std::move(*task));
    std::function<void()> told = [run] {
        __tsan_acquire(&g_poolLock);
        (*run)();
        delete run;
        __tsan_release(&g_poolLock);
    };
    QRunnable* runnable = create(&told);
    __tsan_release(&g_poolLock);
    start(pool, runnable, priority);
}

// bool QThreadPool::waitForDone(int)
extern "C" bool _ZN11QThreadPool11waitForDoneEi(QThreadPool* pool, int ms) {
    using Wait = bool (*)(QThreadPool*, int);
    static const auto wait = reinterpret_cast<Wait>(Qt("_ZN11QThreadPool11waitForDoneEi"));
    const bool done = wait(pool, ms);
    __tsan_acquire(&g_poolLock);
    return done;
}

// QThreadPool::~QThreadPool() (it waits for every task)
extern "C" void _ZN11QThreadPoolD1Ev(QThreadPool* pool) {
    using Destroy = void (*)(QThreadPool*);
    static const auto destroy = reinterpret_cast<Destroy>(Qt("_ZN11QThreadPoolD1Ev"));
    destroy(pool);
    __tsan_acquire(&g_poolLock);
}
