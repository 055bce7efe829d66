/*
 * Derives a camera's axes, projection and clip planes once, when the View is made, and answers
 * questions of visibility and picture height from them. The fields are not kept in step
 * afterwards: changing one leaves viewProjection and planes as they were.
 */
#include "platform/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gpu/shader.h"

namespace platform {

// The focal length is the distance at which one pixel is one unit wide: 500 for 90 degrees and
// 1000 pixels of height.
View::View(glm::vec3 position, glm::quat rotation, float fieldOfView, float nearClip, float farClip, glm::ivec2 size)
    : position(position),
      right(rotation * glm::vec3(1, 0, 0)),
      up(rotation * glm::vec3(0, 1, 0)),
      forward(rotation * glm::vec3(0, 0, 1)),
      size(size),
      nearClip(nearClip),
      farClip(farClip),
      focalLength(0.5f * size.y / std::tan(glm::radians(fieldOfView) / 2)) {
    const float aspect = static_cast<float>(size.x) / size.y;
    // Clip depth runs from -1 to 1, and ClipPlanes counts on that for the near plane.
    viewProjection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip) *
                     glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
    planes = ClipPlanes(viewProjection);
}

std::array<glm::vec4, 6> ClipPlanes(const glm::mat4& toClip) {
    std::array<glm::vec4, 6> planes;
    const glm::mat4 rows = glm::transpose(toClip);
    for (int i = 0; i < 6; ++i) {
        // A point is inside while -w <= x <= w, which is w + x >= 0 and w - x >= 0; likewise for y
        // and z. Even indices take the sum, odd ones the difference.
        const glm::vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        planes[i] = plane / glm::length(glm::vec3(plane));
    }
    return planes;
}

bool View::Sees(const MeshBounds& box) const {
    const glm::vec4 center(box.Center(), 1);
    const glm::vec3 half = box.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](glm::vec4 plane) {
        // The right side is how far the box reaches along the plane's normal, so the box fails
        // only when it lies wholly behind one plane.
        return glm::dot(plane, center) >= -glm::dot(glm::abs(glm::vec3(plane)), half);
    });
}

bool View::Sees(glm::vec3 center, float radius) const {
    return std::ranges::all_of(planes,
                               [&](glm::vec4 plane) { return glm::dot(plane, glm::vec4(center, 1)) >= -radius; });
}

float View::Top(const MeshBounds& box) const {
    float top = -1;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 offset = glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4)) - position;
        // Corners nearer than nearClip, or behind the camera, count as being at nearClip, which
        // keeps the divisor above 0.
        top = std::max(top, glm::dot(offset, up) / (std::max(glm::dot(offset, forward), nearClip) * HalfExtent().y));
    }
    return top;
}

float View::HorizonTop() const {
    const glm::vec2 half = HalfExtent();
    // The horizon's higher end when the camera rolls, where SkyPass::Draw takes the lower. Level
    // gives 0; looking down raises it.
    return up.y > 0 ? (std::abs(right.y) * half.x - forward.y) / (up.y * half.y) : 1;
}

void View::SetRays(Shader& shader) const {
    shader.Set("forward", forward);
    shader.Set("right", right * HalfExtent().x);
    shader.Set("up", up * HalfExtent().y);
}

MeshBounds Transformed(const MeshBounds& box, const glm::mat4& transform) {
    const glm::vec3 center = transform * glm::vec4(box.Center(), 1);
    const glm::vec3 half = box.Size() * 0.5f;
    glm::vec3 reach(0);
    // Absolute values add up each axis's reach whatever its sign: a cube of half size 1 turned by
    // 45 degrees about one axis reaches 1.41 along the other two.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::vec3(transform[axis])) * half[axis];
    return {center - reach, center + reach};
}

float DistanceTo(const MeshBounds& box, glm::vec3 point) {
    return glm::distance(point, glm::clamp(point, box.min, box.max));
}

}  // namespace platform
