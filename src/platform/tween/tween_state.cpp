/*
 * Works out what a tween shows at a given time. Seek turns time into a pass and a progress, Show
 * eases the progress, and the result goes to apply or, as a time, to the children, which Seek in
 * turn. Callbacks may kill or complete the tween in the middle of this, so its state is checked
 * again after them.
 */
#include "platform/tween/tween_state.h"

namespace platform {
namespace {

/// Sums of frame times and of durations are rounded.
constexpr double EndTolerance = 1e-6;

}  // namespace

void TweenState::Call(const std::function<void()>& callback) const {
    // The copy lets a callback replace itself.
    if (callback && IsAlive()) std::function<void()>{callback}();
}

void TweenState::Seek(double time) {
    if (isComplete || !IsAlive() || time + EndTolerance < delay) return;
    if (!std::exchange(isStarted, true) && begin && !apply) apply = begin();

    // With delay 1, duration 2 and 3 loops the length is 7; time 4 gives 1.5 passes, so pass 1 at
    // progress 0.5. At the end the last pass is shown at 1, not a fourth at 0.
    const bool isOver = loops != Tween::Forever && time + EndTolerance >= Length();
    const double passes = duration > 0 ? std::max(0.0, time - delay) / duration : 0;
    const int pass = isOver ? loops - 1 : TruncateToInt(passes);
    // Children must reach the end of the pass being left, or a long frame would skip their last
    // values and callbacks.
    if (pass > _pass && !children.empty()) {
        Show(_pass, 1);
        if (loopType == LoopType::Restart) Rewind();
    }
    _pass = pass;
    Show(pass, isOver ? 1 : passes - pass);
    Call(onUpdate);

    if (!isOver || isComplete) return;
    isComplete = true;
    Call(onComplete);
    if (!isInSequence) Kill();
}

void TweenState::Show(int pass, double progress) {
    if (loopType == LoopType::Yoyo && pass % 2 == 1) progress = 1 - progress;
    const auto linear = static_cast<float>(progress);
    const float eased = curve ? curve->Evaluate(linear) : Eased(ease, linear);
    if (apply && !isAppliedEarly && IsAlive()) apply(eased);
    if (!children.empty()) SeekChildren(eased * duration);
}

void TweenState::SeekChildren(double time) {
    const double before = std::exchange(_childTime, time);
    if (time >= before) {
        for (std::size_t i = 0; i < children.size() && IsAlive(); ++i) children[i].state->Seek(time - children[i].at);
        return;
    }
    // Going back, the earliest child that moves a value must have the last word. Callbacks run only going forward.
    for (auto child = children.rbegin(); child != children.rend() && IsAlive(); ++child) {
        TweenState& state = *child->state;
        // Skips children not yet reached and those still over at the new time. A child at 1 of
        // length 1 is reopened on going from 3 to 1.5, but not to 2.5.
        if (!state.isStarted || child->at > before || child->at + state.Length() <= time) continue;
        state.isComplete = false;
        // Seek ignores times before the delay, so the clamp is what brings the child back to its
        // start value.
        if (state.duration > 0) state.Seek(std::max(time - child->at, state.delay));
    }
}

void TweenState::Rewind() {
    for (auto child = children.rbegin(); child != children.rend(); ++child) child->state->Rewind();
    if (apply && IsAlive()) apply(0);
    isComplete = false;
    _pass = 0;
    _childTime = 0;
}

void TweenState::Kill() {
    if (std::exchange(isKilled, true)) return;
    for (const Child& child : children) child.state->Kill();
    // IsAlive is already false here, so the owner alone is asked: onKill still runs when only the
    // target has ended.
    if (onKill && owner.IsAlive()) std::exchange(onKill, nullptr)();
}

// Applying 0 restores the start value. Dropping apply makes Seek call begin again, which reads a
// fresh start value when the tween is due.
void TweenState::Postpone() {
    if (std::exchange(isAppliedEarly, false) && IsAlive()) std::exchange(apply, nullptr)(0);
}

}  // namespace platform
