/*
 * Moves a game clock and a real clock forward together and counts the physics steps that fall due.
 * The static readers return what the last Advance stored, and game time not yet turned into steps
 * waits in _unstepped.
 */
#include "platform/core/time.h"

#include <algorithm>

#include "platform/core/maths.h"

namespace platform {
namespace {

/// Beyond this the physics falls behind rather than making a slow frame slower.
constexpr int MostStepsInAFrame = 6;
// Keeps the divisor in Advance and FixedBlend above zero.
constexpr float ShortestStep = 1e-5F;

}  // namespace

float Time::Delta() {
    return Use<Time>()._delta;
}
float Time::RealDelta() {
    return Use<Time>()._realDelta;
}
float Time::Now() {
    return static_cast<float>(PreciseNow());
}
float Time::RealNow() {
    return static_cast<float>(PreciseRealNow());
}
double Time::PreciseNow() {
    return Use<Time>()._now;
}
double Time::PreciseRealNow() {
    return Use<Time>()._realNow;
}
std::int64_t Time::Frame() {
    return Use<Time>()._frame;
}
float Time::Scale() {
    return Use<Time>()._scale;
}
void Time::SetScale(float scale) {
    Use<Time>()._scale = std::max(0.0F, scale);
}
void Time::SetSuspended(bool isSuspended) {
    Use<Time>()._isSuspended = isSuspended;
}
float Time::FixedStep() {
    return Use<Time>()._fixedStep;
}
void Time::SetFixedStep(float seconds) {
    Use<Time>()._fixedStep = std::max(ShortestStep, seconds);
}
float Time::FixedBlend() {
    return Clamp01(static_cast<float>(Use<Time>()._unstepped) / FixedStep());
}

int Time::Advance(float realSeconds) {
    ++_frame;
    _realDelta = realSeconds;
    _delta = _isSuspended ? 0 : realSeconds * _scale;
    _realNow += _realDelta;
    _now += _delta;

    _unstepped += _delta;
    const int due = TruncateToInt(_unstepped / _fixedStep);
    // Takes off all the steps due, even those above the cap, so the excess is dropped and not
    // caught up later. With a step of 0.02, 0.25 unstepped seconds make 12 due: 6 are returned and
    // 0.01 stays.
    _unstepped -= static_cast<double>(due) * _fixedStep;
    return std::min(due, MostStepsInAFrame);
}

}  // namespace platform
