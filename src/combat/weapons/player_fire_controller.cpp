/*
 * Carries a shot through its waits. Fire first lets bullet time play if the shot triggers it, then
 * reports the shot, owes the view a kick and waits out the gun's delay. Only then does Resolve
 * cast the shot and offer what it met to the hit listeners, and the point it returns is where the
 * tracer flies. TakeRecoil pays back the owed kicks one at a time.
 */
#include "combat/weapons/player_fire_controller.h"

#include "combat/bullets/bullet_manager.h"
#include "combat/bullets/bullet_time_effect.h"
#include "combat/hits/player_hit_listeners.h"
#include "combat/player/fire_behaviour.h"
#include "combat/weapons/gun_config.h"
#include "combat/weapons/weapon_analytics_controller.h"
#include "shell/audio/sound_manager.h"

namespace game::weapons {

REGISTER_COMPONENT(PlayerFireController);

// Both are defined here because the header only declares IPlayerHitListener, and destroying the
// list of listeners needs the whole type.
PlayerFireController::PlayerFireController() = default;
PlayerFireController::~PlayerFireController() = default;

void PlayerFireController::Describe(Fields& fields) {
    fields.Child("gunConfig", gunConfig, ".");
    fields.Shared("hitPower", hitPower);
    fields.Shared("isBulletTimeActivated", isBulletTimeActivated);
    fields.Require("customFireBehaviour", customFireBehaviour);
    fields.Add("recoilX", recoilX);
    fields.Add("recoilY", recoilY);
    fields.Add("canTriggerBulletTime", canTriggerBulletTime);
}

void PlayerFireController::OnCreate() {
    _hitListeners = hits::MakePlayerHitListeners(*hitPower);
}

std::vector<RayHit> PlayerFireController::GetHits(const PlayerGunFireInfo& info) {
    return CastShot(info.ShootPosition, Spread(info.ShootDirection, info.SprayAngle), info.HitLayers);
}

Vec2 PlayerFireController::TakeRecoil() {
    // Each call settles one kick, so two shots need two calls. With a recoilX of -1 and a recoilY
    // of 0.5, a kick is -1 in pitch and between -0.5 and 0.5 in yaw.
    if (FireInBuffers < 1) return Vec2(0);
    --FireInBuffers;
    return {GameRandom().Range(-recoilY, recoilY), recoilX};
}

Routine PlayerFireController::Fire(PlayerGunFireInfo info) {
    // The weapon may be exchanged during the wait, and this routine outlives it on its caller.
    const Ref<GunConfig> gun = gunConfig;
    const bool isSniper = gun->weaponType == WeaponType::Sniper;

    const Ref<bullets::BulletTimeEffect> bulletTime = bullets::BulletTimeEffect::Instance();
    const bool isSlow = canTriggerBulletTime && bulletTime && bulletTime->IsBulletTimeStart(info, *gun);
    isBulletTimeActivated->Set(isSlow);
    if (isSlow) co_await bulletTime->HandleBulletTime();
    // The gun sits on this component's own object, so a gun that still exists after a wait also
    // means that the members used below do.
    if (!gun) co_return;

    WeaponAnalyticsController::SendFireStartEvents(gun->weaponType);
    gun->FireEvent.Raise();
    ++FireInBuffers;
    // A sniper rifle sounds at the trigger, before its delay, and not at all here in bullet time.
    // The other guns sound at the end, with the hit.
    if (isSniper && !isSlow) audio::SoundManager::PlaySoundEffect(gun->shootSoundKey);
    // A wait always lets a frame go by, even a wait of nothing: a gun without a delay would flash, sound and hit a
    // frame after its kick.
    if (gun->hitDelay > 0) {
        co_await Seconds(gun->hitDelay);
        if (!gun) co_return;
    }

    const Vec3 target = Resolve(info);
    // In bullet time the effect is told that the shot has landed, and the usual flash, haptics and
    // tracer are left out.
    if (isSlow) {
        bulletTime->OnShotResolved();
    } else {
        const auto& bullets = *bullets::BulletManager::Instance();
        gun->ValidateMuzzleEffect(bullets.CurrentMuzzleTemplate());
        gun->PlayMuzzleEffect();
        if (!isSniper) gun->ShootTracer(bullets.CurrentBulletTemplate(), target);
    }
    if (!isSniper) audio::SoundManager::PlaySoundEffect(gun->shootSoundKey);
}

Vec3 PlayerFireController::Resolve(const PlayerGunFireInfo& info) {
    const std::vector<RayHit> hits = GetHits(info);
    if (hits.empty()) return info.ShootPosition + info.ShootDirection * ShotRange;
    // The order of the listeners matters: each gets all the hits, and the first to accept the shot
    // keeps it from the rest.
    for (const auto& listener : _hitListeners) {
        if (listener->TryHit(info, hits, *gunConfig)) break;
    }
    // The nearest hit ends the shot even if no listener took it.
    return hits.front().point;
}

}  // namespace game::weapons
