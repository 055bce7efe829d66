/*
 * Keeps the running tweens, advances them once per tween phase and implements the handles that
 * configure them. The running list owns each top-level state while a Tween only refers to it
 * weakly, so a handle may outlive its tween. A tween put in a sequence leaves the list and is then
 * owned and driven by its parent. Ended states are removed only after the loop in Run, which lets
 * callbacks start, kill or complete tweens meanwhile.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/tween/tween_state.h"

namespace platform {
namespace {

struct Tweens final : Module {
    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        const float delta = Time::Delta(), realDelta = Time::RealDelta();
        // Those that a callback adds begin in the next frame.
        for (std::size_t i = 0, count = running.size(); i < count; ++i) {
            // This refers to the state and not to its slot in the list, so it stays valid when a
            // callback adds a tween and the list reallocates.
            TweenState& state = *running[i];
            if (state.isInSequence) continue;
            // This catches a tween whose owner or target has ended, so that its children end too.
            // Seek then returns at once.
            if (!state.IsAlive()) state.Kill();
            state.Seek(state.elapsed += state.isRealTime ? realDelta : delta);
        }
        std::erase_if(running, [](const auto& state) { return state->isKilled || state->isInSequence; });
    }

    std::vector<std::shared_ptr<TweenState>> running;
};

std::shared_ptr<TweenState> NewTween(const Owner* owner) {
    if (!owner) Fatal("a tween needs an owner");
    auto state = std::make_shared<TweenState>();
    state->owner = owner->Life();
    return Use<Tweens>().running.emplace_back(state);
}

// Nearly every call on a handle passes through here. The lock keeps the state in existence during
// the change, even if a callback run by it ends the tween.
template <class Change>
Tween Changed(const std::weak_ptr<TweenState>& handle, Change change) {
    const auto state = handle.lock();
    if (state && state->IsAlive()) change(*state);
    return Tween(state);
}

// Returns handles rather than walking the list for the caller, because an onKill callback may add
// to the list. Children are left out; they end with their sequence.
std::vector<Tween> TweensOf(const Owner* owner) {
    std::vector<Tween> found;
    for (const auto& state : Use<Tweens>().running) {
        if (!owner || state->isInSequence) continue;
        if (state->owner == owner->Life() || state->target == owner->Life()) found.emplace_back(state);
    }
    return found;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return Changed(_state, [&](TweenState& state) {
        state.ease = ease;
        // Show prefers a curve to the ease, so an old curve would hide the new choice.
        state.curve.reset();
    });
}

Tween Tween::SetEase(Curve curve) const {
    return Changed(_state, [&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Changed(_state, [&](TweenState& state) {
        state.delay = std::max(0.0F, seconds);
        if (seconds > 0) state.Postpone();
    });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Changed(_state, [&](TweenState& state) {
        // Any negative count means endless, and 0 becomes a single pass.
        state.loops = count < 0 ? Forever : std::max(count, 1);
        state.loopType = type;
    });
}

Tween Tween::RealTime(bool isRealTime) const {
    return Changed(_state, [&](TweenState& state) { state.isRealTime = isRealTime; });
}

Tween Tween::SetTarget(const Owner* target) const {
    return Changed(_state, [&](TweenState& state) { state.target = target ? target->Life() : Lifetime(); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return Changed(_state, [&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Changed(_state, [&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return Changed(_state, [&](TweenState& state) { state.onKill = std::move(callback); });
}

// The child's length is measured now, so its delay and loops must be set before it is added; later
// changes do not lengthen the sequence.
Tween Tween::Insert(float atSeconds, const Tween& child) const {
    return Changed(_state, [&](TweenState& sequence) {
        const auto added = child._state.lock();
        if (!added) return;
        added->isInSequence = true;
        added->Postpone();
        // Stopping at the first later start keeps the list sorted, and children with equal starts
        // in the order they were added.
        const auto later = std::find_if(sequence.children.begin(), sequence.children.end(),
                                        [&](const TweenState::Child& other) { return other.at > atSeconds; });
        sequence.children.insert(later, {atSeconds, added});
        sequence.duration = std::max(sequence.duration, atSeconds + added->Length());
    });
}

// The empty interval moves the append point to the present end, where Join then puts the child.
// After children of 1 and 0.5 seconds the point is 1 and the duration 1.5; a Join starts at 1,
// another Append at 1.5.
Tween Tween::Append(const Tween& child) const {
    return AppendInterval(0).Join(child);
}

Tween Tween::Join(const Tween& child) const {
    return Changed(_state, [&](TweenState& sequence) { Insert(static_cast<float>(sequence.lastAppendedAt), child); });
}

Tween Tween::AppendInterval(float seconds) const {
    return Changed(_state, [&](TweenState& sequence) {
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += std::max(0.0F, seconds);
    });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return Changed(_state, [&](TweenState& sequence) {
        // An empty state of duration 0 completes as soon as the sequence reaches it. It never
        // enters the running list, so only the sequence keeps it.
        const auto call = std::make_shared<TweenState>();
        call->owner = sequence.owner;
        call->onComplete = std::move(callback);
        Append(Tween(call));
    });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsAlive() && !state->isComplete;
}

void Tween::Kill() const {
    Changed(_state, [](TweenState& state) { state.Kill(); });
}

void Tween::Complete() const {
    Changed(_state, [](TweenState& state) { state.loops == Forever ? state.Kill() : state.Seek(state.Length()); });
}

Tween detail::StartTween(const Owner* owner, float duration, std::function<std::function<void(float)>()> begin) {
    const auto state = NewTween(owner);
    state->duration = std::max(0.0F, duration);
    state->begin = std::move(begin);
    // Later Seek calls skip apply because of the flag, and only run the callbacks. Postpone undoes
    // this if the tween gets a delay or joins a sequence.
    if (state->duration == 0) {
        state->isAppliedEarly = true;
        state->apply = state->begin();
        state->apply(1);
    }
    return Tween(state);
}

// The eased progress of a sequence is the clock of its children, so the default OutQuad would
// distort their timing.
Tween Sequence(const Owner* owner) {
    return Tween(NewTween(owner)).SetEase(Ease::Linear);
}

Tween DelayedCall(const Owner* owner, float seconds, std::function<void()> callback) {
    return Sequence(owner).AppendInterval(seconds).OnComplete(std::move(callback));
}

void KillTweens(const Owner* ownerOrTarget) {
    for (const Tween& tween : TweensOf(ownerOrTarget)) tween.Kill();
}

void KillAllTweens() {
    // Walks a copy, since onKill may start a tween and so change the list.
    for (const auto& state : std::vector(Use<Tweens>().running)) state->Kill();
}

}  // namespace platform
