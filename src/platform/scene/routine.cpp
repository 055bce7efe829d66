/*
 * Drives coroutines in slices, one stack of frames per task. A co_await inside a routine reaches
 * await_transform, which records a wait or pushes a nested frame on the task and then suspends.
 * Resume picks up from there: the last frame in the stack is the one that runs, and each frame
 * below it awaits the one above.
 */
#include "platform/core/time.h"
#include "platform/scene/routine_task.h"

namespace platform {
namespace {

/// Thirty frames of 1/60 s must count as half a second although their sum is rounded.
constexpr double DeadlineTolerance = 1e-6;

}  // namespace

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock()) task->Stop();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    task->Await(std::move(wait));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine nested) {
    task->Nest(std::move(nested));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const LoadHandle& load) {
    // The handle is captured by copy because the condition is kept in the task and asked again on
    // later frames.
    return await_transform(Until([load] { return load.IsDone(); }));
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

void RoutineTask::Nest(Routine routine) {
    _frames.emplace_back(routine.Release()).promise().task = this;
}

void RoutineTask::Await(Wait wait) {
    _wait = std::move(wait);
    _isWaiting = true;
    _waitFrame = Time::Frame();
    _deadline = (_wait.kind == Wait::Kind::RealTime ? Time::PreciseRealNow() : Time::PreciseNow()) + _wait.seconds;
}

bool RoutineTask::IsWaitOver() {
    if (!_isWaiting) return true;
    if (_wait.kind == Wait::Kind::Condition) return _wait.condition();
    // Holds NextFrame and Seconds(0) back until the next frame, since their deadline has already
    // passed. Conditions are answered above, so one that already holds goes on at once.
    if (Time::Frame() == _waitFrame) return false;
    const double now = _wait.kind == Wait::Kind::RealTime ? Time::PreciseRealNow() : Time::PreciseNow();
    return now + DeadlineTolerance >= _deadline;
}

void RoutineTask::Unwind(std::size_t framesKept) {
    _wait = {};
    _isWaiting = false;
    while (_frames.size() > framesKept) {
        // Taken off the stack before it is destroyed: destructors of the routine's locals run
        // here, and one that calls Stop must not find this frame again.
        const Routine::Frame frame = _frames.back();
        _frames.pop_back();
        frame.destroy();
    }
}

void RoutineTask::DropOrphans() {
    for (std::size_t i = 0; i < _frames.size(); ++i) {
        const Lifetime& self = _frames[i].promise().self;
        // Everything nested in the orphan goes with it. With frames A, B, C and the owner of B
        // gone, Unwind(1) leaves A with no wait, so A goes on in the same pass.
        if (self.IsSet() && !self.IsAlive()) return Unwind(i);
    }
}

void RoutineTask::Stop() {
    _isStopped = true;
    // A coroutine must not be destroyed while it runs, so a stop from within is left to the end of
    // Resume.
    if (!_isExecuting) Unwind(0);
}

void RoutineTask::Resume() {
    _isExecuting = true;
    // A loop instead of frames resuming each other: the stack stays flat, and a stop is seen at every hand-over.
    while (true) {
        DropOrphans();
        if (!IsRunning() || !IsWaitOver() || _isStopped) break;
        // Cleared before the frame runs, because the frame may set a new wait. If it nests a
        // routine instead, the flag stays false and the next pass starts that routine at once.
        _isWaiting = false;
        const Routine::Frame frame = _frames.back();
        frame.resume();
        if (frame.done()) Unwind(_frames.size() - 1);
    }
    _isExecuting = false;
    if (_isStopped) Unwind(0);
}

std::shared_ptr<RoutineTask> Routines::Add(Routine routine) {
    return _tasks.emplace_back(std::make_shared<RoutineTask>(std::move(routine)));
}

void Routines::ResumeAll() {
    // The count is fixed beforehand, so routines added during the pass are not resumed by it.
    // Indexing stays valid when Add makes the vector grow.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) _tasks[i]->Resume();
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace platform
