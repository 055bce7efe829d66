#pragma once

#include "combat/enemies/enemy_attack_controller.h"

namespace game::enemies {

class EnemyTargetSystem;
class EnemyWeaponController;

/// The rifleman: leans out, fires a volley, stays exposed a while, ducks and reloads.
class RifleEnemyController final : public EnemyAttackController {
public:
    void Describe(Fields& fields) override;
    void KillAllCoroutines() override;

private:
    void OnStart() override;
    void Update() override;
    void Reset() override;
    Routine ShootingCoroutine() override;
    Routine FireVolley();

    EnemyTargetSystem* enemyTargetSystem = nullptr;
    /// What his shots can hit.
    LayerMask layerMask;
    Ref<EnemyWeaponController> _weaponController;
};

}  // namespace game::enemies
