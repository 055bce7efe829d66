#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace platform::model {

/// Points in a plane: a closed polygon or an open path. On the ground they are x and z.
using Outline = std::vector<glm::vec2>;

/// Covers a simple polygon of either winding with triangles of the same winding: three indices each.
std::vector<std::uint32_t> Triangulate(std::span<const glm::vec2> polygon);

/// The polygon with every edge moved inwards by `distance`, which must be small against its features.
Outline Inset(const Outline& polygon, float distance);

/// The path with its corners rounded off; the ends stay.
Outline Smooth(const Outline& path);

struct PathStation {
    glm::vec2 position;
    glm::vec2 direction;
};

/// Evenly spaced places about `step` apart, from the first point of the path to its last.
std::vector<PathStation> Stations(const Outline& path, float step);

}  // namespace platform::model
