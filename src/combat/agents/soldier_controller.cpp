/*
 * Drives the body of the current agent from shared game state. A change of agent swaps the body
 * and fetches its rig again, and a change of the player's state sets animator flags and bends or
 * releases the rig. The remaining methods are direct commands to the animator. They all reach the
 * body through CurrentSoldier, so they act on whichever agent is shown at that moment.
 */
#include "combat/agents/soldier_controller.h"

#include "combat/agents/soldier_system.h"
#include "combat/agents/soldier_view.h"
#include "combat/player/walk_effect_handler.h"
#include "platform/animation/animator.h"

namespace game::agents {

using player::CharacterState;

REGISTER_COMPONENT(SoldierController);

void SoldierController::Describe(Fields& fields) {
    fields.Shared("soldierSystem", soldierSystem);
    fields.Shared("stabilityPercent", stabilityPercent);
    fields.Shared("playerBaseHealth", playerBaseHealth);
    fields.Shared("characterState", characterState);
    fields.Shared("currentWeaponType", currentWeaponType);
    fields.Shared("currentCover", currentCover);
    fields.Shared("isPlaying", isPlaying);
    fields.Shared("fireEvent", fireEvent);
    fields.Shared("rifleRiggingOffsetData", rifleRiggingOffsetData);
    fields.Shared("sniperRiggingOffsetData", sniperRiggingOffsetData);
    fields.Child("soldierView", soldierView);
    fields.Child("stepCameraAimPivot", stepCameraAimPivot);
    fields.Child("walkEffectHandler", walkEffectHandler, ".");
}

void SoldierController::OnCreate() {
    soldierView->Init();
    soldierSystem->currentSoldierKey->OnChanged.Listen(this, &SoldierController::OnAgentChanged);
    // The listener hears only later changes, so the agent already chosen is shown by hand. This
    // has to follow the view's Init and come before anything that uses CurrentSoldier.
    OnAgentChanged(soldierSystem->currentSoldierKey->Get());
    characterState->OnChanged.Listen(this, &SoldierController::OnCharacterStateChanged);
    // Looks up the soldier at each shot instead of keeping one, so the trigger reaches the new
    // body after a change of agent.
    fireEvent->Listen(this, [this] { CurrentSoldier().animator->SetTrigger("fire"); });
}

// Needs a soldier to have been shown, since the result is dereferenced without a test.
SoldierItem& SoldierController::CurrentSoldier() const {
    return *soldierView->CurrentSoldier();
}

// The rig and the animator belong to the body, so Show comes first and both are then handed on
// anew.
void SoldierController::OnAgentChanged(const std::string& key) {
    soldierView->Show(key);
    _riggingController = CurrentSoldier().GetInChildren<player::RiggingController>();
    _riggingController->Init(stepCameraAimPivot);
    walkEffectHandler->Init(*CurrentSoldier().animator);
}

void SoldierController::CreateLevel() {
    IdleState();
    const SoldierStat stats = soldierSystem->GetStats(soldierSystem->currentSoldierKey->Get());
    playerBaseHealth->Set(stats.health);
    // Places the agent's stability between the lowest and highest values the system gives. With
    // limits of 20 and 80, a stability of 50 becomes 0.5. Health is passed on as it is.
    stabilityPercent->Set(InverseLerp(static_cast<float>(soldierSystem->GetMinValues().stability),
                                      static_cast<float>(soldierSystem->GetMaxValues().stability),
                                      static_cast<float>(stats.stability)));
}

// Cover traits go in as 0 or 1 because the animator takes them as floats; a high cover on the
// left, for example, gives height 1 and direction 0. Speed 1 sets the run going, and ResetStates
// puts it back to 0.
void SoldierController::RunAnimationState(const level_flow::CoverModel& cover) {
    Animator& animator = *CurrentSoldier().animator;
    animator.SetBool("aim", false);
    animator.SetFloat("cover_height", cover.isHigh ? 1 : 0);
    animator.SetFloat("cover_direction", cover.isRight ? 1 : 0);
    animator.SetFloat("run_height", cover.isCrunchWalk ? 0 : 1);
    animator.SetFloat("speed", 1);
}

void SoldierController::AimState() {
    CurrentSoldier().animator->SetBool("aim", true);
}

void SoldierController::BackToCoverState() {
    CurrentSoldier().animator->SetBool("aim", false);
}

void SoldierController::IdleState() {
    CurrentSoldier().animator->SetTrigger("idle");
}

void SoldierController::ReloadState() {
    CurrentSoldier().animator->SetTrigger("reload");
}

void SoldierController::SetSpeedKey(float value) {
    CurrentSoldier().animator->SetFloat("speed", value);
}

// The order matters. The animator flags are set even outside play, and a running rig tween is
// stopped before any new one. Death is handled before the isPlaying test, so the rig is released
// even if play has already ended.
void SoldierController::OnCharacterStateChanged(CharacterState state) {
    Animator& animator = *CurrentSoldier().animator;
    animator.SetBool("heal", state == CharacterState::Heal);
    animator.SetBool("machine_gun", player::IsManningGun(state));

    _riggingController->KillTween();
    if (state == CharacterState::Dead) return _riggingController->Disable();
    if (!isPlaying->Get()) return;

    if (state == CharacterState::Running) {
        _riggingController->Disable();
    } else if (state == CharacterState::Aim) {
        const bool isSniper = currentWeaponType->Get() == weapons::WeaponType::Sniper;
        // Any weapon but the sniper uses the rifle offsets.
        const auto& offsets = (isSniper ? sniperRiggingOffsetData : rifleRiggingOffsetData)->Get();
        _riggingController->Active(offsets.GetOffset(currentCover->Get().isHigh, currentCover->Get().isRight, false));
    } else {
        // The other states, such as cover or healing, let the bend fade instead of cutting it off.
        _riggingController->FadeOut();
    }
}

}  // namespace game::agents
