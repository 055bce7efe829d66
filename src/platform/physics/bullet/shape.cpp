/*
 * Builds collision geometry out of Bullet shapes and answers casts, overlap tests and triangle
 * requests against it. The factories fill a compound and a list of parts side by side, so one
 * index names the same part in both. A query first asks PartsWithin which parts lie near its
 * bounds, then takes one of two routes. Convex parts go to CastConvex or Separation with their
 * child transform, while the mesh is walked triangle by triangle in the shape's own space, because
 * it is added with an identity pose.
 */
#include "platform/physics/bullet/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/bullet/convert.h"

namespace platform {
namespace {

/// Bullet rounds every edge by this much; its own default would let shots through the corners of thin boxes.
constexpr float Margin = 0.004f;
// Makes the clipped stretch begin a little before the part's bounds. A sweep that started in
// contact would report fraction 0, which CastConvex throws away.
constexpr float ClipPadding = 0.02f;

btTransform At(const btVector3& position) {
    return btTransform(btQuaternion::getIdentity(), position);
}
btVector3 Cube(float size) {
    return {size, size, size};
}

// Hands `visit` the three corners of each triangle that Bullet finds near the bounds. The cast
// below is unchecked, so `mesh` must be a concave shape.
template <class Visit>
void VisitTriangles(const btCollisionShape& mesh, const btVector3& min, const btVector3& max, Visit visit) {
    struct Callback : btTriangleCallback {
        explicit Callback(Visit& visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override { visit(corners); }
        Visit& visit;
    } callback(visit);
    static_cast<const btConcaveShape&>(mesh).processAllTriangles(&callback, min, max);
}

// Bullet reports only triangles nearer than the last fraction returned from reportHit, so
// returning `fraction` shrinks the search and the hit stored last is the nearest.
struct TriangleRay : btTriangleRaycastCallback {
    TriangleRay(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        hit = {fraction * m_from.distance(m_to), m_from.lerp(m_to, fraction), normal};
        return fraction;
    }

    std::optional<Shape::Hit> hit;
};

/// Where a cast from outside meets the flat of a face. Exact, whereas the sweep can step through a very long box.
std::optional<Shape::Hit> CastAtFace(const btBoxShape& box, const btTransform& pose, const btVector3& from,
                                     const btVector3& direction, float length, float radius) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    // A vector times a matrix applies the transpose, which for a rotation is the inverse, so both
    // values are now in the box's own space.
    const btVector3 start = pose.invXform(from), way = direction * pose.getBasis();
    for (int axis = 0; axis < 3; ++axis) {
        if (way[axis] == 0) continue;
        btVector3 normal(0, 0, 0);
        // The normal faces against the motion, so only the face where the cast would enter is
        // tried on this axis.
        normal[axis] = way[axis] < 0 ? 1 : -1;
        // The sphere's centre stops one radius short of the face. With half 1, radius 0.5, start
        // -5 and way 1 the normal is -1, and (-1.5 + 5) / 1 gives 3.5.
        const float distance = (normal[axis] * (half[axis] + radius) - start[axis]) / way[axis];
        // From a start inside the box each entry face lies behind, so all distances are negative
        // and the box is passed through.
        if (distance <= 0 || distance > length) continue;
        const btVector3 point = start + way * distance - normal * radius;
        const btVector3 beyond = point.absolute() - half;
        // The touch point must lie on the face along the other two axes. Beyond them a sphere may
        // still meet an edge or a corner, which CastConvex leaves to the sweep.
        if (beyond[(axis + 1) % 3] <= 0 && beyond[(axis + 2) % 3] <= 0) {
            return Shape::Hit{distance, pose * point, pose.getBasis() * normal};
        }
    }
    return {};
}

/// The sweep is iterative, so it is given only the stretch of the ray that lies near the part.
std::optional<Shape::Hit> CastConvex(const btCollisionShape& part, const btTransform& pose, const btVector3& from,
                                     const btVector3& direction, float length, float radius) {
    btVector3 min, max;
    part.getAabb(pose, min, max);
    float near = 0, far = length;
    const btVector3 padding = Cube(radius + ClipPadding);
    // The ray is the path of the sphere's centre, hence the bounds are grown by the radius before
    // clipping.
    if (!ClipRay(from, direction, min - padding, max + padding, near, far)) return {};
    if (part.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto hit = CastAtFace(static_cast<const btBoxShape&>(part), pose, from, direction, length, radius);
        // For a plain ray the face test is the whole answer, hit or miss. Only a sphere that found
        // no face goes on to the sweep.
        if (hit || radius <= 0) return hit;
    }

    const btVector3 start = from + direction * near, end = from + direction * far;
    const btSphereShape sphere(radius);
    // The query needs an object to name in its result; only the shape and pose passed beside it
    // matter here.
    btCollisionObject nobody;
    btCollisionWorld::ClosestConvexResultCallback result(start, end);
    btCollisionWorld::objectQuerySingle(&sphere, At(start), At(end), &nobody, &part, pose, result, 0);
    // A hit at fraction 0 means that the sphere already touches the part where it starts, and such
    // parts are passed through.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
    // The fraction counts along the clipped stretch and is turned back into a distance from
    // `from`: near 2, far 6 and fraction 0.25 give 3.
    return Shape::Hit{near + (far - near) * result.m_closestHitFraction, result.m_hitPointWorld,
                      result.m_hitNormalWorld.normalized()};
}

// Sweeps a sphere against one triangle at a time. Each hit shortens `length`, so a later triangle
// replaces it only if it is no farther away.
struct TriangleSweep : btTriangleCallback {
    TriangleSweep(const btVector3& from, const btVector3& direction, float length, float radius)
        : from(from), direction(direction), length(length), radius(radius) {}

