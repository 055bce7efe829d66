/*
 * Answers a bullet hit with a flinch, a sound and a particle effect. Two components listen to the
 * same DamageReceiver independently: the animation skips killing hits and hits that follow too
 * closely, while the effects play for every bullet it reports.
 */
#include "combat/enemies/enemy_hit_reactions.h"

#include "combat/hits/damage_receiver.h"
#include "platform/animation/animator.h"
#include "shell/audio/sound_manager.h"

namespace game::enemies {
namespace {

constexpr float HitAnimationRepeatDelay = 0.25F;
constexpr float HitEffectSeconds = 1;

}  // namespace

using audio::SoundManager;

REGISTER_COMPONENT(EnemyHitAnimation);
REGISTER_COMPONENT(EnemyVFXController);

void EnemyHitAnimation::Describe(Fields& fields) {
    fields.Child("animator", animator, ".");
    fields.Child("headRef", headRef, "HeadPoint");
}

void EnemyHitAnimation::OnCreate() {
    Get<hits::DamageReceiver>()->OnBulletHit.Listen(this, &EnemyHitAnimation::OnHit);
}

void EnemyHitAnimation::OnHit(const hits::HitInfo& hit) {
    // The pause is measured from the last flinch that played, not from the last hit. Of hits at 0,
    // 0.1 and 0.3 seconds, the second is dropped and the third plays. Before the first flinch
    // there is no time to compare with, so it always passes.
    if (hit.kill || (_lastHitTime && Time::PreciseNow() < *_lastHitTime + HitAnimationRepeatDelay)) return;
    _lastHitTime = Time::PreciseNow();
    // The negated direction points back to where the bullet came from: a shot from straight ahead
    // gives 0 degrees, one from behind about 180. The angle is set before the trigger so that the
    // flinch starts with the right one.
    animator->SetFloat("GetHitAngle", SignedAngle(headRef->Forward(), -hit.direction, WorldUp));
    animator->SetTrigger("get_hit");
}

void EnemyVFXController::Describe(Fields& fields) {
    fields.Add("deadSoundKey", deadSoundKey);
    fields.Add("headshotSoundKey", headshotSoundKey);
    fields.Add("bodyShotSoundKey", bodyShotSoundKey);
    fields.Require("bulletHitParticle", bulletHitParticle);
}

void EnemyVFXController::OnStart() {
    auto& receiver = *Get<hits::DamageReceiver>();
    receiver.OnDead.Listen(this, [this] { SoundManager::PlaySoundEffect(deadSoundKey); });
    receiver.OnBulletHit.Listen(this, &EnemyVFXController::OnHit);
}

void EnemyVFXController::OnHit(const hits::HitInfo& hit) {
    SoundManager::PlaySoundEffect(hit.headshot ? headshotSoundKey : bodyShotSoundKey);
    Instantiate(bulletHitParticle, hit.position, NoRotation)->Destroy(HitEffectSeconds);
}

}  // namespace game::enemies
