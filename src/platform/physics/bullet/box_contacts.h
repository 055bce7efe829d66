#pragma once

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

namespace platform {

/// A box against one of a mesh's triangles. The general test finds one point a step, the deepest, so a box that
/// lands on a face, an edge or tumbling onto a corner is held at that point alone and turns down into the ground round
/// it, and once its middle is below the triangle it is pushed on through. So each corner of the box that lies over
/// the triangle's face and reaches it is held as well, as long as the box's middle is still in front of the face.
class BoxOnTriangle final : public btConvexConvexAlgorithm {
public:
    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;

    void processCollision(const btCollisionObjectWrapper* boxWrap, const btCollisionObjectWrapper* triangleWrap,
                          const btDispatcherInfo& info, btManifoldResult* result) override;

    struct CreateFunc final : btConvexConvexAlgorithm::CreateFunc {
        /// Makes the same general test as `general`, which stays the owner's.
        explicit CreateFunc(const btConvexConvexAlgorithm::CreateFunc& general);
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* box,
                                                       const btCollisionObjectWrapper* triangle) override;
    };
};

}  // namespace platform
