/*
 * Carries rigid bodies through a Bullet simulation and brings the outcome back to their objects. A
 * step refreshes the obstacles, gives new entries a simulated body and a joint, hands over the
 * gathered pushes, simulates, then copies back sleep state and velocity and raises the collision
 * events. Placing the objects is separate and can be done at any fraction between the last two
 * steps. Entries are sorted by depth in the hierarchy, because both joining and placing need
 * parents to come first.
 */
#include "platform/physics/bullet/dynamics.h"

#include "platform/physics/bullet/convert.h"

namespace platform {
namespace {

/// Colliders become obstacles when a moving body is this near; more than it can travel in a step.
constexpr float ObstacleRange = 1;

}  // namespace

void Dynamics::Add(RigidBody& body) {
    if (Find(&body)) return;
    int depth = 0;
    for (const Object* above = body.GetObject().Parent(); above; above = above->Parent()) ++depth;
    // A new entry goes behind those of equal depth: a 1 added to 0, 1, 1, 2 lands at index 3.
    _entries.insert(std::ranges::upper_bound(_entries, depth, {}, &Entry::depth), Entry{&body, depth});
    body._isAsleep = false;
}

void Dynamics::Remove(RigidBody& body) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.body == &body; });
}

Dynamics::Entry* Dynamics::Find(const RigidBody* body) {
    const auto found = std::ranges::find(_entries, body, &Entry::body);
    return found == _entries.end() ? nullptr : &*found;
}

void Dynamics::Step(float seconds) {
    if (_entries.empty()) return;
    if (!_simulation) _simulation = std::make_shared<Simulation>();
    // Read before the check for sleepers below, which would otherwise return and leave bodies
    // asleep without their support.
    if (std::exchange(_simulation->lostSupport, false)) {
        for (Entry& entry : _entries) entry.body->_isAsleep = false;
    }
    if (std::ranges::all_of(_entries, [](const Entry& entry) { return entry.body->_isAsleep; })) return;

    RefreshObstacles();
    for (Entry& entry : _entries) {
        if (!entry.moving) {
            Enter(entry);
            Join(entry);
        }
        ApplyPushes(entry);
        entry.moving->BeforeStep(seconds);
    }
    const std::vector<Simulation::Contact> contacts = _simulation->Step(seconds);
    StopWhatFellThrough();
    for (Entry& entry : _entries) {
        entry.body->_isAsleep = !entry.moving->Body().isActive();
        entry.body->_velocity = FromBullet(entry.moving->Body().getLinearVelocity());
    }
    Report(contacts);
}

void Dynamics::RefreshObstacles() {
    // The box starts inside out, so the first collider sets both ends. If none is added it stays
    // that way and no new obstacle is made.
    btVector3 min(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), max = -min;
    for (PlacedCollider& placed : _colliders.All()) {
        if (!placed.body || placed.body->IsResting()) continue;
        placed.Refresh();
        min.setMin(placed.min);
        max.setMax(placed.max);
    }
    const btVector3 range(ObstacleRange, ObstacleRange, ObstacleRange);
    _lowestScenery = BT_LARGE_FLOAT;
    for (PlacedCollider& placed : _colliders.All()) {
        const RigidBody* body = placed.body;
        if (placed.isTrigger || (body && (!body->_isKinematic || body->_isBone))) {
            placed.obstacle.reset();
            continue;
        }
        placed.Refresh();
        _lowestScenery = std::min(_lowestScenery, placed.min.y());
        // An obstacle stays once made, even when the moving bodies have left. After a change of
        // scale the refresh has dropped it, and it is made again if still in range.
        if (placed.obstacle) {
            if (placed.obstacleVersion != placed.poseVersion) placed.obstacle->MoveTo(placed.pose);
        } else if (placed.Touches(min - range, max + range)) {
            placed.obstacle =
                std::make_unique<Obstacle>(_simulation, placed.id, body != nullptr, placed.shape, placed.pose);
        }
        placed.obstacleVersion = placed.poseVersion;
    }
}

void Dynamics::StopWhatFellThrough() {
    if (_lowestScenery == BT_LARGE_FLOAT) return;
    for (Entry& entry : _entries) {
        btRigidBody& moving = entry.moving->Body();
        if (entry.body->_isBone || !moving.isActive()) continue;
        btVector3 min, max;
        moving.getAabb(min, max);
        // The whole body must be below: with the lowest scenery at -2.5, a top at -3 is stopped
        // and one at -2 is not.
        if (max.y() >= _lowestScenery) continue;
        // A piece that slipped through the ground would fall for ever. It stays where it is, out of sight.
        moving.setLinearVelocity(btVector3(0, 0, 0));
        moving.setAngularVelocity(btVector3(0, 0, 0));
        // This state counts as inactive, so the body is marked asleep right after, and a plain
        // activate() does not lift it.
        moving.forceActivationState(DISABLE_SIMULATION);
    }
}

