/*
 * Three threads share one queue under a mutex: Add appends a task and wakes a thread, and Work
 * takes tasks from the front.
 */
#include "platform/core/workers.h"

namespace platform {
namespace {

constexpr int ThreadCount = 3;

}  // namespace

Workers::Workers() {
    for (int i = 0; i < ThreadCount; ++i) _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void Workers::Add(std::packaged_task<void()> task) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(task));
    _added.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(_mutex);
        _added.wait(lock, stop, [this] { return !_waiting.empty(); });
        // A stop ends this thread even when tasks are still queued.
        if (stop.stop_requested()) return;
        std::packaged_task<void()> task = std::move(_waiting.front());
        _waiting.pop_front();
        // Unlocked first, so other threads can add and take tasks while this one runs.
        lock.unlock();
        task();
    }
}

}  // namespace platform
