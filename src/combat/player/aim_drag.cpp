#include "combat/player/aim_drag.h"

#include "platform/ui/geometry.h"

namespace game::player {

Vec2 ClampInsideBand(Vec2 finger) {
    return glm::clamp(finger, Vec2(EdgeBand), ScreenSize - EdgeBand);
}

float ReferenceFrames() {
    return Time::RealDelta() > 0 ? Time::RealDelta() * ReferenceFrameRate : 1;
}

Vec2 LimitEdgeStep(Vec2 step) {
    return Length(step) > MaxEdgeStep ? Normalized(step) * MaxEdgeStep : step;
}

void TurnWithinLimits(Object& pivot, Vec2 degrees, Vec3 centre, Vec2 limits) {
    const Vec3 angles = pivot.LocalEulerAngles();
    // A blend takes the short way round, so a step of more than half a turn, as a quick flick in slowed time asks
    // for, would turn the view against the finger: such a step is blended as that many shorter ones.
    const float pieces = std::max(1.0F, std::ceil(std::max(std::abs(degrees.x), std::abs(degrees.y)) / 90));
    const Vec2 piece = degrees / pieces;
    const Quat wanted = Euler(angles.x + piece.y, angles.y + piece.x, 0);
    pivot.SetLocalRotation(Slerp(pivot.LocalRotation(), wanted, Time::Delta() * AimResponse * pieces));

    const Vec3 flatCentre{centre.x, 0, centre.z};
    const Vec3 forward = pivot.Forward();
    Vec3 limited{forward.x, 0, forward.z};
    const float yaw = SignedAngle(flatCentre, limited, WorldUp);
    if (std::abs(yaw) > limits.x) limited = AngleAxis(std::copysign(limits.x, yaw), WorldUp) * flatCentre;
    limited.y = Clamp(forward.y, centre.y - limits.y / 180, centre.y + limits.y / 180);
    pivot.SetForward(limited);
}

}  // namespace game::player