    void processTriangle(btVector3* corners, int, int) override {
        // The winding gives the front side. Triangles facing away or seen edge-on are skipped, and
        // so are those without area, whose cross product is zero.
        if ((corners[1] - corners[0]).cross(corners[2] - corners[0]).dot(direction) >= 0) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would thicken the triangle and make the sphere stop too early.
        triangle.setMargin(0);
        if (const auto found = CastConvex(triangle, btTransform::getIdentity(), from, direction, length, radius)) {
            hit = found;
            length = found->distance;
        }
    }

    btVector3 from, direction;
    float length, radius;
    std::optional<Shape::Hit> hit;
};

// Takes the ray in the mesh's own space, without a pose. A ray uses Bullet's direct triangle test;
// a sphere uses the tree only to pick triangles along its path, and TriangleSweep does the exact
// work.
std::optional<Shape::Hit> CastMesh(btBvhTriangleMeshShape& mesh, const btVector3& from, const btVector3& direction,
                                   float length, float radius) {
    const btVector3 to = from + direction * length;
    if (radius <= 0) {
        TriangleRay ray(from, to);
        mesh.performRaycast(&ray, from, to);
        return ray.hit;
    }
    TriangleSweep sweep(from, direction, length, radius);
    mesh.performConvexcast(&sweep, from, to, Cube(-radius), Cube(radius));
    return sweep.hit;
}

struct PartList : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    // The compound's tree stores the child's index in each leaf.
    void Process(const btDbvtNode* leaf) override { indices.push_back(leaf->dataAsInt); }
    std::vector<int> indices;
};

}  // namespace

// Both poses must be in the same space. The distance search handles shapes that are apart, and the
// penetration solver takes over when they overlap.
float Separation(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    btPointCollector closest;
    btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, closest, nullptr);
    // The solver gives up only on shapes whose cores coincide.
    return closest.m_hasResult ? closest.m_distance : -BT_LARGE_FLOAT;
}

std::shared_ptr<Shape> Shape::Box(glm::vec3 center, glm::vec3 size) {
    auto shape = std::make_shared<Shape>();
    shape->AddBox(center, size * 0.5f, glm::identity<glm::quat>());
    return shape;
}

