#pragma once

#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/bullet/simulation.h"
#include "platform/physics/collider.h"

namespace platform {

/// A collider where it was last seen. Bounds, casts and overlaps are in the world.
struct PlacedCollider {
    void Refresh() {
        if (!shape || object->PoseVersion() != poseVersion) Place();
    }
    void SetBody(RigidBody* owner);

    bool Touches(const btVector3& low, const btVector3& high) const {
        return TestAabbAgainstAabb2(min, max, low, high);
    }
    std::optional<Shape::Hit> Cast(const btVector3& from, const btVector3& direction, float length, float radius) const;
    bool Overlaps(const btVector3& center, float radius) const;

    Object* object = nullptr;
    std::uint32_t poseVersion = 0;
    bool isTrigger = false;
    bool isScenery = false;  ///< What agents walk on and round.
    btVector3 min{0, 0, 0}, max{0, 0, 0};
    std::shared_ptr<Shape> shape;
    btTransform pose = btTransform::getIdentity();
    Vec3 scale{1};
    Collider* collider = nullptr;
    Ref<RigidBody> body;
    Solid::Id id = 0;

    /// Its stand-in in the simulation, once a moving body has come near.
    std::unique_ptr<Obstacle> obstacle;
    std::uint32_t obstacleVersion = 0;

private:
    void Place();
};

/// The colliders that count at present.
class ColliderSet {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    PlacedCollider* Find(const Collider& collider) { return collider._slot < 0 ? nullptr : &_placed[collider._slot]; }
    std::vector<PlacedCollider>& All() { return _placed; }
    Solid::Id NewId() { return ++_lastId; }

private:
    std::vector<PlacedCollider> _placed;
    Solid::Id _lastId = 0;
};

}  // namespace platform
