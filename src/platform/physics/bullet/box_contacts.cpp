/*
 * Adds contact points to Bullet's convex test where a box meets a mesh triangle. The general
 * algorithm runs first and fills the result, then the box's eight corners are measured against the
 * triangle's plane and its three edges, and those that pass join the same result. The create
 * function builds these algorithms in the dispatcher's memory, with the solver and perturbation
 * settings copied from the general one.
 */
#include "platform/physics/bullet/box_contacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace platform {

void BoxOnTriangle::processCollision(const btCollisionObjectWrapper* boxWrap,
                                     const btCollisionObjectWrapper* triangleWrap, const btDispatcherInfo& info,
                                     btManifoldResult* result) {
    btConvexConvexAlgorithm::processCollision(boxWrap, triangleWrap, info, result);

    const auto& triangle = *static_cast<const btTriangleShape*>(triangleWrap->getCollisionShape());
    const btTransform& triangleSpace = triangleWrap->getWorldTransform();
    const btVector3 a = triangleSpace * triangle.m_vertices1[0];
    const btVector3 b = triangleSpace * triangle.m_vertices1[1];
    const btVector3 c = triangleSpace * triangle.m_vertices1[2];
    btVector3 normal = (b - a).cross(c - a);
    // A triangle with almost no area has no usable normal, and normalizing would divide by nearly
    // zero. The points of the general test still stand.
    if (normal.length2() < SIMD_EPSILON) return;
    normal.normalize();

    const btTransform& boxSpace = boxWrap->getWorldTransform();
    if (normal.dot(boxSpace.getOrigin() - a) <= 0) return;

    // Within the breaking distance a corner is held before it arrives, so it meets the face instead of sinking in.
    const btScalar reach = result->getPersistentManifold()->getContactBreakingThreshold();
    const btVector3 half = static_cast<const btBoxShape*>(boxWrap->getCollisionShape())->getHalfExtentsWithMargin();
    // Each vector lies in the triangle's plane and points outward across one edge. For a (0,0,0),
    // b (1,0,0), c (0,1,0) the normal is +Z and outAB is (0,-1,0), so a corner at y = -0.2 is
    // outside.
    const btVector3 outAB = (b - a).cross(normal), outBC = (c - b).cross(normal), outCA = (a - c).cross(normal);
    for (int index = 0; index < 8; ++index) {
        // The low three bits of the index pick the signs: 5 gives +x, -y, +z.
        const btVector3 corner =
            boxSpace * btVector3(index & 1 ? half.x() : -half.x(), index & 2 ? half.y() : -half.y(),
                                 index & 4 ? half.z() : -half.z());
        const btScalar distance = normal.dot(corner - a);
        if (distance > reach) continue;
        // A corner beyond an edge belongs to the triangle on the other side.
        if (outAB.dot(corner - a) > 0 || outBC.dot(corner - b) > 0 || outCA.dot(corner - c) > 0) continue;
        // The contact lies at the corner's foot on the plane, and a negative distance is the depth
        // of the corner behind it.
        result->addContactPoint(normal, corner - normal * distance, distance);
    }
}

BoxOnTriangle::CreateFunc::CreateFunc(const btConvexConvexAlgorithm::CreateFunc& general)
    : btConvexConvexAlgorithm::CreateFunc(general.m_pdSolver) {
    m_numPerturbationIterations = general.m_numPerturbationIterations;
    m_minimumPointsPerturbationThreshold = general.m_minimumPointsPerturbationThreshold;
}

btCollisionAlgorithm* BoxOnTriangle::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                          const btCollisionObjectWrapper* box,
                                                                          const btCollisionObjectWrapper* triangle) {
    // The same size as the general test, so it fits the dispatcher's pool.
    static_assert(sizeof(BoxOnTriangle) == sizeof(btConvexConvexAlgorithm));
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxOnTriangle));
    return new (memory) BoxOnTriangle(info.m_manifold, info, box, triangle, m_pdSolver, m_numPerturbationIterations,
                                      m_minimumPointsPerturbationThreshold);
}

}  // namespace platform
