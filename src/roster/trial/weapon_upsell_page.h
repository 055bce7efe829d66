#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
}
namespace game::weapons {
class WeaponSystem;
}

namespace game::trial {

class TryWeaponSystem;
class WeaponShowcase;

/// After a level won with a borrowed weapon: takes it back, and lets the player keep it.
class WeaponUpsellPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    Routine ShowAndWaitUntilClose();
    void Hide() { View().Hide(); }

private:
    void OnCreate() override;
    void OnClickSkipButton();
    void TakeWeapon();

    weapons::WeaponSystem* weaponSystem = nullptr;
    TryWeaponSystem* tryWeaponSystem = nullptr;
    Ref<WeaponShowcase> showcase;
    Ref<Button> noThanksButton, takeButton;
};

}  // namespace game::trial
