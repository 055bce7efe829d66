/*
 * Places a camera, turned as the recipe asks, just far enough back for the vertices to fit with a
 * small margin, then applies the recipe's zoom and offset.
 */
#include "platform/render/model_picture.h"

#include "platform/core/maths.h"

namespace platform {
namespace {

constexpr float Margin = 1.06F;

}  // namespace

View FrameModel(const Mesh& mesh, glm::ivec2 size, float fieldOfView) {
    const Quat rotation = Euler(mesh.icon.rotation);
    const Quat toCamera = glm::conjugate(rotation);
    MeshBounds seen;
    for (const MeshVertex& vertex : mesh.vertices) seen.Add(toCamera * vertex.position);
    const Vec2 slope = Vec2(size) / static_cast<float>(size.y) * std::tan(fieldOfView * DegreesToRadians / 2) / Margin;
    float distance = 0;
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec3 local = toCamera * vertex.position - seen.Center();
        // A vertex behind the centre needs less distance, one in front more: with a slope of 0.5,
        // a vertex 1 to the side and 1 in front needs 1 / 0.5 + 1 = 3.
        const Vec2 needed = glm::abs(Vec2(local)) / slope - local.z;
        distance = std::max({distance, needed.x, needed.y});
    }
    distance /= mesh.icon.zoom;
    const Vec3 position = rotation * (seen.Center() - WorldForward * distance) + mesh.icon.offset;
    return View(position, rotation, fieldOfView, distance / 10, distance + Length(seen.Size()), size);
}

}  // namespace platform
