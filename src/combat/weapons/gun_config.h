#pragma once

#include "combat/weapons/weapon_type.h"
#include "platform/audio/sound.h"

namespace game::weapons {

/// The settings of a gun, whoever holds it, and the parts of a shot that look the same for all of them.
class GunConfig final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes `muzzleFX` an instance of that template, unless it is one already.
    void ValidateMuzzleEffect(const std::string& muzzle);
    /// The flash alone.
    void Flash();
    /// The flash with a kick of the haptics: for the player's guns.
    void PlayMuzzleEffect();
    /// Sends a tracer of that template from the muzzle.
    void ShootTracer(const std::string& tracer, Vec3 target) const;
    /// Both last a second.
    void ShowGroundHit(Vec3 point, Vec3 normal) const;
    void ShowBodyHit(Vec3 point) const;

    WeaponType weaponType = WeaponType::Rifle;
    /// The tracer of an enemy's or ally's gun; the player's comes from the BulletManager.
    TemplatePath bulletTemplate;
    SoundKey shootSoundKey;
    /// Seconds between the trigger and the hit.
    float hitDelay = 0;
    bool canHitPiercingShot = false;
    float piercingShotDistance = 4;
    Ref<Object> muzzlePoint;
    Ref<Object> muzzleFX;
    TemplatePath bodyHitParticle, groundHitParticle;
    Signal<> FireEvent;

private:
    std::string _currentMuzzle;
};

}  // namespace game::weapons
