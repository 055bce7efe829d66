/*
 * Runs the Bullet world that holds obstacles and moving bodies, and reports which pairs have just
 * begun to touch. Each Bullet object points back to its Solid, and both the pair filter and Step
 * use that pointer to get ids. An Obstacle joins the world when constructed and leaves when
 * destroyed. Step compares the touching pairs with those of the previous call, so its result
 * depends on being called once for each step.
 */
#include "platform/physics/bullet/simulation.h"

namespace platform {
namespace {

constexpr float Gravity = 9.81f;
constexpr int SolverIterations = 14;
constexpr float TouchDistance = 0.01f;
constexpr int PoolSize = 512;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PoolSize;
    return info;
}

}  // namespace

Obstacle::Obstacle(std::shared_ptr<Simulation> simulation, Id id, bool isLoose, std::shared_ptr<Shape> shape,
                   const btTransform& pose)
    : Solid(std::move(simulation), id, isLoose), _shape(std::move(shape)) {
    _object.setCollisionShape(&_shape->Compound());
    _object.setWorldTransform(pose);
    // SolidOf casts the untyped pointer straight back to Solid, so it must be stored as exactly
    // that type.
    _object.setUserPointer(static_cast<Solid*>(this));
    // Bullet multiplies these with the body's own values.
    _object.setFriction(1);
    _object.setRestitution(1);
    _object.setActivationState(ISLAND_SLEEPING);
    // This comes last because adding the object computes its bounds and may call the pair filter,
    // which reads the user pointer.
    this->simulation->World().addCollisionObject(&_object);
}

Obstacle::~Obstacle() {
    simulation->World().removeCollisionObject(&_object);
    simulation->lostSupport = true;
}

void Obstacle::MoveTo(const btTransform& pose) {
    _object.setWorldTransform(pose);
    // The world refreshes only the bounds of active objects by itself, and an obstacle is marked
    // as sleeping.
    simulation->World().updateSingleAabb(&_object);
}

Simulation::Simulation()
    : _configuration(SmallPools()),
      _boxOnTriangle(static_cast<const btConvexConvexAlgorithm::CreateFunc&>(
          *_configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE))) {
    _dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE, &_boxOnTriangle);
    _world.setGravity({0, -Gravity, 0});
    _world.setForceUpdateAllAabbs(false);
    // The broad phase finds pairs in an order that depends on memory addresses.
    _world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    _world.getSolverInfo().m_numIterations = SolverIterations;
    // Boxes that have their faces (moving_body.cpp) meet triangles by them.
    _world.getDispatchInfo().m_enableSatConvex = true;
    _world.getPairCache()->setOverlapFilterCallback(this);
}

bool Simulation::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
    if (first.isStaticObject() && second.isStaticObject()) return false;
    // One side naming the other is enough to keep the pair apart.
    return !SolidOf(first).passesThrough.contains(SolidOf(second).id) &&
           !SolidOf(second).passesThrough.contains(SolidOf(first).id);
}

std::vector<Simulation::Contact> Simulation::Step(float seconds) {
    // With no substeps allowed, Bullet advances once by exactly `seconds`.
    _world.stepSimulation(seconds, 0);

    std::vector<Contact> begun;
    // `_touching` is refilled from nothing. A pair that touches in steps 1 and 2, parts in 3 and
    // meets in 4 is reported in 1 and 4.
    const auto touched = std::exchange(_touching, {});
    for (int index = 0; index < _dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(index);
        const Solid::Id first = SolidOf(*manifold.getBody0()).id, second = SolidOf(*manifold.getBody1()).id;
        // Bullet may list the two bodies in either order, so ids 7 and 3 are stored as (3, 7).
        const std::pair<Solid::Id, Solid::Id> pair = std::minmax(first, second);
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            // Manifolds also hold points that are still apart. A gap of 0.02 counts only if the
            // solver pushed there, one of 0.005 in any case.
            if (point.getDistance() > TouchDistance && point.getAppliedImpulse() <= 0) continue;
            // Compounds can have several manifolds for one pair; the insertion succeeds only for
            // the first.
            if (_touching.insert(pair).second && !touched.contains(pair)) {
                begun.push_back({first, second, point.getPositionWorldOnB(), point.m_normalWorldOnB});
            }
            break;
        }
    }
    return begun;
}

}  // namespace platform
