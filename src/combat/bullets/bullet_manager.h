#pragma once

#include "combat/bullets/bullet_container.h"

namespace game::bullets {

/// Holds the kind of bullet that the player fires, and tells its modifiers of every impact.
class BulletManager final : public Component, public Singleton<BulletManager> {
public:
    void Describe(Fields& fields) override;

    void SetCurrentBullet(weapons::WeaponType weaponType, BulletType bulletType);
    /// The same for the weapon in the player's hands.
    void LoadCarriedWeapon(BulletType bulletType);
    /// Back to the default kind; the tracer and the flash stay as they are.
    void ResetBullet();
    void EnableBullet();
    void DisableBullet();
    void Impact(Vec3 impactPoint, hits::DamageReceiver* damageReceiver);

    BulletContainer* CurrentBulletContainer() const { return _container; }
    const std::string& CurrentBulletTemplate() const { return _bulletTemplate; }
    const std::string& CurrentMuzzleTemplate() const { return _muzzleTemplate; }

    BulletConfig* bulletConfig = nullptr;

private:
    void OnCreate() override;
    void SwitchTo(BulletType bulletType);

    BulletContainer* _container = nullptr;
    std::string _bulletTemplate, _muzzleTemplate;
};

}  // namespace game::bullets
