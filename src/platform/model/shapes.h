#pragma once

#include "platform/model/hull.h"
#include "platform/model/outline.h"

/// The shapes of docs/models.md as hulls. Those with a height stand on the origin.
namespace platform::model {

enum class Axis : std::uint8_t { X, Y, Z };

struct LoftSection {
    float along = 0;
    glm::vec2 size{1};
    glm::vec2 offset{0};
};

Hull Box(glm::vec3 size, float bevel, glm::vec2 taper, glm::vec2 skew);
Hull Cylinder(float radius, float height, float topRadius, float bevel, int sides);
/// `profile` holds radius and height.
Hull Lathe(const Outline& profile, int sides);
/// Centred on the origin; only the upper half when `isDome`.
Hull Sphere(glm::vec3 radii, int sides, int rings, bool isDome);
Hull Extrusion(const Outline& outline, float depth, float bevel, Axis axis);
Hull Loft(std::span<const LoftSection> sections, const Outline& profile, Axis axis);
/// The outline of a loft, one unit wide and high.
Outline LoftProfile(int sides, float round);
Hull Rod(std::span<const glm::vec3> path, float firstRadius, float lastRadius, int sides);
/// A polygon seen from both sides.
Hull Sheet(std::vector<glm::vec3> corners);
/// An upright rectangle seen only from -Z.
Hull Panel(glm::vec2 size);
/// A flat ribbon at y = 0 that looks up.
Hull Strip(const Outline& path, float width, float step);
/// A flat ellipse at y = 0 that looks up, fanned about its middle so that it can follow the ground.
Hull Patch(glm::vec2 radii, int sides);

}  // namespace platform::model
