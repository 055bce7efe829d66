#pragma once

// A tween names an owner and ends with it, silently. It starts with the next tween phase, and reads its start value
// then, or after its delay. One of duration 0 applies its end value at once; its callbacks follow in that phase.

#include <functional>
#include <memory>

#include "platform/core/curve.h"
#include "platform/core/maths.h"
#include "platform/core/owner.h"

namespace platform {

class Object;
struct TweenState;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};
float Eased(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

/// A handle; every call on one that has ended, or was default-made, does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state) {}

    /// OutQuad unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// `count` is the number of passes, or Forever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween RealTime(bool isRealTime = true) const;
    /// It also ends with `target`, and KillTweens(target) finds it.
    Tween SetTarget(const Owner* target) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// After it completed or was killed.
    Tween OnKill(std::function<void()> callback) const;

    /// For a sequence only. The child gives up its own clock, and must not loop for ever.
    Tween Append(const Tween& child) const;
    /// Starts together with what was appended last.
    Tween Join(const Tween& child) const;
    Tween Insert(float atSeconds, const Tween& child) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    bool IsActive() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to its end and runs the callbacks on the way; an endless one is only killed.
    void Complete() const;

private:
    std::weak_ptr<TweenState> _state;
};

namespace detail {
/// `begin` is called when the tween starts; what it returns is given the eased progress from then on.
Tween StartTween(const Owner* owner, float duration, std::function<std::function<void(float)>()> begin);
inline int Mix(int a, int b, float t) {
    return TruncateToInt(std::nearbyint(a + (static_cast<double>(b) - a) * t));
}
using platform::Mix;
}  // namespace detail

/// From what `get` returns at the start to `to`. T is int, float, Vec2, Vec3, Quat or Color.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenTo(const Owner* owner, const Get& get, const Set& set, const std::type_identity_t<T>& to, float duration) {
    return detail::StartTween(owner, duration, [get, set, to]() -> std::function<void(float)> {
        return [from = T(get()), set, to](float t) { set(t == 1 ? to : detail::Mix(from, to, t)); };
    });
}

template <class T, class Set>
Tween TweenValue(const Owner* owner, const T& from, const std::type_identity_t<T>& to, float duration, const Set& set) {
    return TweenTo(owner, [from] { return from; }, set, to, duration);
}

Tween Sequence(const Owner* owner);
/// In game time unless RealTime is asked for.
Tween DelayedCall(const Owner* owner, float seconds, std::function<void()> callback);

/// These take `object` as their target.
Tween TweenMove(const Owner* owner, Object& object, Vec3 to, float duration);
Tween TweenLocalMove(const Owner* owner, Object& object, Vec3 to, float duration);
Tween TweenScale(const Owner* owner, Object& object, Vec3 to, float duration);
Tween TweenScale(const Owner* owner, Object& object, float to, float duration);
/// Along the shorter arc.
Tween TweenRotate(const Owner* owner, Object& object, Quat to, float duration);
Tween TweenLocalRotate(const Owner* owner, Object& object, Quat to, float duration);
/// By Euler degrees about its own axes; they may be a full turn or more.
Tween TweenSpin(const Owner* owner, Object& object, Vec3 degrees, float duration);
/// Jitters `vibrato` times a second, fading out, and ends where it began.
Tween TweenShakeScale(const Owner* owner, Object& object, Vec3 strength, float duration, int vibrato = 10);
/// Swings out by `amount` and settles back.
Tween TweenPunchScale(const Owner* owner, Object& object, Vec3 amount, float duration, int vibrato = 10);

/// Those that have it as their owner or their target.
void KillTweens(const Owner* ownerOrTarget);
void KillAllTweens();

}  // namespace platform
