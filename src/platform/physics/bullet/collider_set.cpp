/*
 * Keeps the shape, pose and world bounds of each collider and answers casts and overlaps from
 * these stored values, so a refresh has to come before a query. The set holds its entries in one
 * vector and each collider remembers its own index there. Adding and removing can move entries, so
 * pointers to them must not be kept.
 */
#include "platform/physics/bullet/collider_set.h"

#include "platform/physics/bullet/convert.h"
#include "platform/physics/rigid_body.h"

namespace platform {

void PlacedCollider::Place() {
    poseVersion = object->PoseVersion();
    // The scale is built into the shape, so a mere move keeps it. A new shape also drops the
    // obstacle, which was made from the old one.
    if (const Vec3 now = object->WorldScale(); !shape || now != scale) {
        scale = now;
        shape = collider->MakeShape(scale);
        obstacle.reset();
    }
    pose = ToBullet(object->Position(), object->Rotation());
    shape->Compound().getAabb(pose, min, max);
}

void PlacedCollider::SetBody(RigidBody* owner) {
    body = owner;
    isScenery = !isTrigger && (!owner || owner->isScenery);
}

std::optional<Shape::Hit> PlacedCollider::Cast(const btVector3& from, const btVector3& direction, float length,
                                               float radius) const {
    float near = 0, far = length;
    const btVector3 padding{radius, radius, radius};
    if (!ClipRay(from, direction, min - padding, max + padding, near, far)) return {};
    // A vector times the basis is turned by its transpose, the inverse of a rotation, which brings
    // the direction into the shape's space.
    const auto hit = shape->Cast(pose.invXform(from), direction * pose.getBasis(), length, radius);
    if (!hit) return {};
    return Shape::Hit{hit->distance, pose * hit->point, pose.getBasis() * hit->normal};
}

bool PlacedCollider::Overlaps(const btVector3& center, float radius) const {
    const btVector3 padding{radius, radius, radius};
    return Touches(center - padding, center + padding) && shape->Overlaps(pose.invXform(center), radius);
}

void ColliderSet::Add(Collider& collider) {
    collider._slot = static_cast<int>(_placed.size());
    PlacedCollider& placed = _placed.emplace_back();
    placed.object = &collider.GetObject();
    placed.collider = &collider;
    placed.isTrigger = collider.isTrigger;
    placed.id = NewId();
    placed.SetBody(collider.Body());
    // Scenery is shaped while its scene loads, so that the first shot does not pay for it.
    if (placed.isScenery) placed.Refresh();
}

void ColliderSet::Remove(Collider& collider) {
    PlacedCollider* placed = Find(collider);
    if (!placed) return;
    std::swap(*placed, _placed.back());
    // The last entry fills the gap: when slot 1 of 0 to 3 leaves, entry 3 becomes 1. The index
    // must be copied before it is set to -1.
    placed->collider->_slot = collider._slot;
    collider._slot = -1;
    _placed.pop_back();
}

}  // namespace platform
