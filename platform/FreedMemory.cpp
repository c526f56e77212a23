/*
 * A static flag folds repeated requests into one zero-delay timer, whose callback trims the heap
 * under glibc.
 */
#include "platform/FreedMemory.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void ReleaseFreedMemoryLater() {
    static bool pending = false;
    // Without an application object the flag stays clear, so a later call can still schedule.
    if (pending || QCoreApplication::instance() == nullptr) {
        return;
    }
    pending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        pending = false;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    });
}

}  // namespace platform
