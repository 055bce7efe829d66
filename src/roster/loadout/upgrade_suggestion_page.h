#pragma once

#include "combat/weapons/weapon_type.h"
#include "shell/ui/page.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform
namespace game::weapons {
class WeaponSystem;
}

namespace game::loadout {

/// Offers the armory before a mission for which the weapon is too weak.
class UpgradeSuggestionPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    /// `playCallback` runs if the player goes on regardless.
    void Show(const std::string& weaponKey, int damageValue, Callback<> playCallback);
    void Hide() { View().Hide(); }

private:
    void OnCreate() override;
    void OnUpgradeButtonClicked();
    void OnPlayButtonClicked();

    Ref<Button> upgradeButton, playButton;
    Ref<Image> weaponImage;
    Ref<Text> damageValueText;
    weapons::WeaponSystem* weaponSystem = nullptr;
    Callback<> _playCallback;
    weapons::WeaponType _type = weapons::WeaponType::Rifle;
};

}  // namespace game::loadout
