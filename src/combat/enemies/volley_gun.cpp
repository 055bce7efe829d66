/*
 * Fires a volley shot by shot: the trigger event comes first, then the delay of the gun, then the
 * hit with its tracer, flash and sound. Derived guns decide through BeginShot and Strike how a
 * shot is prepared and what it does.
 */
#include "combat/enemies/volley_gun.h"

#include "combat/weapons/gun_config.h"
#include "combat/weapons/shot.h"
#include "platform/animation/animator.h"
#include "shell/audio/sound_manager.h"

namespace game::enemies {

using weapons::WeaponType;

void VolleyGun::Describe(Fields& fields) {
    fields.Child("gunConfig", gunConfig, ".");
    fields.Add("muzzleEffect", muzzleEffect);
}

void VolleyGun::OnStart() {
    if (!muzzleEffect.empty()) gunConfig->ValidateMuzzleEffect(muzzleEffect);
    // Listens on behalf of the animator above the gun; without one, shots are simply not animated.
    if (auto* body = GetInParent<Animator>()) gunConfig->FireEvent.Listen(body, [body] { body->SetTrigger("fire"); });
}

Vec3 VolleyGun::MuzzlePosition() const {
    return gunConfig->muzzlePoint->Position();
}

Routine VolleyGun::Fire(EnemyGunFireInfo volley) {
    for (; volley.FireCount > 0; --volley.FireCount) {
        // Gets the volley itself and not a copy, so what it changes holds for this shot and the
        // following ones. The spread comes after it and applies to any direction it sets.
        BeginShot(volley);
        volley.ShootDirection = weapons::Spread(volley.ShootDirection, volley.SprayAngle);
        gunConfig->FireEvent.Raise();
        co_await Seconds(gunConfig->hitDelay);
        ResolveShot(volley);
        if (volley.FireInterval > 0) co_await Seconds(volley.FireInterval);
    }
    // Shots without an interval share one flash: 6 pellets at 0 flash once here, while 6 shots at
    // 0.1 flash one by one in ResolveShot.
    if (volley.FireInterval == 0) gunConfig->Flash();
}

void VolleyGun::ResolveShot(const EnemyGunFireInfo& shot) {
    const std::vector<RayHit> hits = weapons::CastShot(shot.ShootPosition, shot.ShootDirection, shot.HitLayers);
    // A miss still needs an end for the tracer, which then runs the full range.
    const Vec3 end = hits.empty() ? shot.ShootPosition + shot.ShootDirection * weapons::ShotRange : hits.front().point;
    if (!hits.empty()) Strike(shot, hits);

    if (gunConfig->weaponType != WeaponType::Sniper) gunConfig->ShootTracer(gunConfig->bulletTemplate, end);
    if (shot.FireInterval > 0) gunConfig->Flash();
    if (gunConfig->weaponType != WeaponType::MachineGun) audio::SoundManager::PlaySoundEffect(gunConfig->shootSoundKey);
}

}  // namespace game::enemies
