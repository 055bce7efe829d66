/*
 * Answers ray, sphere and overlap queries by going through the placed colliders, and drives the
 * dynamics in two phases of the frame. Queries filter by layer and trigger first, then refresh a
 * collider and test its shape. The single casts and SphereCastAll share one helper and differ in
 * whether a hit shortens the search.
 */
#include "platform/physics/physics.h"

#include "platform/core/time.h"
#include "platform/physics/bullet/collider_set.h"
#include "platform/physics/bullet/convert.h"
#include "platform/physics/bullet/dynamics.h"
#include "platform/physics/rigid_body.h"

namespace platform {
namespace {

bool IsWanted(const PlacedCollider& placed, LayerMask layers, Triggers triggers) {
    return layers.Contains(placed.object->Layer()) && !(placed.isTrigger && triggers == Triggers::Ignore);
}

/// With `nearestOnly` every hit shortens the cast, and the nearest comes last.
std::vector<RayHit> Cast(ColliderSet& colliders, Vec3 origin, float radius, Vec3 direction, float length,
                         LayerMask layers, Triggers triggers, bool nearestOnly) {
    std::vector<RayHit> hits;
    direction = Normalized(direction);
    // Without a direction there is no path to follow, so the result is empty.
    if (direction == Vec3(0)) return hits;
    for (PlacedCollider& placed : colliders.All()) {
        if (!IsWanted(placed, layers, triggers)) continue;
        // Refreshing comes after the filter, so unwanted colliders cost nothing, and before the
        // test, which relies on the current placement.
        placed.Refresh();
        const auto hit = placed.Cast(ToBullet(origin), ToBullet(direction), length, radius);
        if (!hit) continue;
        hits.push_back({FromBullet(hit->point), FromBullet(hit->normal), hit->distance, placed.collider, placed.object,
                        placed.collider->Body()});
        // After a hit at 4 on a cast of 10, the remaining colliders are tried only up to 4.
        if (nearestOnly) length = hit->distance;
    }
    return hits;
}

}  // namespace

// The dynamics is built on the collider set, so the set has to exist first.
Physics::Physics() : _colliders(std::make_unique<ColliderSet>()), _dynamics(std::make_unique<Dynamics>(*_colliders)) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers, Triggers triggers) {
    // A ray is a sphere cast with radius 0.
    return SphereCast(origin, 0, direction, length, layers, triggers);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers,
                                          Triggers triggers) {
    const std::vector<RayHit> hits = Cast(*_colliders, origin, radius, direction, length, layers, triggers, true);
    // Each hit in the list was found within the distance of the one before, so the last is the
    // nearest.
    return hits.empty() ? std::nullopt : std::optional(hits.back());
}

std::vector<RayHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers,
                                           Triggers triggers) {
    std::vector<RayHit> hits = Cast(*_colliders, origin, radius, direction, length, layers, triggers, false);
    // Hits at equal distance are ordered by object id, which keeps the result independent of the
    // order in the set.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.object->Id()); });
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    // These pointers lead into the set and are used only within this call; the result holds
    // references to the colliders instead.
    std::vector<const PlacedCollider*> found;
    for (PlacedCollider& placed : _colliders->All()) {
        if (!IsWanted(placed, layers, triggers)) continue;
        placed.Refresh();
        if (placed.Overlaps(ToBullet(center), radius)) found.push_back(&placed);
    }
    // Sorting by id hides the order in which the set stores its colliders.
    std::ranges::sort(found, {}, &PlacedCollider::id);
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(found.size());
    for (const PlacedCollider* placed : found) colliders.emplace_back(placed->collider);
    return colliders;
}

void Physics::Run(Phase phase) {
    // The simulation advances by the fixed step in one phase; in the other, objects are moved
    // using the blend value from Time.
    if (phase == Phase::Physics) _dynamics->Step(Time::FixedStep());
    if (phase == Phase::Motion) _dynamics->MoveObjects(Time::FixedBlend());
}

}  // namespace platform
