/*
 * Builds the hulls of the basic shapes. Most start as a flat outline that Section scales, shifts
 * and sets at a place along an axis; Hull::Skin then joins the resulting rings. Cylinder goes
 * through Lathe, and Lathe and Sphere through Loft, while Rod turns its rings to follow a path.
 * Sheet, Panel, Strip and Patch list their points and faces directly. The order of points within a
 * ring and of corners within a face matters, as it decides what is joined and which way a face
 * looks.
 */
#include "platform/model/shapes.h"

#include <algorithm>
#include <cmath>

#include <numeric>

#include "platform/core/maths.h"

namespace platform::model {
namespace {

/// Starts half a side round, so that flat sides and not corners face the axes.
Outline Circle(int sides) {
    Outline circle;
    for (int i = 0; i < sides; ++i) {
        // With 4 sides the first angle is 45 degrees, which gives (0.71, -0.71). Corners lie on
        // the radius, so the flat sides are nearer: at 0.71 here.
        const float angle = 2 * Pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        circle.emplace_back(std::sin(angle), -std::cos(angle));
    }
    return circle;
}

/// Always eight points, so that it joins a ring whose corners are cut differently.
Outline CutRectangle(glm::vec2 half, float cut) {
    // A half size of (2, 1) cut by 0.2 starts with (2, -0.8) and (2, 0.8). With a cut of 0 the
    // points coincide in pairs at the four corners.
    const glm::vec2 in = half - cut;
    return {{half.x, -in.y}, {half.x, in.y},   {in.x, half.y},   {-in.x, half.y},
            {-half.x, in.y}, {-half.x, -in.y}, {-in.x, -half.y}, {in.x, -half.y}};
}

Hull::Ring Section(const Outline& outline, Axis axis, const LoftSection& section) {
    Hull::Ring ring;
    for (const glm::vec2 point : outline) {
        // Scaling comes before the offset, so the offset is in final units and does not grow with
        // the size.
        const glm::vec2 p = point * section.size + section.offset;
        ring.push_back(axis == Axis::X   ? glm::vec3(section.along, p.y, p.x)
                       : axis == Axis::Y ? glm::vec3(p.x, section.along, p.y)
                                         : glm::vec3(p.x, p.y, section.along));
    }
    return ring;
}

Hull Prism(const Outline& waist, const Outline& ends, float from, float to, float bevel, Axis axis) {
    // Without a bevel two rings are enough, and `ends` is not used.
    if (bevel <= 0) return Hull::Skin(std::array{Section(waist, axis, {from}), Section(waist, axis, {to})});
    return Hull::Skin(std::array{Section(ends, axis, {from}), Section(waist, axis, {from + bevel}),
                                 Section(waist, axis, {to - bevel}), Section(ends, axis, {to})});
}

/// Opposite bevels must not meet.
float FitBevel(float bevel, float thinnest) {
    // A thickness of 1 allows 0.45 at most, which leaves 0.1 between the two bevels. A thickness
    // of 0 gives no bevel.
    return std::min(bevel, thinnest * 0.45f);
}

}  // namespace

Hull Box(glm::vec3 size, float bevel, glm::vec2 taper, glm::vec2 skew) {
    bevel = FitBevel(bevel, std::min({size.x, size.y, size.z}));
    const glm::vec2 half(size.x / 2, size.z / 2);
    const auto level = [&](const Outline& outline, float y) {
        // Taper and skew grow from nothing at the base to their full value at the top. With a
        // height of 4 and a taper of 0.5, the level at y = 2 is scaled by 0.75. A flat box would
        // divide by 0, hence the check.
        const float t = size.y != 0 ? y / size.y : 0;
        return Section(outline, Axis::Y, {y, glm::mix(glm::vec2(1), taper, t), skew * t});
    };
    // Both outlines have eight points, although the second has four distinct corners, so the rings
    // can be joined point by point.
    const Outline waist = CutRectangle(half, bevel), ends = CutRectangle(half - bevel, 0);
    if (bevel <= 0) return Hull::Skin(std::array{level(ends, 0), level(ends, size.y)});
    return Hull::Skin(
        std::array{level(ends, 0), level(waist, bevel), level(waist, size.y - bevel), level(ends, size.y)});
}

Hull Cylinder(float radius, float height, float topRadius, float bevel, int sides) {
    // Diameters count as thickness too. A top radius of 0 therefore removes the bevel, and a cone
    // keeps its tip.
    bevel = FitBevel(bevel, std::min({height, 2 * radius, 2 * topRadius}));
    if (bevel <= 0) return Lathe({{radius, 0}, {topRadius, height}}, sides);
    return Lathe({{radius - bevel, 0}, {radius, bevel}, {topRadius, height - bevel}, {topRadius - bevel, height}},
                 sides);
}

Hull Lathe(const Outline& profile, int sides) {
    std::vector<LoftSection> sections;
    // A profile point is a radius and a height, so y becomes the place along the axis and x the
    // size in both directions.
    for (const glm::vec2 point : profile) sections.push_back({point.y, glm::vec2(point.x)});
    return Loft(sections, Circle(sides), Axis::Y);
}

Hull Sphere(glm::vec3 radii, int sides, int rings, bool isDome) {
    std::vector<LoftSection> sections;
    for (int i = 0; i <= rings; ++i) {
        const float latitude =
            glm::mix(isDome ? 0 : -Pi / 2, Pi / 2, static_cast<float>(i) / static_cast<float>(rings));
        // The cosine of a rounded Pi / 2 is not exactly 0, so the poles are set to 0 to make their
        // rings close in a single point. A dome starts at the equator, so its first ring is not a
        // pole.
        const bool isPole = i == rings || (i == 0 && !isDome);
        sections.push_back(
            {radii.y * std::sin(latitude), glm::vec2(radii.x, radii.z) * (isPole ? 0 : std::cos(latitude))});
    }
    return Loft(sections, Circle(sides), Axis::Y);
}

Hull Extrusion(const Outline& outline, float depth, float bevel, Axis axis) {
    bevel = FitBevel(bevel, depth);
    // Along y the shape stands on 0; along x or z it is centred, so a depth of 2 runs from -1 to
    // 1.
    const float from = axis == Axis::Y ? 0 : -depth / 2;
    return Prism(outline, Inset(outline, bevel), from, from + depth, bevel, axis);
}

Hull Loft(std::span<const LoftSection> sections, const Outline& profile, Axis axis) {
    std::vector<Hull::Ring> rings;
    for (const LoftSection& section : sections) rings.push_back(Section(profile, axis, section));
    return Hull::Skin(rings);
}

Outline LoftProfile(int sides, float round) {
    // A round of 0 gives a square and 1 a diamond, as the cut then reaches the middle of each
    // side.
    if (sides == 8) return CutRectangle(glm::vec2(0.5f), round / 2);
    Outline profile = Circle(sides);
    glm::vec2 low{0}, high{0};
    for (const glm::vec2 point : profile) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Stretches the circle to fill -0.5 to 0.5 in both directions, so that the size of a section
    // is its full width. With 3 sides, y runs from -0.5 to 1 before this.
    for (glm::vec2& point : profile) point = (point - low) / (high - low) - 0.5f;
    return profile;
}

Hull Rod(std::span<const glm::vec3> path, float firstRadius, float lastRadius, int sides) {
    const Outline circle = Circle(sides);
    const std::size_t last = path.size() - 1;
    const auto leg = [&](std::size_t i) { return glm::normalize(path[i + 1] - path[i]); };
    std::vector<Hull::Ring> rings;
    // The starting up must not be parallel to the first leg, or the cross product below would be 0
    // and could not be normalized. A nearly vertical leg therefore starts from z.
    glm::vec3 up = std::abs(leg(0).y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    for (std::size_t i = 0; i <= last; ++i) {
        const glm::vec3 in = leg(i == 0 ? 0 : i - 1), out = leg(std::min(i, last - 1));
        // Each ring faces halfway between the legs that meet there. Where the path doubles back,
        // their sum is close to 0 and has no usable direction, so the incoming leg is kept.
        const glm::vec3 forward = glm::dot(in, out) < -0.999f ? in : glm::normalize(in + out);
        // Carrying the last ring's up along keeps the rod from twisting.
        const glm::vec3 right = glm::normalize(glm::cross(up, forward));
        up = glm::cross(forward, right);
        // The radius changes by point and not by length: from 1 to 0 over three points, the middle
        // one gets 0.5 wherever it lies.
        const float radius = glm::mix(firstRadius, lastRadius, static_cast<float>(i) / static_cast<float>(last));
        Hull::Ring& ring = rings.emplace_back();
        for (const glm::vec2 point : circle) ring.push_back(path[i] + (right * point.x + up * point.y) * radius);
    }
    return Hull::Skin(rings);
}

Hull Sheet(std::vector<glm::vec3> corners) {
    // Sized before the corners are moved into the hull, which leaves the vector without a
    // dependable size.
    std::vector<std::uint32_t> order(corners.size());
    std::iota(order.begin(), order.end(), 0u);
    Hull hull;
    hull.points = std::move(corners);
    hull.AddFace(order);
    // The same corners in reverse order make a second face that looks the other way.
    hull.AddFace({order.rbegin(), order.rend()});
    return hull;
}

Hull Panel(glm::vec2 size) {
    const float half = size.x / 2;
    Hull hull;
    hull.points = {{-half, 0, 0}, {-half, size.y, 0}, {half, size.y, 0}, {half, 0, 0}};
    // One face only, so unlike a Sheet it looks to a single side.
    hull.AddFace({0, 1, 2, 3});
    return hull;
}

Hull Strip(const Outline& path, float width, float step) {
    Hull hull;
    for (const auto& [position, direction] : Stations(Smooth(path), step)) {
        const glm::vec2 right = glm::vec2(direction.y, -direction.x) * (width / 2);
        const auto index = static_cast<std::uint32_t>(hull.points.size());
        for (const glm::vec2 edge : {position - right, position + right}) hull.points.emplace_back(edge.x, 0, edge.y);
        // Each station adds two points, and from the second one on a face joins them to the two
        // before. At the second station the index is 2 and the face is 0, 2, 3, 1.
        if (index > 0) hull.AddFace({index - 2, index, index + 1, index - 1});
    }
    return hull;
}

Hull Patch(glm::vec2 radii, int sides) {
    Hull hull;
    hull.points = Section(Circle(sides), Axis::Y, {0, radii});
    hull.points.emplace_back(0);
    const auto count = static_cast<std::uint32_t>(sides);
    // The centre was added after the rim, so its index equals the number of sides. The remainder
    // closes the fan: with 8 sides the last face is 8, 0, 7.
    for (std::uint32_t i = 0; i < count; ++i) hull.AddFace({count, (i + 1) % count, i});
    return hull;
}

}  // namespace platform::model
