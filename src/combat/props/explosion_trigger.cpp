/*
 * Carries out one blast: it announces itself, spawns its particles, strikes what overlaps the
 * radius, then plays sound, slow motion and camera shake. Strike sorts objects by tag, sending
 * structures to their destructible controller and the rest to a damage receiver. The set of
 * receivers already damaged is kept between calls and is never cleared here.
 */
#include "combat/props/explosion_trigger.h"

#include "combat/bullets/camera_shake_effect.h"
#include "combat/enemies/battle_cues.h"
#include "combat/hits/damage_receiver.h"
#include "combat/props/destructible_controller.h"
#include "combat/props/ragdoll_controller.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "shell/audio/sound_manager.h"
#include "shell/level_flow/time_manager.h"

namespace game::props {
namespace {

constexpr float AlarmDelay = 1;
constexpr float DebrisLift = 3;
constexpr float SlowTimeScale = 0.2F;

}  // namespace

using level_flow::TimeManager;

REGISTER_COMPONENT(ExplosionTrigger);

void ExplosionTrigger::Describe(Fields& fields) {
    fields.Child("explosionPoint", explosionPoint, ".");
    fields.Add("explosionParticle", explosionParticle);
    fields.Add("force", force);
    fields.Add("radius", radius);
    fields.Add("damage", damage);
    fields.Add("useSlowMo", useSlowMo);
    fields.Add("slowMoDuration", slowMoDuration);
    fields.Add("slowMoDelay", slowMoDelay);
    fields.Add("useCameraShake", useCameraShake);
    fields.Add("cameraShakeIntensity", cameraShakeIntensity);
    fields.Add("cameraShakeDuration", cameraShakeDuration);
    fields.Add("soundKey", soundKey);
    fields.Add("useLimit", useLimit);
    fields.Add("limitCenter", limitCenter);
    fields.Add("limitSize", limitSize);
    fields.Shared("explosionEvent", explosionEvent);
}

void ExplosionTrigger::Explosion() {
    explosionEvent->Raise();
    enemies::RaiseAlarmLater(GetObject(), AlarmDelay);
    const Vec3 center = explosionPoint->Position();
    if (!explosionParticle.empty()) {
        if (auto* effect = Instantiate(explosionParticle, center, NoRotation)->Get<ParticleEmitter>()) {
            effect->destroyWhenDone = true;
        }
    }
    for (const Ref<Collider>& collider : Use<Physics>().OverlapSphere(center, radius)) {
        // The null check matters because striking one object can destroy others later in the list,
        // as when a barrel goes off in turn.
        if (collider && IsWithinLimit(collider->GetObject().Position())) Strike(collider->GetObject(), center);
    }
    audio::SoundManager::PlaySoundEffect(soundKey);
    if (useSlowMo) SlowTime();
    if (auto* shake = bullets::CameraShakeEffect::Instance(); shake && useCameraShake) {
        shake->StartShaking(cameraShakeDuration, cameraShakeIntensity);
    }
}

bool ExplosionTrigger::IsWithinLimit(Vec3 position) const {
    const Vec3 offset = glm::abs(position - GetObject().Position() - limitCenter);
    // The limit size is a full width, so it is halved: a size of 4 on an axis allows offsets up to
    // 2 either way, edge included.
    return !useLimit || glm::all(glm::lessThanEqual(offset, limitSize / 2.0F));
}

void ExplosionTrigger::Strike(Object& object, Vec3 center) {
    if (object.Tag() == "Destructible") {
        if (auto* structure = object.GetInParent<DestructibleController>()) {
            structure->Destruct(force, center, radius, DebrisLift);
        }
        return;
    }
    if (object.Tag() != "Target" && object.Tag() != "ActiveEnvironment") return;
    auto* receiver = object.GetInParent<hits::DamageReceiver>();
    // Several colliders of one body lead to the same receiver. Inserting its id fails the second
    // time, so neither damage nor push is repeated.
    if (!receiver || !_damagedReceivers.insert(receiver->GetObject().Id()).second) return;
    // Damage comes before the push: a death makes the ragdoll's bodies dynamic, and the spine can
    // then be thrown. The direction is normalized, so distance does not weaken the force.
    receiver->ExplosiveHit(damage);
    if (const auto* ragdoll = receiver->Get<RagdollController>()) {
        RigidBody& spine = *ragdoll->spineRigidbody;
        spine.AddForce(Normalized(spine.GetObject().Position() - center) * force);
    }
}

void ExplosionTrigger::SlowTime() const {
    // The trigger is often destroyed with its barrel, and time must still come back to its pace.
    Sequence(&Use<TimeManager>())
        .AppendInterval(slowMoDelay)
        .AppendCallback([] {
            // Read when the delay ends, so play that stopped meanwhile is not slowed. At a scale
            // of 0.2, a duration of 0.2 game seconds lasts about one real second.
            if (Shared<BoolVariable>("isPlaying").Get()) TimeManager::SetTimeScale(SlowTimeScale);
        })
        .AppendInterval(slowMoDuration)
        .AppendCallback([] { TimeManager::SetTimeScale(TimeManager::DefaultTimeScale); });
}

}  // namespace game::props
