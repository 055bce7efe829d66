#pragma once

#include <span>

#include "platform/render/geometry/chunked_mesh.h"

namespace platform {

/// Picks the triangles of a rigid mesh that face a viewer and lie in his sight. A software rasteriser shades the
/// vertices of the others before it drops them, which costs many times this test.
class FaceCuller {
public:
    explicit FaceCuller(const ChunkedMesh& mesh);

    /// `eye` and the inward `planes` are in the world, where `pose` puts the mesh. Appends their indices.
    void Select(IndexRange range, const glm::mat4& pose, glm::vec3 eye, std::span<const glm::vec4, 4> planes,
                std::vector<std::uint32_t>& selected) const;

private:
    struct Face {
        glm::vec3 center;
        glm::i8vec3 normal;
        std::uint8_t reach;  ///< Its square, in steps, is the radius.
    };

    std::vector<Face> _faces;
    std::vector<std::uint32_t> _indices;
};

}  // namespace platform
