/*
 * Samples keyed curves and turns a clip's phase into a time, a weighted change of pose and the
 * events passed. Track::Finish must run before a track of several keys is sampled, since it sets
 * the slopes and adds the keys that carry a loop over its seam. Sampling then changes nothing in
 * the clip; the caller keeps the phase.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// The harmonic mean of the slopes on either side, and level at a peak: the curve never overshoots its keys, so a
/// planted foot stays on the ground.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope{0};
    for (int i = 0; i < 4; ++i) {
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

void Track::Finish(float period) {
    // A track that never changes keeps one key, which Sample returns for any time. Past here there
    // are at least two keys, as `rise` needs.
    if (std::ranges::all_of(keys, [&](const Key& key) { return key.value == keys.front().value; })) {
        return keys.resize(1);
    }
    // A loop that is not closed by hand returns to its first key.
    const bool wraps = period > 0 && keys.back().time < keys.front().time + period;
    if (wraps) keys.push_back({keys.front().time + period, keys.front().value});

    const auto rise = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SlopeBetween(rise(i - 1), rise(i));
    if (period > 0) keys.front().slope = keys.back().slope = SlopeBetween(rise(keys.size() - 2), rise(0));

    // With a period of 1 and keys at 0.2 and 0.7, the closing key lands at 1.2 and a copy of the
    // last at -0.3, so times from 0 to 0.2 are interpolated too.
    if (wraps && keys.front().time > 0) {
        Key last = keys[keys.size() - 2];
        last.time -= period;
        keys.insert(keys.begin(), last);
    }
}

Vec4 Track::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == keys.end() || interpolation == Interpolation::Step) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 change = next->value - from.value;
    if (interpolation == Interpolation::Linear) return from.value + change * t;
    const float rest = 1 - t;
    // A cubic Hermite curve. Slopes are per second, so `span` scales them to the stretch between
    // the keys.
    return from.value + change * (t * t * (3 - 2 * t)) + (from.slope * rest - next->slope * t) * (span * t * rest);
}

float Clip::TimeAt(float phase) const {
    return length * (loops ? phase - std::floor(phase) : std::min(phase, 1.0F));
}

void Clip::Accumulate(float phase, float weight, std::span<const Vec4> base, std::span<Vec4> pose) const {
    const float time = TimeAt(phase);
    for (const Track& track : tracks) pose[track.channel] += weight * (track.Sample(time) - base[track.channel]);
}

void Clip::CollectEvents(float from, float to, std::vector<std::string_view>& passed) const {
    for (const Event& event : events) {
        float due = event.time / length;
        // Moves the event to its first pass at or after `from`: due at 0.25 with `from` at 2.5, it
        // adds ceil(2.25) = 3 and gives 3.25.
        if (loops) due += std::ceil(from - due);
        if (from <= due && due < to) passed.push_back(event.name);
    }
}

}  // namespace platform
