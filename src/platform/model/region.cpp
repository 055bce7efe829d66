/*
 * Measures how far a ground point lies from a region and turns that into a blending weight. Weight
 * builds on Distance, which is 0 throughout the inside.
 */
#include "platform/model/region.h"

#include <algorithm>
#include <limits>

namespace platform::model {

float Region::Distance(glm::vec2 point) const {
    // With a path the rectangle is ignored: the search starts at the largest float and each leg
    // can lower it.
    float nearest =
        path.empty() ? glm::distance(point, glm::clamp(point, area.min, area.max)) : std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const glm::vec2 leg = path[i] - path[i - 1];
        // Projects the point onto the leg and clamps to its ends. Two equal points in a row would
        // divide by 0, so the path must not have any.
        const float t = std::clamp(glm::dot(point - path[i - 1], leg) / glm::dot(leg, leg), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(point, path[i - 1] + leg * t));
    }
    return std::max(nearest - reach, 0.0f);
}

float Region::Weight(glm::vec2 point) const {
    const float distance = Distance(point);
    if (distance <= 0) return 1;
    // With a blend of 4, a distance of 1 weighs about 0.84 and a distance of 2 weighs 0.5. A blend
    // of 0 returns here before smoothstep, which is undefined for equal edges.
    return distance >= blend ? 0 : 1 - glm::smoothstep(0.0f, blend, distance);
}

}  // namespace platform::model
