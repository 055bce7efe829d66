// What the two consumable buttons do, and when they can.

#include "combat/consumables/consumable_button.h"
#include "combat/consumables/grenade_controller.h"
#include "combat/player/heal.h"
#include "platform/services/localization.h"
#include "shell/level_flow/cover_model.h"
#include "shell/ui/line_info_manager.h"

namespace game::consumables {

using player::CharacterState;

// Joins the grenade button to the GrenadeController. The button is refreshed on a change of the
// character's state, on a change of its forced hiding and once a throw is over.
class GrenadeConsumableButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Child("consumableButton", consumableButton, "Button");
        fields.Shared("characterState", characterState);
        fields.Shared("currentCover", currentCover);
    }

private:
    void OnCreate() override {
        consumableButton->Init({this, [this] { StartRoutine(Throw()); }},
                               {this, &GrenadeConsumableButton::UpdateInteractable}, "inGame_grenade");
        // Init has left the button hidden, so it takes a later refresh to bring it up.
        characterState->OnChanged.Listen(this, &GrenadeConsumableButton::UpdateInteractable);
    }

    /// Not at a gun post, where he is in Cover only for the frame before he mans the gun: the button would flash.
    bool CanThrow() const {
        return characterState->Get() == CharacterState::Cover && !currentCover->Get().isMachinegun &&
               !GrenadeController::Instance()->IsGrenadeActive();
    }

    void UpdateInteractable() { consumableButton->UpdateInteractable(CanThrow()); }

    Routine Throw() {
        // The button is not refreshed when only the cover changes, so the tap tests the condition
        // afresh.
        if (!CanThrow()) co_return;
        const Ref<GrenadeController> grenades = GrenadeController::Instance();
        // The target is looked for before the count is lowered, so a tap with nobody to aim at
        // costs no grenade.
        if (!grenades->TryGetTarget()) {
            ui::LineInfoManager::Show(Translate(TEXT_KEY("no_target")));
            co_return;
        }
        // Paid for at the press. If the character leaves the Grenade state before the release, the
        // controller's CancelThrow gives the grenade back.
        consumableButton->consumableAmount->Add(-1);
        grenades->StartGrenadeThrowProcess();
        // The throw counts as active until the grenade has landed or the throw is cancelled. The
        // state returns to Cover at the release, while the grenade still flies, so the refresh
        // made then leaves the button off and one more is needed below.
        co_await While([grenades] { return grenades->IsGrenadeActive(); });
        co_await NextFrame();
        UpdateInteractable();
    }

    Ref<ConsumableButton> consumableButton;
    player::CharacterStateVariable* characterState = nullptr;
    level_flow::CoverVariable* currentCover = nullptr;
};
REGISTER_COMPONENT(GrenadeConsumableButton);

// Joins the medkit button to the player's health. Unlike a grenade, a medkit can also be used at a
// machine gun, as long as the gun is idle.
class MedKitConsumableButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Child("consumableButton", consumableButton, "Button");
        fields.Shared("characterState", characterState);
        fields.Shared("playerHealth", playerHealth);
        fields.Shared("playerBaseHealth", playerBaseHealth);
        fields.Shared("medKitHealthAmount", medKitHealthAmount);
    }

private:
    void OnCreate() override {
        consumableButton->Init({this, [this] { StartRoutine(Use()); }},
                               {this, &MedKitConsumableButton::UpdateInteractable}, "inGame_revive_kit");
        characterState->OnChanged.Listen(this, &MedKitConsumableButton::UpdateInteractable);
    }

    void UpdateInteractable() {
        const CharacterState state = characterState->Get();
        consumableButton->UpdateInteractable(
            !_isHealing && (state == CharacterState::Cover || state == CharacterState::MachineGunIdle));
    }

    Routine Use() {
        _isHealing = true;
        consumableButton->consumableAmount->Add(-1);
        const int health = playerHealth->Get();
        // The goal is fixed from the health at the tap and capped at the base health: with 80
        // health, a kit of 50 and a base of 100, the heal ends at 100, not 130.
        co_await player::Heal(this, health, std::min(health + medKitHealthAmount->Get(), playerBaseHealth->Get()));
        _isHealing = false;
        // The heal can end without a change of state, and refreshes made during it kept the button
        // off.
        UpdateInteractable();
    }

    Ref<ConsumableButton> consumableButton;
    player::CharacterStateVariable* characterState = nullptr;
    IntVariable* playerHealth = nullptr;
    IntVariable* playerBaseHealth = nullptr;
    IntVariable* medKitHealthAmount = nullptr;
    /// A heal goes on during a run, and may last until the next cover.
    bool _isHealing = false;
};
REGISTER_COMPONENT(MedKitConsumableButton);

}  // namespace game::consumables