void Dynamics::Enter(Entry& entry) {
    const RigidBody& body = *entry.body;
    const Object& object = body.GetObject();
    MovingBody::Setup setup{.pose = ToBullet(object.Position(), object.Rotation()),
                            .mass = body.mass,
                            .drag = body.drag,
                            .angularDrag = body.angularDrag,
                            .friction = body.friction,
                            .bounce = body.bounce,
                            .isBone = body._isBone};
    // Climbs the joints to the body that hangs on none, so that all bones of a ragdoll are tested
    // with the same point.
    const RigidBody* topBone = &body;
    while (const Joint* joint = topBone->Get<Joint>()) topBone = joint->_parent;
    const btVector3 hips = ToBullet(topBone->GetObject().Position());
    for (const PlacedCollider& placed : _colliders.All()) {
        if (placed.isTrigger) continue;
        if (placed.body == entry.body) {
            // Shape and pose are taken as last stored, which is why the obstacles are refreshed
            // before a body enters.
            setup.parts.push_back({placed.shape, placed.pose});
        } else if (body._isBone && placed.shape && object.IsBelow(placed.object) && placed.Overlaps(hips, 0)) {
            // The capsule round a whole soldier must not throw out his own bones.
            setup.passesThrough.insert(placed.id);
        }
    }
    // The id comes from the same counter as those of the colliders, so a contact's id can mean
    // only one of them.
    entry.moving = std::make_unique<MovingBody>(_simulation, _colliders.NewId(), std::move(setup));
}

void Dynamics::Join(Entry& entry) {
    const Joint* joint = entry.body->Get<Joint>();
    const Entry* parent = joint ? Find(joint->_parent) : nullptr;
    if (!parent || !parent->moving) return;
    // The joint's rest rotation is relative to the parent, while the simulated join wants it in
    // the world.
    const btQuaternion rest = parent->moving->Pose(1).getRotation() * ToBullet(joint->_rest);
    entry.moving->Join(*parent->moving, rest, btVector3(joint->x[0], joint->y[0], joint->z[0]) * DegreesToRadians,
                       btVector3(joint->x[1], joint->y[1], joint->z[1]) * DegreesToRadians,
                       joint->stiffness * entry.body->mass);
}

void Dynamics::ApplyPushes(Entry& entry) {
    RigidBody& body = *entry.body;
    btRigidBody& moving = entry.moving->Body();
    // A sleeping body keeps its pushes and torque until its flag is cleared.
    if (body._isAsleep) return;
    if (!moving.isActive() || !body._pushes.empty()) moving.activate();
    // The flag tells a velocity given from outside from the one that each step writes into the
    // same field.
    if (std::exchange(body._hasNewVelocity, false)) moving.setLinearVelocity(ToBullet(body._velocity));
    for (const RigidBody::Push& push : std::exchange(body._pushes, {})) {
        const btVector3 center = moving.getCenterOfMassPosition();
        // The force is applied at an offset from the centre of mass. Without a position the offset
        // is zero, and the push does not turn the body.
        moving.applyForce(ToBullet(push.force), (push.position ? ToBullet(*push.position) : center) - center);
    }
    moving.applyTorque(ToBullet(std::exchange(body._torque, Vec3(0))));
}

void Dynamics::Report(const std::vector<Simulation::Contact>& contacts) {
    const auto objectOf = [&](Solid::Id id) -> Object* {
        for (const Entry& entry : _entries) {
            if (entry.moving->id == id) return &entry.body->GetObject();
        }
        const auto placed = std::ranges::find(_colliders.All(), id, &PlacedCollider::id);
        return placed == _colliders.All().end() ? nullptr : placed->object;
    };
    // Listeners may change the bodies, so they hear of it only after the last look at those.
    std::vector<std::pair<Ref<RigidBody>, Collision>> reports;
    for (const Entry& entry : _entries) {
        if (!entry.body->OnCollisionEnter.HasListeners()) continue;
        for (const Simulation::Contact& contact : contacts) {
            // The normal is passed on as it is to the first body and reversed for the second, so a
            // contact between two bodies with listeners is reported to both.
            const bool isFirst = contact.first == entry.moving->id;
            if (!isFirst && contact.second != entry.moving->id) continue;
            reports.emplace_back(
                entry.body, Collision{FromBullet(contact.point), FromBullet(isFirst ? contact.normal : -contact.normal),
                                      objectOf(isFirst ? contact.second : contact.first)});
        }
    }
    for (const auto& [body, collision] : reports) body->OnCollisionEnter.Raise(collision);
}

void Dynamics::MoveObjects(float fraction) {
    for (Entry& entry : _entries) {
        const bool isAsleep = entry.body->_isAsleep;
        // A body that has fallen asleep is placed once more, at its final pose, and then skipped
        // until it wakes. The exchange also clears the flag for a body that is awake.
        if (!entry.moving || (std::exchange(entry.isShownAtRest, isAsleep) && isAsleep)) continue;
        const btTransform pose = entry.moving->Pose(isAsleep ? 1 : fraction);
        const Quat rotation = glm::normalize(FromBullet(pose.getRotation()));
        // Joints give a little under load; the figure must not.
        if (entry.moving->IsJoined()) {
            entry.body->GetObject().SetRotation(rotation);
        } else {
            entry.body->GetObject().SetPose(FromBullet(pose.getOrigin()), rotation);
        }
    }
}

}  // namespace platform
