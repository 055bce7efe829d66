/*
 * Throws a prop when it is hit, first freeing it from its carrier.
 */
#include "combat/props/hittable_prop.h"

#include "platform/physics/rigid_body.h"
#include "shell/audio/sound_manager.h"

namespace game::props {
namespace {

constexpr float HitForce = 200;
constexpr float HitTorque = 20;
constexpr float HitEffectSeconds = 1;

}  // namespace

REGISTER_COMPONENT(HittableProp);

// Climbs to the topmost ancestor and hangs the object directly under it; an object without a
// parent stays without one.
void Detach(Object& object) {
    Object* top = object.Parent();
    while (top && top->Parent()) top = top->Parent();
    object.SetParent(top);
}

void HittableProp::Describe(Fields& fields) {
    fields.Require("hitParticle", hitParticle);
    fields.Require("hitSound", hitSound);
}

void HittableProp::Hit(Vec3 direction, Vec3 hitPosition) {
    // The flag is set even when there is no parent, so only a first hit can count as carried.
    const bool isCarried = !std::exchange(_isDetached, true) && GetObject().Parent();
    if (isCarried) Detach(GetObject());
    RigidBody& body = *Get<RigidBody>();
    body.SetKinematic(false);
    // A level first shot thus pushes a carried prop 200 forwards and 200 up.
    body.AddForce((isCarried ? direction + WorldUp : direction) * HitForce);
    body.AddTorque(direction * HitTorque);
    Instantiate(hitParticle, hitPosition, GetObject().Rotation())->Destroy(HitEffectSeconds);
    audio::SoundManager::PlaySoundEffect(hitSound);
}

}  // namespace game::props
