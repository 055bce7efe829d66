#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/model/mesh.h"

namespace platform {

/// The geometry of a collider in its object's space, with the object's scale baked in: convex parts and at most one
/// triangle mesh. It is never changed, so colliders of one model share it.
class Shape {
public:
    struct Hit {
        float distance = 0;
        btVector3 point;
        btVector3 normal;
    };

    static std::shared_ptr<Shape> Box(glm::vec3 center, glm::vec3 size);
    /// A sphere when the two ends are the same.
    static std::shared_ptr<Shape> Capsule(glm::vec3 from, glm::vec3 to, float radius);
    static std::shared_ptr<Shape> Solids(const MeshSolids& solids, glm::vec3 scale);

    /// The first touch of a sphere (a ray, with radius 0) moving along a unit direction. Parts that hold the start and
    /// the backs of triangles are passed through.
    std::optional<Hit> Cast(const btVector3& from, const btVector3& direction, float length, float radius) const;
    bool Overlaps(const btVector3& center, float radius) const;

    /// Appends the corners of the triangles that may lie within the bounds. Round parts are given as their boxes.
    void AppendTriangles(const btVector3& min, const btVector3& max, std::vector<btVector3>& corners) const;

    /// Adds the parts to a moving body, which cannot hold triangles and gets their hull instead.
    void AddConvexParts(btCompoundShape& body, const btTransform& pose) const;

    btCompoundShape& Compound() const { return *_compound; }

private:
    void Add(std::unique_ptr<btCollisionShape> part, const btTransform& pose);
    void AddBox(glm::vec3 center, glm::vec3 halfSize, glm::quat rotation);
    std::vector<int> PartsWithin(const btVector3& min, const btVector3& max) const;

    std::unique_ptr<btTriangleMesh> _triangles;
    std::vector<glm::vec3> _corners;
    std::vector<std::unique_ptr<btCollisionShape>> _parts;
    mutable std::unique_ptr<btConvexHullShape> _hull;
    std::unique_ptr<btCompoundShape> _compound = std::make_unique<btCompoundShape>();
};

/// The gap between two convex shapes; negative when they overlap.
float Separation(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB);

/// Narrows `near` and `far`, distances along a ray, to the stretch within the bounds. False when nothing is left.
inline bool ClipRay(const btVector3& from, const btVector3& direction, const btVector3& min, const btVector3& max,
                    float& near, float& far) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < SIMD_EPSILON) {
            if (from[axis] < min[axis] || from[axis] > max[axis]) return false;
            continue;
        }
        const float a = (min[axis] - from[axis]) / direction[axis];
        const float b = (max[axis] - from[axis]) / direction[axis];
        near = std::max(near, std::min(a, b));
        far = std::min(far, std::max(a, b));
        if (near > far) return false;
    }
    return true;
}

}  // namespace platform
