/*
 * Keeps a mutex-guarded queue of functions that any thread can fill and Drain empties and runs.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(Mutex());
    Queue().push_back(std::move(fn));
}

int MainThread::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(Mutex());
        // Taking the whole batch lets the functions run without the lock, so one that calls Post
        // does not deadlock on the non-recursive mutex.
        work.swap(Queue());
    }
    for (auto& fn : work) fn();
    return static_cast<int>(work.size());
}

bool MainThread::HasPending() {
    std::lock_guard lock(Mutex());
    return !Queue().empty();
}

}  // namespace engine
