// The two special bullets each keep a perk equipped for as long as they are loaded.

#include "combat/bullets/bullet_container.h"
#include "combat/bullets/perks.h"

namespace game::bullets {

// Supplies the enabling and disabling for bullets whose whole effect is a perk, so a subclass only
// has to fill in `perk`. Neither call tests the pointer, which is why each subclass binds it with
// Require, under a field name of its own.
class PerkBulletModifier : public BulletModifier {
public:
    void EnableBullet() override { PerkManager::Instance()->AddPerk(perk); }
    void DisableBullet() override { PerkManager::Instance()->RemovePerk(perk); }

protected:
    PerkBase* perk = nullptr;
};

class InstantKillBulletModifier final : public PerkBulletModifier {
public:
    void Describe(Fields& fields) override {
        fields.Require("damageBoosterPerk", perk);
        fields.Require("hitParticle", hitParticle);
    }

    void Impact(Vec3 impactPoint, hits::DamageReceiver* damageReceiver) override {
        // A null receiver means the impact found nothing to damage, and then no particle is
        // spawned.
        if (damageReceiver) Instantiate(hitParticle, impactPoint, NoRotation);
    }

private:
    TemplatePath hitParticle;
};
REGISTER_ASSET(InstantKillBulletModifier);

class RapidFireBulletModifier final : public PerkBulletModifier {
public:
    void Describe(Fields& fields) override { fields.Require("fireRateBoosterPerk", perk); }
};
REGISTER_ASSET(RapidFireBulletModifier);

}  // namespace game::bullets
