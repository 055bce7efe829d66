#pragma once

// Queries and simulation are kept apart. Queries go through a flat list of colliders, each brought up to date only when
// a query finds that its object has moved. The simulation holds just the dynamic bodies and what lies around them, and
// does not run while they all rest. See docs/physics.md.

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/module.h"
#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

namespace platform {

class ColliderSet;
class Dynamics;

struct RayHit {
    Vec3 point{0};   ///< On the collider's surface.
    Vec3 normal{0};  ///< Away from the collider.
    float distance = 0;
    Ref<Collider> collider;
    Ref<Object> object;   ///< The collider's.
    Ref<RigidBody> body;  ///< The one that the collider is part of, if any.
};

enum class Triggers { Hit, Ignore };

/// Directions need not be of unit length; a zero one hits nothing. A collider that holds the start is not hit.
class Physics final : public Module {
public:
    Physics();
    ~Physics() override;

    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = {},
                                  Triggers triggers = Triggers::Hit);
    std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers = {},
                                     Triggers triggers = Triggers::Hit);
    /// One hit for each collider, nearest first.
    std::vector<RayHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers = {},
                                      Triggers triggers = Triggers::Hit);
    /// In the order in which the colliders were made.
    std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = {},
                                             Triggers triggers = Triggers::Hit);

    void Run(Phase phase) override;

    /// For the platform's own use.
    ColliderSet& Colliders() { return *_colliders; }
    Dynamics& Bodies() { return *_dynamics; }

private:
    std::unique_ptr<ColliderSet> _colliders;
    std::unique_ptr<Dynamics> _dynamics;
};

}  // namespace platform
