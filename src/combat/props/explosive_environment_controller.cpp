/*
 * Takes a vehicle or similar prop from bullet hits through fire to wreck. OnHit compares current
 * health with the health read at start, lights the fire once and explodes once. The health
 * listener separately calls PutOut on any death, while only OnHit leads to Explode. After an
 * explosion, Settle freezes the flying pieces as they come to rest.
 */
#include "combat/props/explosive_environment_controller.h"

#include "combat/hits/damage_receiver.h"
#include "combat/props/explosion_trigger.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/model.h"
#include "shell/audio/sound_manager.h"

namespace game::props {
namespace {

constexpr float VelocityThreshold = 0.1F;
constexpr float HitEffectSeconds = 1;
constexpr float WreckLift = 2;
/// A piece at the top of its flight is slow too, so none is held before all have had time to land.
constexpr float FlightSeconds = 3;

}  // namespace

REGISTER_COMPONENT(ExplosiveEnvironmentController);
REGISTER_COMPONENT(CarDestroyListener);

void ExplosiveEnvironmentController::Describe(Fields& fields) {
    fields.Add("fireStartPercent", fireStartPercent);
    fields.Shared("health", health, "local:health");
    fields.Add("explosiveColor", explosiveColor);
    fields.Child("fireParticle", fireParticle, "Fire");
    fields.Child("explosionTrigger", explosionTrigger, ".");
    fields.Add("soundKey", soundKey);
    fields.Require("hitParticleTemplate", hitParticleTemplate);
}

void ExplosiveEnvironmentController::OnStart() {
    Get<hits::DamageReceiver>()->OnBulletHit.Listen(this, &ExplosiveEnvironmentController::OnHit);
    health->OnChanged.Listen(this, [this](int value) {
        if (value <= 0) PutOut();
    });
    _baseHealth = health->Get();
}

void ExplosiveEnvironmentController::OnHit(const hits::HitInfo& hit) {
    audio::SoundManager::PlaySoundEffect(soundKey);
    Instantiate(hitParticleTemplate, hit.position, LookRotation(hit.normal))->Destroy(HitEffectSeconds);
    // The casts avoid integer division, which would turn 5 of 10 into 0 instead of 0.5.
    const float share = static_cast<float>(health->Get()) / static_cast<float>(_baseHealth);
    // A first shot that also kills lights the fire here; the PutOut inside Explode then stops it.
    if (share <= fireStartPercent && !std::exchange(_isStartFire, true)) fireParticle->Play();
    if (health->Get() <= 0 && !std::exchange(_isExploded, true)) Explode();
}

void ExplosiveEnvironmentController::Explode() {
    const ExplosionTrigger& blast = *explosionTrigger;
    std::vector<Ref<RigidBody>> bodies;
    for (RigidBody* body : GetAllInChildren<RigidBody>()) {
        body->SetScenery(false);
        // The pieces are freed before the force is applied, since a kinematic body does not
        // respond to forces.
        body->SetKinematic(false);
        body->AddExplosionForce(blast.force, blast.explosionPoint->Position(), blast.radius, WreckLift);
        bodies.emplace_back(body);
    }
    explosionTrigger->Explosion();
    PutOut();
    for (Collider* collider : GetAllInChildren<Collider>()) collider->GetObject().SetLayer(LayerNamed("Debris"));
    StartRoutine(Settle(std::move(bodies)));
    for (Model* model : GetAllInChildren<Model>()) model->tint = explosiveColor;
}

void ExplosiveEnvironmentController::PutOut() {
    // Later health changes then no longer reach this component.
    health->OnChanged.Remove(this);
    fireParticle->Stop();
    // ExplosionTrigger picks its victims by tag, so an untagged wreck is passed over by later
    // blasts.
    for (Collider* collider : GetAllInChildren<Collider>()) collider->GetObject().SetTag("Untagged");
}

Routine ExplosiveEnvironmentController::Settle(std::vector<Ref<RigidBody>> bodies) {
    co_await Seconds(FlightSeconds);
    while (!bodies.empty()) {
        for (const Ref<RigidBody>& body : bodies) {
            if (body && Length(body->Velocity()) <= VelocityThreshold) body->SetKinematic(true);
            // One body is checked per frame, so a pass over ten takes ten frames. Bodies can
            // vanish during these waits, hence the null checks.
            co_await NextFrame();
        }
        // Erased only after the full pass, as erasing inside the loop would invalidate its
        // iterators.
        std::erase_if(bodies, [](const Ref<RigidBody>& body) { return !body || body->IsKinematic(); });
    }
}

void CarDestroyListener::Describe(Fields& fields) {
    fields.Shared("healthRef", healthRef, "local:health");
    fields.Shared("destroyCarEvent", destroyCarEvent);
}

void CarDestroyListener::OnStart() {
    healthRef->OnChanged.Listen(this, [this](int value) {
        if (value > 0) return;
        // Removed before the event is raised, so further changes at or below zero do not count the
        // car again.
        healthRef->OnChanged.Remove(this);
        destroyCarEvent->Raise();
    });
}

}  // namespace game::props
