#pragma once

#include "combat/weapons/weapon_type.h"

namespace game::hits {
class DamageReceiver;
}

namespace game::bullets {

enum class BulletType { Default = 0, Explosive = 1, RapidFire = 2, Fire = 4, Ice = 8, Lighting = 16 };

/// What a kind of bullet does besides its damage. One modifier serves every level and every kind that lists it.
class BulletModifier : public DataAsset {
public:
    virtual void EnableBullet() {}
    virtual void DisableBullet() {}
    /// The receiver is null when the bullet hit something without health.
    virtual void Impact(Vec3 /*impactPoint*/, hits::DamageReceiver* /*damageReceiver*/) {}
};

/// A kind of bullet.
class BulletContainer final : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// Template paths.
    std::string TracerFor(weapons::WeaponType type) const;
    std::string MuzzleFor(weapons::WeaponType type) const;

    BulletType bulletType = BulletType::Default;
    std::vector<BulletModifier*> modifiers;
    /// Its texts, which the content check asks for: bulletKey followed by "_name" and "_description".
    std::string NameKey() const { return bulletKey + "_name"; }
    std::string DescriptionKey() const { return bulletKey + "_description"; }

    std::string bulletKey;
    /// A sprite name.
    std::string bulletIcon;

private:
    std::string rifleBulletName, sniperBulletName, machineGunBulletName;
    std::string rifleMuzzleName, sniperMuzzleName, machineGunMuzzleName;
};

class BulletConfig final : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// The first of that kind, or null.
    BulletContainer* GetContainer(BulletType bulletType) const;

private:
    std::vector<BulletContainer*> bullets;
};

}  // namespace game::bullets
