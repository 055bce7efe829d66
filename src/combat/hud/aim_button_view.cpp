/*
 * Shows the aim button only while pressing it could do something, and turns a press into a change
 * of the shared character state. Every input that matters leads to SetViewState, which works out
 * the visibility afresh instead of keeping track of single changes.
 */
#include "combat/hud/aim_button_view.h"

#include "platform/ui/button.h"

namespace game::hud {

using player::CharacterState;

REGISTER_COMPONENT(AimButtonView);

void AimButtonView::Describe(Fields& fields) {
    fields.Child("aimTrigger", aimTrigger);
    fields.Shared("characterState", characterState);
    fields.Shared("bulletCount", bulletCount);
    fields.Shared("isReloading", isReloading);
}

void AimButtonView::OnStart() {
    aimTrigger->onDown.Listen(this, &AimButtonView::OnAimTriggerClicked);
    characterState->OnChanged.Listen(this, &AimButtonView::SetViewState);
    bulletCount->OnChanged.Listen(this, &AimButtonView::SetViewState);
    isReloading->OnChanged.Listen(this, &AimButtonView::SetViewState);
}

// Cover leads to aiming and an idle machine gun to firing. In any other state the press changes
// nothing.
void AimButtonView::OnAimTriggerClicked() {
    if (characterState->Get() == CharacterState::Cover) {
        characterState->Set(CharacterState::Aim);
    } else if (characterState->Get() == CharacterState::MachineGunIdle) {
        characterState->Set(CharacterState::MachineGunFire);
    }
}

void AimButtonView::SetForceHideState(bool forceHide) {
    // Stored before the refresh, which reads it. Lifting the force does not show the button by
    // itself: the state, the reload and the bullets must allow it too.
    _forceHide = forceHide;
    SetViewState();
}

void AimButtonView::SetViewState() {
    const CharacterState state = characterState->Get();
    const bool isReady = state == CharacterState::Cover || state == CharacterState::MachineGunIdle;
    if (isReady && !_forceHide && !isReloading->Get() && bulletCount->Get() > 0) {
        View().Show();
    } else {
        View().Hide();
    }
}

}  // namespace game::hud
