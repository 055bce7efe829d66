#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace synth {
struct Recipe;
}

/// Synthesises clips on threads of its own, so that neither start-up nor a frame waits for one.
class ClipWorkshop {
public:
    struct Order {
        const synth::Recipe* recipe = nullptr;
        int variant = 0;
        auto operator<=>(const Order&) const = default;
    };
    struct Clip {
        Order order;
        /// Left and right in turn.
        std::vector<std::int16_t> samples;
    };

    ClipWorkshop();

    /// The recipe must outlive the workshop.
    void Add(Order order);
    /// Moves an order that is still waiting to the front.
    void Hurry(Order order);
    std::vector<Clip> TakeFinished();
    void WaitUntilIdle();

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Order> _waiting;
    std::vector<Clip> _finished;
    int _busy = 0;
    std::vector<std::jthread> _workers;
};

}  // namespace platform