std::shared_ptr<Shape> Shape::Capsule(glm::vec3 from, glm::vec3 to, float radius) {
    auto shape = std::make_shared<Shape>();
    const btVector3 axis = ToBullet(to - from), center = ToBullet((from + to) * 0.5f);
    // An axis without length cannot be normalized, and a sphere needs no rotation.
    if (axis.fuzzyZero()) {
        shape->Add(std::make_unique<btSphereShape>(radius), At(center));
    } else {
        // Bullet's capsule stands along y and its height is the distance between the end centres,
        // without the caps. Ends 2 apart with radius 0.5 give height 2 and a total length of 3.
        shape->Add(std::make_unique<btCapsuleShape>(radius, axis.length()),
                   btTransform(shortestArcQuat({0, 1, 0}, axis.normalized()), center));
    }
    return shape;
}

std::shared_ptr<Shape> Shape::Solids(const MeshSolids& solids, glm::vec3 scale) {
    auto shape = std::make_shared<Shape>();
    for (const SolidBox& box : solids.boxes) {
        const glm::mat3 axes = glm::mat3_cast(box.rotation);
        // Measures how much the scale lengthens each of the box's own axes. For a box turned 90
        // degrees about z, scale (2, 1, 1) stretches its local y by 2 and leaves its local x
        // alone. A tilted box under uneven scale would be skewed, so the result is an
        // approximation that keeps its rotation.
        const glm::vec3 stretch{glm::length(axes[0] * scale), glm::length(axes[1] * scale),
                                glm::length(axes[2] * scale)};
        shape->AddBox(box.center * scale, box.halfSize * stretch, box.rotation);
    }
    if (solids.triangles.empty()) return shape;

    // The scaled corners are kept because AddConvexParts builds the hull from them; an empty list
    // tells it that there is no mesh.
    for (const glm::vec3& corner : solids.triangles) shape->_corners.push_back(corner * scale);
    shape->_triangles = std::make_unique<btTriangleMesh>();
    // An odd number of negative factors turns the triangles inside out, and casts ignore backs.
    // Scale (-1, 1, 1) therefore swaps two corners, while (-1, -1, 1) leaves the order as it is.
    const bool isMirrored = scale.x * scale.y * scale.z < 0;
    for (std::size_t i = 0; i + 2 < shape->_corners.size(); i += 3) {
        const glm::vec3* corners = &shape->_corners[i];
        shape->_triangles->addTriangle(ToBullet(corners[0]), ToBullet(corners[isMirrored ? 2 : 1]),
                                       ToBullet(corners[isMirrored ? 1 : 2]));
    }
    // The tree is built in this constructor, so all triangles must be added before. The mesh shape
    // only points at `_triangles`, which has to outlive it.
    shape->Add(std::make_unique<btBvhTriangleMeshShape>(shape->_triangles.get(), true), btTransform::getIdentity());
    return shape;
}

// The compound keeps a bare pointer and `_parts` owns the shape. Both must grow together, or the
// indices from the tree would name the wrong part.
void Shape::Add(std::unique_ptr<btCollisionShape> part, const btTransform& pose) {
    _compound->addChildShape(pose, part.get());
    _parts.push_back(std::move(part));
}

void Shape::AddBox(glm::vec3 center, glm::vec3 halfSize, glm::quat rotation) {
    // A mirrored scale can make half sizes negative, and a flat box has a zero. The lower limit of
    // 0.008 leaves a core of 0.004 once the margin is taken off.
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(halfSize), 2 * Margin)));
    box->setMargin(Margin);
    Add(std::move(box), ToBullet(center, rotation));
}

std::vector<int> Shape::PartsWithin(const btVector3& min, const btVector3& max) const {
    // A single part is returned without testing its bounds, so callers must treat the result as
    // candidates only.
    if (_parts.size() == 1) return {0};
    PartList list;
    const btDbvt& tree = *_compound->getDynamicAabbTree();
    tree.collideTV(tree.m_root, btDbvtVolume::FromMM(min, max), list);
    // The order in the tree depends on how it was built; sorting makes queries go through the
    // parts in the order they were added.
    std::ranges::sort(list.indices);
    return std::move(list.indices);
}

