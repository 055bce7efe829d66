/*
 * Works out the scalar, vector and rotation arithmetic behind the inline helpers. The conversions
 * to int end in TruncateToInt, which holds the range and NaN rules. The rotation builders pass
 * their directions through Normalized first, so a vector too short to point anywhere arrives as
 * exact zero and can be tested for.
 */
#include "platform/core/maths.h"

#include <climits>
#include <cmath>

namespace platform {
namespace {

constexpr float ShortestLength = 1e-5F;

}  // namespace

Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
Quat Mix(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero distance counts when maxStep is negative: without it the scale would
    // divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length) {
    // Floor, unlike fmod, wraps negatives upwards: -30 with length 360 gives -30 + 360 = 330.
    // Rounding can carry a tiny negative value to `length` itself, so the result may equal it.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

double Repeat(double value, double length) {
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20. A half turn either way gives 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int TruncateToInt(double value) {
    // Casting NaN or a value outside int is undefined, so both are dealt with before the cast.
    // Double holds both ends of int exactly, which float does not.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, INT_MIN, INT_MAX));
}
int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}
int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}
int SaturatingAdd(int a, int b) {
    return TruncateToInt(static_cast<double>(a) + b);
}

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > ShortestLength ? v / length : Vec3(0);
}

float Angle(Vec3 a, Vec3 b) {
    const float sine = Length(Cross(a, b)), cosine = Dot(a, b);
    // Both terms carry the product of the two lengths, so the inputs need not be unit vectors, and
    // small angles stay more exact than with acos.
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RadiansToDegrees;
}

float Angle(Quat a, Quat b) {
    const Quat between = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // so the result is 0 to 180.
    return 2 * std::atan2(Length(Vec3(between.x, between.y, between.z)), std::abs(between.w)) * RadiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 unitNormal) {
    return v - unitNormal * Dot(v, unitNormal);
}

Quat Euler(Vec3 degrees) {
    const Vec3 half = degrees * (DegreesToRadians / 2);
    const Vec3 s = glm::sin(half), c = glm::cos(half);
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The horizontal length of the forward axis, which nears zero as the pitch nears straight up
    // or down and leaves yaw nothing to be measured from.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 angles(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 1e-4F) {
        angles.y = std::atan2(axes[2].x, axes[2].z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const float degrees = angles[axis] * RadiansToDegrees;
        // Rounding noise just below zero becomes a small positive angle instead of nearly 360,
        // while -90 becomes 270.
        angles[axis] = degrees < -1e-3F ? degrees + 360 : std::abs(degrees);
    }
    return angles;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? NoRotation : glm::angleAxis(degrees * DegreesToRadians, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return NoRotation;
    const Vec3 right = Normalized(Cross(up, forward));
    // With `up` zero or parallel to `forward` there is no right axis, so roll is left to the
    // shortest turn.
    if (right == Vec3(0)) return FromToRotation(WorldForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    // For opposite directions the formula below nears a zero quaternion, so this makes a half turn
    // about a perpendicular axis, crossing with WorldRight when `from` is nearly vertical.
    if (Dot(from, to) < -0.999999F) return AngleAxis(180, Cross(from, std::abs(from.y) < 0.9F ? WorldUp : WorldRight));
    // 1 + cosine and the cross product stand in the ratio of the half angle's cosine and sine, so
    // normalizing is enough: at 90 degrees w is 1 / sqrt(2), the cosine of 45.
    return glm::normalize(Quat(1 + Dot(from, to), Cross(from, to)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Mix(from, to, maxDegrees / angle);
}

}  // namespace platform
