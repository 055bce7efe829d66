/*
 * Switches a soldier's rig with his aimState: when it is set, the subclass supplies an offset and
 * the rig turns active, and when it is cleared the rig is disabled. The rifleman takes the offset
 * from his cover and moves the aim point to the player's head on each update; the flamethrower has
 * one fixed offset and leaves the aim point alone.
 */
#include "combat/enemies/enemy_rigging_controller.h"

#include "combat/enemies/enemy_ai_controller.h"
#include "combat/player/player_controller.h"

namespace game::enemies {

REGISTER_COMPONENT(EnemyRiggingController);
REGISTER_COMPONENT(FlamethrowerEnemyRiggingController);

void AimRig::Describe(Fields& fields) {
    fields.Child("aimTransform", aimTransform, "AimPoint");
    fields.Child("riggingController", riggingController, ".");
    fields.Shared("aimState", aimState, "local:aimState");
}

void AimRig::OnStart() {
    aimState->OnChanged.Listen(this, [this](bool isAiming) {
        if (isAiming) {
            // The offset is taken once, as aiming begins. A new cover therefore counts from the
            // next time aimState is set, which fits EnemyAttackController clearing it on
            // MoveToCover.
            riggingController->Active(Offset());
        } else {
            riggingController->Disable();
        }
    });
    riggingController->Init(aimTransform);
}

void EnemyRiggingController::Describe(Fields& fields) {
    // The base binds the aim point, the rig and aimState, which AimRig::OnStart uses.
    AimRig::Describe(fields);
    fields.Shared("riggingOffsetData", riggingOffsetData, "enemyRiggingOffsetData");
    fields.Child("enemyAIController", enemyAIController, ".");
    fields.Shared("health", health, "local:health");
}

void EnemyRiggingController::Update() {
    // When he is dead or not shooting, the aim point stays where it was last put.
    if (health->Get() <= 0 || enemyAIController->State() != AIState::Shooting) return;
    if (const auto* player = player::PlayerController::Instance()) aimTransform->SetPosition(player->HeadPosition());
}

Vec3 EnemyRiggingController::Offset() const {
    const EnemyCover* cover = enemyAIController->CurrentCover();
    const player::RiggingOffsetData& offsets = riggingOffsetData->Get();
    // An enemy who has no cover yet aims as if he stood in the open.
    return cover ? offsets.GetOffset(cover->isHigh, cover->isRight, cover->isStand) : offsets.standOffset;
}

void FlamethrowerEnemyRiggingController::Describe(Fields& fields) {
    AimRig::Describe(fields);
    fields.Add("riggingOffset", riggingOffset);
}

}  // namespace game::enemies
