/*
 * Works on flat polygons and paths: cuts them into triangles, insets them, rounds corners and
 * spaces out stations. Triangulate and Inset multiply by the winding, so one set of tests serves
 * polygons of both directions. The functions keep no state between calls.
 */
#include "platform/model/outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform::model {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// 1 when the inside lies to the left of each edge, else -1.
float Winding(std::span<const glm::vec2> polygon) {
    // Sums twice the signed area, of which just the sign matters: the square (0,0), (1,0), (1,1),
    // (0,1) gives 2. A flat polygon counts as 1.
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area >= 0 ? 1.0f : -1.0f;
}

// Equal points have no direction, and normalizing their difference would give NaN.
glm::vec2 Direction(glm::vec2 from, glm::vec2 to) {
    return from == to ? glm::vec2(1, 0) : glm::normalize(to - from);
}

}  // namespace

// Cuts off one ear at a time until two corners are left, so n corners give n - 2 triangles: a
// square becomes 0, 1, 2 and 0, 2, 3. Fewer than three corners give none.
std::vector<std::uint32_t> Triangulate(std::span<const glm::vec2> polygon) {
    const float winding = Winding(polygon);
    std::vector<std::uint32_t> left(polygon.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);
    const auto corner = [&](std::size_t i) { return left[i % left.size()]; };
    const auto isEar = [&](std::size_t i) {
        const glm::vec2 a = polygon[corner(i)], b = polygon[corner(i + 1)], c = polygon[corner(i + 2)];
        // An ear turns the way of the polygon and holds no other corner. Corners are compared by
        // position, so a repeated point does not block its twin.
        return Cross(b - a, c - b) * winding > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const glm::vec2 p = polygon[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) * winding >= 0 &&
                          Cross(c - b, p - b) * winding >= 0 && Cross(a - c, p - c) * winding >= 0;
               });
    };
    while (left.size() >= 3) {
        std::size_t ear = 0;
        // A polygon that is flat or crosses itself may have no ear; cutting any corner still ends the loop.
        while (ear < left.size() && !isEar(ear)) ++ear;
        // With no ear found, `ear` equals the size and wraps round to the first corner.
        triangles.insert(triangles.end(), {corner(ear), corner(ear + 1), corner(ear + 2)});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>((ear + 1) % left.size()));
    }
    return triangles;
}

Outline Inset(const Outline& polygon, float distance) {
    constexpr float ShortestMitre = 0.3f;
    const float inwards = Winding(polygon) * distance;
    const std::size_t count = polygon.size();
    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2 in = Direction(polygon[(i + count - 1) % count], polygon[i]);
        const glm::vec2 out = Direction(polygon[i], polygon[(i + 1) % count]);
        // Dividing by 1 + dot moves both edges by the full distance: insetting the square's corner
        // (1,0) by 0.1 gives (0.9,0.1). The lower limit keeps a sharp spike from shooting far off.
        const glm::vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), ShortestMitre);
        inset.push_back(polygon[i] + glm::vec2(-mitre.y, mitre.x) * inwards);
    }
    return inset;
}

// Replaces each inner corner with five points of a quadratic curve, from 40% along one leg to 40%
// along the next. The path must not be empty.
Outline Smooth(const Outline& path) {
    Outline smooth{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const glm::vec2 enter = glm::mix(path[i], path[i - 1], 0.4f), leave = glm::mix(path[i], path[i + 1], 0.4f);
        for (const float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            smooth.push_back(glm::mix(glm::mix(enter, path[i], t), glm::mix(path[i], leave, t), t));
    }
    smooth.push_back(path.back());
    return smooth;
}

std::vector<PathStation> Stations(const Outline& path, float step) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    // Rounding the number of gaps makes the stations end exactly on the path: length 10 and step 3
    // give 3 gaps of 3.33. The path needs at least two points.
    const int gaps = std::max(1, static_cast<int>(std::round(length / step)));

    std::vector<PathStation> stations;
    std::size_t leg = 0;
    float legStart = 0;
    const auto legLength = [&] { return glm::distance(path[leg], path[leg + 1]); };
    for (int i = 0; i <= gaps; ++i) {
        const float walked = length * static_cast<float>(i) / static_cast<float>(gaps);
        // Stops at the last leg, so that a rounding error in `walked` cannot step past the end.
        for (; leg + 2 < path.size() && walked > legStart + legLength(); ++leg) legStart += legLength();
        const glm::vec2 direction = Direction(path[leg], path[leg + 1]);
        stations.push_back({path[leg] + direction * (walked - legStart), direction});
    }
    return stations;
}

}  // namespace platform::model
