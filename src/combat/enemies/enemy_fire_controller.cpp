/*
 * Decides in BeginShot whether a shot will do harm, and carries that out in Strike, with
 * _isGuaranteedHit holding the answer in between. BeginShot must therefore come before the Strike
 * of the same shot. Strike treats the scenery for every shot and adds the damage only for a
 * guaranteed one.
 */
#include "combat/enemies/enemy_fire_controller.h"

#include "combat/hits/damage_receiver.h"
#include "combat/player/spot_controller.h"
#include "combat/weapons/gun_config.h"
#include "shell/audio/sound_manager.h"

namespace game::enemies {

using player::CharacterState;

REGISTER_COMPONENT(EnemyFireController);

void EnemyFireController::BeginShot(EnemyGunFireInfo& shot) {
    player::SpotController* meter = shot.Target ? shot.Target->SpotController.Get() : nullptr;
    _isGuaranteedHit = meter && meter->spotPercent->Get() >= 1;
    if (!_isGuaranteedHit) return;
    // Emptying the meter spends it: the next shot at this target does no harm until the meter is
    // full again.
    meter->spotPercent->Set(0);
    shot.SprayAngle = 0;
}

void EnemyFireController::Strike(const EnemyGunFireInfo& shot, std::span<const RayHit> hits) {
    // The ground takes only what the destructible listener declined.
    if (!DestructibleHitListener().TryHit(shot, hits, *gunConfig)) GroundHitListener().TryHit(shot, hits, *gunConfig);
    if (!_isGuaranteedHit || !shot.Target || !shot.Target->DamageReceiver) return;
    const CharacterState state = shot.Target->CurrentState;
    if (state != CharacterState::Aim && state != CharacterState::MachineGunIdle) return;

    const RayHit& hit = hits.front();
    // The damage goes straight to the target's receiver, whatever object the ray struck; the
    // nearest impact only lends its point and normal. A BaseDamage of 12.7 costs 12.
    shot.Target->DamageReceiver->BulletHit(TruncateToInt(shot.BaseDamage), hit.point, hit.normal, false,
                                           shot.ShootDirection);
    gunConfig->ShowBodyHit(hit.point);
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("hit"));
}

}  // namespace game::enemies
