/*
 * Passes each collision-enter of the parent's rigid body to two signals, the one for parameterless
 * methods first.
 */
#include "combat/props/collision_listener.h"

namespace game::props {

REGISTER_COMPONENT(CollisionListener);

void CollisionListener::OnCreate() {
    GetInParent<RigidBody>()->OnCollisionEnter.Listen(this, [this](const Collision& collision) {
        _callbackWithoutParameter.Raise(collision);
        _callbackWithParameter.Raise(collision);
    });
}

}  // namespace game::props
