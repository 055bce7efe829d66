#pragma once

// A routine is a coroutine that a component runs: `StartRoutine(Blink(3))`. It runs at once up to its first wait and
// ends with that component, or when its object is deactivated. It takes its arguments by value and is never a
// capturing lambda.
//
// It can wait for: NextFrame(), Seconds(s), RealSeconds(s), Until(f), While(f), a LoadHandle, a RoutineHandle, or
// another Routine, which then runs nested and stops along with it. A nested routine that is a method of some other
// Owner ends when that one is destroyed, and the routine awaiting it goes on.

#include <coroutine>
#include <functional>
#include <memory>

#include "platform/core/owner.h"
#include "platform/scene/load_handle.h"

namespace platform {

class Routine;
class RoutineTask;

/// Follows a started routine. A default-made one has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine stopped from within itself runs on to its next wait; whatever awaited it there does not go on.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> _task;
};

struct Wait {
    enum class Kind { Frame, GameTime, RealTime, Condition };
    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}
/// Both last at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
/// Asked once a frame, also at time scale 0. Does not wait at all when it already holds.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
            requires std::is_base_of_v<Owner, std::remove_cvref_t<Self>>
        explicit promise_type(Self& owner, Args&...) : self(owner.Life()) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine nested);
        std::suspend_always await_transform(const LoadHandle& load);
        std::suspend_always await_transform(const RoutineHandle& other);

        RoutineTask* task = nullptr;
        Lifetime self;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(other.Release()) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    Frame Release() { return std::exchange(_frame, nullptr); }

private:
    explicit Routine(Frame frame) : _frame(frame) {}
    Frame _frame;
};

}  // namespace platform
