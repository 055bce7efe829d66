/*
 * Turns the soldier into a ragdoll when his health runs out during play, and back into an animated
 * figure on Revive. Dead is set before the revive offer is scheduled, and leaving that state
 * cancels the offer.
 */
#include "combat/player/player_death_controller.h"

#include "campaign/results/revive_panel.h"
#include "combat/agents/soldier_controller.h"
#include "combat/agents/soldier_view.h"
#include "combat/player/player_controller.h"
#include "platform/animation/animator.h"
#include "platform/camera/virtual_camera.h"
#include "platform/physics/rigid_body.h"
#include "shell/ui/panel_manager.h"

namespace game::player {

REGISTER_COMPONENT(PlayerDeathController);

namespace {
/// Real seconds.
constexpr float ReviveOfferDelay = 2;
}  // namespace

void PlayerDeathController::Describe(Fields& fields) {
    fields.Shared("playerHealth", playerHealth);
    fields.Shared("characterState", characterState);
    fields.Shared("isPlaying", isPlaying);
    fields.Add("deathForce", deathForce);
    fields.Child("playerController", playerController, ".");
    fields.Child("deathCamera", deathCamera);
}

void PlayerDeathController::OnStart() {
    deathCamera->SetEnabled(false);
    playerHealth->OnChanged.Listen(this, &PlayerDeathController::OnHealthChanged);
    // Winning, restarting and leaving all take him out of Dead.
    characterState->OnChanged.Listen(this, [this](CharacterState state) {
        if (state != CharacterState::Dead) _reviveOffer.Kill();
    });
}

void PlayerDeathController::OnHealthChanged(int health) {
    // As isPlaying is cleared below, further changes at or under zero do not start a second death.
    if (health > 0 || !isPlaying->Get()) return;
    SetFallen(true);
    characterState->Set(CharacterState::Dead);
    isPlaying->Set(false);
    // The bones must be out of kinematic mode by now, since a kinematic body ignores forces. The
    // minus sign throws him backwards.
    playerController->soldierController->CurrentSoldier().headRigidbody->AddForce(GetObject().Forward() * -deathForce);
    // Ends an aim routine that would otherwise go on firing and take him out of Dead by ducking.
    playerController->StopAllRoutines();
    _reviveOffer =
        DelayedCall(this, ReviveOfferDelay, [] { ui::PanelManager::Get<results::RevivePanel>()->Show(); }).RealTime();
}

void PlayerDeathController::Revive() {
    SetFallen(false);
    isPlaying->Set(true);
}

// Hands the body either to physics or to the animator: the bones are kinematic exactly when the
// animator is on, so the two do not pull at the same pose.
void PlayerDeathController::SetFallen(bool isFallen) {
    for (RigidBody* bone : GetAllInChildren<RigidBody>()) bone->SetKinematic(!isFallen);
    const agents::SoldierItem& body = playerController->soldierController->CurrentSoldier();
    deathCamera->lookAt = body.chestPivot;
    deathCamera->SetEnabled(isFallen);
    body.animator->SetEnabled(!isFallen);
}

}  // namespace game::player
