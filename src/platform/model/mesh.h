#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

/// How a triangle is drawn.
enum class Surface : std::uint8_t {
    Lit,          ///< Sun, ambient, shadows and fog.
    Glow,         ///< Its own colour whatever the light: lamps, embers, lit windows.
    Translucent,  ///< Lit and blended by the vertex alpha; casts no shadow.
    Water,        ///< Opaque, lit, glittering; casts no shadow.
};
inline constexpr std::size_t SurfaceCount = 4;

struct MeshVertex {
    glm::vec3 position{0};  ///< Model space; for a jointed figure, its rest pose.
    glm::vec3 normal{0, 1, 0};
    glm::vec4 color{1};      ///< sRGB and alpha, 0 to 1, with face variation and ground darkening baked in.
    std::uint32_t bone = 0;  ///< Index into `Mesh::bones`.
};

struct MeshBounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    void Add(glm::vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

struct SolidBox {
    glm::vec3 center{0};
    glm::vec3 halfSize{0};
    glm::quat rotation{1, 0, 0, 0};
};

/// What stops shots and carries feet, in model space. Much coarser than what is drawn.
struct MeshSolids {
    std::vector<SolidBox> boxes;
    std::vector<glm::vec3> triangles;  ///< Three corners each, wound as the drawn ones.

    bool IsEmpty() const { return boxes.empty() && triangles.empty(); }
};

/// How a picture of the model for the interface should be framed.
struct IconFraming {
    glm::vec3 rotation{15, 215, 0};  ///< Euler degrees of the camera, which looks at `Center() + offset`.
    glm::vec3 offset{0};
    float zoom = 1;  ///< 1 just fits the bounds.
};

/// A built model recipe (docs/models.md): flat-shaded triangles on the CPU, shared and never changed.
///
/// Space is left-handed with Y up. The outward normal of a triangle a, b, c is `cross(b - a, c - a)`, which is
/// clockwise seen from outside. Back faces may be culled: a two-sided piece holds both sides. The triangles of one
/// placed piece are neighbours in their index list. A whole environment is one mesh, so cut it up for culling.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::array<std::vector<std::uint32_t>, SurfaceCount> indices;  ///< Triangle lists, by `Surface`.
    std::vector<glm::vec3> morphPositions;  ///< The blend shape at full weight: one per vertex, or none.
    std::vector<std::string> bones{""};     ///< Entry 0 has no name and stands for the model's own object.
    MeshBounds bounds;
    MeshSolids solids;
    IconFraming icon;

    const std::vector<std::uint32_t>& Indices(Surface surface) const {
        return indices[static_cast<std::size_t>(surface)];
    }
    std::size_t TriangleCount() const {
        std::size_t count = 0;
        for (const auto& list : indices) count += list.size() / 3;
        return count;
    }
};

}  // namespace platform
