#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/module.h"

namespace platform {

/// Threads for work that would hold up a frame. A job touches nothing of the world, and the game must not depend on
/// when it ends: only the picture may.
class Workers final : public Module {
public:
    Workers();

    /// Jobs begin in this order. Dropping the future does not wait for its job.
    template <class Job>
    auto Begin(Job job) {
        std::packaged_task<std::invoke_result_t<Job>()> task(std::move(job));
        auto result = task.get_future();
        Add(std::packaged_task<void()>(std::move(task)));
        return result;
    }

private:
    void Add(std::packaged_task<void()> task);
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _added;
    std::deque<std::packaged_task<void()>> _waiting;
    std::vector<std::jthread> _threads;
};

template <class T>
bool IsReady(const std::future<T>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace platform
