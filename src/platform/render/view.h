#pragma once

#include <array>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/model/mesh.h"

namespace platform {

class Shader;

/// What one camera sees in one frame, in world space.
struct View {
    /// `fieldOfView` is vertical, in degrees; `size` is in pixels.
    View(glm::vec3 position, glm::quat rotation, float fieldOfView, float nearClip, float farClip, glm::ivec2 size);

    /// False only when the shape is certainly out of sight.
    bool Sees(const MeshBounds& box) const;
    bool Sees(glm::vec3 center, float radius) const;
    /// How high in the picture they reach at most: -1 is its lower edge and 1 its upper.
    float Top(const MeshBounds& box) const;
    float HorizonTop() const;
    /// Half the width and height of the view at a distance of 1.
    glm::vec2 HalfExtent() const { return glm::vec2(size) / (2 * focalLength); }
    /// Sets `forward`, `right` and `up`: their sum is the line of sight through the upper right corner.
    void SetRays(Shader& shader) const;
    /// How many pixels a metre covers at that distance.
    float PixelsPerMetre(float distance) const { return focalLength / glm::max(distance, nearClip); }

    glm::vec3 position;
    glm::vec3 right;
    glm::vec3 up;
    glm::vec3 forward;
    glm::ivec2 size;
    float nearClip;
    float farClip;
    float focalLength;  ///< In pixels.
    glm::mat4 viewProjection;
    std::array<glm::vec4, 6> planes;
};

/// Left, right, bottom, top, near and far, with unit normals that point inwards.
std::array<glm::vec4, 6> ClipPlanes(const glm::mat4& toClip);
/// The box round a transformed box.
MeshBounds Transformed(const MeshBounds& box, const glm::mat4& transform);
/// 0 inside the box.
float DistanceTo(const MeshBounds& box, glm::vec3 point);

}  // namespace platform
