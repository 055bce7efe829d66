/*
 * Lets the player reload by hand and shows the rounds left. Changes of state, ammunition, play and
 * reload all lead to UpdateButtonStatus, which passes its wish to SetInteractable, where the
 * setting and the forced hiding have the last word. A click goes either to the machine gun or to
 * the soldier.
 */
#include "combat/hud/reload_button.h"

#include "combat/machine_gun/machine_gun_controller.h"
#include "combat/player/player_controller.h"
#include "combat/weapons/weapon_controller.h"
#include "platform/ui/ui.h"

namespace game::hud {

using player::CharacterState;

REGISTER_COMPONENT(ReloadButton);

namespace {
constexpr float SpinDuration = 2;
}

void ReloadButton::Describe(Fields& fields) {
    fields.Child("button", button, ".");
    fields.Child("contentParent", contentParent, "Content");
    fields.Child("arrowParent", arrowParent, "Arrow");
    fields.Child("ammoCountLabel", ammoCountLabel);
    fields.Shared("isReloadButtonEnabled", isReloadButtonEnabled);
    fields.Shared("isReloading", isReloading);
    fields.Shared("isPlaying", isPlaying);
    fields.Shared("bulletCount", bulletCount);
    fields.Shared("characterState", characterState);
}

void ReloadButton::OnStart() {
    // Returns before any listener is added, so a disabled button does nothing for the rest of its
    // life.
    if (!isReloadButtonEnabled->Get()) return GetObject().SetActive(false);
    button->onClick.Listen(this, &ReloadButton::ButtonClicked);
    characterState->OnChanged.Listen(this, &ReloadButton::UpdateButtonStatus);
    bulletCount->OnChanged.Listen(this, &ReloadButton::UpdateButtonStatus);
    isPlaying->OnChanged.Listen(this, &ReloadButton::UpdateButtonStatus);
    isReloading->OnChanged.Listen(this, &ReloadButton::UpdateButtonStatus);
    SetInteractable(false);
}

void ReloadButton::SetInteractable(bool isInteractable) {
    // While the button is forcibly hidden, ordinary updates must not bring it back.
    if (_isForceHide) return;
    isInteractable = isInteractable && isReloadButtonEnabled->Get();
    button->SetInteractable(isInteractable);
    contentParent->SetActive(isInteractable);
}

void ReloadButton::UpdateButtonStatus() {
    const CharacterState state = characterState->Get();
    // The label is kept up to date even while its content is hidden, so it is right when it
    // reappears.
    ammoCountLabel->SetText(std::to_string(bulletCount->Get()));
    SetInteractable(state != CharacterState::Aim && state != CharacterState::MachineGunFire);
}

void ReloadButton::ButtonClicked() {
    // A reload under way is not started again, and the arrow does not spin anew.
    if (isReloading->Get()) return;
    // An active machine gun takes the reload for itself. Otherwise both the soldier and his weapon
    // are told, which needs a PlayerController to exist.
    if (auto* gun = machine_gun::MachineGunController::Instance(); gun && gun->IsActive()) {
        gun->ReloadWeapon();
    } else {
        player::PlayerController& soldier = *player::PlayerController::Instance();
        soldier.ReloadWeapon();
        soldier.weaponController->ReloadWeapon();
    }

    // The last turn is brought to its end first. Starting from a half-done turn would leave the
    // arrow askew after another 360 degrees.
    _spin.Complete();
    _spin = TweenSpin(this, *arrowParent, {0, 0, -360}, SpinDuration);
}

void ReloadButton::SetForceHide(bool shouldHide) {
    if (!isReloadButtonEnabled->Get()) return;
    SetInteractable(!shouldHide);
    _isForceHide = shouldHide;
}

}  // namespace game::hud
