/*
 * Turns the first bullet into a countdown: the flame weakens, the tube burns, and after
 * releaseDuration the leaks stop and the tank explodes. Later bullets open further leaks but do
 * not restart the countdown.
 */
#include "combat/enemies/flamethrower_tank_controller.h"

#include "combat/hits/damage_receiver.h"
#include "combat/props/explosion_trigger.h"
#include "platform/particles/particle_emitter.h"

namespace game::enemies {
namespace {

// The flame loses its pressure.
constexpr float WeakFlameScale = 0.25F;
constexpr float FlameFadeSeconds = 2;
constexpr float WeakEmberShare = 0.3F;
constexpr float EmberFadeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(FlamethrowerTankController);

void FlamethrowerTankController::Describe(Fields& fields) {
    fields.Add("releaseDuration", releaseDuration);
    fields.Child("flameParticleParent", flameParticleParent, "Nozzle");
    fields.Child("fireEmberParticle", fireEmberParticle, "Flame/Embers");
    fields.Child("flamethrowerTubeBurnParticle", flamethrowerTubeBurnParticle, "TubeFire");
    _leaks.Describe(fields);
}

void FlamethrowerTankController::OnStart() {
    // Hits that the receiver deflects, or takes when already dead, do not raise this signal.
    Get<hits::DamageReceiver>()->OnBulletHit.Listen(this, &FlamethrowerTankController::ReceiveHit);
}

void FlamethrowerTankController::ReceiveHit(const hits::HitInfo& hit) {
    _leaks.Open(GetObject(), hit);
    // The flag is never lowered again, so Explode runs at most once.
    if (!std::exchange(_isLeaking, true)) StartRoutine(Explode());
}

Routine FlamethrowerTankController::Explode() {
    TweenScale(this, *flameParticleParent, WeakFlameScale, FlameFadeSeconds);
    flamethrowerTubeBurnParticle->Play();
    // Read before the tween starts to change it: a rate of 100 falls to 30.
    const float rate = fireEmberParticle->rate;
    TweenValue(this, rate, rate * WeakEmberShare, EmberFadeSeconds,
               [this](float value) { fireEmberParticle->rate = value; });
    // At the default of 2 the flame has just finished shrinking when the tank goes off, and the
    // embers settled a second earlier.
    co_await Seconds(releaseDuration);
    flamethrowerTubeBurnParticle->Stop();
    _leaks.StopAll();
    Get<props::ExplosionTrigger>()->Explosion();
}

}  // namespace game::enemies
