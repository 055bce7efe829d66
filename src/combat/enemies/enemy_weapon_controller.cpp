/*
 * Gathers the guns below an enemy once, on creation, and fires them together as one volley. The
 * routines belong to this component, so whoever wants to break off a volley has to stop them here.
 */
#include "combat/enemies/enemy_weapon_controller.h"

#include "combat/enemies/enemy_fire_controller.h"
#include "combat/weapons/gun_config.h"

namespace game::enemies {

REGISTER_COMPONENT(EnemyWeaponController);

void EnemyWeaponController::Check() const {
    if (!GetInChildren<EnemyFireController>()) throw ContentError(GetObject().Path() + " needs an EnemyFireController");
}

void EnemyWeaponController::OnCreate() {
    for (EnemyFireController* gun : GetAllInChildren<EnemyFireController>()) _hitSources.emplace_back(gun);
}

weapons::WeaponType EnemyWeaponController::WeaponType() const {
    // Needs at least one gun, which Check demands, and is valid only after OnCreate.
    return _hitSources.front()->gunConfig->weaponType;
}

Routine EnemyWeaponController::Fire(EnemyGunFireInfo volley) {
    std::vector<RoutineHandle> fireRoutines;
    for (const Ref<EnemyFireController>& gun : _hitSources) {
        volley.ShootPosition = gun->MuzzlePosition();
        // Without a target the direction given by the caller stands for every gun.
        if (volley.Target) volley.ShootDirection = Normalized(volley.Target->TargetPosition - volley.ShootPosition);
        fireRoutines.push_back(StartRoutine(gun->Fire(volley)));
    }
    // All guns are running before the first wait: volleys of 1 and 2 seconds end after 2, not 3.
    for (const RoutineHandle& routine : fireRoutines) co_await routine;
}

}  // namespace game::enemies
