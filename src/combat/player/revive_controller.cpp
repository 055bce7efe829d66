/*
 * Revives the soldier in two steps when a kit is used while he is Dead: back on his feet, then a
 * heal.
 */
#include "combat/player/revive_controller.h"

#include "combat/player/heal.h"
#include "combat/player/player_controller.h"
#include "combat/player/player_death_controller.h"

namespace game::player {

REGISTER_COMPONENT(ReviveController);

void ReviveController::Describe(Fields& fields) {
    fields.Shared("characterState", characterState);
    fields.Shared("playerBaseHealth", playerBaseHealth);
    fields.Child("playerController", playerController, "Player");
}

void ReviveController::OnCreate() {
    // The first one stays the instance; a later one destroys its own object.
    if (Instance()) return GetObject().Destroy();
    BecomeInstance();
}

void ReviveController::UseReviveKit() {
    if (characterState->Get() == CharacterState::Dead) StartRoutine(Revive());
}

Routine ReviveController::Revive() {
    playerController->Get<PlayerDeathController>()->Revive();
    // Starts at 1 because a health of 0 would drop him again, now that isPlaying is set once more.
    co_await Heal(this, 1, playerBaseHealth->Get());
}

}  // namespace game::player
