// The record files are used off the GUI thread: another program may keep one locked for a
// while, and the window must keep painting meanwhile.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace results {

// Runs `work` on a thread of its own and returns when it is done. Meanwhile the calling thread
// (the GUI thread) runs its event loop without user input: windows paint and timers tick,
// while clicks, keys and the close box wait in the window system's queue until the work is
// done, and are delivered then, before the caller goes on (a dialog it opens next would block
// a close meant for the main window). Without an application, or off the GUI thread, the work
// simply runs here.
void RunWhileWaiting(const std::function<void()>& work);

// The same for work that gives an answer.
template <typename Work>
std::invoke_result_t<Work&> WhileWaiting(Work&& work) {
    std::optional<std::invoke_result_t<Work&>> answer;
    RunWhileWaiting([&] { answer.emplace(work()); });
    return std::move(*answer);
}

}  // namespace results
