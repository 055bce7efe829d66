#pragma once

#include <optional>
#include <vector>

#include "platform/tween/tween.h"

namespace platform {

/// A value tween, or a sequence of child tweens. Internal to the platform.
struct TweenState {
    struct Child {
        double at = 0;
        std::shared_ptr<TweenState> state;
    };

    bool IsAlive() const { return !isKilled && owner.IsAlive() && (!target.IsSet() || target.IsAlive()); }
    /// With its delay and all its passes; one pass if it never ends.
    double Length() const { return delay + duration * std::max(loops, 1); }
    /// Shows the moment `time` after its creation, and completes it once that is its end.
    void Seek(double time);
    void Kill();
    /// Takes back what a tween of duration 0 applied on creation, now that it turns out to be due later.
    void Postpone();

    Lifetime owner, target;
    double duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    std::function<void()> onUpdate, onComplete, onKill;
    bool isRealTime = false, isStarted = false, isComplete = false, isKilled = false;
    bool isAppliedEarly = false, isInSequence = false;

    /// Sorted by start.
    std::vector<Child> children;
    double lastAppendedAt = 0;

private:
    void Show(int pass, double progress);
    void SeekChildren(double time);
    void Rewind();
    void Call(const std::function<void()>& callback) const;

    int _pass = 0;
    double _childTime = 0;
};

}  // namespace platform
