/*
 * Boils each triangle down to a centre, a rounded normal and a radius, then tests these against an
 * eye and four planes brought into the mesh's own space. Both tests allow for rounding in favour
 * of keeping a triangle. Faces are found by index divided by three, so a range must begin on a
 * whole triangle.
 */
#include "platform/render/geometry/face_culler.h"

namespace platform {
namespace {

constexpr float ReachStep = 0.02f;
constexpr float NormalLength = 127;
/// What rounding may have done to each axis of a normal.
constexpr float NormalError = 0.6f;

}  // namespace

FaceCuller::FaceCuller(const ChunkedMesh& mesh) : _indices(mesh.indices) {
    _faces.reserve(_indices.size() / 3);
    for (std::size_t i = 0; i < _indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[_indices[i]].position;
        const glm::vec3 b = mesh.vertices[_indices[i + 1]].position;
        const glm::vec3 c = mesh.vertices[_indices[i + 2]].position;
        const glm::vec3 center = (a + b + c) / 3.0f;
        const glm::vec3 normal = glm::cross(b - a, c - a);
        const float radius = std::max({glm::distance(a, center), glm::distance(b, center), glm::distance(c, center)});
        // The floor on the length gives a triangle without area a zero normal instead of a
        // division by zero.
        _faces.push_back({center, glm::round(normal * (NormalLength / std::max(glm::length(normal), 1e-12f))),
                          static_cast<std::uint8_t>(std::min(std::ceil(std::sqrt(radius / ReachStep)), 255.0f))});
    }
}

void FaceCuller::Select(IndexRange range, const glm::mat4& pose, glm::vec3 eye, std::span<const glm::vec4, 4> planes,
                        std::vector<std::uint32_t>& selected) const {
    const glm::vec3 localEye = glm::inverse(pose) * glm::vec4(eye, 1);
    glm::mat4 sides;
    for (int i = 0; i < 4; ++i) {
        // A plane times the pose is that plane in mesh space. Dividing by its length undoes any
        // scale, so distances compare with the radius.
        const glm::vec4 plane = planes[i] * pose;
        sides[i] = plane / std::max(glm::length(glm::vec3(plane)), 1e-12f);
    }
    // Transposed, one product yields the distances to all four planes.
    sides = glm::transpose(sides);

    // Every triangle is written and only some are stepped over: a branch here would be wrong half of the time.
    std::size_t count = selected.size();
    selected.resize(count + range.count);
    for (std::size_t i = range.first; i < range.first + range.count; i += 3) {
        const Face& face = _faces[i / 3];
        const glm::vec3 sight = face.center - localEye;
        // The most that the rounded normal can shift the dot product below.
        const float doubt = (std::abs(sight.x) + std::abs(sight.y) + std::abs(sight.z)) * NormalError;
        const glm::vec4 inside = sides * glm::vec4(face.center, 1);
        const float leastInside = std::min(std::min(inside.x, inside.y), std::min(inside.z, inside.w));
        const bool isFacing = glm::dot(glm::vec3(face.normal), sight) < doubt;
        const bool isInSight = leastInside > -ReachStep * face.reach * face.reach;
        std::copy_n(&_indices[i], 3, &selected[count]);
        // Adds 3 or 0; after a 0 the next triangle overwrites this one, and the last resize trims
        // what is left over.
        count += 3 * (isFacing && isInSight);
    }
    selected.resize(count);
}

}  // namespace platform
