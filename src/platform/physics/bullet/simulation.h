#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/box_contacts.h"
#include "platform/physics/bullet/shape.h"

namespace platform {

class Simulation;

/// Something in the simulation. It leaves when it is destroyed, and keeps the simulation alive until then.
class Solid {
public:
    using Id = std::uint64_t;

    Solid(const Solid&) = delete;
    virtual ~Solid() = default;

    virtual const btCompoundShape& Parts() const = 0;

    const Id id;
    /// Whether a body that is let go while stuck in this one passes through it, instead of being forced out.
    const bool isLoose;
    std::set<Id> passesThrough;

protected:
    Solid(std::shared_ptr<Simulation> simulation, Id id, bool isLoose)
        : id(id), isLoose(isLoose), simulation(std::move(simulation)) {}

    const std::shared_ptr<Simulation> simulation;
};

/// A collider that bodies strike but do not move.
class Obstacle final : public Solid {
public:
    Obstacle(std::shared_ptr<Simulation> simulation, Id id, bool isLoose, std::shared_ptr<Shape> shape,
             const btTransform& pose);
    ~Obstacle() override;

    void MoveTo(const btTransform& pose);
    const btCompoundShape& Parts() const override { return _shape->Compound(); }

private:
    std::shared_ptr<Shape> _shape;
    btCollisionObject _object;
};

/// The Bullet world. Only moving bodies and their obstacles are in it; casts never touch it.
class Simulation : btOverlapFilterCallback {
public:
    struct Contact {
        Solid::Id first = 0;
        Solid::Id second = 0;
        btVector3 point;
        btVector3 normal;  ///< Points at `first`.
    };

    Simulation();

    /// Gives the contacts that began in this step.
    std::vector<Contact> Step(float seconds);

    btDiscreteDynamicsWorld& World() { return _world; }

    /// Set when something left that a sleeping body may have rested on.
    bool lostSupport = false;

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    btDefaultCollisionConfiguration _configuration;
    BoxOnTriangle::CreateFunc _boxOnTriangle;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::set<std::pair<Solid::Id, Solid::Id>> _touching;
};

inline Solid& SolidOf(const btCollisionObject& object) {
    return *static_cast<Solid*>(object.getUserPointer());
}

}  // namespace platform
