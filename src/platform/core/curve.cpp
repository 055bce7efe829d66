/*
 * Evaluates a curve by finding the two keys around a time and joining them with a cubic.
 */
#include "platform/core/curve.h"

#include <algorithm>

namespace platform {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Needs keys sorted by time. As the next key is strictly later, `span` cannot be 0, and of
    // several keys at one time the last counts.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;

    const float span = next->time - last.time;
    const float t = (time - last.time) / span, rest = 1 - t;
    // From (0, 0) to (2, 10) at time 0.5, t is 0.25 and the first part gives 1.5625. Slopes of 5,
    // the rise over the span, add 0.9375, which makes 2.5: a straight line.
    return last.value + (next->value - last.value) * t * t * (3 - 2 * t) +
           span * t * rest * (last.slopeOut * rest - next->slopeIn * t);
}

}  // namespace platform
