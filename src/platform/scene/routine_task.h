#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/routine.h"

namespace platform {

/// One started routine with those nested in it, and what the innermost is waiting for. Internal to the platform.
class RoutineTask {
public:
    explicit RoutineTask(Routine routine) { Nest(std::move(routine)); }
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;
    ~RoutineTask() { Unwind(0); }

    bool IsRunning() const { return !_isStopped && !_frames.empty(); }
    void Stop();
    /// Runs on if its wait is over, up to the next one.
    void Resume();

    void Nest(Routine routine);
    void Await(Wait wait);

private:
    bool IsWaitOver();
    void DropOrphans();
    void Unwind(std::size_t framesKept);

    /// The outermost first.
    std::vector<Routine::Frame> _frames;
    Wait _wait;
    double _deadline = 0;
    std::int64_t _waitFrame = 0;
    bool _isWaiting = false, _isExecuting = false, _isStopped = false;
};

/// Resumes the routines in the order in which they were started.
class Routines final : public Module {
public:
    std::shared_ptr<RoutineTask> Add(Routine routine);
    void ResumeAll();

private:
    std::vector<std::shared_ptr<RoutineTask>> _tasks;
};

}  // namespace platform
