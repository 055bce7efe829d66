#pragma once

#include <optional>
#include <vector>

#include "platform/core/signal.h"
#include "platform/physics/collider.h"

namespace platform {

struct Collision {
    Vec3 point{0};
    Vec3 normal{0};     ///< Away from what was struck.
    Ref<Object> other;  ///< The object of the collider or body that was struck.
};

/// Made of the colliders on its object and below it, down to the next body. While kinematic it follows its object;
/// while dynamic it moves it. Forces are newtons in the world, act for one physics step, and are lost on a kinematic
/// body.
class RigidBody final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsKinematic() const { return _isKinematic; }
    /// A ragdoll's bone that turns kinematic goes back to the local pose it had when it was let go.
    void SetKinematic(bool isKinematic);
    /// Changes `isScenery` after the body was made.
    void SetScenery(bool isPartOfScenery);

    void AddForce(Vec3 force);
    void AddForceAtPosition(Vec3 force, Vec3 position);
    void AddTorque(Vec3 torque);
    /// Away from a point `upwardsModifier` below the centre, fading to nothing at `radius` from the centre.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0);

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// False while it is dynamic and either moves or has not been through a physics step yet.
    bool IsResting() const { return _isKinematic || _isAsleep; }

    /// Raised while dynamic, after the step in which it first touches something.
    Signal<Collision> OnCollisionEnter;

    float mass = 1;
    /// The share of its speed and of its spin that it loses in a second.
    float drag = 0.05F;
    float angularDrag = 0.3F;
    float friction = 0.8F;
    float bounce = 0.1F;
    /// Agents walk round it, as they do round colliders without a body. For big things that seldom move.
    bool isScenery = false;

private:
    friend class Dynamics;
    friend class Joint;

    struct Push {
        Vec3 force{0};
        std::optional<Vec3> position;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool _isKinematic = true;
    bool _isBone = false;
    bool _isAsleep = false;
    bool _hasNewVelocity = false;
    Vec3 _velocity{0};
    Vec3 _torque{0};
    std::vector<Push> _pushes;
    Vec3 _heldPosition{0};
    Quat _heldRotation{1, 0, 0, 0};
};

/// Ties the body on its object, at that object's origin, to the nearest body above it while both are dynamic.
class Joint final : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// The least and the most degrees about each of its own axes, counted from the authored pose.
    Vec2 x{0}, y{0}, z{0};
    /// The torque, in newton metres for each kilogram of the bone, with which it resists being turned.
    float stiffness = 0.25F;

private:
    friend class Dynamics;

    void OnCreate() override;
    RigidBody* FindParentBody() const;

    Ref<RigidBody> _parent;
    Quat _rest{1, 0, 0, 0};  ///< Relative to the parent body.
};

}  // namespace platform
