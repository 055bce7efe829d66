/*
 * Works out each ornament's state from the real time clock whenever it is drawn. Shine keeps only
 * its starting time and paints the object's image again as a band of light; Spin and Pulse keep no
 * state and change the appearance, so those with equal settings move in step.
 */
#include "platform/ui/effects.h"

#include "platform/core/time.h"
#include "platform/ui/draw/painter.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

/// How far through a turn something is that takes `period` seconds for one.
float Turned(double period) {
    // The remainder is taken in double, because a float could not follow a large clock time
    // smoothly.
    return static_cast<float>(std::fmod(Time::PreciseRealNow() / period, 1.0)) * 2 * Pi;
}

}  // namespace

REGISTER_COMPONENT(Shine);
REGISTER_COMPONENT(Spin);
REGISTER_COMPONENT(Pulse);

void Shine::Describe(Fields& fields) {
    fields.Add("play", _playAtStart);
    fields.Add("loop", _loop);
    fields.Add("duration", _duration);
    fields.Add("pause", _pause);
    fields.Add("strength", _strength);
}

void Shine::OnCreate() {
    if (_playAtStart) Play();
}

void Shine::Play() {
    _startedAt = Time::PreciseRealNow();
}

bool Shine::IsPlaying() const {
    return _startedAt && (_loop || Time::PreciseRealNow() - *_startedAt < _duration);
}

void Shine::Paint(Painter& painter) const {
    const Image* image = IsPlaying() ? Get<Image>() : nullptr;
    if (!_startedAt || !image || !image->IsEnabled()) return;
    // In double: a looping gleam may have begun days ago.
    const float progress =
        static_cast<float>(Repeat(Time::PreciseRealNow() - *_startedAt, double{_duration} + _pause)) / _duration;
    // This is the pause: with 0.7 and 1.6 seconds a cycle lasts 2.3, and 1.15 seconds in, progress
    // is 1.64.
    if (progress >= 1) return;
    const Bounds area = GetRect().LocalBounds();
    const Vec2 way = Normalized(Vec2(1, -0.45F));
    const float halfWidth = Clamp(Length(area.Size()) * 0.16F, 30, 130);
    // Half the rectangle's extent along the way plus half the band, so a sweep starts and ends
    // just outside.
    const float reach = glm::dot(area.Size(), glm::abs(way)) / 2 + halfWidth;
    const Vec2 crest = area.Center() + way * Mix(-reach, reach, progress);
    // Light rises to the crest and falls after it, which one linear ramp cannot do. Each half has
    // depth 1 at the crest and 0 at its outer edge.
    for (const Vec2 outwards : {way, -way}) {
        const Painter::HalfPlane ramp{crest + outwards * halfWidth, -outwards / halfWidth};
        painter.cuts = {{crest, outwards}, ramp};
        painter.gleam = {ramp, _strength};
        image->Paint(painter);
    }
    painter.cuts.clear();
    painter.gleam.reset();
}

void Spin::Describe(Fields& fields) {
    fields.Add("speed", _speed);
}

void Spin::Affect(Appearance& appearance) const {
    if (_speed == 0) return;
    // A speed of 20 takes 18 seconds a turn. With y up, the minus makes it clockwise.
    const float angle = -Turned(360 / _speed);
    const Vec2 x(std::cos(angle), std::sin(angle));
    appearance.transform = appearance.transform * Affine{x, {-x.y, x.x}};
}

void Pulse::Describe(Fields& fields) {
    fields.Add("scale", _scale);
    fields.Add("move", _move);
    fields.Add("alpha", _alpha);
    fields.Add("period", _period);
}

void Pulse::Affect(Appearance& appearance) const {
    if (_period <= 0) return;
    // Goes from 0 to 1 at half the period and back, without a jump.
    const float swell = (1 - std::cos(Turned(_period))) / 2;
    const float scale = Mix(1, _scale, swell);
    appearance.transform = appearance.transform * Affine{{scale, 0}, {0, scale}, _move * swell};
    appearance.tint.a *= Mix(1, _alpha, swell);
}

}  // namespace platform
