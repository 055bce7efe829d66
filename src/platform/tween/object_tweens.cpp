/*
 * Builds tweens that move, turn and scale an Object by binding its getter and setter to the
 * general tween calls. TweenPose serves those that run to a given end value, TweenAround those
 * whose pose is worked out from the value at the start. Both make the object the target, and their
 * closures depend on that: they hold a bare pointer, which is no longer used once the target has
 * ended.
 */
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace platform {
namespace {

template <class T>
Tween TweenPose(const Owner* owner, Object& object, T (Object::*get)() const, void (Object::*set)(T), T to,
                float duration) {
    Object* target = &object;
    return TweenTo(
               owner, [target, get] { return (target->*get)(); }, [target, set](T value) { (target->*set)(value); }, to,
               duration)
        .SetTarget(target);
}

/// `pose` is given the value that the object had at the start, and the progress.
template <class T, class Pose>
Tween TweenAround(const Owner* owner, Object& object, T (Object::*get)() const, void (Object::*set)(T), float duration,
                  const Pose& pose) {
    Object* target = &object;
    // The rest value is read when the tween begins, so a delayed one starts from where the object
    // is by then. This happens once, so all passes of a loop share the same rest.
    const auto begin = [=]() -> std::function<void(float)> {
        return [=, rest = (target->*get)()](float t) { (target->*set)(pose(rest, t)); };
    };
    return detail::StartTween(owner, duration, begin).SetTarget(target);
}

/// A path through random points that shrinks from 1 to nothing. It takes no draws from the game's random source.
auto Jitter(float duration, int vibrato) {
    // Two swings at least, so that a point lies between the resting ends. Half a second at vibrato
    // 10 gives 5 swings: points 1 to 4 have the lengths 1, 0.8, 0.6 and 0.4, and points 0 and 5
    // are zero.
    const int swings = std::max(2, RoundToInt(duration * static_cast<float>(vibrato)));
    // Points are drawn anew from the seed at each call, so the same t gives the same offset, even
    // when a sequence runs back. The shift leaves room to add an index without reaching the next
    // frame's seeds.
    return [swings, seed = static_cast<std::uint64_t>(Time::Frame()) << 16](float t) {
        const auto point = [&](int index) {
            if (index <= 0 || index >= swings) return Vec3(0);
            return Random(seed + index).OnUnitSphere() *
                   (1 - static_cast<float>(index - 1) / static_cast<float>(swings));
        };
        const float position = t * static_cast<float>(swings);
        const int index = FloorToInt(position);
        return Mix(point(index), point(index + 1), Eased(Ease::InOutSine, position - static_cast<float>(index)));
    };
}

}  // namespace

Tween TweenMove(const Owner* owner, Object& object, Vec3 to, float duration) {
    return TweenPose(owner, object, &Object::Position, &Object::SetPosition, to, duration);
}

Tween TweenLocalMove(const Owner* owner, Object& object, Vec3 to, float duration) {
    return TweenPose(owner, object, &Object::LocalPosition, &Object::SetLocalPosition, to, duration);
}

Tween TweenScale(const Owner* owner, Object& object, Vec3 to, float duration) {
    return TweenPose<Vec3>(owner, object, &Object::LocalScale, &Object::SetLocalScale, to, duration);
}

Tween TweenScale(const Owner* owner, Object& object, float to, float duration) {
    return TweenScale(owner, object, Vec3(to), duration);
}

Tween TweenRotate(const Owner* owner, Object& object, Quat to, float duration) {
    return TweenPose(owner, object, &Object::Rotation, &Object::SetRotation, to, duration);
}

Tween TweenLocalRotate(const Owner* owner, Object& object, Quat to, float duration) {
    return TweenPose(owner, object, &Object::LocalRotation, &Object::SetLocalRotation, to, duration);
}

// The angles are scaled before they become a quaternion, so 720 degrees shows two turns; mixing
// two quaternions would show none.
Tween TweenSpin(const Owner* owner, Object& object, Vec3 degrees, float duration) {
    return TweenAround(owner, object, &Object::LocalRotation, &Object::SetLocalRotation, duration,
                       [degrees](Quat rest, float t) { return rest * Euler(degrees * t); });
}

Tween TweenShakeScale(const Owner* owner, Object& object, Vec3 strength, float duration, int vibrato) {
    const auto pose = [strength, jitter = Jitter(duration, vibrato)](Vec3 rest, float t) {
        return rest + jitter(t) * strength;
    };
    // Jitter eases between its points itself; the default OutQuad would crowd the swings at the
    // start.
    return TweenAround<Vec3>(owner, object, &Object::LocalScale, &Object::SetLocalScale, duration, pose)
        .SetEase(Ease::Linear);
}

Tween TweenPunchScale(const Owner* owner, Object& object, Vec3 amount, float duration, int vibrato) {
    // A whole number of half waves brings the sine back to zero at t = 1.
    const float swings = std::max(1.0F, std::round(duration * static_cast<float>(vibrato) / 2));
    const auto pose = [amount, swings](Vec3 rest, float t) {
        // The fade is 1 at the first peak and is capped at 1 before it. With 2 swings the peak at
        // t = 0.25 has the full amount, and the one at 0.75 goes a third as far the other way.
        const float fade = (1 - t) / (1 - 0.5F / swings);
        return rest + amount * (std::sin(t * swings * Pi) * std::min(fade, 1.0F));
    };
    return TweenAround<Vec3>(owner, object, &Object::LocalScale, &Object::SetLocalScale, duration, pose)
        .SetEase(Ease::Linear);
}

}  // namespace platform
