/*
 * Runs the rifleman's cycle of leaning out, firing, ducking and reloading, while Update keeps
 * turning him towards the player. The volley itself is left to the weapon controller, at a target
 * drawn from the shared target system.
 */
#include "combat/enemies/rifle_enemy_controller.h"

#include "combat/enemies/enemy_weapon_controller.h"
#include "platform/animation/animator.h"

namespace game::enemies {
namespace {

/// Degrees a second; he has turned round before he first leans out.
constexpr float TurnSpeed = 720;

}  // namespace

REGISTER_COMPONENT(RifleEnemyController);

void RifleEnemyController::Describe(Fields& fields) {
    EnemyAttackController::Describe(fields);
    fields.Shared("enemyTargetSystem", enemyTargetSystem);
    fields.Add("layerMask", layerMask);
}

void RifleEnemyController::OnStart() {
    EnemyAttackController::OnStart();
    _weaponController = Get<EnemyWeaponController>();
    // Reads the first gun, which the weapon controller has gathered in its OnCreate, so this
    // belongs in OnStart.
    Body().SetFloat("weapon_type", static_cast<float>(_weaponController->WeaponType()));
}

void RifleEnemyController::Update() {
    if (health->Get() <= 0 || _enemyAI->State() != AIState::Shooting) return;
    // At 50 frames a second this allows 14.4 degrees a frame, so half a turn takes a quarter of a
    // second.
    GetObject().SetRotation(RotateTowards(GetObject().Rotation(), FacingPlayer(), TurnSpeed * Time::Delta()));
}

void RifleEnemyController::KillAllCoroutines() {
    StopAllRoutines();
    // The guns' routines were started by the weapon controller; stopping only his own would leave
    // them firing.
    _weaponController->StopAllRoutines();
}

void RifleEnemyController::Reset() {
    EnemyAttackController::Reset();
    aimState->Set(false);
}

Routine RifleEnemyController::ShootingCoroutine() {
    co_await Seconds(SettleSeconds);
    while (true) {
        // Keeps the loop from running on within one frame when it starts over.
        co_await NextFrame();
        co_await Seconds(GameRandom().Range(0.0F, MaxHesitation));
        if (ShouldFollowRunningPlayer()) {
            co_await FollowRunningPlayer();
            continue;
        }
        Body().SetBool("aim", true);
        aimState->Set(true);
        co_await Seconds(LeanOutSeconds);
        co_await FireVolley();
        // Counted after the last shot, so a volley that is cut off does not count.
        CountAttack();
        co_await Seconds(Config().coverOffWaitDuration);

        // Behind a cover with isStand he keeps the aim state between volleys; at any other cover,
        // or at none, it ends here.
        if (const EnemyCover* cover = _enemyAI->CurrentCover(); !cover || !cover->isStand) aimState->Set(false);
        Body().SetBool("aim", false);
        co_await Seconds(DuckSeconds);
        Body().SetTrigger("reload");
        // Comes after the duck, so he does not leave for another cover while leaning out.
        ChangeCoverIfDue();
        co_await Seconds(Config().coverInWaitDuration);
    }
}

Routine RifleEnemyController::FireVolley() {
    const EnemyConfig::Step& config = Config();
    // The target is drawn once, after he has leaned out, so the volley gets the position of that
    // moment and not where the target runs later.
    return _weaponController->Fire({.HitLayers = layerMask,
                                    .FireCount = config.fireCount,
                                    .FireInterval = config.fireInterval,
                                    .BaseDamage = static_cast<float>(config.damage),
                                    .SprayAngle = config.sprayAngle,
                                    .Target = enemyTargetSystem->GetTargetInfo()});
}

}  // namespace game::enemies
