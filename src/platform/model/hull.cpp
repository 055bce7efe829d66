/*
 * Builds closed shapes by joining cross-sections with four-cornered faces, and triangulates each
 * face as it is added. Skin adds the rings' points, links neighbouring rings, caps open ends and
 * finally makes the winding face outwards. Every face goes through AddFace, which discards
 * degenerate ones, so the steps before it need not treat collapsed corners specially.
 */
#include "platform/model/hull.h"

#include <algorithm>

#include "platform/model/outline.h"

namespace platform::model {
namespace {

constexpr float WeldDistance = 1e-5f;

std::vector<std::uint32_t> AddRing(Hull& hull, const Hull::Ring& ring, std::uint32_t number) {
    const auto first = static_cast<std::uint32_t>(hull.points.size());
    std::vector<std::uint32_t> corners;
    for (const glm::vec3 point : ring) {
        // The search starts at this ring's own first point, so points weld within a ring but not
        // across rings, and each keeps one ring number. A welded point still gets its entry in the
        // result, which keeps rings equal in length for Skin.
        std::uint32_t index = first;
        while (index < hull.points.size() && glm::distance(hull.points[index], point) > WeldDistance) ++index;
        if (index == hull.points.size()) {
            hull.points.push_back(point);
            hull.pointRings.push_back(number);
        }
        corners.push_back(index);
    }
    return corners;
}

void TurnOutwards(Hull& hull) {
    float volume = 0;
    // Each term is six times the signed volume between a face and the first point. A negative sum
    // means that the faces wind inwards.
    for (const Hull::Face& face : hull.faces)
        volume += glm::dot(hull.points[face.corners[0]] - hull.points[0], AreaNormal(hull.points, face.corners));
    if (volume >= 0) return;
    // The faces are moved out because AddFace appends to the same list, and added again because
    // their triangles index the old corner order.
    for (Hull::Face& face : std::exchange(hull.faces, {})) {
        std::ranges::reverse(face.corners);
        hull.AddFace(std::move(face.corners));
    }
}

}  // namespace

glm::vec3 AreaNormal(std::span<const glm::vec3> points, std::span<const std::uint32_t> corners) {
    const glm::vec3 origin = points[corners[0]];
    glm::vec3 normal{0};
    for (std::size_t i = 2; i < corners.size(); ++i)
        normal += glm::cross(points[corners[i - 1]] - origin, points[corners[i]] - origin);
    return normal;
}

Hull Hull::Skin(std::span<const Ring> rings) {
    const bool isLoop = rings.size() > 2 && rings.front() == rings.back();
    Hull hull;
    const std::vector<std::uint32_t> first = AddRing(hull, rings.front(), 0);
    std::vector<std::uint32_t> lower = first;
    for (std::uint32_t number = 1; number < rings.size(); ++number) {
        // The closing ring of a loop reuses the first ring's indices, so the seam shares its
        // points.
        std::vector<std::uint32_t> upper =
            isLoop && number + 1 == rings.size() ? first : AddRing(hull, rings[number], number);
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            hull.AddFace({lower[i], lower[next], upper[next], upper[i]});
        }
        lower = std::move(upper);
    }
    if (!isLoop) {
        hull.AddFace({first.rbegin(), first.rend()});
        hull.AddFace(lower);
    }
    TurnOutwards(hull);
    return hull;
}

void Hull::AddFace(std::vector<std::uint32_t> corners) {
    // A quad with a welded side such as 4, 4, 9, 8 becomes the triangle 4, 9, 8.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    if (corners.size() < 3) return;

    const glm::vec3 facing = glm::abs(AreaNormal(points, corners));
    if (facing == glm::vec3(0)) return;
    // Flattens along the largest axis of the normal, where the outline keeps the most area. A face
    // looking mostly along y gives 1, so z and x become the flat coordinates.
    const int across = facing.x > facing.y && facing.x > facing.z ? 0 : facing.y > facing.z ? 1 : 2;
    Outline flat;
    for (const std::uint32_t corner : corners)
        flat.emplace_back(points[corner][(across + 1) % 3], points[corner][(across + 2) % 3]);
    faces.push_back({std::move(corners), Triangulate(flat)});
}

void Hull::RemoveUnderside() {
    constexpr float StraightDown = -0.999f;
    // AddFace keeps no face with a zero normal, so normalize has a length to divide by.
    std::erase_if(faces,
                  [&](const Face& face) { return glm::normalize(AreaNormal(points, face.corners)).y < StraightDown; });
}

}  // namespace platform::model
