#pragma once

#include "platform/physics/bullet/collider_set.h"
#include "platform/physics/bullet/moving_body.h"
#include "platform/physics/rigid_body.h"

namespace platform {

/// Runs the dynamic bodies. One enters the simulation only at the next step, so that the rest of its ragdoll, its
/// pushes and any move of its object can still be given in the same frame.
class Dynamics {
public:
    explicit Dynamics(ColliderSet& colliders) : _colliders(colliders) {}

    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    void Step(float seconds);
    /// Puts the objects that far between the last two steps.
    void MoveObjects(float fraction);

private:
    struct Entry {
        RigidBody* body = nullptr;
        int depth = 0;
        std::unique_ptr<MovingBody> moving;
        bool isShownAtRest = false;
    };

    void RefreshObstacles();
    void StopWhatFellThrough();
    void Enter(Entry& entry);
    void Join(Entry& entry);
    static void ApplyPushes(Entry& entry);
    void Report(const std::vector<Simulation::Contact>& contacts);
    Entry* Find(const RigidBody* body);

    ColliderSet& _colliders;
    std::shared_ptr<Simulation> _simulation;
    /// Parents before their children, since moving an object moves all below it.
    std::vector<Entry> _entries;
    /// The bottom of the lowest collider that is not a moving body; nothing below it can be held up again.
    float _lowestScenery = BT_LARGE_FLOAT;
};

}  // namespace platform
