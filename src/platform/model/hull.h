#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform::model {

/// The bare geometry of one shape: corners and flat faces, before it is placed and coloured.
struct Hull {
    struct Face {
        std::vector<std::uint32_t> corners;    ///< Into `points`, wound as in a `Mesh`.
        std::vector<std::uint32_t> triangles;  ///< Into `corners`.
    };
    /// A cross-section. Neighbouring points may coincide, and are then one corner.
    using Ring = std::vector<glm::vec3>;

    std::vector<glm::vec3> points;
    std::vector<std::uint32_t> pointRings;  ///< For a skinned hull, the ring each point came from.
    std::vector<Face> faces;

    /// Joins rings of equal size, in either winding, and closes both ends unless the last ring is the first again.
    static Hull Skin(std::span<const Ring> rings);

    /// Adds a polygon, which may be concave. Repeated corners are dropped, and so is a face with fewer than three.
    void AddFace(std::vector<std::uint32_t> corners);
    /// Drops the faces that look straight down.
    void RemoveUnderside();
};

/// The normal of a polygon that need not be quite flat, as long as twice its area.
glm::vec3 AreaNormal(std::span<const glm::vec3> points, std::span<const std::uint32_t> corners);

}  // namespace platform::model
