#pragma once

#include "combat/enemies/enemy_hit_listeners.h"
#include "combat/weapons/weapon_type.h"

namespace game::enemies {

class EnemyFireController;

/// Fires all the guns of an enemy side by side.
class EnemyWeaponController final : public Component {
public:
    void Check() const override;

    /// Aims each gun from its own muzzle at the volley's target, and ends with the slowest.
    Routine Fire(EnemyGunFireInfo volley);
    /// That of the first gun.
    weapons::WeaponType WeaponType() const;

private:
    void OnCreate() override;

    std::vector<Ref<EnemyFireController>> _hitSources;
};

}  // namespace game::enemies