std::optional<Shape::Hit> Shape::Cast(const btVector3& from, const btVector3& direction, float length,
                                      float radius) const {
    btVector3 min = from, max = from;
    // Taking the lower and upper of both ends encloses the path whichever way the direction
    // points.
    min.setMin(from + direction * length);
    max.setMax(from + direction * length);
    std::optional<Hit> nearest;
    for (const int index : PartsWithin(min - Cube(radius), max + Cube(radius))) {
        btCollisionShape& part = *_parts[index];
        const auto hit = part.isConvex()
                             ? CastConvex(part, _compound->getChildTransform(index), from, direction, length, radius)
                             : CastMesh(static_cast<btBvhTriangleMeshShape&>(part), from, direction, length, radius);
        if (!hit) continue;
        nearest = hit;
        // The next part is searched only up to this hit. After a hit at 3 on a cast of 10, a part
        // first met at 5 no longer counts.
        length = hit->distance;
    }
    return nearest;
}

// Measures the gap from the centre, as a sphere of radius 0, to each candidate; a gap equal to the
// radius still counts. The mesh is a surface here, so a sphere inside it that reaches no triangle
// does not overlap it.
bool Shape::Overlaps(const btVector3& center, float radius) const {
    const btSphereShape point(0);
    const btVector3 min = center - Cube(radius), max = center + Cube(radius);
    bool overlaps = false;
    const auto test = [&](const btConvexShape& part, const btTransform& pose) {
        // Bullet's walk over the triangles is not stopped early, so the costly measurement is
        // skipped once an overlap is known.
        overlaps = overlaps || Separation(point, At(center), part, pose) <= radius;
    };
    for (const int index : PartsWithin(min, max)) {
        if (_parts[index]->isConvex()) {
            test(static_cast<const btConvexShape&>(*_parts[index]), _compound->getChildTransform(index));
            continue;
        }
        VisitTriangles(*_parts[index], min, max, [&](const btVector3* corners) {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            test(triangle, btTransform::getIdentity());
        });
    }
    return overlaps;
}

void Shape::AppendTriangles(const btVector3& min, const btVector3& max, std::vector<btVector3>& corners) const {
    // Bits 0, 1 and 2 of a corner's number choose the far side along x, y and z.
    static constexpr std::array BoxCorners{0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                                           2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    for (const int index : PartsWithin(min, max)) {
        const btCollisionShape& part = *_parts[index];
        if (!part.isConvex()) {
            VisitTriangles(part, min, max, [&](const btVector3* c) { corners.insert(corners.end(), c, c + 3); });
            continue;
        }
        btVector3 low, high;
        // The bounds are taken in the part's own space and posed afterwards, so the resulting box
        // turns with the part.
        part.getAabb(btTransform::getIdentity(), low, high);
        for (const int corner : BoxCorners) {
            // Corner 5 has bits 0 and 2 set and so takes the high x, the low y and the high z.
            const btVector3 local{(corner & 1 ? high : low).x(), (corner & 2 ? high : low).y(),
                                  (corner & 4 ? high : low).z()};
            corners.push_back(_compound->getChildTransform(index) * local);
        }
    }
}

// The body receives bare pointers, so this shape must outlive its use of them.
void Shape::AddConvexParts(btCompoundShape& body, const btTransform& pose) const {
    for (int index = 0; index < _compound->getNumChildShapes(); ++index) {
        if (_parts[index]->isConvex())
            body.addChildShape(pose * _compound->getChildTransform(index), _parts[index].get());
    }
    if (_corners.empty()) return;
    // The hull is made at the first request and then shared by all bodies that use this shape.
    if (!_hull) {
        _hull = std::make_unique<btConvexHullShape>(&_corners[0].x, static_cast<int>(_corners.size()),
                                                    static_cast<int>(sizeof(glm::vec3)));
        _hull->setMargin(Margin);
        _hull->optimizeConvexHull();
        // Bullet caches the bounds, so they are worked out again after the margin and the points
        // have changed.
        _hull->recalcLocalAabb();
    }
    body.addChildShape(pose, _hull.get());
}

}  // namespace platform
